#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <QRect>

#include "model/command_word.h"
#include "ui/widgets/frame_group_box.h"
#include "ui/widgets/speed_button.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class TriggerButton;

// One group box of the field panel: the controls of one unit of the model processor, each
// standing for a field of the command word or a value of one. It lies on the form at its own
// place and covers nothing else. It shows a word's fields in its controls, sets the fields its
// controls stand for, and reports each change the user makes to one of its controls.
//
// The groups build their controls from tables: each control's field, object name (its
// designer name), place, caption and hint. Every control gets its hint in the status line and
// as its accessible description.
class FieldGroup : public FrameGroupBox {
    Q_OBJECT

public:
    struct Frame {
        const char* name;
        const char* caption;
        QRect place;
        const char* hint;
    };
    FieldGroup(QWidget& form, const Frame& frame);

    // Shows the fields without reporting a change, in every control but the one left as the
    // user set it: the control the change being shown came from.
    void showFields(const korvel::CommandFields& fields, const QObject* leave = nullptr);
    // Sets the fields the controls stand for.
    void collectFields(korvel::CommandFields& fields) const;
    // The fields a change of one of its controls sets beyond what the controls show: a rule
    // of the unit, such as the register a new address source starts with.
    virtual void adjust(const QObject* control, korvel::CommandFields& fields) const;

    // Its drop-down lists, which take the wheel only when they have the focus; the group box
    // and its captions, where a drag scrolls the form.
    [[nodiscard]] const std::vector<QComboBox*>& lists() const { return m_lists; }
    // Its controls in the order they were made, which is the keyboard's order.
    [[nodiscard]] const std::vector<QWidget*>& controls() const { return m_controls; }
    [[nodiscard]] const std::vector<QWidget*>& dragSources() const { return m_dragSources; }

signals:
    // The user changed the control; typing says it came from a keystroke in a text field.
    void edited(const QObject* control, bool typing);

protected:
    using Texts = std::span<const std::string_view>;
    using Look = SpeedButton::Look;

    // A caption that is a drag source unless told otherwise.
    QLabel* addLabel(const char* name, QRect place, const char* caption, const char* hint, bool dragSource = true);
    // A list of the texts; its accessible name is the label's text, else the hint.
    QComboBox* addList(const char* name, QRect place, Texts items, const char* hint, QLabel* label = nullptr);
    // The same for a list made by the group, of a kind of its own.
    QComboBox* addList(QComboBox* list, const char* name, QRect place, Texts items, const char* hint, QLabel* label = nullptr);
    QComboBox* addList(std::uint8_t korvel::CommandFields::*field, const char* name, QRect place, Texts items, const char* hint,
                       QLabel* label = nullptr);
    SpeedButton* addButton(const char* name, QRect place, std::string_view caption, Look look, const char* hint);
    SpeedButton* addToggle(bool korvel::CommandFields::*field, const char* name, QRect place, std::string_view caption, Look look,
                           const char* hint);
    TriggerButton* addTrigger(korvel::TriggerState korvel::CommandFields::*field, int trigger, const char* name, QRect place,
                              const char* hint);
    // The buttons as one exclusive choice.
    QButtonGroup* addChoice(std::initializer_list<SpeedButton*> buttons);
    // A list made by the group itself, which the wheel reaches only with the focus too.
    void keepList(QComboBox* list) { m_lists.push_back(list); }
    // A field shown in the controls and collected from them in a way of the group's own; show
    // sets only those controls, and collect is empty for controls that only show a field.
    void bind(std::vector<const QObject*> controls, std::function<void(const korvel::CommandFields&)> show,
              std::function<void(korvel::CommandFields&)> collect);
    // Places the control, names it and gives it its hint.
    template <typename Control>
    Control* place(Control* control, const char* name, QRect place, const char* hint)
    {
        placeControl(*control, name, place, hint);
        return control;
    }
    // Shown after every field: texts that depend on other fields.
    virtual void showDependentTexts() {}

private:
    void placeControl(QWidget& control, const char* name, QRect place, const char* hint);

    struct Binding {
        std::vector<const QObject*> controls;
        std::function<void(const korvel::CommandFields&)> show;
        std::function<void(korvel::CommandFields&)> collect;
    };
    std::vector<Binding> m_bindings;
    std::vector<QComboBox*> m_lists;
    std::vector<QWidget*> m_controls;
    std::vector<QWidget*> m_dragSources;
};

