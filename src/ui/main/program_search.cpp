/*
 * Builds the window's Find and Go to actions over the document's entries: the handlers match an
 * entry, report the current entry and the count, and make a found entry current, so FindActions
 * never reaches the entries itself.
 */
#include "ui/main/program_search.h"

#include <QWidget>

#include "program/search.h"
#include "ui/document/program_document.h"
#include "ui/shell/find_actions.h"
#include "ui/widgets/interface_text.h"

FindActions* MakeProgramSearch(QWidget& window, ProgramDocument& document, QWidget& list)
{
    FindActions::Handlers handlers{
        [&document](const QString& text, int /*kind*/) {
            korvel::EntryQuery query(text.toStdString());
            // A query that can match no entry gives no matcher, only the message naming the text,
            // so no pass over the entries runs.
            if (query.matchesNothing()) return FindActions::Query{{}, Ui("«%1» не найдено").arg(text)};
            return FindActions::Query{
                [&document, query](std::size_t i) { return query.matches(document.entry(static_cast<int>(i))) ? 1 : 0; }, {}};
        },
        [&document] { return document.currentEntry(); },
        [&document] { return document.size(); },
        [&document, &list](int entry, int /*length*/) {
            document.setCurrentEntry(entry);
            list.setFocus();
        },
    };
    return new FindActions(window, std::move(handlers),
                           {"Поиск текста в комментариях и байтов в командах", "Текст комментария или байты команды (?? — любой байт):",
                            "Переход к команде по номеру", "Номер команды (десятичный, 1Fh или 0x1F):", {}});
}
