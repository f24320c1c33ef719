/*
 * Gives the panel's painted buttons, found by their exact class names SpeedButton and
 * TriggerButton, an accessible interface of their own. Role, state and value are worked out on
 * each query from the live button. A TriggerButton's three-state trigger takes the place of the
 * plain checked flag. The press and toggle actions both go through click(), the same path a mouse
 * click takes.
 */
#include "ui/widgets/button_accessibility.h"

#include <QAccessibleWidget>
#include <QButtonGroup>

#include "model/field_texts.h"
#include "ui/widgets/interface_text.h"
#include "ui/widgets/speed_button.h"
#include "ui/widgets/trigger_button.h"

namespace {

class PanelButtonAccessible : public QAccessibleWidget {
public:
    // m_trigger is null for a SpeedButton, which then reports only the plain checked flag and the
    // inherited text.
    explicit PanelButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button), m_trigger(qobject_cast<TriggerButton*>(button))
    {
    }

    // Asked each time: a button may join its group after a reader first met it.
    [[nodiscard]] QAccessible::Role role() const override
    {
        const QButtonGroup* group = button().group();
        // A button of a non-exclusive group counts as a check box, the same as a button with no
        // group.
        return group != nullptr && group->exclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        if (m_trigger != nullptr) {
            // A Grayed trigger reads as mixed and not checked; a trigger in any state other than
            // Checked or Grayed reads as neither.
            state.checked = m_trigger->state() == korvel::TriggerState::Checked;
            state.checkStateMixed = m_trigger->state() == korvel::TriggerState::Grayed;
        } else {
            state.checked = button().isChecked();
        }
        state.pressed = button().isDown();
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && m_trigger != nullptr) {
            return Ui(korvel::texts::TriggerStateText(m_trigger->state()).data());
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        // Press and toggle come first so a reader offers them ahead of the inherited actions; both
        // name the same click.
        QStringList names{pressAction(), toggleAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& action) override
    {
        // A disabled button ignores every action, the inherited ones included, not just press and
        // toggle.
        if (!button().isEnabled()) return;
        if (action == pressAction() || action == toggleAction()) {
            button().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() || action == toggleAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    [[nodiscard]] QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }

    TriggerButton* m_trigger;
};

QAccessibleInterface* PanelButtonFactory(const QString& className, QObject* object)
{
    // Any other class, subclasses of these two among them, gets null, which leaves it to the other
    // installed factories and Qt's own interfaces.
    if (className == QLatin1String("SpeedButton") || className == QLatin1String("TriggerButton")) {
        return new PanelButtonAccessible(static_cast<QAbstractButton*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallButtonAccessibility()
{
    // The static's initialiser runs only on the first call, so calling this again installs no
    // second factory.
    static const bool installed = [] {
        QAccessible::installFactory(&PanelButtonFactory);
        return true;
    }();
    (void)installed;
}
