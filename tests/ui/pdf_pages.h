#pragma once

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

// The text of each page of a PDF file as pdftotext reads it, in the page's layout; nothing
// when the file cannot be read.
inline QStringList PdfPageTexts(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The text ends with a form feed after its last page.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A page of a PDF file (the first is 1) as a picture at that many dots per inch, by pdftoppm.
inline QImage PdfPageImage(const QString& path, int page, int dotsPerInch)
{
    const QString root = path + QStringLiteral("-page");
    const QString number = QString::number(page);
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"), number,
                                               QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path, root});
    if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0) return {};
    return QImage(root + QStringLiteral(".png"));
}
