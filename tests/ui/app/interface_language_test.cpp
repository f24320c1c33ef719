#include <sys/stat.h>

#include <functional>
#include <set>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include "app/qt_user_prompts.h"
#include "korvel_fixture.h"
#include "memory_files.h"
#include "temp_folder.h"
#include "model/command_word.h"
#include "ui/main/check_window.h"
#include "ui/shell/file_actions.h"
#include "ui/shell/interface_language.h"
#include "ui/main/form_names.h"

namespace {

// Every text a window shows or tells a screen reader: captions, titles, hints, tool tips,
// accessible names and descriptions, of its widgets and of the items of its menus.
void CollectTexts(QWidget& window, std::set<QWidget*>& seen, std::set<QString>& texts)
{
    if (!seen.insert(&window).second) return;
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty()) texts.insert(text);
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.append(&window);
    for (QWidget* widget : widgets) {
        for (const QString& text : {widget->statusTip(), widget->toolTip(), widget->accessibleName(), widget->accessibleDescription(),
                                    widget->isWindow() ? widget->windowTitle() : QString()}) {
            add(text);
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
        if (const auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
        if (const auto* group = qobject_cast<QGroupBox*>(widget)) add(group->title());
        if (const auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item) add(list->itemText(item));
        }
        for (QAction* action : widget->actions()) {
            add(action->text());
            add(action->statusTip());
            if (action->menu() != nullptr) CollectTexts(*action->menu(), seen, texts);
        }
    }
}

// The texts that are the same in every language: the names of the product and its maker, the
// languages' own names, the legends of the calculator's and the flags' keys, and numbers.
bool SameInEveryLanguage(const QString& text)
{
    static const std::set<QString> kept{"Korvel", "Korvel by Vantor Inc.", "Korvel by Vantor Inc.[*]", "Русский", "English", "A:", "B:",
                                        "MSpn :", "MSp0 :", "DAT", "ADR", "MC", "MR", "MS", "M+", "CE", "C", "N", "V", "Z", "sqrt",
                                        "1/x", "+/-", "Alt+Left", "Alt+Right", "Alt+Up"};
    static const QRegularExpression number(QStringLiteral("^[\\d\\s%&.,:;=+*/()\\-\\[\\]h]*$"));
    return kept.count(text) > 0 || number.match(text).hasMatch();
}

// Names, file name extensions and hexadecimal numbers are written in Latin letters in Russian too.
// So are the names of the checks and of the fields, which the findings name, and of the signals.
const QRegularExpression& LatinNames()
{
    static const QRegularExpression latinNames(QStringLiteral("Korvel|Vantor Inc\\.|Tessar|RML|MEM|CSV|PDF|SVG|PNG|Intel HEX|CT5\\.2|\\.[a-z]+\\b|"
                                                              "\\bunreachable\\b|\\b[a-z]+(-[a-z]+)+\\b|\\b[A-Z][a-z]+[A-Z][A-Za-z]*\\b|"
                                                              "\\b(?:Nn|Vn|Cn|qn|SSYN)\\b|\\b0x[0-9A-F]+\\b|\\b[0-9A-F]+h\\b|\\b[0-9A-F]{2}\\b|\\b[A-Z]\\b|\\[\\*\\]"));
    return latinNames;
}

class InterfaceLanguageTest : public KorvelFixture {
protected:
    // Every text of every window of a run in the language, each window built and shown.
    std::set<QString> TextsIn(InterfaceLanguage language)
    {
        EndRun();
        {
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            StoreLanguage(stored, language);
        }
        StartRun();
        ShowMainWindow();
        windows->fullView().show();
        windows->flowView().show();
        windows->calculator().show();
        windows->customEditor().show();
        windows->trace().show();
        windows->help().showTopic(QStringLiteral("glav"));
        // A program with a finding of every check, for the texts that tell of them.
        korvel::Microprogram program = korvel::MakeEmptyProgram(4);
        program[0].word = korvel::ParseCommandHex("0A-1B-2C-3D-4E-5F-60-71-81-93");
        program[1].word = korvel::ParseCommandHex("00-00-00-00-00-00-00-00-01-09");
        mainWindow().document().reset(program, false);
        Trigger(mainWindow(), "Checkprogram1");
        std::set<QWidget*> seen;
        std::set<QString> texts;
        for (QWidget* window : QApplication::topLevelWidgets()) CollectTexts(*window, seen, texts);
        // The texts the views' models give: the checks' findings and the full view's headings.
        const QAbstractItemModel& findings = *Child<CheckWindow>(mainWindow(), "CheckWindow").list().model();
        for (int row = 0; row < findings.rowCount(); ++row) {
            texts.insert(findings.index(row, FindingListModel::SeverityColumn).data().toString());
            texts.insert(findings.index(row, FindingListModel::MessageColumn).data().toString());
        }
        const QAbstractItemModel& grid = *windows->fullView().grid().model();
        for (int column = 0; column < grid.columnCount(); ++column) {
            texts.insert(grid.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
            texts.insert(grid.headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < grid.rowCount(); ++row) texts.insert(grid.index(row, column).data().toString());
        }
        for (int entry = 0; entry < 4; ++entry) {
            mainWindow().document().setCurrentEntry(entry);
            texts.insert(Child<QLabel>(mainWindow(), "CheckStatus").text());
        }
        texts.erase(QString());
        return texts;
    }
};

TEST_F(InterfaceLanguageTest, EachLanguageShowsEveryInterfaceTextInIt)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    const QRegularExpression& latinNames = LatinNames();
    for (const InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English}) {
        QStringList foreign;
        for (const QString& text : TextsIn(language)) {
            if (SameInEveryLanguage(text)) continue;
            QString rest = text;
            rest.remove(QLatin1Char('&'));
            const bool wrong = language == InterfaceLanguage::English ? rest.contains(cyrillic)
                                                                      : rest.remove(latinNames).contains(latinWord);
            if (wrong) foreign << text;
        }
        EXPECT_TRUE(foreign.isEmpty()) << LanguageCode(language).toStdString() << ": " << foreign.join(QStringLiteral(" | ")).toStdString();
        // A field value that is also a caption ("ОЗУ", the RAM group's) reads as the value, as
        // the full view shows it.
        const char* sourceButtons[] = {form_names::kRSourceZero, form_names::kRSourceRegisters, form_names::kRSourceRam, form_names::kRSourceWord};
        for (std::size_t value = 0; value < std::size(sourceButtons); ++value) {
            korvel::CommandWord word = korvel::kEmptyCommandWord;
            word[1] = static_cast<std::uint8_t>((word[1] & ~0x60) | value << 5);
            mainWindow().document().setWord(0, word);
            EXPECT_EQ(Child<QAbstractButton>(mainWindow(), sourceButtons[value]).text(),
                      windows->fullView().grid().model()->index(0, 7).data().toString());
        }
    }
}

