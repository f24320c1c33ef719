#pragma once

#include <optional>

#include <QString>

class QWidget;

// What a file dialog asks for. The filter is in Qt's form ("Text files (*.txt);;Any files (*.*)").
struct FileDialogRequest {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString directory;   // the folder the dialog starts in
    QString fileName;    // the file name it starts with, full path or name
    bool confirmOverwrite = true;  // save dialogs: ask before replacing an existing file
};

// Every modal interaction of the program goes through this interface: the application passes
// real dialogs, tests pass scripted answers. Boxes carry the application title as caption
// unless they are given one.
class UserPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;

    // A question with Yes, No and Cancel and no icon, under the caption of the editor that
    // asks; Enter gives the default answer, closing the box answers Cancel.
    virtual Answer askYesNoCancel(QWidget* parent, const QString& caption, const QString& text,
                                  Answer defaultAnswer = Answer::Yes) = 0;
    // A plain message with an OK button and no icon. The detail, when there is one, says why,
    // in smaller type under the message.
    virtual void showMessage(QWidget* parent, const QString& text, const QString& detail = {}) = 0;
    // An error with the stop icon and an OK button, and the detail as with a message.
    virtual void showError(QWidget* parent, const QString& text, const QString& detail = {}) = 0;

    // The chosen full path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const FileDialogRequest& request) = 0;

    // The memory-size dialog: a whole number from 1 to the maximum, or nothing on Cancel. A
    // preset outside the range is shown brought into it; without one the dialog offers 1.
    virtual std::optional<int> askMemorySize(QWidget* parent, std::optional<int> preset, int maximum) = 0;

    // The about box, until the user closes it.
    virtual void showAbout(QWidget* parent) = 0;

    // An input box; Cancel gives back the offered text.
    virtual QString askText(QWidget* parent, const QString& caption, const QString& prompt, const QString& text) = 0;
};
