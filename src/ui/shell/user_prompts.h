#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/full_view_columns.h"

class QPrinter;
class QWidget;

// What a file dialog asks for. The filter is in Qt's form ("Text files (*.txt);;Any files (*.*)").
struct FileDialogRequest {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString directory;   // the folder the dialog starts in
    QString fileName;    // the file name it starts with, full path or name
    bool confirmOverwrite = true;  // save dialogs: ask before replacing an existing file
    // Save dialogs: why the chosen file may not be written, or nothing. It is asked before the
    // question about replacing the file, and a refused file leaves the dialog open.
    std::function<std::optional<QString>(const QString& path)> refusal = {};
};

// Every modal interaction of the program goes through this interface: the application passes
// real dialogs, tests pass scripted answers. Every box is titled with the application's name,
// whichever window asks (the box stands over that window), and its icon says what it is: a
// question, a refusal, or a failure that ended the command.
class UserPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;

    // A question with Yes, No and Cancel and the question icon; Enter gives the default answer,
    // closing the box answers Cancel.
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text, Answer defaultAnswer = Answer::Yes) = 0;
    // A refusal or a failure (a file that cannot be opened, a value out of range) with the
    // warning icon and an OK button. The detail, when there is one, says why, in smaller type
    // under the message.
    virtual void showMessage(QWidget* parent, const QString& text, const QString& detail = {}) = 0;
    // A failure that abandoned the command, with the critical icon, and the detail as above.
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
    virtual QString askText(QWidget* parent, const QString& prompt, const QString& text) = 0;

    // A question answered by one of the choices, a button each, or Cancel: the index of the
    // choice, or nothing.
    virtual std::optional<int> askChoice(QWidget* parent, const QString& question, const QStringList& choices) = 0;
    // A whole number from minimum to maximum in an input box, or nothing on Cancel.
    virtual std::optional<int> askNumber(QWidget* parent, const QString& prompt, int minimum, int maximum) = 0;
    // Which decoded columns a listing of the program shows, starting from the given ones, in the
    // full view's order; nothing on Cancel. The title names the command that asks.
    virtual std::optional<std::vector<korvel::Column>> askListingColumns(QWidget* parent, const QString& title,
                                                                         const std::vector<korvel::Column>& chosen) = 0;
    // The print dialog, which sets the printer up; false when cancelled.
    virtual bool setUpPrinter(QWidget* parent, QPrinter& printer) = 0;
    // The print preview, until the user closes it. It has the pages painted on the printer by
    // `paint` whenever it shows them anew, and prints them the same way.
    virtual void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter& printer)>& paint) = 0;
};
