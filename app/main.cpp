// Skyvorn: start-up. Sets up the application, creates every screen, shows the background window and runs the
// message loop; the background opens the hub when it first shows.
#include "shell/background.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "toolkit/clock.h"
#include "toolkit/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    QtUi ui;
    SystemClock clock;
    Screens screens(ui, clock);
    screens.Form5->show(); // maximised
    return QApplication::exec();
}
