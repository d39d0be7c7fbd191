#include "startup.h"

#include "commandline.h"
#include "toolkit/fonts.h"
#include "toolkit/ui.h"

#include <QApplication>

void setUpApplication(QApplication &app)
{
    describeApplication();
    app.setApplicationDisplayName(applicationTitle);
    // Screens hide when they close; only closing the main window ends the program.
    app.setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the menu entry and its icon.
    app.setDesktopFileName(QStringLiteral("org.example.skyvorn"));
    loadGameFonts();
}
