#include "startup.h"

#include "commandline.h"
#include "toolkit/fonts.h"
#include "toolkit/ui.h"

#include <QApplication>

void setUpApplication(QApplication &app)
{
    describeApplication();
    // No display name: Qt would append it to every window title that is not the same text, and each screen's
    // title is exactly its layout's. The title names the program where the desktop shows it: the main
    // window's title on the task bar, the message boxes' captions, and the menu entry matched by the desktop
    // file name (the window's class and application id).
    // Screens hide when they close; only closing the main window ends the program.
    app.setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the menu entry and its icon (the Wayland application id; on X11 the
    // class "skyvorn", which the menu entry names).
    app.setDesktopFileName(QStringLiteral("org.example.skyvorn"));
    loadGameFonts();
}
