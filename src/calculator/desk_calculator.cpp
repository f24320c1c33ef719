/*
 * Keeps the number being keyed as text in m_display and reads it back with strtod, so the display
 * is the only copy of the entry. An operator stores the parsed entry in m_accumulator with
 * m_pending. m_newEntry tells the next key to start a fresh number. fail puts "Error" on the
 * display and sets m_error, which makes most keys do nothing until clearEntry or clear.
 */
#include "calculator/desk_calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace korvel {

namespace {

// Matches the 15 significant digits that show prints with %.15g, so a keyed number and a result
// have the same reach.
constexpr std::size_t kMaxDigits = 15;

std::size_t CountDigits(const std::string& text)
{
    std::size_t digits = 0;
    for (const char c : text) digits += (c >= '0' && c <= '9') ? 1 : 0;
    return digits;
}

}  // namespace

void DeskCalculator::setDisplay(std::string_view text)
{
    // Assigned by iterators: GCC 12 at -O3 wrongly warns of overlapping copies otherwise.
    m_display.assign(text.begin(), text.end());
}

double DeskCalculator::entry() const
{
    return std::strtod(m_display.c_str(), nullptr);
}

void DeskCalculator::show(double value)
{
    if (!std::isfinite(value)) {
        fail();
        return;
    }
    // -0.0 compares equal to 0.0, so this stores a positive zero and snprintf prints "0".
    if (value == 0.0) value = 0.0;  // no "-0"
    char text[64];
    // %.15g can print an exponent: 1e20 shows as "1e+20", which is why point refuses to add '.'
    // after an 'e'.
    std::snprintf(text, sizeof text, "%.15g", value);
    setDisplay(text);
}

void DeskCalculator::fail()
{
    setDisplay("Error");
    m_error = true;
    m_pending = Operator::None;
    m_newEntry = true;
}

void DeskCalculator::startEntryIfNeeded()
{
    if (!m_newEntry) return;
    setDisplay("0");
    m_newEntry = false;
}

void DeskCalculator::digit(int digit)
{
    if (m_error || digit < 0 || digit > 9) return;
    startEntryIfNeeded();
    // Only digits count, so a sign and a point do not use up any of the 15.
    if (CountDigits(m_display) >= kMaxDigits) return;
    // A lone zero gives way to the digit, keeping a minus sign before it.
    if (m_display == "0" || m_display == "-0") m_display.pop_back();
    m_display += static_cast<char>('0' + digit);
}

void DeskCalculator::point()
{
    if (m_error) return;
    startEntryIfNeeded();
    if (m_display.find('.') == std::string::npos && m_display.find('e') == std::string::npos) m_display += '.';
}

void DeskCalculator::changeSign()
{
    // On a shown result m_newEntry stays set, so the negated result is still taken as the operand.
    if (m_error || m_display == "0") return;
    if (m_display.front() == '-') {
        m_display.erase(0, 1);
    } else {
        m_display.insert(0, 1, '-');
    }
}

void DeskCalculator::backspace()
{
    if (m_error || m_newEntry) return;
    // m_newEntry is false here, so the display was keyed or cleared. "5" or "-5" shrink to "" or
    // "-", and both become "0".
    m_display.pop_back();
    if (m_display.empty() || m_display == "-") setDisplay("0");
}

void DeskCalculator::clearEntry()
{
    setDisplay("0");
    m_error = false;
    m_newEntry = false;
}

void DeskCalculator::clear()
{
    clearEntry();
    m_accumulator = 0.0;
    m_pending = Operator::None;
    // Set after clearEntry cleared it, so the first key after a full clear starts a new number.
    m_newEntry = true;
}

void DeskCalculator::apply(Operator op)
{
    if (m_error) return;
    // Folds a pending operation first. Keying 2 + 3 × computes 5 at ×. A second operator with
    // nothing keyed, as in 2 + ×, only replaces the pending one.
    if (!m_newEntry || m_pending == Operator::None) equals();
    if (m_error) return;
    // Read after equals, so the accumulator takes the result just shown.
    m_accumulator = entry();
    m_pending = op;
    m_newEntry = true;
}

void DeskCalculator::equals()
{
    if (m_error) return;
    const double operand = entry();
    double result = operand;
    switch (m_pending) {
    case Operator::None: break;
    case Operator::Add: result = m_accumulator + operand; break;
    case Operator::Subtract: result = m_accumulator - operand; break;
    case Operator::Multiply: result = m_accumulator * operand; break;
    case Operator::Divide:
        // Only division by zero is caught here. An overflow to infinity is turned into "Error" by
        // show.
        if (operand == 0.0) {
            fail();
            return;
        }
        result = m_accumulator / operand;
        break;
    }
    m_pending = Operator::None;
    m_newEntry = true;
    show(result);
}

void DeskCalculator::percent()
{
    if (m_error) return;
    // With 200 + 10 %, the display shows 200×10/100 = 20, and = then gives 220. With no operator,
    // 50 % gives 25.
    const double base = m_pending == Operator::None ? entry() : m_accumulator;
    show(base * entry() / 100.0);
    m_newEntry = true;
}

void DeskCalculator::squareRoot()
{
    if (m_error) return;
    const double operand = entry();
    if (operand < 0.0) {
        fail();
        return;
    }
    show(std::sqrt(operand));
    m_newEntry = true;
}

void DeskCalculator::reciprocal()
{
    if (m_error) return;
    const double operand = entry();
    if (operand == 0.0) {
        fail();
        return;
    }
    show(1.0 / operand);
    m_newEntry = true;
}

void DeskCalculator::memoryClear()
{
    // hasMemory tests m_memory != 0, so storing a zero also reads as an empty memory.
    m_memory = 0.0;
}

void DeskCalculator::memoryRecall()
{
    if (m_error) return;
    show(m_memory);
    m_newEntry = true;
}

void DeskCalculator::memoryStore()
{
    if (!m_error) m_memory = entry();
    m_newEntry = true;
}

void DeskCalculator::memoryAdd()
{
    if (!m_error) m_memory += entry();
    m_newEntry = true;
}

}  // namespace korvel
