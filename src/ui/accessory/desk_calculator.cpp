/*
 * Implements a pocket-calculator state machine. The display string is the number being keyed,
 * m_accumulator holds the left operand and m_pending the operator waiting for the right one, and
 * m_newEntry says the next digit starts a fresh number. Each binary operator runs Equals before
 * storing itself, so a chain is worked out from left to right. Every result passes through Show,
 * and any invalid result goes to Fail; after that, only ClearEntry or Clear lift the error.
 */
#include "ui/accessory/desk_calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Matches the 15 significant digits that Show prints with %.15g.
constexpr std::size_t kMaxDigits = 15;

std::size_t CountDigits(const std::string& text)
{
    std::size_t digits = 0;
    // Only digits count, so a minus sign or a point never uses up the limit.
    for (const char c : text) digits += (c >= '0' && c <= '9') ? 1 : 0;
    return digits;
}

}  // namespace

void DeskCalculator::SetDisplay(std::string_view text)
{
    // Assigned by iterators: GCC 12 at -O3 wrongly warns of overlapping copies otherwise.
    m_display.assign(text.begin(), text.end());
}

double DeskCalculator::Entry() const
{
    // Parses the display as it stands; a trailing point, as in "5.", reads as 5.
    return std::strtod(m_display.c_str(), nullptr);
}

void DeskCalculator::Show(double value)
{
    if (!std::isfinite(value)) {
        Fail();
        return;
    }
    // Negative zero compares equal to 0.0, so this assignment drops its sign.
    if (value == 0.0) value = 0.0;  // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    SetDisplay(text);
}

void DeskCalculator::Fail()
{
    SetDisplay("Error");
    m_error = true;
    m_pending = Operator::None;
    m_newEntry = true;
}

void DeskCalculator::StartEntryIfNeeded()
{
    if (!m_newEntry) return;
    SetDisplay("0");
    m_newEntry = false;
}

void DeskCalculator::Digit(int digit)
{
    if (m_error || digit < 0 || digit > 9) return;
    StartEntryIfNeeded();
    if (CountDigits(m_display) >= kMaxDigits) return;
    // A lone zero gives way to the digit, keeping a minus sign before it.
    if (m_display == "0" || m_display == "-0") m_display.pop_back();
    m_display += static_cast<char>('0' + digit);
}

void DeskCalculator::Point()
{
    if (m_error) return;
    StartEntryIfNeeded();
    // A number that already has a point or an exponent takes no second point.
    if (m_display.find('.') == std::string::npos && m_display.find('e') == std::string::npos) m_display += '.';
}

void DeskCalculator::ChangeSign()
{
    if (m_error || m_display == "0") return;
    if (m_display.front() == '-') {
        m_display.erase(0, 1);
    } else {
        m_display.insert(0, 1, '-');
    }
}

void DeskCalculator::Backspace()
{
    // Results, recalls and operator presses leave m_newEntry set, so only a number being keyed can
    // be erased; erasing "-5" leaves "-", which becomes "0".
    if (m_error || m_newEntry) return;
    m_display.pop_back();
    if (m_display.empty() || m_display == "-") SetDisplay("0");
}

void DeskCalculator::ClearEntry()
{
    SetDisplay("0");
    m_error = false;
    // The cleared entry counts as keyed, so the next operator works the pending one out against
    // zero.
    m_newEntry = false;
}

void DeskCalculator::Clear()
{
    ClearEntry();
    m_accumulator = 0.0;
    m_pending = Operator::None;
    m_newEntry = true;
}

void DeskCalculator::Apply(Operator op)
{
    if (m_error) return;
    // Example: 2 + 3 × runs Equals at ×, showing 5 and taking it as the new left operand; a second
    // operator pressed before any digit finds m_newEntry set and only replaces the pending one.
    if (!m_newEntry || m_pending == Operator::None) Equals();
    if (m_error) return;
    m_accumulator = Entry();
    m_pending = op;
    m_newEntry = true;
}

void DeskCalculator::Equals()
{
    if (m_error) return;
    const double entry = Entry();
    double result = entry;
    switch (m_pending) {
    case Operator::None: break;
    case Operator::Add: result = m_accumulator + entry; break;
    case Operator::Subtract: result = m_accumulator - entry; break;
    case Operator::Multiply: result = m_accumulator * entry; break;
    case Operator::Divide:
        // Division by zero fails before dividing; any other overflow reaches Show as an infinity
        // and fails there.
        if (entry == 0.0) {
            Fail();
            return;
        }
        result = m_accumulator / entry;
        break;
    }
    m_pending = Operator::None;
    m_newEntry = true;
    Show(result);
}

void DeskCalculator::Percent()
{
    if (m_error) return;
    // Example: 200 + 10 % gives 200 × 10 / 100 = 20, which then stands as the entry for the
    // pending addition, so Equals gives 220.
    const double base = m_pending == Operator::None ? Entry() : m_accumulator;
    Show(base * Entry() / 100.0);
    m_newEntry = true;
}

void DeskCalculator::SquareRoot()
{
    if (m_error) return;
    const double entry = Entry();
    if (entry < 0.0) {
        Fail();
        return;
    }
    Show(std::sqrt(entry));
    m_newEntry = true;
}

void DeskCalculator::Reciprocal()
{
    if (m_error) return;
    const double entry = Entry();
    if (entry == 0.0) {
        Fail();
        return;
    }
    Show(1.0 / entry);
    m_newEntry = true;
}

void DeskCalculator::MemoryClear()
{
    m_memory = 0.0;
}

void DeskCalculator::MemoryRecall()
{
    if (m_error) return;
    Show(m_memory);
    m_newEntry = true;
}

void DeskCalculator::MemoryStore()
{
    if (!m_error) m_memory = Entry();
    // Store marks the entry finished even in error; storing zero makes HasMemory false.
    m_newEntry = true;
}

void DeskCalculator::MemoryAdd()
{
    if (!m_error) m_memory += Entry();
    m_newEntry = true;
}
