#pragma once
// Start-up's first steps: the application and its display, named with the game's title, Qt's own strings in
// the desktop's language, and the game's fonts.
#include <memory>

class QApplication;
class QCoreApplication;

// The exit status of a start without a display.
constexpr int noDisplayExitCode = 1;

// Makes the application, which opens the display. Should no display open, the program ends there with one line
// on standard error and exit status noDisplayExitCode, where Qt would abort; Qt's messages from the opening are
// held back until the display is open and then passed on.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

// Names the application and its menu entry (the windows' titles are the screens' own), keeps it running when
// windows hide, installs Qt's translations and loads the fonts, saying on standard error which face stands in
// for a missing one. Called once, before the screens are created.
void setUpApplication(QApplication &app);

// Qt's own strings (the file dialogs' labels and buttons, the fields' context menus) in the desktop's language,
// from Qt's translations (qt6-translations-l10n), when there are any for it. The game's own texts, standard
// buttons of its message boxes included, are set by the game and stay as they are.
void installQtTranslations(QCoreApplication &app);
