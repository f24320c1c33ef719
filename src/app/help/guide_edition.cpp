// Makes an edition of the guide at build time for an interface language: the original pages
// with every interface text they quote ("Открыть файл", <b>Отмена</b>, <b>View &gt; Full
// list</b>) as that language's translation shows it, then the few edits of the prose that the
// edition needs (a gloss of a Russian text that is no longer needed, an abbreviation the English
// buttons spell otherwise). An edit that no longer finds its text fails the build, so that the
// edition never drifts from the pages unnoticed.
//
//   korvel_help_edition TRANSLATION.ts EDITS OUTPUT_FOLDER PAGE.html...

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

using Dictionary = std::map<QString, QString>;
using Edits = std::vector<std::pair<QString, QString>>;

bool Fail(const QString& message)
{
    std::fprintf(stderr, "korvel_help_edition: %s\n", qUtf8Printable(message));
    return false;
}

bool ReadText(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("can not read %1").arg(path));
    text = QString::fromUtf8(file.readAll());
    return true;
}

QString WithoutShortcutLetter(QString text)
{
    static const QRegularExpression shortcut(QStringLiteral("&(.)"));
    return text.replace(shortcut, QStringLiteral("\\1"));
}

// Source → translation, both as they are written in a page.
bool ReadDictionary(const QString& path, Dictionary& dictionary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("can not read %1").arg(path));
    QXmlStreamReader xml(&file);
    QString source;
    QString meaning;
    Dictionary menuItems;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            meaning.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            meaning = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (translation.isEmpty()) continue;
            // A text with a meaning of its own ("ОЗУ" the group caption) is what the page quotes
            // only where the text has no plain translation ("ОЗУ" the value, which stays).
            if (meaning.isEmpty()) {
                dictionary[source.toHtmlEscaped()] = translation.toHtmlEscaped();
            } else {
                dictionary.try_emplace(source.toHtmlEscaped(), translation.toHtmlEscaped());
            }
            // The page names a menu item without its shortcut letter ("Go to..." for "&Go to...");
            // the item is what the screen shows by that name.
            if (meaning.isEmpty() && source.contains(QLatin1Char('&'))) {
                menuItems[WithoutShortcutLetter(source).toHtmlEscaped()] = WithoutShortcutLetter(translation).toHtmlEscaped();
            }
        }
    }
    if (xml.hasError()) return Fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    for (auto& [text, translation] : menuItems) dictionary[text] = std::move(translation);
    return true;
}

// "[page.html]" starts a page's edits; each edit is a line of the page's text after the
// translation and a line "=> " with what replaces it; "#" starts a note.
bool ReadEdits(const QString& path, std::map<QString, Edits>& edits)
{
    QString text;
    if (!ReadText(path, text)) return false;
    QString page;
    QString pending;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int number = 1; number <= lines.size(); ++number) {
        const QString& line = lines[number - 1];
        const auto mistake = [&](const char* what) {
            return Fail(QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(QLatin1String(what)));
        };
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (!pending.isEmpty()) return mistake("an edit without its replacement");
            page = line.mid(1, line.size() - 2);
        } else if (line.startsWith(QLatin1String("=> "))) {
            if (pending.isEmpty()) return mistake("a replacement without its text");
            edits[page].emplace_back(std::exchange(pending, {}), line.mid(3));
        } else {
            if (page.isEmpty() || !pending.isEmpty()) return mistake("a text outside a page, or without its replacement");
            pending = line;
        }
    }
    return pending.isEmpty() || Fail(QStringLiteral("%1: the last edit has no replacement").arg(path));
}

QString Translated(const Dictionary& dictionary, const QString& text)
{
    auto found = dictionary.find(text);
    // A page writes the second of two blanks of a text as "&nbsp;", so that it shows.
    if (found == dictionary.end() && text.contains(QLatin1String("&nbsp;"))) {
        found = dictionary.find(QString(text).replace(QLatin1String("&nbsp;"), QLatin1String(" ")));
    }
    if (found != dictionary.end()) return found->second;
    // A menu path, "View &gt; Full list", names each of its items.
    static const QString step = QStringLiteral(" &gt; ");
    if (!text.contains(step)) return text;
    QStringList items = text.split(step);
    for (QString& item : items) item = Translated(dictionary, item);
    return items.join(step);
}

// Quoted texts between the tags and bold texts, each translated where the dictionary has it.
QString TranslatePage(const Dictionary& dictionary, const QString& page)
{
    static const QRegularExpression bold(QStringLiteral("<b>([^<]+)</b>"));
    static const QRegularExpression pieces(QStringLiteral("(<[^>]*>)|([^<]+)"));
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    QString withBold;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : bold.globalMatch(page)) {
        withBold += page.mid(done, match.capturedStart() - done) + QStringLiteral("<b>") + Translated(dictionary, match.captured(1)) +
                    QStringLiteral("</b>");
        done = match.capturedEnd();
    }
    withBold += page.mid(done);

    QString translated;
    for (const QRegularExpressionMatch& piece : pieces.globalMatch(withBold)) {
        QString text = piece.captured();
        if (piece.hasCaptured(2)) {
            QString replaced;
            qsizetype from = 0;
            for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
                replaced += text.mid(from, match.capturedStart() - from) + QLatin1Char('"') +
                            Translated(dictionary, match.captured(1)) + QLatin1Char('"');
                from = match.capturedEnd();
            }
            text = replaced + text.mid(from);
        }
        translated += text;
    }
    return translated;
}

bool WriteEdition(const QString& folder, const QString& pagePath, const Dictionary& dictionary, const Edits& edits)
{
    QString page;
    if (!ReadText(pagePath, page)) return false;
    page = TranslatePage(dictionary, page);
    const QString name = QFileInfo(pagePath).fileName();
    for (const auto& [text, replacement] : edits) {
        if (!page.contains(text)) return Fail(QStringLiteral("%1: the edit's text is not in the page: %2").arg(name, text));
        page.replace(text, replacement);
    }
    QFile output(QDir(folder).filePath(name));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(page.toUtf8()) < 0) {
        return Fail(QStringLiteral("can not write %1").arg(output.fileName()));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        Fail(QStringLiteral("usage: korvel_help_edition TRANSLATION.ts EDITS OUTPUT_FOLDER PAGE.html..."));
        return 2;
    }
    Dictionary dictionary;
    std::map<QString, Edits> edits;
    if (!ReadDictionary(QString::fromLocal8Bit(argv[1]), dictionary) || !ReadEdits(QString::fromLocal8Bit(argv[2]), edits)) return 1;
    const QString folder = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(folder)) {
        Fail(QStringLiteral("can not make %1").arg(folder));
        return 1;
    }
    QStringList pages;
    for (int i = 4; i < argc; ++i) {
        const QString page = QString::fromLocal8Bit(argv[i]);
        if (!WriteEdition(folder, page, dictionary, edits[QFileInfo(page).fileName()])) return 1;
        pages << QFileInfo(page).fileName();
    }
    for (const auto& [page, pageEdits] : edits) {
        if (!pages.contains(page) && !pageEdits.empty()) {
            Fail(QStringLiteral("edits for a page not made: %1").arg(page));
            return 1;
        }
    }
    return 0;
}