// The original's own English texts (src/app/translations/original_texts.txt), which "As in the
// original" keeps as they were.
std::set<QString> OriginalEnglishTexts()
{
    QFile file(QStringLiteral(KORVEL_ORIGINAL_TEXTS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << KORVEL_ORIGINAL_TEXTS;
    std::set<QString> texts;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) texts.insert(line.replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    return texts;
}

// The texts of the buttons of the dialog that opens, which is then closed.
QStringList ButtonsOfTheDialogThatOpens(const std::function<void()>& open)
{
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) buttons << button->text();
        dialog->reject();
    });
    open();
    buttons.sort();
    return buttons;
}

// "As in the original" shows the original's texts as it had them: its English menus, captions
// and messages, its Russian hints with their typos. Every text it did not have (the findings, the
// new menus, windows and dialogs) is Russian, and so are Qt's own buttons, as on the Russian
// system the original ran on: every dialog says OK and Отмена.
TEST_F(InterfaceLanguageTest, TheOriginalKeepsItsTextsAndSaysTheRestInRussian)
{
    const std::set<QString> texts = TextsIn(InterfaceLanguage::Original);
    const std::set<QString> original = OriginalEnglishTexts();
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    const QRegularExpression& latinNames = LatinNames();
    QStringList english;
    for (const QString& text : texts) {
        QString rest = text;
        rest.remove(QStringLiteral("[*]"));
        if (SameInEveryLanguage(text) || original.count(rest) > 0) continue;
        rest.remove(QLatin1Char('&'));
        if (rest.remove(latinNames).contains(latinWord)) english << text;
    }
    EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | ")).toStdString();

    // The original's menus and captions stay English ...
    EXPECT_EQ(Child<QMenu>(mainWindow(), "File1").title(), QStringLiteral("&File"));
    EXPECT_EQ(Child<QAction>(mainWindow(), "About1").text(), QStringLiteral("&About..."));
    EXPECT_EQ(Child<QAction>(mainWindow(), "Changesize1").text(), QStringLiteral("Change size"));
    EXPECT_EQ(windows->fullView().windowTitle(), QStringLiteral("Full view"));
    // ... its hints keep their typos ...
    for (const char* typo : {"Разрешение данных из РЗУ на первуй вход АЛУ", "Из микрокаманды (константа)",
                             "Выбор младшего или старшего байта как источника для признаков N,VиZ"}) {
        EXPECT_EQ(texts.count(QString::fromUtf8(typo)), 1U) << typo;
    }
    // ... and what it did not have is Russian: the new menus, the history's steps, the findings.
    EXPECT_EQ(Child<QAction>(mainWindow(), "Checkprogram1").text(), QStringLiteral("Проверка программы"));
    EXPECT_EQ(Child<QMenu>(mainWindow(), "Language1").title(), QStringLiteral("&Язык"));
    EXPECT_EQ(Child<QAction>(mainWindow(), "LanguageOriginal1").text(), QStringLiteral("Как в оригинале"));
    mainWindow().document().reset({{korvel::SharedString(""), korvel::ParseCommandHex("00-00-00-00-00-00-00-00-01-09")}}, false);
    EXPECT_TRUE(Child<QLabel>(mainWindow(), "CheckStatus").text().startsWith(QStringLiteral("ошибка: jump-past-end: команда 0")))
        << Child<QLabel>(mainWindow(), "CheckStatus").text().toStdString();
    mainWindow().document().insertCommand();
    EXPECT_EQ(Child<QAction>(mainWindow(), "Undo1").text(), QStringLiteral("Отменить вставку"));

    // One language a dialog: Qt's buttons say what the original's own dialog says.
    QtUserPrompts real;
    UserPrompts& boxes = real;
    const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("Отмена")};
    EXPECT_EQ(ButtonsOfTheDialogThatOpens([&] { (void)boxes.askText(&mainWindow(), QStringLiteral("Введите число байт на строку:"), QStringLiteral("8")); }),
              okCancel);
    EXPECT_EQ(ButtonsOfTheDialogThatOpens([&] { (void)boxes.askMemorySize(&mainWindow(), 4, 256); }), okCancel);
    EXPECT_EQ(ButtonsOfTheDialogThatOpens([&] { (void)boxes.askYesNoCancel(&mainWindow(), QStringLiteral("Save changes to a.mem?")); }),
              (QStringList{QStringLiteral("&Да"), QStringLiteral("&Нет"), QStringLiteral("Отмена")}));
}

