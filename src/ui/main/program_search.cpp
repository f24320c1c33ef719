#include "program/search.h"
#include "ui/main/command_list.h"
#include "ui/main/command_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/shell/find_actions.h"

void MainWindow::createFindActions()
{
    FindActions::Handlers handlers{
        [this](const QString& text, int /*kind*/) {
            korvel::EntryQuery query(text.toStdString());
            if (query.MatchesNothing()) return FindActions::Query{{}, QStringLiteral("«%1» не найдено").arg(text)};
            return FindActions::Query{[this, query](std::size_t i) { return query.matches(m_document.entry(static_cast<int>(i))) ? 1 : 0; }, {}};
        },
        [this] { return m_listPanel->currentIndex(); },
        [this] { return m_document.size(); },
        [this](int entry, int /*length*/) {
            m_listPanel->makeCurrent(entry);
            m_listPanel->ListBox1->setFocus();
        },
    };
    m_find = new FindActions(*this, std::move(handlers),
                             {"Поиск текста в комментариях и байтов в командах", "Текст комментария или байты команды (?? — любой байт):",
                              "Переход к команде по номеру", "Номер команды (десятичный, 1Fh или 0x1F):", {}});
    connect(m_find, &FindActions::statusNote, this, &MainWindow::showStatusNote);
}
