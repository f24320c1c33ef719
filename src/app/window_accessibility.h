#pragma once

// Lets assistive tools see the program's own windows (the full view, the check window, the
// help) as windows: Qt describes a plain QWidget as a client area, whatever its window flags,
// and the accessibility bus shows that as a filler.
void AnnounceOwnWindowsAsWindows();
