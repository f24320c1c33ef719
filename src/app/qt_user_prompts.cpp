#include "app/qt_user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/accessory/about_box.h"
#include "ui/accessory/memory_size_dialog.h"
#include "ui/widgets/interface_text.h"

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                    const QString& detail, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setInformativeText(detail);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.directory, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

UserPrompts::Answer QtUserPrompts::askYesNoCancel(QWidget* parent, const QString& caption, const QString& text,
                                                  Answer defaultAnswer)
{
    const QMessageBox::StandardButton defaultButton = defaultAnswer == Answer::Yes  ? QMessageBox::Yes
                                                      : defaultAnswer == Answer::No ? QMessageBox::No
                                                                                    : QMessageBox::Cancel;
    switch (ShowBox(parent, QMessageBox::NoIcon, caption, text, {}, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    defaultButton)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

void QtUserPrompts::showMessage(QWidget* parent, const QString& text, const QString& detail)
{
    ShowBox(parent, QMessageBox::NoIcon, QApplication::applicationName(), text, detail, QMessageBox::Ok);
}

void QtUserPrompts::showError(QWidget* parent, const QString& text, const QString& detail)
{
    ShowBox(parent, QMessageBox::Critical, QApplication::applicationName(), text, detail, QMessageBox::Ok);
}

std::optional<QString> QtUserPrompts::chooseFileToOpen(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserPrompts::chooseFileToSave(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<int> QtUserPrompts::askMemorySize(QWidget* parent, std::optional<int> preset, int maximum)
{
    MemorySizeDialog dialog(*this, maximum, parent);
    if (preset) dialog.setValue(*preset);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.value();
}

void QtUserPrompts::showAbout(QWidget* parent)
{
    AboutBox about(parent);
    about.exec();
}

QString QtUserPrompts::askText(QWidget* parent, const QString& caption, const QString& prompt, const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // Labelled as every other dialog of Korvel is, not in Qt's words.
    dialog.setOkButtonText(Ui("OK"));
    dialog.setCancelButtonText(Ui("Отмена"));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : text;
}
