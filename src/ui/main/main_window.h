#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>

#include "app/form_storage.h"
#include "document/program_file.h"
#include "model/command_word.h"
#include "ui/main/program_document.h"
#include "ui/widgets/document_files.h"
#include "ui/widgets/unsaved_changes.h"

class ColourComboBox;
class CommandListModel;
class CommandListView;
class DragScroller;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSettings;
class QStatusBar;
class QToolButton;
class TForm2;
class TForm4;
class TForm5;
class TriggerButton;
class UserPrompts;
class WheelGuard;
struct FieldControls;

// The main window: the microprogram's command list with its comment editor, the field
// controls, the menus and the status line.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    TForm1(UserPrompts& prompts, QSettings& settings, QWidget* parent = nullptr);
    ~TForm1() override;

    // The satellite windows the View menu shows and hides.
    void AttachSatellites(TForm2& fullView, TForm4& calculator, TForm5& customEditor);

    [[nodiscard]] ProgramDocument& Document() { return m_document; }
    [[nodiscard]] const QString& ProgramFileName() const { return m_files.fileName; }
    [[nodiscard]] const std::vector<std::string>& RecentFiles() const { return m_files.recentFiles; }
    [[nodiscard]] QString FileNamePart() const { return m_titleParts[2]; }
    // The list's current index, -1 when there is none.
    [[nodiscard]] int CurrentIndex() const;

    // Shows a command word in the controls under the panel update guard; with a current
    // entry the comment editor shows that entry's comment, without one it is emptied.
    void ShowCommand(const korvel::CommandWord& word);
    // The word the field controls stand for.
    [[nodiscard]] korvel::CommandWord CollectCommand() const;
    // A change of any field control: the current entry takes the word of the whole panel.
    void ComboBoxChange(QObject* sender);
    void MaskEdit1Change();
    void SpeedButtonSvtClick(TriggerButton* sender);
    void Panel2Click();
    void Panel3Click();

    [[nodiscard]] FieldControls& Controls() { return *m_controls; }

    // File commands.
    bool QuerySaveProgram();
    void New1Click();
    void Open1Click();
    void MRUItemClick(int position);
    void LoadFromMRU(const QString& path);
    void Save1Click();
    void SaveAs1Click();
    void Export1Click();
    void File1Click();

    // Editing commands.
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Button1Click();
    void Button2Click();
    void Copy1Click();
    void Paste1Click();
    void Changesize1Click();

    // View and options.
    void View1Click();
    void NewRMLstyleClick();

    // Command list and comment editor.
    void ListBox1Click();
    void Edit2Change();

    // Controls and menus by their designer names.
    CommandListView* ListBox1;
    QLineEdit* Edit2;
    ColourComboBox* ColorComboBox1;
    QToolButton* SpeedButton16;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton40;
    QToolButton* SpeedButton41;
    QFrame* Bevel2;
    QStatusBar* StatusBar;

    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QMenu* Reopen1;
    QAction* Export1;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* Changesize1;
    QMenu* View1;
    QAction* Fulllist1;
    QAction* Calculator1;
    QAction* Customeditor1;
    QMenu* Options1;
    QAction* Loadlastprogonstartup1;
    QAction* NewRMLstyle1;
    QMenu* Help1;
    QAction* Contents1;
    QAction* SearchforHelpOn1;
    QAction* HowtoUseHelp1;
    QAction* About1;

signals:
    // The user asked for the help topic ("glav" is the contents).
    void helpRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Building the window.
    void CreateContent();
    void CreateEditButtons();
    void ConnectFieldControls();
    void RefreshAddressTexts();
    void CreateMenus();
    void CreateFileMenu();
    void CreateEditMenu();
    void CreateViewMenu();
    void CreateOptionsAndHelpMenus();
    void CreateStorage();

    // Settings, start-up and the window shell.
    void FormStorage1RestorePlacement();
    void FormStorage1SavePlacement();
    // Each satellite window with the View item that shows it; windows not attached are null.
    [[nodiscard]] std::array<std::pair<QAction*, QWidget*>, 3> Satellites() const;
    void ShowSatellitesByChecks();
    void HideSatellites();
    void SetFileNamePart(const QString& fileName);

    // Files.
    [[nodiscard]] korvel::CommentStyle CommentStyle() const;
    bool LoadProgramFile(const QString& path);
    SaveOutcome SaveProgramFile(const QString& path);

    // The list.
    void SelectEntry(int index);
    void ShowCurrentEntry();
    void FillCommentEditor(const korvel::ProgramEntry& entry);

    UserPrompts& m_prompts;
    ProgramDocument m_document;
    CommandListModel* m_listModel = nullptr;
    std::unique_ptr<FieldControls> m_controls;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_content = nullptr;
    DragScroller* m_dragScroller = nullptr;
    WheelGuard* m_wheelGuard = nullptr;
    FormStorage m_storage;
    DocumentFiles m_files;

    TForm2* m_fullView = nullptr;
    TForm4* m_calculator = nullptr;
    TForm5* m_customEditor = nullptr;

    std::array<QString, 3> m_titleParts;
    QString m_exportDialogFolder;
    QString m_exportDialogFileName;
    bool m_panelUpdateGuard = false;
    bool m_listClickGuard = false;
};
