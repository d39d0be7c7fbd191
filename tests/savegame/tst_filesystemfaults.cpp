// Saved games on real file systems: a disk that fills up, a folder that cannot be written, devices, pipes and
// files far too large to be a saved game, and the real file dialogs. Every fault is met for real, and every
// test checks the player's message and that nothing was lost or changed.
#include "savegame/savefile.h"
#include "savegame/saveload.h"
#include "savesandbox.h"
#include "support/testmain.h"
#include "toolkit/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// A small tmpfs mounted for one test, unmounted when it ends. Mounting needs root: the test machines run as
// root; elsewhere the tests that need it say why and skip.
struct SmallFileSystem
{
    QTemporaryDir mountPoint;
    QString failure; // why it is not mounted
    bool mounted = false;

    SmallFileSystem()
    {
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("skyvorn-test", where.constData(), "tmpfs", 0, "size=64k,mode=0755") == 0)
            mounted = true;
        else
            failure = QStringLiteral("cannot mount a small tmpfs here (%1); run the tests as root to meet a full or "
                                     "read-only file system for real")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallFileSystem()
    {
        if (mounted)
            ::umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH);
    }
    QString path(const QString &name) const { return mountPoint.filePath(name); }

    // Takes every byte left: a filler file grows until the file system refuses with "no space left".
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        char block[4096] = {};
        int written = 0;
        while ((written = int(::write(fd, block, sizeof block))) > 0) {
        }
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    bool makeReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(mountPoint.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    QStringList entries() const
    {
        return QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
};

// Should a command open a pipe that has no writer and wait in the open, this writer comes along and lets it
// go, so that a fault shows as a failed test rather than a test that never ends; released tells it happened.
class PipeRescuer
{
public:
    explicit PipeRescuer(const QString &path)
        : fifo(QFile::encodeName(path))
    {
        if (fifo.isEmpty())
            return;
        worker = std::thread([this] {
            while (!stop) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) { // a reader is waiting in its open (without one a pipe refuses this open)
                    released = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~PipeRescuer()
    {
        stop = true;
        if (worker.joinable())
            worker.join();
    }
    std::atomic<bool> released{false};

private:
    QByteArray fifo;
    std::atomic<bool> stop{false};
    std::thread worker;
};

enum class Fault { FullDisk, ReadOnly };

// The names shown by a Qt file dialog's list, in its current folder and filter.
QStringList listedNames(QFileDialog *dialog)
{
    QStringList names;
    const auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!view || !view->model())
        return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    return names;
}
} // namespace

class TestFileSystemFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A full disk or a read-only folder, where the saved game lies or where the temporary file goes: the command
    // reports the file it could not make, the earlier save stays byte for byte with nothing left beside it, the
    // career on screen is as it was, and the next command, once there is room again, works.
    void fileSystemFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("tempOnFaultyDisk"); // else the saved game is on it
        QTest::addColumn<QString>("message");       // %1: the saved game, %2: the temporary folder, %3: fresh name
        QTest::newRow("save over an earlier save on a full disk")
            << Fault::FullDisk << true << false << QStringLiteral("Cannot create file %1.");
        QTest::newRow("save with the temporary folder on a full disk")
            << Fault::FullDisk << true << true << QStringLiteral("Cannot create file %2/skyvorn-%3.tmp.");
        QTest::newRow("load with the temporary folder on a full disk")
            << Fault::FullDisk << false << true << QStringLiteral("Cannot create file %2/skyvorn-%3.tmp.");
        QTest::newRow("save over an earlier save in a read-only folder")
            << Fault::ReadOnly << true << false << QStringLiteral("Cannot create file %1.");
        QTest::newRow("save with a read-only temporary folder")
            << Fault::ReadOnly << true << true << QStringLiteral("Cannot create file %2/skyvorn-%3.tmp.");
        QTest::newRow("load with a read-only temporary folder")
            << Fault::ReadOnly << false << true << QStringLiteral("Cannot create file %2/skyvorn-%3.tmp.");
    }
    void fileSystemFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, saving);
        QFETCH(bool, tempOnFaultyDisk);
        QFETCH(QString, message);
        SmallFileSystem disk;
        if (!disk.mounted)
            QSKIP(qPrintable(disk.failure));
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path =
            tempOnFaultyDisk ? box.game(QStringLiteral("career.vkn")) : disk.path(QStringLiteral("career.vkn"));
        const QString tempFolder = tempOnFaultyDisk ? disk.mountPoint.path() : box.temp;

        // The earlier save: the career a new game starts with.
        pressSave(game, path);
        QCOMPARE(game.ui.boxes.size(), 0);
        const QByteArray earlier = readFile(path);
        QVERIFY(!earlier.isEmpty());

        if (fault == Fault::FullDisk)
            QVERIFY(disk.fill());
        else
            QVERIFY(disk.makeReadOnly());
        qputenv("TMPDIR", QFile::encodeName(tempFolder));
        const QStringList onDisk = disk.entries();
        const QStringList inGames = box.gameFiles();
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();

        pressSaveOrLoad(game, saving, path);

        const QString mismatch = oneErrorMismatch(game.ui, messagePattern(message, path, tempFolder));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(readFile(path), earlier);
        QCOMPARE(disk.entries(), onDisk);
        QCOMPARE(box.gameFiles(), inGames);
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QCOMPARE(hub->ListBox1->count(), 0);

        // With room again the same command works.
        if (fault == Fault::FullDisk) {
            QVERIFY(QFile::remove(disk.path(QStringLiteral("filler"))));
            game.ui.clear();
            pressSaveOrLoad(game, saving, path);
            QCOMPARE(game.ui.boxes.size(), 0);
            if (saving)
                QCOMPARE(splitListText(decodeSaveFile(readFile(path))), markerCareer());
            else
                QCOMPARE(careerOf(hub), splitListText(decodeSaveFile(earlier)));
            QCOMPARE(disk.entries(),
                     saving && !tempOnFaultyDisk ? QStringList{QStringLiteral("career.vkn")} : QStringList());
        }
    }

    // Names that are not saved games but a device, a pipe or a file far larger than any saved game: a load refuses
    // them at once without reading them ("Cannot open file"), and a save never puts a file in their place
    // ("Cannot create file"). Nothing changes, no temporary file is left, and the game never waits.
    void specialFiles_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString cannotOpen = QStringLiteral("Cannot open file %1.");
        const QString cannotCreate = QStringLiteral("Cannot create file %1.");
        QTest::newRow("load a link to /dev/zero") << false << QStringLiteral("link to /dev/zero") << cannotOpen;
        QTest::newRow("load a device") << false << QStringLiteral("device") << cannotOpen;
        QTest::newRow("load a pipe without a writer") << false << QStringLiteral("pipe") << cannotOpen;
        QTest::newRow("load a link to a pipe") << false << QStringLiteral("link to a pipe") << cannotOpen;
        QTest::newRow("load a file one byte over 1 MiB") << false << QStringLiteral("over the bound") << cannotOpen;
        // The largest file read: it is no saved game (its zero bytes end the text at once), so the load finds
        // no line.
        QTest::newRow("load a file of 1 MiB")
            << false << QStringLiteral("at the bound") << QStringLiteral("List index out of bounds (0)");
        QTest::newRow("save onto a device") << true << QStringLiteral("device") << cannotCreate;
        QTest::newRow("save onto a pipe") << true << QStringLiteral("pipe") << cannotCreate;
        QTest::newRow("save onto a link to a pipe") << true << QStringLiteral("link to a pipe") << cannotCreate;
    }
    void specialFiles()
    {
        QFETCH(bool, saving);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = box.game(QStringLiteral("career.vkn"));
        const QByteArray native = QFile::encodeName(path);
        const QByteArray pipe = QFile::encodeName(box.game(QStringLiteral("pipe")));

        if (kind == QLatin1String("link to /dev/zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("device")) {
            // A null device of the test's own, so that nothing outside the sandbox is at stake.
            if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("cannot make a device node here: the test needs root");
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == QLatin1String("link to a pipe")) {
            QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
            QVERIFY(QFile::link(QFile::decodeName(pipe), path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(1024 * 1024 + (kind == QLatin1String("over the bound") ? 1 : 0)));
        }
        struct stat before
        {
        };
        QCOMPARE(::stat(native.constData(), &before), 0);
        const QStringList inGames = box.gameFiles();
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();

        PipeRescuer rescuer(S_ISFIFO(before.st_mode) ? path : QString());
        pressSaveOrLoad(game, saving, path);

        QVERIFY2(!rescuer.released, "the command waited for a writer to come to the pipe");
        const QString mismatch = oneErrorMismatch(game.ui, messagePattern(message, path, box.temp));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        struct stat after
        {
        };
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode); // still the device, pipe or file it was
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(box.gameFiles(), inGames);
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QCOMPARE(hub->ListBox1->count(), 0);
    }

    // A saved game chosen through links: the save replaces the file at the end of the links (a relative link
    // leads on from its own folder) and makes it when it is missing; the links stay as they were, and nothing
    // is left beside the file. The load reads it back through the same links.
    void saveThroughLinks_data()
    {
        QTest::addColumn<QStringList>("links"); // "name -> what it names", names under the sandbox
        QTest::addColumn<QString>("saved");     // the file the bytes go to
        QTest::addColumn<bool>("existing");     // an earlier save is there
        QTest::newRow("link beside the saved game")
            << QStringList{"games/career.vkn -> real.vkn"} << QStringLiteral("games/real.vkn") << true;
        QTest::newRow("relative link into another folder")
            << QStringList{"games/career.vkn -> ../elsewhere/real.vkn"} << QStringLiteral("elsewhere/real.vkn") << true;
        QTest::newRow("absolute link") << QStringList{"games/career.vkn -> @/elsewhere/real.vkn"}
                                       << QStringLiteral("elsewhere/real.vkn") << true;
        QTest::newRow("link to a link, each relative to its own folder")
            << QStringList{"games/career.vkn -> ../elsewhere/hop.vkn", "elsewhere/hop.vkn -> real.vkn"}
            << QStringLiteral("elsewhere/real.vkn") << true;
        QTest::newRow("dangling link") << QStringList{"games/career.vkn -> ../elsewhere/new.vkn"}
                                       << QStringLiteral("elsewhere/new.vkn") << false;
    }
    void saveThroughLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, saved);
        QFETCH(bool, existing);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QDir root(box.root.path());
        QVERIFY(root.mkpath(QStringLiteral("elsewhere")));
        const auto entries = [&](const QString &folder) {
            return QDir(root.filePath(folder))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        };
        QList<std::pair<QByteArray, QByteArray>> made; // each link and what it names
        for (const QString &link : links) {
            const QStringList parts = link.split(QStringLiteral(" -> "));
            const QByteArray name = QFile::encodeName(root.filePath(parts[0]));
            const QByteArray target = QFile::encodeName(QString(parts[1]).replace(QLatin1Char('@'), root.path()));
            QCOMPARE(::symlink(target.constData(), name.constData()), 0);
            made.append({name, target});
        }
        const QString savedPath = root.filePath(saved);
        if (existing)
            writeFile(savedPath, "an earlier save");
        // Afterwards each folder holds what it held, and the saved game.
        const QString savedFolder = saved.section(QLatin1Char('/'), 0, 0);
        QMap<QString, QStringList> expected;
        for (const QString &folder : {QStringLiteral("games"), QStringLiteral("elsewhere")})
            expected[folder] = entries(folder);
        if (!existing) {
            expected[savedFolder] << saved.section(QLatin1Char('/'), 1);
            expected[savedFolder].sort();
        }
        setCareer(hub, markerCareer());

        pressSave(game, box.game(QStringLiteral("career.vkn")));

        QCOMPARE(game.ui.errorTexts(), QStringList());
        QCOMPARE(splitListText(decodeSaveFile(readFile(savedPath))), markerCareer());
        for (const auto &[name, target] : made) {
            char text[PATH_MAX];
            const ssize_t length = ::readlink(name.constData(), text, sizeof text);
            QVERIFY2(length >= 0, name + " is no longer a link");
            QCOMPARE(QByteArray(text, length), target);
        }
        for (auto folder = expected.cbegin(); folder != expected.cend(); ++folder)
            QCOMPARE(entries(folder.key()), folder.value());
        QCOMPARE(box.leftovers(), QStringList());

        setCareer(hub, QStringList(12, QStringLiteral("other")));
        pressLoad(game, box.game(QStringLiteral("career.vkn")));
        QCOMPARE(game.ui.errorTexts(), QStringList());
        QCOMPARE(careerOf(hub), markerCareer());
    }

    // The permissions of a saved game: a new file gets what the player's umask leaves of rw-rw-rw-, as any new
    // file does; a save over an earlier one keeps that file's permissions whatever the umask.
    void savedFilePermissions_data()
    {
        QTest::addColumn<int>("earlier"); // the earlier save's permissions; -1: no earlier save
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        QTest::newRow("new file, umask 022") << -1 << 022 << 0644;
        QTest::newRow("new file, umask 027") << -1 << 027 << 0640;
        QTest::newRow("over a file only the player reads") << 0600 << 022 << 0600;
        QTest::newRow("over a file every one writes, umask 077") << 0666 << 077 << 0666;
        QTest::newRow("over a file with odd permissions") << 0751 << 022 << 0751;
    }
    void savedFilePermissions()
    {
        QFETCH(int, earlier);
        QFETCH(int, mask);
        QFETCH(int, expected);
        Sandbox box;
        GameFixture game;
        const QString path = box.game(QStringLiteral("career.vkn"));
        const QByteArray native = QFile::encodeName(path);
        if (earlier >= 0) {
            writeFile(path, "an earlier save");
            QCOMPARE(::chmod(native.constData(), mode_t(earlier)), 0);
        }
        const mode_t previous = ::umask(mode_t(mask));
        const auto restore = qScopeGuard([previous] { ::umask(previous); });

        pressSave(game, path);

        QCOMPARE(game.ui.errorTexts(), QStringList());
        QCOMPARE(splitListText(decodeSaveFile(readFile(path))), careerOf(game.s().Form6));
        struct stat seen
        {
        };
        QCOMPARE(::stat(native.constData(), &seen), 0);
        QCOMPARE(int(seen.st_mode & 07777), expected);
        QCOMPARE(box.gameFiles(), QStringList{QStringLiteral("career.vkn")});
    }

    // An earlier save the player may not write (its own file, read-only) is not replaced, though the folder
    // would let the save put another file in its place: the save reports the file and it stays byte for byte,
    // named or reached through a link. Root may write anything, so as root the save runs as "nobody".
    void readOnlySavedGame_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the saved game") << false;
        QTest::newRow("a link to the saved game") << true;
    }
    void readOnlySavedGame()
    {
        QFETCH(bool, throughLink);
        Sandbox box;
        GameFixture game;
        const QString real = box.game(QStringLiteral("real.vkn"));
        const QString path = throughLink ? box.game(QStringLiteral("career.vkn")) : real;
        const QByteArray earlier = "an earlier save";
        writeFile(real, earlier);
        if (throughLink)
            QVERIFY(QFile::link(QStringLiteral("real.vkn"), path));
        const uid_t player = ::geteuid() == 0 ? 65534 : ::geteuid();
        for (const QString &folder : {box.root.path(), box.games, box.temp})
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(real).constData(), player, gid_t(-1)), 0);
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0444), 0);
        const QStringList inGames = box.gameFiles();

        if (player != ::geteuid()) {
            if (::setresuid(player, player, 0) != 0)
                QSKIP("cannot take the part of another user here");
            pressSave(game, path);
            QCOMPARE(::setresuid(0, 0, 0), 0);
        } else {
            pressSave(game, path);
        }

        const QString mismatch =
            oneErrorMismatch(game.ui, messagePattern(QStringLiteral("Cannot create file %1."), path, box.temp));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(readFile(real), earlier);
        QCOMPARE(box.gameFiles(), inGames);
        QCOMPARE(box.leftovers(), QStringList());
    }

    // Where /proc is missing (some containers), a new file made without a name cannot be named: the save then
    // writes a named file beside the earlier save and replaces it all the same, keeping its permissions, with
    // nothing left beside it. The save runs in a child process that has /proc taken away in a mount namespace of
    // its own.
    void saveWithoutProc()
    {
        Sandbox box;
        const QString path = box.game(QStringLiteral("career.vkn"));
        const QByteArray native = QFile::encodeName(path);
        writeFile(path, "an earlier save");
        QCOMPARE(::chmod(native.constData(), 0640), 0);
        const QByteArray listText = makeListText(markerCareer());

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const bool withoutProc = ::unshare(CLONE_NEWNS) == 0 &&
                                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                     ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self/fd", F_OK) != 0;
            ::_exit(!withoutProc ? 2 : storeSavedGame(path, listText).isEmpty() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2)
            QSKIP("cannot take /proc away in a mount namespace here: the test needs root");
        QCOMPARE(WEXITSTATUS(status), 0); // 1: the save failed
        QCOMPARE(splitListText(decodeSaveFile(readFile(path))), markerCareer());
        struct stat seen
        {
        };
        QCOMPARE(::stat(native.constData(), &seen), 0);
        QCOMPARE(int(seen.st_mode & 07777), 0640);
        QCOMPARE(box.gameFiles(), QStringList{QStringLiteral("career.vkn")});
        QCOMPARE(box.leftovers(), QStringList());
    }

    // The temporary file goes to the folder TMPDIR names, else /tmp, and never to the current folder or "/":
    // a relative or empty TMPDIR counts as unset, and a missing folder is reported with the file tried there.
    void temporaryFolderChoice_data()
    {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::addColumn<QString>("folder"); // where the command looks for it; empty: the sandbox's own
        QTest::newRow("empty TMPDIR") << QByteArray("") << QStringLiteral("/tmp");
        QTest::newRow("relative TMPDIR") << QByteArray("scratch") << QStringLiteral("/tmp");
        QTest::newRow("missing folder") << QByteArray("/nonexistent-skyvorn-folder")
                                        << QStringLiteral("/nonexistent-skyvorn-folder");
    }
    void temporaryFolderChoice()
    {
        QFETCH(QByteArray, tmpdir);
        QFETCH(QString, folder);
        Sandbox box;
        GameFixture game;
        // From inside the sandbox, where a relative TMPDIR would lead to a new folder beside its games folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(box.root.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        qputenv("TMPDIR", tmpdir);
        const QString path = box.game(QStringLiteral("career.vkn"));
        const QStringList pattern{QStringLiteral("skyvorn-*.tmp")};
        const QStringList inTmp = QDir(QStringLiteral("/tmp")).entryList(pattern, QDir::Files | QDir::System);
        const QStringList inRoot = QDir(QStringLiteral("/")).entryList(pattern, QDir::Files | QDir::System);

        pressSave(game, path);

        if (QFileInfo(folder).isDir()) {
            QCOMPARE(game.ui.boxes.size(), 0);
            QCOMPARE(splitListText(decodeSaveFile(readFile(path))), careerOf(game.s().Form6));
        } else {
            const QString mismatch = oneErrorMismatch(
                game.ui, messagePattern(QStringLiteral("Cannot create file %2/skyvorn-%3.tmp."), path, folder));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(QDir(box.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2); // games, tmp
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(QDir(QStringLiteral("/tmp")).entryList(pattern, QDir::Files | QDir::System), inTmp);
        QCOMPARE(QDir(QStringLiteral("/")).entryList(pattern, QDir::Files | QDir::System), inRoot);
    }

    // The game's file dialogs are Qt's own on every desktop, run in their real modal loop: the filter entries read
    // "Skyvorn" and "All Files", "All Files" lists every file (names without a dot too) and "Skyvorn" the saved
    // games alone; the open dialog takes a typed name that does not exist, with the extension added, and the save
    // dialog replaces a file without a question.
    void fileDialogs()
    {
        QTemporaryDir folder;
        for (const char *name : {"a.vkn", "career", "notes.txt"})
            writeFile(folder.filePath(QString::fromLatin1(name)), "x");
        QtUi ui;

        struct Seen
        {
            bool qtsOwn = false;
            QStringList filters;
            bool allFilesListsEverything = false;
            bool gamesAlone = false;
            bool askedBeforeReplacing = false;
        };
        const auto answer = [&](bool saving, const QString &typed, Seen &seen) {
            std::function<void()> look;
            look = [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog) {
                    QTimer::singleShot(10, look);
                    return;
                }
                seen.qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
                if (const auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                    for (int i = 0; i < types->count(); ++i)
                        seen.filters << types->itemText(i);
                dialog->selectNameFilter(dialog->nameFilters().value(1));
                seen.allFilesListsEverything = QTest::qWaitFor([&] {
                    const QStringList names = listedNames(dialog);
                    return names.contains(QLatin1String("career")) && names.contains(QLatin1String("notes.txt")) &&
                           names.contains(QLatin1String("a.vkn"));
                });
                dialog->selectNameFilter(dialog->nameFilters().value(0));
                seen.gamesAlone = QTest::qWaitFor([&] { return listedNames(dialog) == QStringList{"a.vkn"}; });
                // Should the dialog ask before replacing, the question is noted and turned down.
                QTimer::singleShot(1000, [&] {
                    if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                        seen.askedBeforeReplacing = true;
                        question->reject();
                    }
                });
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(typed);
                QTest::keyClick(name, Qt::Key_Return);
                if (dialog->isVisible()) // still open after the question was turned down
                    dialog->reject();
                Q_UNUSED(saving);
            };
            QTimer::singleShot(0, look);
        };

        FileDialogSettings settings = openGameDialogSettings();
        settings.initialFolder = folder.path();
        Seen opening;
        answer(false, QStringLiteral("missing"), opening);
        QCOMPARE(ui.openFileName(nullptr, settings), folder.filePath(QStringLiteral("missing.vkn")));

        settings = saveGameDialogSettings();
        settings.initialFolder = folder.path();
        Seen saving;
        answer(true, QStringLiteral("a.vkn"), saving);
        QCOMPARE(ui.saveFileName(nullptr, settings), folder.filePath(QStringLiteral("a.vkn")));
        QVERIFY(!saving.askedBeforeReplacing);

        for (const Seen *seen : {&opening, &saving}) {
            QVERIFY(seen->qtsOwn);
            QCOMPARE(seen->filters, (QStringList{QStringLiteral("Skyvorn"), QStringLiteral("All Files")}));
            QVERIFY(seen->allFilesListsEverything);
            QVERIFY(seen->gamesAlone);
        }
    }
};

SKYVORN_TEST(TestFileSystemFaults)
#include "tst_filesystemfaults.moc"
