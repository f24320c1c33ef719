#pragma once

#include <QAbstractButton>

#include "model/command_word.h"

// A push button for one of the four state triggers: a disc with the trigger's number, red,
// yellow or green by the trigger's state.
class TriggerButton : public QAbstractButton {
    Q_OBJECT

public:
    TriggerButton(int trigger, QWidget* parent = nullptr);

    [[nodiscard]] int trigger() const { return m_trigger; }
    [[nodiscard]] korvel::TriggerState state() const { return m_state; }
    void setState(korvel::TriggerState state);
    // Red, yellow, green, red ...
    void advanceState();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_trigger;
    korvel::TriggerState m_state = korvel::TriggerState::Grayed;
};
