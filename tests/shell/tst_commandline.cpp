// The game's command line: help and version print and end, a command line the game does not understand is
// refused on standard error with a non-zero exit code, and a FILE becomes the whole path of the saved game to
// load at start.
#include "shell/commandline.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Records the name and version so that cleanupTestCase can put them back after
    // describeApplication has set the game's own, leaving later tests in the process as they were.
    void initTestCase()
    {
        oldName = QCoreApplication::applicationName();
        oldVersion = QCoreApplication::applicationVersion();
        describeApplication();
    }
    void cleanupTestCase()
    {
        QCoreApplication::setApplicationName(oldName);
        QCoreApplication::setApplicationVersion(oldVersion);
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        // Kept as an int so the column needs no metatype registration for the enum; parse casts
        // the result back to int to compare.
        QTest::addColumn<int>("action");            // CommandLine::Action
        QTest::addColumn<int>("exitCode");
        // Help rows hold one line that must appear among the printed lines, so the full usage text
        // need not be repeated here.
        QTest::addColumn<QString>("text");      // the whole text printed, or for help a line it holds
        QTest::addColumn<QString>("savedGame"); // relative to the current folder
        const int run = int(CommandLine::Action::Run);
        const int print = int(CommandLine::Action::Print);
        const int fail = int(CommandLine::Action::Fail);
        const QString tryHelp = QStringLiteral("Try 'skyvorn --help' for more information.\n");
        // No arguments: run with no saved game, exit code 0 and nothing printed.
        QTest::newRow("nothing") << QStringList() << run << 0 << QString() << QString();
        QTest::newRow("--version") << QStringList{"--version"} << print << 0 << "skyvorn 1.091\n" << QString();
        QTest::newRow("-v") << QStringList{"-v"} << print << 0 << "skyvorn 1.091\n" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << print << 0 << "Usage: skyvorn [options] [FILE]"
                                << QString();
        // Help wins over a file given with it, and no saved game is set.
        QTest::newRow("-h with a file") << QStringList{"-h", "a.vkn"} << print << 0 << "Usage: skyvorn [options] [FILE]"
                                        << QString();
        // Every refusal ends with the same hint line and exits with badCommandLineExitCode.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << fail << badCommandLineExitCode
                                        << "skyvorn: Unknown option 'bogus'.\n" + tryHelp << QString();
        QTest::newRow("two files") << QStringList{"a.vkn", "b.vkn"} << fail << badCommandLineExitCode
                                   << "skyvorn: one saved game at a time, not 2\n" + tryHelp << QString();
        QTest::newRow("empty name") << QStringList{""} << fail << badCommandLineExitCode
                                    << "skyvorn: the saved game's name is empty\n" + tryHelp << QString();
        // Spaces and Cyrillic stay inside one argument; parse expects the name resolved against
        // the current folder.
        QTest::newRow("Cyrillic name with spaces") << QStringList{QStringLiteral("Мои игры/карьера 1.vkn")} << run << 0
                                                   << QString() << QStringLiteral("Мои игры/карьера 1.vkn");
        // The ".." is resolved away: "/srv/games/../career.vkn" must come back as
        // "/srv/career.vkn".
        QTest::newRow("whole path") << QStringList{"/srv/games/../career.vkn"} << run << 0 << QString()
                                    << "/srv/career.vkn";
        // "-platform" takes "offscreen" as its value, and "-reverse" takes none, so only "x.vkn"
        // is left as the file.
        QTest::newRow("Qt's own options let through") << QStringList{"-platform", "offscreen", "-reverse", "x.vkn"}
                                                      << run << 0 << QString() << QStringLiteral("x.vkn");
        // After "--" a word starting with dashes is still taken as a file name.
        QTest::newRow("a name like an option after --")
            << QStringList{"--", "--odd.vkn"} << run << 0 << QString() << QStringLiteral("--odd.vkn");
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, exitCode);
        QFETCH(QString, text);
        QFETCH(QString, savedGame);
        // The program name goes first because the parser reads the arguments after it.
        const CommandLine command = parseCommandLine(QStringList{QStringLiteral("skyvorn")} + arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.exitCode, exitCode);
        if (text.startsWith(QLatin1String("Usage:")))
            QVERIFY2(command.text.split(QLatin1Char('\n')).contains(text), qPrintable(command.text));
        else
            QCOMPARE(command.text, text);
        // An empty expectation means no file, so the result must be a null string; otherwise the
        // name is made absolute against the current folder, as the parser is expected to do.
        QCOMPARE(command.savedGame, savedGame.isEmpty() ? QString() : QDir::current().absoluteFilePath(savedGame));
    }

    // The window system: X11 through XWayland in a Wayland session that has it, Wayland itself in one that has
    // not; the player's own choice and any other session are left to Qt.
    void windowSystem_data()
    {
        // Each entry is split at its first '=' into a variable name and value.
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QStringList>("arguments");   // after the program's name
        QTest::addColumn<QString>("windowSystem");
        const QStringList none;
        // An empty result means the game names no window system and Qt chooses as usual.
        const QString qt;
        QTest::newRow("X11 session") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << none << qt;
        QTest::newRow("no session at all") << none << none << qt;
        // A semicolon list is tried by Qt in order: XWayland's xcb first, Wayland if that fails.
        QTest::newRow("Wayland with XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1", "XDG_SESSION_TYPE=wayland"} << none
            << "xcb;wayland";
        // WAYLAND_DISPLAY alone marks a Wayland session even without XDG_SESSION_TYPE, and a file
        // argument does not change the choice.
        QTest::newRow("Wayland display named, XWayland too")
            << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:1"} << QStringList{"x.vkn"} << "xcb;wayland";
        QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << none << "wayland";
        // DISPLAY present but empty counts as no XWayland, so only Wayland is named.
        QTest::newRow("Wayland session, DISPLAY empty")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY="} << none << "wayland";
        QTest::newRow("QT_QPA_PLATFORM set")
            << QStringList{"WAYLAND_DISPLAY=w", "DISPLAY=:1", "QT_QPA_PLATFORM=wayland"} << none << qt;
        // QT_QPA_PLATFORM set, even to an empty value, leaves the choice to Qt.
        QTest::newRow("QT_QPA_PLATFORM set empty")
            << QStringList{"WAYLAND_DISPLAY=w", "DISPLAY=:1", "QT_QPA_PLATFORM="} << none << qt;
        QTest::newRow("-platform") << QStringList{"WAYLAND_DISPLAY=w", "DISPLAY=:1"}
                                   << QStringList{"-platform", "wayland"} << qt;
        // A platform option is honoured wherever it stands, including after the file, and with one
        // or two dashes.
        QTest::newRow("--platform after a file")
            << QStringList{"WAYLAND_DISPLAY=w", "DISPLAY=:1"} << QStringList{"x.vkn", "--platform", "wayland"} << qt;
        // A bare word without dashes is a file name, not an option.
        QTest::newRow("a file named platform is no choice")
            << QStringList{"WAYLAND_DISPLAY=w", "DISPLAY=:1"} << QStringList{"platform"} << "xcb;wayland";
    }
    void windowSystem()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, windowSystem);
        // Starts empty, so the machine's own environment cannot leak into a row.
        QProcessEnvironment env;
        for (const QString &entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        QCOMPARE(chooseWindowSystem(QStringList{QStringLiteral("skyvorn")} + arguments, env), windowSystem);
    }

private:
    QString oldName;
    QString oldVersion;
};

SKYVORN_TEST(TestCommandLine)
#include "tst_commandline.moc"
