#pragma once

#include <functional>

class QWidget;

// The editor's start-up and event loop, as main() runs it: the command line, the application,
// the windows, the files given at start-up. `watchMainWindow`, if given, sees the main window
// once it is built and before it is first shown. Returns the exit status.
int RunKorvel(int argc, char** argv, const std::function<void(QWidget& mainWindow)>& watchMainWindow = {});
