#pragma once

#include <QObject>

class ColourComboBox;
class CommandListPanel;
class ProgramDocument;
class QLineEdit;
class QWidget;

// The comment of the current entry (Edit2) and its colour (ColorComboBox1), at their places
// on the form. A comment goes into the current entry while it is the one marked; with several
// marked, none, or another one, the editor takes no typing.
class CommentEditor : public QObject {
    Q_OBJECT

public:
    CommentEditor(QWidget& form, ProgramDocument& document, const CommandListPanel& list);

    // The comment, then the colour, for the keyboard.
    [[nodiscard]] QWidget& text() const;
    [[nodiscard]] QWidget& colour() const;

signals:
    // A note for the status line.
    void statusNote(const QString& text);

private:
    [[nodiscard]] bool editable() const;
    void fill();
    void allowEditing();
    void refuseForeignCharacters();
    void refuseBeyondLimit();
    void edited(bool typing);

    ProgramDocument& m_document;
    const CommandListPanel& m_list;
    QLineEdit* m_text;
    ColourComboBox* m_colour;
};
