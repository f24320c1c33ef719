#pragma once

#include <string>
#include <string_view>

// A desk calculator for decimal numbers: numbers are keyed in digit by digit, operators apply
// from left to right as on a pocket calculator, and one memory keeps a number.
class DeskCalculator {
public:
    enum class Operator { None, Add, Subtract, Multiply, Divide };

    [[nodiscard]] const std::string& Display() const { return m_display; }
    [[nodiscard]] bool HasMemory() const { return m_memory != 0.0; }
    [[nodiscard]] bool HasError() const { return m_error; }

    void Digit(int digit);
    void Point();
    void ChangeSign();
    void Backspace();
    void ClearEntry();
    void Clear();

    void Apply(Operator op);
    void Equals();
    // The entry as a percentage of the number before the operator (of itself without one).
    void Percent();
    void SquareRoot();
    void Reciprocal();

    void MemoryClear();
    void MemoryRecall();
    void MemoryStore();
    void MemoryAdd();

private:
    [[nodiscard]] double Entry() const;
    void SetDisplay(std::string_view text);
    void Show(double value);
    void Fail();
    // Keying starts a new number after a result, an operator or a recall.
    void StartEntryIfNeeded();

    std::string m_display = "0";
    double m_accumulator = 0.0;
    double m_memory = 0.0;
    Operator m_pending = Operator::None;
    bool m_newEntry = true;
    bool m_error = false;
};
