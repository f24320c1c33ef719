#pragma once

class QWidget;

// Ends the process once the window has first been painted. At the first paint event of the
// window or of any widget in it, the report waits for the paint pass to end (the children are
// painted and the window flushed in the same pass); then it writes the process's
// CLOCK_MONOTONIC and CLOCK_PROCESS_CPUTIME_ID times, in nanoseconds, as one line on standard
// output and exits with status 0.
void ExitOnFirstPaint(QWidget& window);
