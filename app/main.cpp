// Skyvorn: start-up. Creates every screen, shows the background window and runs the message loop; the
// background opens the hub when it first shows.
#include "shell/background.h"
#include "shell/screens.h"
#include "toolkit/clock.h"
#include "toolkit/fonts.h"
#include "toolkit/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skyvorn"));
    QApplication::setApplicationVersion(QStringLiteral("1.091"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.skyvorn"));
    loadGameFonts();

    QtUi ui;
    SystemClock clock;
    Screens screens(ui, clock);
    screens.Form5->show();
    return QApplication::exec();
}
