// Makes the translation of "As in the original" at build time from the Russian one, so that
// there is one source of truth for the Russian texts: the original shows its own texts as it
// had them, and every text it did not have (findings, the new menus, dialogs and windows, the
// texts of Qt's dialogs) in Russian, the language of its hints and labels. Two kinds of entry
// of the Russian translation keep their source as their translation:
//
// - an entry whose source is Cyrillic: that is the original's own Russian text, which the
//   Russian translation corrects (its typos stay in the original);
// - an entry whose source is one of the original's own English texts, listed one a line in
//   ORIGINAL_TEXTS ("\n" stands for a line break, "#" starts a note). Only entries without a
//   meaning of their own are left out: "Paste" the menu item is the original's, "Paste" the
//   step of the history is not.
//
// They are kept, not left out: lrelease drops the meaning of an entry that needs none to tell it
// from the others, and a step of the history "Change size" would then stand for the menu item.
//
// A listed text that the Russian translation lacks fails the build, so that the list never
// drifts from the translation unnoticed.
//
//   korvel_original_translation RUSSIAN.ts ORIGINAL_TEXTS OUTPUT.ts

#include <cstdio>
#include <set>
#include <vector>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

struct Message {
    QString source;
    QString meaning;
    QString translation;
};

struct Context {
    QString name;
    std::vector<Message> messages;
};

bool Fail(const QString& message)
{
    std::fprintf(stderr, "korvel_original_translation: %s\n", qUtf8Printable(message));
    return false;
}

bool ReadTranslation(const QString& path, QString& language, std::vector<Context>& contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("can not read %1").arg(path));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("TS")) {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("context")) {
            contexts.emplace_back();
        } else if (contexts.empty()) {
            continue;
        } else if (xml.name() == QLatin1String("name")) {
            contexts.back().name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            contexts.back().messages.emplace_back();
        } else if (contexts.back().messages.empty()) {
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            contexts.back().messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            contexts.back().messages.back().meaning = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            contexts.back().messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError()) return Fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return true;
}

bool ReadOriginalTexts(const QString& path, std::set<QString>& texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("can not read %1").arg(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        texts.insert(line.replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    return true;
}

bool WriteTranslation(const QString& path, const QString& language, const std::vector<Context>& contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(QStringLiteral("can not write %1").arg(path));
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    for (const Context& context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            if (!message.meaning.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), message.meaning);
            xml.writeTextElement(QStringLiteral("translation"), message.translation);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError() || Fail(QStringLiteral("can not write %1").arg(path));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        Fail(QStringLiteral("usage: korvel_original_translation RUSSIAN.ts ORIGINAL_TEXTS OUTPUT.ts"));
        return 2;
    }
    QString language;
    std::vector<Context> russian;
    std::set<QString> originalTexts;
    if (!ReadTranslation(QString::fromLocal8Bit(argv[1]), language, russian) ||
        !ReadOriginalTexts(QString::fromLocal8Bit(argv[2]), originalTexts)) {
        return 1;
    }
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    std::set<QString> found;
    std::vector<Context> original = russian;
    for (Context& context : original) {
        for (Message& message : context.messages) {
            const bool listed = message.meaning.isEmpty() && originalTexts.count(message.source) > 0;
            if (listed) found.insert(message.source);
            if (listed || message.source.contains(cyrillic)) message.translation = message.source;
        }
    }
    bool listed = true;
    for (const QString& text : originalTexts) {
        if (found.count(text) == 0) listed = Fail(QStringLiteral("%1 has no text \"%2\"").arg(QString::fromLocal8Bit(argv[1]), text));
    }
    return listed && WriteTranslation(QString::fromLocal8Bit(argv[3]), language, original) ? 0 : 1;
}
