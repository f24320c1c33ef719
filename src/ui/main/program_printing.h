#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>

#include "model/full_view_columns.h"

class ProgramDocument;
class QMainWindow;
class QMenu;
class QAction;
class QPainter;
class QPrinter;
class QRectF;
class UserPrompts;
struct Listing;

// The main window's listings of the program on paper and in PDF files: Print preview...,
// Print... and Export PDF... in the File menu. Each first asks which decoded columns the
// listing shows; the answer is the next one's starting point and is kept with the window's
// settings.
class ProgramPrinting : public QObject {
    Q_OBJECT

public:
    // The PDF dialog starts in the folder of the other exports and moves it along.
    ProgramPrinting(UserPrompts& prompts, QMainWindow& window, ProgramDocument& document, QString& exportFolder);
    ~ProgramPrinting() override;

    void addFileItems(QMenu& file);
    // What makes the page of the program's flow graph, drawn into a page's area; without it the
    // listing has no such page to offer.
    using FlowPage = std::function<void(QPainter& painter, const QRectF& area)>;
    void setFlowPageMaker(std::function<FlowPage()> makePage);
    // Checked: the listing ends with the flow graph on a page of its own.
    [[nodiscard]] QAction& flowPageItem() const { return *m_flowPageItem; }

    // The chosen columns as the settings keep them.
    QString columnsSetting;

    void printPreview();
    void print();
    // Writes the listing on A4 pages, all or nothing; never over the program's own files.
    void exportPdf();

private:
    // The columns the user chose under that title; nothing when cancelled.
    std::optional<std::vector<korvel::Column>> askColumns(const QString& title);
    // The program's file name without its folder, for the pages' header and the print queue.
    [[nodiscard]] QString title() const;
    [[nodiscard]] Listing listing(std::vector<korvel::Column> columns) const;
    QPrinter& printer();

    UserPrompts& m_prompts;
    QMainWindow& m_window;
    ProgramDocument& m_document;
    QString& m_exportFolder;
    QString m_pdfFileName;
    // Made when first used; it keeps the printer and the page set-up the user chose.
    std::unique_ptr<QPrinter> m_printer;
    QAction* m_flowPageItem = nullptr;
    std::function<FlowPage()> m_makeFlowPage;
};
