// The game's command line: help and version print and end, a command line the game does not understand is
// refused on standard error with a non-zero exit code, and a FILE becomes the whole path of the saved game to
// load at start.
#include "shell/commandline.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
        QTest::addColumn<int>("action");            // CommandLine::Action
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("text");      // the whole text printed, or for help a line it holds
        QTest::addColumn<QString>("savedGame"); // relative to the current folder
        const int run = int(CommandLine::Action::Run);
        const int print = int(CommandLine::Action::Print);
        const int fail = int(CommandLine::Action::Fail);
        const QString tryHelp = QStringLiteral("Try 'skyvorn --help' for more information.\n");
        QTest::newRow("nothing") << QStringList() << run << 0 << QString() << QString();
        QTest::newRow("--version") << QStringList{"--version"} << print << 0 << "skyvorn 1.091\n" << QString();
        QTest::newRow("-v") << QStringList{"-v"} << print << 0 << "skyvorn 1.091\n" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << print << 0 << "Usage: skyvorn [options] [FILE]"
                                << QString();
        QTest::newRow("-h with a file") << QStringList{"-h", "a.vkn"} << print << 0 << "Usage: skyvorn [options] [FILE]"
                                        << QString();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << fail << badCommandLineExitCode
                                        << "skyvorn: Unknown option 'bogus'.\n" + tryHelp << QString();
        QTest::newRow("two files") << QStringList{"a.vkn", "b.vkn"} << fail << badCommandLineExitCode
                                   << "skyvorn: one saved game at a time, not 2\n" + tryHelp << QString();
        QTest::newRow("empty name") << QStringList{""} << fail << badCommandLineExitCode
                                    << "skyvorn: the saved game's name is empty\n" + tryHelp << QString();
        QTest::newRow("Cyrillic name with spaces") << QStringList{QStringLiteral("Мои игры/карьера 1.vkn")} << run << 0
                                                   << QString() << QStringLiteral("Мои игры/карьера 1.vkn");
        QTest::newRow("whole path") << QStringList{"/srv/games/../career.vkn"} << run << 0 << QString()
                                    << "/srv/career.vkn";
        QTest::newRow("Qt's own options let through") << QStringList{"-platform", "offscreen", "-reverse", "x.vkn"}
                                                      << run << 0 << QString() << QStringLiteral("x.vkn");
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
        const CommandLine command = parseCommandLine(QStringList{QStringLiteral("skyvorn")} + arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.exitCode, exitCode);
        if (text.startsWith(QLatin1String("Usage:")))
            QVERIFY2(command.text.split(QLatin1Char('\n')).contains(text), qPrintable(command.text));
        else
            QCOMPARE(command.text, text);
        QCOMPARE(command.savedGame, savedGame.isEmpty() ? QString() : QDir::current().absoluteFilePath(savedGame));
    }

private:
    QString oldName;
    QString oldVersion;
};

SKYVORN_TEST(TestCommandLine)
#include "tst_commandline.moc"
