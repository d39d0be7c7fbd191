// Skyvorn: start-up. Reads the command line, opens the display, sets up the application, creates the screens,
// shows the background window and runs the message loop; the background opens the hub when it first shows.
#include "shell/background.h"
#include "shell/commandline.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "toolkit/clock.h"
#include "toolkit/ui.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Reads the command line before the window system is needed, so that --help and --version work without a
// display. Without arguments there is nothing to read.
CommandLine readCommandLine(int argc, char *argv[])
{
    if (argc <= 1)
        return {};
    int count = argc;
    QCoreApplication reader(count, argv);
    describeApplication();
    return parseCommandLine(QCoreApplication::arguments());
}
} // namespace

int main(int argc, char *argv[])
{
    const CommandLine command = readCommandLine(argc, argv);
    if (command.action != CommandLine::Action::Run) {
        std::fputs(command.text.toLocal8Bit().constData(),
                   command.action == CommandLine::Action::Print ? stdout : stderr);
        return command.exitCode;
    }

    // The window system, unless the player chose one: Qt takes it as it takes "-platform" from the command line.
    std::vector<char *> arguments(argv, argv + argc);
    const QByteArray windowSystem =
        chooseWindowSystem(programArguments(argc, argv), QProcessEnvironment::systemEnvironment()).toLocal8Bit();
    char platformOption[] = "-platform";
    if (!windowSystem.isEmpty())
        arguments.insert(arguments.begin() + 1, {platformOption, const_cast<char *>(windowSystem.constData())});
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;

    // Ends the program with one line on standard error when no display can be opened.
    const std::unique_ptr<QApplication> app = openApplication(count, arguments.data());
    setUpApplication(*app);

    QtUi ui;
    SystemClock clock;
    Screens screens(ui, clock);
    if (!command.savedGame.isEmpty())
        screens.Form6->loadOnOpen(command.savedGame);
    screens.Form5->show(); // maximised
    return QApplication::exec();
}
