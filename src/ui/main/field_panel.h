#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "model/command_word.h"

struct FieldControls;

// The field controls of one command word, grouped by unit of the model processor, and the
// word as hex text below them. It shows a word and reports each change the user makes as the
// whole word the panel now stands for, as the panel encodes it.
class FieldPanel : public QWidget {
    Q_OBJECT

public:
    explicit FieldPanel(QWidget& content);
    ~FieldPanel() override;

    [[nodiscard]] FieldControls& controls() const { return *m_controls; }
    // Shows the word in every control without reporting it as an edit.
    void setWord(const korvel::CommandWord& word);
    // The word the controls stand for.
    [[nodiscard]] korvel::CommandWord word() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user changed a control; typing says the change came from a keystroke in a text field.
    void wordEdited(const korvel::CommandWord& word, bool typing);

private:
    // One field of the decoded word and the control that stands for it.
    struct Binding {
        QObject* control;
        std::function<void(const korvel::CommandFields&)> show;
        std::function<void(korvel::CommandFields&)> collect;
    };

    void bindFields();
    void connectControls();
    void refreshAddressTexts();
    [[nodiscard]] korvel::CommandFields collectFields() const;
    // A change of any field control: the panel's word, with the rules that tie some controls.
    void controlEdited(QObject* sender);
    void hexEdited();
    // Shows the word in the field controls, the hex field aside.
    void showFields(const korvel::CommandWord& word);
    // The hex field shows the stored form of what was typed once the user is done with it.
    void showStoredHex();
    void report(const korvel::CommandFields& fields, bool typing);

    std::unique_ptr<FieldControls> m_controls;
    std::vector<Binding> m_bindings;
};
