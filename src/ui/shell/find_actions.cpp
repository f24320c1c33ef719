/*
 * Builds the Find, Find Next, Find Previous and Go to menu items and runs them over the editor's
 * places through the Handlers it is given. The Find box stores the last query and its kind. F3 and
 * Shift+F3 search again from the current place in either direction, and the search carries on past
 * the end or the start. Go to parses a number, which may be relative to the current place, and
 * shows that one place. Each outcome is reported through the statusNote signal.
 */
#include "ui/shell/find_actions.h"

#include <algorithm>
#include <optional>

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "program/search.h"
#include "ui/shell/menu_items.h"
#include "ui/widgets/query_box.h"
#include "ui/widgets/interface_text.h"

FindActions::FindActions(QWidget& window, Handlers handlers, const Texts& texts)
    : QObject(&window), m_window(window), m_handlers(std::move(handlers)), m_texts(texts)
{
}

void FindActions::addMenuItems(QMenu& menu, const char* separatorName)
{
    AddSeparator(menu, separatorName);
    // Find and Go to take their hints from the window's Texts; Next and Previous have fixed hints.
    QAction* find = AddMenuItem(menu, "Find1", "&Find...", pictures::MenuPicture::None, m_texts.findHint, QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* next = AddMenuItem(menu, "FindNext1", "Find &Next", pictures::MenuPicture::None, "Найти следующее", QKeySequence(Qt::Key_F3));
    QAction* previous =
        AddMenuItem(menu, "FindPrevious1", "Find &Previous", pictures::MenuPicture::None, "Найти предыдущее", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    QAction* goTo = AddMenuItem(menu, "Goto1", "&Go to...", pictures::MenuPicture::None, m_texts.gotoHint, QKeySequence(Qt::CTRL | Qt::Key_G));
    // The triggered(bool) argument is dropped, so each slot runs with no arguments.
    connect(find, &QAction::triggered, this, &FindActions::find);
    connect(next, &QAction::triggered, this, &FindActions::findNext);
    connect(previous, &QAction::triggered, this, &FindActions::findPrevious);
    connect(goTo, &QAction::triggered, this, &FindActions::goTo);
}

// The box is parented to the window and reused on later calls, so it keeps its last text and kind.
void FindActions::find()
{
    // The boxes are made when first asked for: most runs never open them.
    if (m_findBox == nullptr) {
        m_findBox = new QueryBox(m_window, QStringLiteral("FindDialog1"), Ui("Find"), Ui(m_texts.findPrompt), m_texts.kinds);
        connect(m_findBox, &QueryBox::submitted, this, [this](const QString& text, int kind) {
            // An empty submission is ignored and the previous query stays in force for F3.
            if (text.isEmpty()) return;
            m_query = text;
            m_kind = kind;
            search(false);
        });
    }
    m_findBox->ask();
}

void FindActions::findNext()
{
    // Until a query has been given, F3 opens the Find box instead of searching.
    if (m_query.isEmpty()) {
        find();
    } else {
        search(false);
    }
}

void FindActions::findPrevious()
{
    // As with F3, Shift+F3 with no query yet asks for one first.
    if (m_query.isEmpty()) {
        find();
    } else {
        search(true);
    }
}

void FindActions::goTo()
{
    if (m_gotoBox == nullptr) {
        m_gotoBox = new QueryBox(m_window, QStringLiteral("GotoDialog1"), Ui("Go to"), Ui(m_texts.gotoPrompt));
        connect(m_gotoBox, &QueryBox::submitted, this, &FindActions::goToPlace);
    }
    m_gotoBox->ask();
}

void FindActions::search(bool backwards)
{
    // The query is prepared again on each search, so a change in the editor's reading of the text
    // takes effect at the next F3.
    const Query query = m_handlers.prepare(m_query, m_kind);
    // An empty matchLength means the query can match nowhere; problem says why, and no search is
    // made.
    if (!query.matchLength) {
        emit statusNote(query.problem);
        return;
    }
    const auto direction = backwards ? korvel::Direction::Backward : korvel::Direction::Forward;
    const auto count = static_cast<std::size_t>(m_handlers.count());
    const std::optional<korvel::SearchHit> hit = korvel::FindAround(
        count, m_handlers.current(), direction, [&query](std::size_t position) { return query.matchLength(position) > 0; });
    if (!hit) {
        emit statusNote(Ui("«%1» не найдено").arg(m_query));
        return;
    }
    // The match length is asked for again at the hit, so the shown selection covers the whole
    // match and not just its first place.
    m_handlers.show(static_cast<int>(hit->position), query.matchLength(hit->position));
    // A hit without wrapping clears any earlier note; a wrapped hit says which end the search
    // passed.
    if (!hit->wrapped) {
        emit statusNote(QString());
    } else if (backwards) {
        emit statusNote(Ui("Поиск дошёл до начала и продолжен с конца"));
    } else {
        emit statusNote(Ui("Поиск дошёл до конца и продолжен с начала"));
    }
}

void FindActions::goToPlace(const QString& text)
{
    const std::optional<korvel::GotoTarget> target = korvel::ParseGotoTarget(text.toStdString());
    if (!target) {
        emit statusNote(Ui("«%1» — не число: десятичное, 1Fh или 0x1F, со знаком + или − от текущего места").arg(text));
        return;
    }
    const int count = m_handlers.count();
    // With nothing current (-1), a relative target counts from place 0.
    const auto current = static_cast<std::size_t>(std::max(m_handlers.current(), 0));
    const std::optional<std::size_t> place = korvel::ResolveGotoTarget(*target, current, static_cast<std::size_t>(count));
    if (!place) {
        // An empty editor gets its own note. Otherwise the valid range is shown: with 256 places
        // it reads 0 to 255.
        emit statusNote(count == 0 ? Ui("Переходить некуда: пусто")
                                   : Ui("«%1» — вне пределов от 0 до %2").arg(text).arg(count - 1));
        return;
    }
    // A Go to target is shown as a selection one place long.
    m_handlers.show(static_cast<int>(*place), 1);
    emit statusNote(QString());
}