TEST_F(InterfaceLanguageTest, TheChoiceIsStoredAndTakesEffectAtTheNextStart)
{
    ShowMainWindow();
    EXPECT_TRUE(Child<QAction>(mainWindow(), "LanguageOriginal1").isChecked());
    Trigger(mainWindow(), "LanguageEnglish1");
    EXPECT_EQ(Child<QStatusBar>(mainWindow(), "StatusBar").currentMessage(),
              QStringLiteral("Язык интерфейса сменится при следующем запуске Korvel"));
    EXPECT_EQ(Child<QAction>(mainWindow(), "Open1").text(), QStringLiteral("&Open..."));  // not yet
    EndRun();
    StartRun();
    ShowMainWindow();
    EXPECT_TRUE(Child<QAction>(mainWindow(), "LanguageEnglish1").isChecked());
    EXPECT_EQ(Child<QAction>(mainWindow(), "Undo1").statusTip(), QStringLiteral("Undo the last action"));
    windows->help().showTopic(QStringLiteral("glav"));
    EXPECT_TRUE(Child<QTextBrowser>(windows->help(), "Browser").source().toString().contains(QStringLiteral("/en/")));
    // The English guide is the original page with its texts in English.
    EXPECT_TRUE(Child<QTextBrowser>(windows->help(), "Browser").toPlainText().contains(QStringLiteral("Hints appear in the status line")));

    Trigger(mainWindow(), "LanguageRussian1");
    EndRun();
    StartRun();
    ShowMainWindow();
    EXPECT_EQ(Child<QAction>(mainWindow(), "Open1").text(), QStringLiteral("&Открыть..."));
    // The history's steps are named in the language too.
    mainWindow().document().insertCommand();
    EXPECT_EQ(Child<QAction>(mainWindow(), "Undo1").text(), QStringLiteral("Отменить вставку"));
    windows->help().showTopic(QStringLiteral("checks"));
    EXPECT_TRUE(Child<QTextBrowser>(windows->help(), "Browser").toPlainText().contains(QStringLiteral("Проверка")));
}

