#pragma once
// The game's command line: "skyvorn [FILE]" starts the game and, once the hub shows, loads the saved game FILE
// as "Загрузить игру" does; --help and --version print and end; anything else is refused with a message.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CommandLine
{
    enum class Action {
        Run,   // start the game
        Print, // print text on standard output and end with exitCode
        Fail,  // print text on standard error and end with exitCode
    };
    Action action = Action::Run;
    QString text;
    int exitCode = 0;
    QString savedGame; // Run: the absolute path of the saved game to load at start, or empty
};

// Names the program and its version for the command line, the desktop and the dialogs.
void describeApplication();

// The exit code of a command line the game does not understand.
constexpr int badCommandLineExitCode = 2;

// Reads the program's arguments, the program's own name first. Needs the application object (for the name and
// version in --help and --version). Qt's own window-system options (-platform, -display, -style and their
// kin) are let through for the application to take.
CommandLine parseCommandLine(const QStringList &arguments);

// The window system the game asks Qt for, as "-platform" would name it, or empty to leave Qt's own choice. In a
// Wayland session with XWayland (DISPLAY set) the game runs on X11, where it can centre its windows and keep
// one above the other as the game opens them; without XWayland it runs on Wayland itself. A platform the player
// chose (QT_QPA_PLATFORM, or -platform among the arguments) always stands, and so does any session that is not a
// Wayland one.
QString chooseWindowSystem(const QStringList &arguments, const QProcessEnvironment &environment);
