#pragma once

#include "app/user_prompts.h"

// The real dialogs.
class QtUserPrompts : public UserPrompts {
public:
    Answer AskYesNoCancel(QWidget* parent, const QString& text) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> ChooseFileToSave(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<int> AskMemorySize(QWidget* parent, std::optional<int> preset) override;
    void ShowAbout(QWidget* parent) override;
    QString AskText(QWidget* parent, const QString& caption, const QString& prompt, const QString& text) override;
};