// What the core says (files that cannot be opened, the checks' findings) is told in the
// language too; in "As in the original" beside the original's own English headings, as a text
// the original did not have.
// In English the findings name the fields by the panel's words, as they do in Russian; the
// checks keep their names.
TEST_F(InterfaceLanguageTest, EnglishFindingsUseThePanelsWords)
{
    TextsIn(InterfaceLanguage::English);  // a run in English with a finding of every check
    QStringList findings;
    const QAbstractItemModel& list = *Child<CheckWindow>(mainWindow(), "CheckWindow").list().model();
    for (int row = 0; row < list.rowCount(); ++row) findings << list.index(row, FindingListModel::MessageColumn).data().toString();
    mainWindow().document().setCurrentEntry(1);
    findings << Child<QLabel>(mainWindow(), "CheckStatus").text();
    static const QRegularExpression identifier(QStringLiteral("JumpType|Constant|CounterLoad|CounterHold|RSource|Trig\\d"));
    const QString all = findings.join(QStringLiteral(" | "));
    EXPECT_FALSE(all.contains(identifier)) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("jump type 1"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Load and Hold"))) << all.toStdString();
}

TEST_F(InterfaceLanguageTest, TheCoresMessagesSpeakTheLanguage)
{
    const QString missing = Path(QStringLiteral("missing.mem"));
    const struct {
        InterfaceLanguage language;
        QString heading;
        // a file that does not exist, a named pipe, a data image in the main window, a program in the custom editor
        std::vector<QString> openReasons;
        QString finding;
        QString saveFailure;
        QString textError;
        QString importError;
        QString exportError;
    } cases[] = {
        // The original's own message, and what it did not say in Russian; the advice names the
        // menus as the original's English menus read.
        {InterfaceLanguage::Original, QStringLiteral("Can not open"),
         {QStringLiteral("Файла нет."), QStringLiteral("Это именованный канал, а не обычный файл."),
          QStringLiteral("Файл — образ данных, а не программа. Откройте его в редакторе дампа (View > Custom editor, Ctrl+E)."),
          QStringLiteral("Файл — программа, а не образ данных. Откройте его в главном окне (File > Open).")},
         QStringLiteral("ошибка: jump-past-end: команда 0: тип перехода 1 ведёт"), QStringLiteral("Такой папки нет."),
         QStringLiteral("Строка 2: \"xyz\" — не шестнадцатеричный байт."),
         QStringLiteral("Строка 1: контрольная сумма должна быть B6, а не AA."),
         QStringLiteral("Из образа без байтов массив C не получится.")},
        {InterfaceLanguage::English, QStringLiteral("Can not open"),
         {QStringLiteral("The file does not exist."), QStringLiteral("The file is a named pipe, not a regular file."),
          QStringLiteral("The file is a data image, not a program. Open it in the custom editor (View > Custom editor, Ctrl+E)."),
          QStringLiteral("The file is a program, not a data image. Open it in the main window (File > Open).")},
         QStringLiteral("error: jump-past-end: entry 0: jump type 1"), QStringLiteral("The folder does not exist."),
         QStringLiteral("Line 2: \"xyz\" is not a hexadecimal byte."), QStringLiteral("Line 1: the checksum must be B6, not AA."),
         QStringLiteral("An image without bytes makes no C array.")},
        {InterfaceLanguage::Russian, QStringLiteral("Не удаётся открыть"),
         {QStringLiteral("Файла нет."), QStringLiteral("Это именованный канал, а не обычный файл."),
          QStringLiteral("Файл — образ данных, а не программа. Откройте его в редакторе дампа (Вид > Редактор дампа, Ctrl+E)."),
          QStringLiteral("Файл — программа, а не образ данных. Откройте его в главном окне (Файл > Открыть).")},
         QStringLiteral("ошибка: jump-past-end: команда 0: тип перехода 1 ведёт"), QStringLiteral("Такой папки нет."),
         QStringLiteral("Строка 2: \"xyz\" — не шестнадцатеричный байт."),
         QStringLiteral("Строка 1: контрольная сумма должна быть B6, а не AA."),
         QStringLiteral("Из образа без байтов массив C не получится.")},
    };
    WriteBytes(ToPath(Path(QStringLiteral("bad.hex"))), ":0400000010111213AA\r\n:00000001FF\r\n");
    const QString pipe = Path(QStringLiteral("pipe.mem"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString data = WriteDataFile(Path(QStringLiteral("data.mem")), {1, 2, 3});
    const QString programFile = WriteProgramFile(Path(QStringLiteral("program.mem")), {"a"});
    for (const auto& c : cases) {
        EndRun();
        {
            QSettings stored(Path(QStringLiteral("settings.ini")), QSettings::IniFormat);
            StoreLanguage(stored, c.language);
        }
        StartRun();
        ShowMainWindow();
        prompts.messages.clear();
        prompts.messageDetails.clear();
        for (const QString& unreadable : {missing, pipe, data}) {
            prompts.openFiles.push_back(unreadable);
            Trigger(mainWindow(), "Open1");
        }
        prompts.openFiles.push_back(programFile);
        Trigger(windows->customEditor(), "Open1");
        ASSERT_EQ(prompts.messages.size(), 4U);
        EXPECT_TRUE(prompts.messages[0].startsWith(c.heading)) << prompts.messages[0].toStdString();
        EXPECT_EQ(prompts.messageDetails, c.openReasons);
        mainWindow().document().reset({{korvel::SharedString(""), korvel::ParseCommandHex("00-00-00-00-00-00-00-00-01-09")}}, false);
        EXPECT_TRUE(Child<QLabel>(mainWindow(), "CheckStatus").text().startsWith(c.finding))
            << Child<QLabel>(mainWindow(), "CheckStatus").text().toStdString();
        prompts.errorDetails.clear();
        prompts.messageDetails.clear();
        prompts.saveFiles.push_back(Path(QStringLiteral("no/P.MEM")));
        OpenMenu(mainWindow(), "File1");
        Trigger(mainWindow(), "SaveAs1");
        std::vector<QString> details = prompts.errorDetails;
        details.insert(details.end(), prompts.messageDetails.begin(), prompts.messageDetails.end());
        ASSERT_EQ(details.size(), 1U);
        EXPECT_EQ(details[0], c.saveFailure);

        // The data editor's text, import and export reasons.
        prompts.messageDetails.clear();
        QApplication::clipboard()->setText(QStringLiteral("00 01\n02 xyz\n03"));
        Trigger(windows->customEditor(), "Paste1");
        prompts.openFiles.push_back(Path(QStringLiteral("bad.hex")));
        Trigger(windows->customEditor(), "Import1");
        prompts.saveFiles.push_back(Path(QStringLiteral("empty.c")));
        Trigger(windows->customEditor(), "Export1");
        EXPECT_EQ(prompts.messageDetails, (std::vector<QString>{c.textError, c.importError, c.exportError}));
    }
}

}  // namespace
