#pragma once
// Start-up's first step: the application, named with the game's title, and the game's fonts.
class QApplication;

// Names the application ("Skyvorn 1.091" is its display name, the title the desktop shows for it), keeps it
// running when windows hide, and loads the fonts. Called once, before the screens are created.
void setUpApplication(QApplication &app);
