#pragma once

class QApplication;

// The application's title, organisation, fonts, hint routing and the roles its windows tell
// assistive tools. The forms are laid out in pixels for "MS Sans Serif"; where that face is
// missing a sans-serif with Cyrillic and close metrics takes its place.
void SetUpApplication(QApplication& application);
