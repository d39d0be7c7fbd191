/*
 * Reads the program's arguments with Qt's command-line parser and turns them into one CommandLine
 * result: print help or version text, refuse with a message and exit code, or go on, possibly with
 * a saved game's path. Qt's own window-system and look options are declared but hidden from help,
 * so the parser accepts them instead of failing on them. parseCommandLine takes the program's name
 * and version from the application, so describeApplication has to run before it.
 * chooseWindowSystem works on the raw arguments and the environment, and picks a platform only
 * when neither of them names one already.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {
// Qt's options for the window system and the look, which the application takes itself.
const char *const qtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "style",         "stylesheet"};
// These take no value; declaring them keeps the parser from refusing them as unknown options.
const char *const qtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Builds a Fail result whose text names the program and the problem, then points to --help, e.g.
// "skyvorn: the saved game's name is empty" followed by the hint line.
CommandLine refuse(const QString &program, const QString &problem)
{
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.exitCode = badCommandLineExitCode;
    result.text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, problem);
    return result;
}
} // namespace

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("skyvorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.091"));
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    const QString program = QCoreApplication::applicationName();
    QCommandLineParser parser;
    // One dash or two: "-platform xcb" and "--version" alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Skyvorn %1: an airline pilot's career game, in Russian. Buy an aircraft, choose a route "
                       "or work for an airline, and fly it.")
            .arg(QCoreApplication::applicationVersion()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A saved game (.vkn) to load once the game has started, as "
                                                "\"Загрузить игру\" does."),
                                 QStringLiteral("[FILE]"));
    for (const char *name : qtValueOptions) {
        // Each is given a value name, so in "-platform xcb" the parser takes "xcb" as the value
        // rather than as the FILE argument.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return refuse(program, parser.errorText());
    CommandLine result;
    // "--help-all" is checked by its name and prints the same text as "--help".
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = CommandLine::Action::Print;
        // Named as the program is installed, whatever path it was started by.
        result.text = parser.helpText();
        // Replaces the help text's first line, everything before its first newline, with a usage
        // line built from the application's name.
        result.text.replace(0, result.text.indexOf(QLatin1Char('\n')),
                            QStringLiteral("Usage: %1 [options] [FILE]").arg(program));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Print;
        result.text = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Two files, e.g. "a.vkn b.vkn", are refused with "not 2".
    if (files.size() > 1)
        return refuse(program, QStringLiteral("one saved game at a time, not %1").arg(files.size()));
    if (!files.isEmpty()) {
        // An empty argument ("") is refused before it can be made into a path.
        if (files.constFirst().isEmpty())
            return refuse(program, QStringLiteral("the saved game's name is empty"));
        // As the load dialog would give it: a whole path, the name itself kept (links are not resolved).
        result.savedGame = QDir::cleanPath(QDir::current().absoluteFilePath(files.constFirst()));
    }
    return result;
}

QString chooseWindowSystem(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // Any QT_QPA_PLATFORM, even an empty one, leaves the choice to Qt, and the empty return means
    // no choice is made.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        return {};
    // Skips the program's own name; "-platform xcb", "--platform xcb" and "--platform=xcb" all
    // count as a choice already made.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) || argument.startsWith(QLatin1String("--platform=")))
            return {};
    }
    // A non-empty WAYLAND_DISPLAY is enough; otherwise XDG_SESSION_TYPE has to say "wayland".
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (!wayland)
        return {};
    // Should XWayland not answer after all, Wayland itself is the next best.
    return environment.value(QStringLiteral("DISPLAY")).isEmpty() ? QStringLiteral("wayland")
                                                                  : QStringLiteral("xcb;wayland");
}
