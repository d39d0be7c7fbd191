#pragma once
// Start-up's first step: the application, named with the game's title, and the game's fonts.
class QApplication;

// Names the application and its menu entry (the windows' titles are the screens' own), keeps it running when
// windows hide, and loads the fonts. Called once, before the screens are created.
void setUpApplication(QApplication &app);
