/*
 * Builds one QMimeData holding both a plain-text and a tab-separated form of the chosen program
 * rows, and hands it to the application clipboard.
 */
#include "ui/shell/program_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "formats/word_text.h"

void CopyProgramRows(const korvel::Microprogram& program, const std::vector<int>& rows)
{
    if (rows.empty()) return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(korvel::FormatWordText(program, rows)));
    data->setData(QStringLiteral("text/tab-separated-values"), QByteArray::fromStdString(korvel::FormatWordTable(program, rows)));
    QGuiApplication::clipboard()->setMimeData(data);
}
