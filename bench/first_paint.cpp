#include "first_paint.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "clock_reading.h"

namespace {

[[noreturn]] void ReportAndExit()
{
    const long long wall = ClockNanoseconds(CLOCK_MONOTONIC);
    const long long cpu = ClockNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "%lld %lld\n", wall, cpu);
    // Straight to the pipe: _exit flushes no stdio buffer, and the toolkit's tear-down is no
    // part of start-up.
    if (length <= 0 || write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) != length) _exit(1);
    _exit(0);
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // Posted events run after the paint pass in hand has ended.
            QMetaObject::invokeMethod(this, [] { ReportAndExit(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_seen = false;
};

}  // namespace

void ExitOnFirstPaint(QWidget& window)
{
    QApplication::instance()->installEventFilter(new FirstPaintWatch(window));
}
