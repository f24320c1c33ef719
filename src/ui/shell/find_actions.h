#pragma once

#include <cstddef>
#include <functional>

#include <QObject>
#include <QStringList>

class QMenu;
class QueryBox;
class QWidget;

// Find and Go to over an editor's places (the entries of a program, the bytes of an image):
// the menu items, the boxes that ask for the query, searching on with F3 and back with
// Shift+F3 round the ends, and notes in the window's status line. The editor tells what a
// query matches and shows what was found.
class FindActions : public QObject {
    Q_OBJECT

public:
    // A query made ready to be looked for: how many places match from a position (0 where it
    // does not match), or why it can match nowhere.
    struct Query {
        std::function<int(std::size_t position)> matchLength;
        QString problem;
    };
    struct Handlers {
        std::function<Query(const QString& text, int kind)> prepare;
        std::function<int()> current;  // -1 when nothing is current
        std::function<int()> count;
        std::function<void(int first, int length)> show;
    };
    struct Texts {
        const char* findHint;
        const char* findPrompt;
        const char* gotoHint;
        const char* gotoPrompt;
        QStringList kinds;  // how a query may be read, when there is a choice
    };

    FindActions(QWidget& window, Handlers handlers, const Texts& texts);

    // Find..., Find next, Find previous and Go to..., after a separator of the given name.
    void addMenuItems(QMenu& menu, const char* separatorName);

    void find();
    void findNext();
    void findPrevious();
    void goTo();

signals:
    void statusNote(const QString& text);

private:
    void search(bool backwards);
    void goToPlace(const QString& text);

    QWidget& m_window;
    Handlers m_handlers;
    Texts m_texts;
    QueryBox* m_findBox = nullptr;
    QueryBox* m_gotoBox = nullptr;
    QString m_query;
    int m_kind = 0;
};
