#pragma once

#include <string>
#include <vector>

#include <QMainWindow>

#include "app/form_storage.h"
#include "ui/custom/data_image_document.h"
#include "ui/widgets/document_files.h"
#include "ui/widgets/stay_on_top.h"
#include "ui/widgets/unsaved_changes.h"

class DumpGrid;
class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QStatusBar;
class UserPrompts;

// The custom editor: a data-memory image as a hexadecimal dump, with its own file commands,
// recent files and settings.
class TForm5 : public QMainWindow {
    Q_OBJECT

public:
    TForm5(UserPrompts& prompts, QSettings& settings);
    ~TForm5() override;

    [[nodiscard]] DataImageDocument& Image() { return m_image; }
    [[nodiscard]] DumpGrid& Grid() { return *Panel1; }
    [[nodiscard]] const QString& FileName() const { return m_files.fileName; }
    [[nodiscard]] const std::vector<std::string>& RecentFiles() const { return m_files.recentFiles; }
    [[nodiscard]] StayOnTopMenu& PopupMenu() { return m_popupMenu; }

    // The unsaved-changes question of the data image; true to go on.
    [[nodiscard]] bool QuerySaveData();
    bool LoadDataFile(const QString& path);
    bool SaveDataFile(const QString& path);

    void File1Click();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void MRUItemClick(int position);
    void ChangeSize1Click();
    void Changewidth1Click();
    void N11Click(QAction* preset);
    void Custom1Click();

    DumpGrid* Panel1;
    QStatusBar* StatusBar1;

    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QMenu* Reopen1;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* ChangeSize1;
    QMenu* View1;
    QAction* N11;
    QAction* N21;
    QAction* N41;
    QAction* N81;
    QAction* N161;
    QAction* Custom1;
    QMenu* Options1;
    QAction* Loadlastprogonstartup1;

signals:
    // The user closed the window; the main window unchecks its View item.
    void closedByUser();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateMenus();
    void CreateStorage();
    void FormStorage1RestorePlacement();
    SaveOutcome SaveReportingFailure(const QString& path);
    void SetFileNamePart(const QString& fileName);

    UserPrompts& m_prompts;
    DataImageDocument m_image;
    FormStorage m_storage;
    StayOnTopMenu m_popupMenu;
    DocumentFiles m_files;
    QActionGroup* m_widths = nullptr;
};
