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
#include <sys/file.h>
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
    // A full disk or a read-only folder where the saved game lies: a save over it reports the file it could not
    // make, the earlier save stays byte for byte with nothing left beside it, the career on screen is as it was,
    // and the next save, once there is room again, works. A load only reads, and works on either.
    void fileSystemFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("message"); // %1: the saved game; empty: the command works
        QTest::newRow("save over an earlier save on a full disk")
            << Fault::FullDisk << true << QStringLiteral("Cannot create file %1.");
        QTest::newRow("save over an earlier save in a read-only folder")
            << Fault::ReadOnly << true << QStringLiteral("Cannot create file %1.");
        QTest::newRow("load from a full disk") << Fault::FullDisk << false << QString();
        QTest::newRow("load from a read-only folder") << Fault::ReadOnly << false << QString();
    }
    void fileSystemFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, saving);
        QFETCH(QString, message);
        SmallFileSystem disk;
        if (!disk.mounted)
            QSKIP(qPrintable(disk.failure));
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = disk.path(QStringLiteral("career.vkn"));

        // The earlier save: the career a new game starts with.
        pressSave(game, path);
        QCOMPARE(game.ui.boxes.size(), 0);
        const QByteArray earlier = readFile(path);
        QVERIFY(!earlier.isEmpty());
        const QStringList earlierCareer = careerOf(hub);

        if (fault == Fault::FullDisk)
            QVERIFY(disk.fill());
        else
            QVERIFY(disk.makeReadOnly());
        const QStringList onDisk = disk.entries();
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();

        pressSaveOrLoad(game, saving, path);

        if (message.isEmpty()) {
            QCOMPARE(game.ui.errorTexts(), QStringList());
            QCOMPARE(careerOf(hub), earlierCareer);
        } else {
            const QString mismatch = oneErrorMismatch(game.ui, messagePattern(message, path, box.temp));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            QCOMPARE(careerOf(hub), markerCareer());
            QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        }
        QCOMPARE(readFile(path), earlier);
        QCOMPARE(disk.entries(), onDisk);
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(hub->ListBox1->count(), 0);

        // With room again the save works.
        if (fault == Fault::FullDisk && saving) {
            QVERIFY(QFile::remove(disk.path(QStringLiteral("filler"))));
            game.ui.clear();
            pressSave(game, path);
            QCOMPARE(game.ui.boxes.size(), 0);
            QCOMPARE(splitListText(decodeSaveFile(readFile(path))), markerCareer());
            QCOMPARE(disk.entries(), QStringList{QStringLiteral("career.vkn")});
        }
    }

    // A save and a load touch the chosen file's folder and no other: with the temporary folder missing, full,
    // read-only or closed to the player, both work, nothing appears in it, and nothing of the game's appears in
    // /tmp either. Root may write anything, so for the closed folder the commands run as "nobody".
    void noTemporaryFolderNeeded_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("full") << QStringLiteral("full");
        QTest::newRow("read-only") << QStringLiteral("read-only");
        QTest::newRow("closed to the player") << QStringLiteral("closed");
    }
    void noTemporaryFolderNeeded()
    {
        QFETCH(QString, state);
        SmallFileSystem disk;
        Sandbox box;
        QString tempFolder = box.temp;
        if (state == QLatin1String("missing")) {
            tempFolder = box.root.filePath(QStringLiteral("gone"));
        } else if (state == QLatin1String("full") || state == QLatin1String("read-only")) {
            if (!disk.mounted)
                QSKIP(qPrintable(disk.failure));
            tempFolder = disk.mountPoint.path();
            QVERIFY(state == QLatin1String("full") ? disk.fill() : disk.makeReadOnly());
        } else {
            QCOMPARE(::chmod(QFile::encodeName(box.root.path()).constData(), 0755), 0);
            QCOMPARE(::chmod(QFile::encodeName(box.games).constData(), 0777), 0);
            QCOMPARE(::chmod(QFile::encodeName(box.temp).constData(), 0555), 0);
        }
        qputenv("TMPDIR", QFile::encodeName(tempFolder));
        const QStringList inTemp = QDir(tempFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QStringList pattern{QStringLiteral("*skyvorn-*.tmp")};
        const QStringList inTmp =
            QDir(QStringLiteral("/tmp")).entryList(pattern, QDir::AllEntries | QDir::Hidden | QDir::System);
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = box.game(QStringLiteral("career.vkn"));
        setCareer(hub, markerCareer());

        const bool asNobody = state == QLatin1String("closed") && ::geteuid() == 0;
        if (asNobody && ::setresuid(65534, 65534, 0) != 0)
            QSKIP("cannot take the part of another user here");
        pressSave(game, path);
        setCareer(hub, QStringList(12, QStringLiteral("other")));
        pressLoad(game, path);
        if (asNobody)
            QCOMPARE(::setresuid(0, 0, 0), 0);

        QCOMPARE(game.ui.errorTexts(), QStringList());
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(box.gameFiles(), QStringList{QStringLiteral("career.vkn")});
        QCOMPARE(QDir(tempFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), inTemp);
        QCOMPARE(QDir(QStringLiteral("/tmp")).entryList(pattern, QDir::AllEntries | QDir::Hidden | QDir::System),
                 inTmp);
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

    // A saved game that a new file cannot stand for, or whose folder takes no new file, is written in place: it
    // keeps its inode, owner, group, permissions and other names, and holds the new career. Should the writing
    // fail (the disk full), the old bytes and length are put back and the save reports the file. Root may write
    // anything, so where the player's part matters the save runs as "nobody".
    void writesInPlace_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("fails"); // on a full disk, with a career longer than the space the file holds
        QTest::newRow("a second name") << QStringLiteral("second name") << false;
        QTest::newRow("another owner") << QStringLiteral("owner") << false;
        QTest::newRow("another group") << QStringLiteral("group") << false;
        QTest::newRow("a folder closed to the player") << QStringLiteral("closed folder") << false;
        QTest::newRow("a second name on a full disk") << QStringLiteral("second name") << true;
    }
    void writesInPlace()
    {
        QFETCH(QString, why);
        QFETCH(bool, fails);
        SmallFileSystem disk;
        Sandbox box;
        if (fails && !disk.mounted)
            QSKIP(qPrintable(disk.failure));
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = fails ? disk.path(QStringLiteral("career.vkn")) : box.game(QStringLiteral("career.vkn"));
        const QString other = fails ? disk.path(QStringLiteral("other.vkn")) : box.game(QStringLiteral("other.vkn"));
        const QByteArray native = QFile::encodeName(path);
        const QByteArray earlier = "an earlier save";
        writeFile(path, earlier);
        QCOMPARE(::chmod(native.constData(), 0646), 0);
        const bool asNobody = why == QLatin1String("closed folder") && ::geteuid() == 0;
        if (why == QLatin1String("second name")) {
            QCOMPARE(::link(native.constData(), QFile::encodeName(other).constData()), 0);
        } else if (why == QLatin1String("owner") || why == QLatin1String("group")) {
            const bool owner = why == QLatin1String("owner");
            if (::chown(native.constData(), owner ? 65534 : uid_t(-1), owner ? gid_t(-1) : 65534) != 0)
                QSKIP("cannot give the file to another user or group here: the test needs root");
        } else {
            QCOMPARE(::chmod(QFile::encodeName(box.root.path()).constData(), 0755), 0);
            QCOMPARE(::chmod(QFile::encodeName(box.games).constData(), 0555), 0);
            if (asNobody)
                QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }
        QStringList career = markerCareer();
        if (fails) {
            career[3] = QString(6000, QLatin1Char('9')); // more than the page the earlier save takes
            QVERIFY(disk.fill());
        }
        setCareer(hub, career);
        struct stat before = {};
        QCOMPARE(::stat(native.constData(), &before), 0);
        const QStringList inFolder = fails ? disk.entries() : box.gameFiles();

        if (asNobody && ::setresuid(65534, 65534, 0) != 0)
            QSKIP("cannot take the part of another user here");
        pressSave(game, path);
        if (asNobody)
            QCOMPARE(::setresuid(0, 0, 0), 0);
        ::chmod(QFile::encodeName(box.games).constData(), 0755);

        if (fails) {
            const QString mismatch =
                oneErrorMismatch(game.ui, messagePattern(QStringLiteral("Cannot create file %1."), path, box.temp));
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            QCOMPARE(readFile(path), earlier);
        } else {
            QCOMPARE(game.ui.errorTexts(), QStringList());
            QCOMPARE(splitListText(decodeSaveFile(readFile(path))), career);
        }
        struct stat after = {};
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_nlink, before.st_nlink);
        if (why == QLatin1String("second name"))
            QCOMPARE(readFile(other), readFile(path));
        QCOMPARE(fails ? disk.entries() : box.gameFiles(), inFolder);
        QCOMPARE(box.leftovers(), QStringList());
    }

    // A save killed before its new file took the saved game's place may leave that file beside it, hidden. The
    // next save into the folder removes every such file that no running save holds, and nothing else: not a file
    // another game is writing (it holds a lock on it), nor anything not named as the game names these files.
    void sweepsWhatKilledSavesLeft()
    {
        Sandbox box;
        GameFixture game;
        const QStringList abandoned{QStringLiteral(".skyvorn-0123456789az.tmp"),
                                    QStringLiteral(".skyvorn-zzzzzzzzzzzz.tmp")};
        const QString written = QStringLiteral(".skyvorn-abcdefghijkl.tmp"); // another game is writing it
        const QStringList others{QStringLiteral(".skyvorn-ABCDEFGHIJKL.tmp"), QStringLiteral(".skyvorn-abc.tmp"),
                                 QStringLiteral(".skyvorn-0123456789az.tmp.bak"),
                                 QStringLiteral("skyvorn-0123456789az.tmp"), QStringLiteral("notes.txt")};
        for (const QString &name : abandoned + others + QStringList{written})
            writeFile(box.game(name), "a career");
        const QString folder = QStringLiteral(".skyvorn-aaaaaaaaaaaa.tmp"); // a folder so named is no file of a save
        QVERIFY(QDir(box.games).mkdir(folder));
        QVERIFY(QFile::link(QStringLiteral("notes.txt"), box.game(QStringLiteral(".skyvorn-bbbbbbbbbbbb.tmp"))));
        const int held = ::open(QFile::encodeName(box.game(written)).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        const auto release = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX), 0);

        pressSave(game, box.game(QStringLiteral("career.vkn")));

        QCOMPARE(game.ui.errorTexts(), QStringList());
        QStringList expected = others + QStringList{written, folder, QStringLiteral(".skyvorn-bbbbbbbbbbbb.tmp"),
                                                    QStringLiteral("career.vkn")};
        expected.sort();
        QStringList found = box.gameFiles();
        found.sort();
        QCOMPARE(found, expected);
        QCOMPARE(readFile(box.game(QStringLiteral("notes.txt"))), QByteArray("a career"));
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
