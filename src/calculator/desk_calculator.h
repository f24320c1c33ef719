#pragma once

#include <string>
#include <string_view>

namespace korvel {

// A desk calculator for decimal numbers: numbers are keyed in digit by digit, operators apply
// from left to right as on a pocket calculator, and one memory keeps a number.
class DeskCalculator {
public:
    enum class Operator { None, Add, Subtract, Multiply, Divide };

    [[nodiscard]] const std::string& display() const { return m_display; }
    [[nodiscard]] bool hasMemory() const { return m_memory != 0.0; }

    void digit(int digit);
    void point();
    void changeSign();
    void backspace();
    void clearEntry();
    void clear();

    void apply(Operator op);
    void equals();
    // The entry as a percentage of the number before the operator (of itself without one).
    void percent();
    void squareRoot();
    void reciprocal();

    void memoryClear();
    void memoryRecall();
    void memoryStore();
    void memoryAdd();

private:
    [[nodiscard]] double entry() const;
    void setDisplay(std::string_view text);
    void show(double value);
    void fail();
    // Keying starts a new number after a result, an operator or a recall.
    void startEntryIfNeeded();

    std::string m_display = "0";
    double m_accumulator = 0.0;
    double m_memory = 0.0;
    Operator m_pending = Operator::None;
    bool m_newEntry = true;
    bool m_error = false;
};

}  // namespace korvel
