/*
 * Declares QtUserPrompts, an implementation of the UserPrompts interface through which the editor
 * asks its questions, shows its messages, picks files and sets up printing. The two file choices
 * are declared beside one private runner that takes a QFileDialog accept mode.
 */
#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QSize>

#include "ui/shell/user_prompts.h"

// The real dialogs.
class QtUserPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget* parent, const QString& text, Answer defaultAnswer) override;
    void showMessage(QWidget* parent, const QString& text, const QString& detail) override;
    void showError(QWidget* parent, const QString& text, const QString& detail) override;
    std::optional<QString> chooseFileToOpen(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<int> askMemorySize(QWidget* parent, std::optional<int> preset, int maximum) override;
    void showAbout(QWidget* parent) override;
    QString askText(QWidget* parent, const QString& prompt, const QString& text) override;
    std::optional<int> askChoice(QWidget* parent, const QString& question, const QStringList& choices) override;
    std::optional<int> askNumber(QWidget* parent, const QString& prompt, int minimum, int maximum) override;
    std::optional<std::vector<korvel::Column>> askListingColumns(QWidget* parent, const QString& title,
                                                                 const std::vector<korvel::Column>& chosen) override;
    bool setUpPrinter(QWidget* parent, QPrinter& printer) override;
    void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter& printer)>& paint) override;

private:
    // The mode is QFileDialog::AcceptOpen or AcceptSave, the only parameter here that differs from
    // what the two file choices receive.
    std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode);

    // Being members, the dialog size and state last as long as this object, across every file
    // dialog it runs.
    QSize m_fileDialogSize;
    QByteArray m_fileDialogState;
};
