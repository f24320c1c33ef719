/*
 * Answers the program's questions to the user with Qt dialogs: message boxes through one helper
 * titled with the application name, non-native file dialogs, text, number and choice inputs, and
 * the memory size, listing columns, print and preview dialogs. File dialogs share state across
 * calls: the size and saved state of the last one are kept in this object and given to the next. A
 * request can carry a refusal that keeps the dialog open. Each dialog runs modally; cancelling
 * gives an empty optional, false, or for askText the text passed in.
 */
#include "app/qt_user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include "ui/accessory/about_box.h"
#include "ui/accessory/memory_size_dialog.h"
#include "ui/bridge/interface_messages.h"
#include "ui/print/listing_columns_dialog.h"
#include "ui/widgets/interface_text.h"

namespace {

// Wide enough for the name, size, type and date columns of the detail view.
constexpr QSize kFileDialogSize(780, 460);

// A save dialog that refuses a file the request rules out before it asks about replacing it,
// and stays open for another choice.
class CheckedFileDialog : public QFileDialog {
public:
    CheckedFileDialog(QWidget* parent, UserPrompts& prompts, const FileDialogRequest& request)
        : QFileDialog(parent, request.title, request.directory, request.filter), m_prompts(prompts), m_refusal(request.refusal)
    {
    }

    // Runs on OK before QFileDialog::accept, which is where the replace question is asked;
    // returning early leaves the dialog open with the choice unchanged.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // Only the first selected file is checked, since the modes runFileDialog sets allow one
        // file at a time.
        if (m_refusal && !chosen.isEmpty()) {
            if (const std::optional<QString> reason = m_refusal(chosen.constFirst())) {
                m_prompts.showMessage(this, CannotSaveMessage(chosen.constFirst()), *reason);
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    UserPrompts& m_prompts;
    // Gives a reason to refuse a file name, or nothing to let it through; when empty, every choice
    // is accepted.
    std::function<std::optional<QString>(const QString&)> m_refusal;
};

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& detail,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    // The detail goes into the informative text under the main text.
    QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
    box.setInformativeText(detail);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

std::optional<QString> QtUserPrompts::runFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    CheckedFileDialog dialog(parent, *this, request);
    // Our own dialog, so that the refusal comes first and the size is ours to give.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // There is nothing to restore for the first dialog of the run, while the state is still empty.
    if (!m_fileDialogState.isEmpty()) {
        // The state holds a folder too; the request's comes first.
        dialog.restoreState(m_fileDialogState);
        if (!request.directory.isEmpty()) dialog.setDirectory(request.directory);
    }
    // The stored or default size is cut to the screen's free area, e.g. 780x460 on an area of
    // 1024x400 becomes 780x400.
    const QRect area = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    dialog.resize((m_fileDialogSize.isValid() ? m_fileDialogSize : kFileDialogSize).boundedTo(area.size()));
    dialog.setAcceptMode(mode);
    // Open needs a file that exists, while save takes any name so that a new file can be named.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Not read-only, so the user can make, rename or delete folders from the dialog.
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    const int result = dialog.exec();
    // The size and columns the user gave the dialog stay for the next one.
    m_fileDialogSize = dialog.size();
    m_fileDialogState = dialog.saveState();
    // Cancelling, or accepting with nothing selected, gives no file.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

UserPrompts::Answer QtUserPrompts::askYesNoCancel(QWidget* parent, const QString& text, Answer defaultAnswer)
{
    // Maps the default answer to its button; any answer other than Yes or No makes Cancel the
    // default.
    const QMessageBox::StandardButton defaultButton = defaultAnswer == Answer::Yes  ? QMessageBox::Yes
                                                      : defaultAnswer == Answer::No ? QMessageBox::No
                                                                                    : QMessageBox::Cancel;
    switch (ShowBox(parent, QMessageBox::Question, text, {}, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    defaultButton)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Any other result, such as Cancel or Escape, counts as Cancel.
    default: return Answer::Cancel;
    }
}

void QtUserPrompts::showMessage(QWidget* parent, const QString& text, const QString& detail)
{
    ShowBox(parent, QMessageBox::Warning, text, detail, QMessageBox::Ok);
}

void QtUserPrompts::showError(QWidget* parent, const QString& text, const QString& detail)
{
    ShowBox(parent, QMessageBox::Critical, text, detail, QMessageBox::Ok);
}

std::optional<QString> QtUserPrompts::chooseFileToOpen(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserPrompts::chooseFileToSave(QWidget* parent, const FileDialogRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<int> QtUserPrompts::askMemorySize(QWidget* parent, std::optional<int> preset, int maximum)
{
    MemorySizeDialog dialog(*this, maximum, parent);
    // Without a preset, the dialog keeps its own starting value.
    if (preset) dialog.setValue(*preset);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.value();
}

void QtUserPrompts::showAbout(QWidget* parent)
{
    AboutBox about(parent);
    about.exec();
}

QString QtUserPrompts::askText(QWidget* parent, const QString& prompt, const QString& text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // Labelled as every other dialog of Korvel is, not in Qt's words.
    dialog.setOkButtonText(Ui("OK"));
    dialog.setCancelButtonText(Ui("Отмена"));
    // Cancelling gives back the text passed in, so the caller cannot tell a cancel from an
    // unchanged OK.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : text;
}

std::optional<int> QtUserPrompts::askChoice(QWidget* parent, const QString& question, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    // The choices are added in order, so a choice's index in buttons is its index in choices.
    for (const QString& choice : choices) buttons << box.addButton(choice, QMessageBox::AcceptRole);
    box.addButton(Ui("Отмена"), QMessageBox::RejectRole);
    // The first choice is the default; with no choices, only the cancel button is shown.
    if (!buttons.isEmpty()) box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
    box.exec();
    // The cancel button, or closing the box, is not in the list and gives -1, hence nothing; e.g.
    // with choices "A" and "B", clicking "B" gives 1.
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    if (chosen < 0) return std::nullopt;
    return static_cast<int>(chosen);
}

std::optional<int> QtUserPrompts::askNumber(QWidget* parent, const QString& prompt, int minimum, int maximum)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(minimum, maximum);
    dialog.setIntValue(minimum);
    dialog.setOkButtonText(Ui("OK"));
    dialog.setCancelButtonText(Ui("Отмена"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}

std::optional<std::vector<korvel::Column>> QtUserPrompts::askListingColumns(QWidget* parent, const QString& title,
                                                                            const std::vector<korvel::Column>& chosen)
{
    ListingColumnsDialog dialog(title, chosen, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.columns();
}

bool QtUserPrompts::setUpPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    // The dialog writes the user's choices into the printer passed in; only whether it was
    // accepted is returned.
    return dialog.exec() == QDialog::Accepted;
}

void QtUserPrompts::showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter& printer)>& paint)
{
    QPrintPreviewDialog preview(&printer, parent);
    // paint is held by reference, which stays valid because exec below returns before this
    // function does; the preview calls it each time it repaints its pages.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&paint](QPrinter* target) { paint(*target); });
    // Big enough to read a page of the listing.
    const QRect area = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Four fifths of the screen's free area, e.g. 1920x1040 gives 1536x832.
    preview.resize(area.size() * 4 / 5);
    preview.exec();
}
