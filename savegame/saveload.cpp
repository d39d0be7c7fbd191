#include "saveload.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace {
FileDialogSettings gameDialogSettings(const QString &title)
{
    FileDialogSettings settings;
    settings.title = title;
    settings.filter = QStringLiteral("Skyvorn|*.vkn|All Files|*.*");
    settings.defaultExtension = QStringLiteral("vkn");
    settings.initialFolder = QDir::homePath();
    settings.mustExist = false; // a typed name that does not exist is reported by the load
    return settings;
}

QString cannotCreate(const QString &path)
{
    return QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(path));
}

QString cannotOpen(const QString &path)
{
    return QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path));
}

// A saved game is a few hundred bytes; a file larger than this is not one, and is not read.
constexpr qint64 savedGameBound = 1024 * 1024;

// Another name is drawn only when the one drawn is taken.
constexpr int nameAttempts = 8;

// The fresh part of a temporary file's name: 12 letters and digits (0-9, a-z) drawn at random, written over the
// 12 characters at out.
void drawNamePart(char *out)
{
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    quint64 value = QRandomGenerator::global()->generate64();
    for (int i = 11; i >= 0; --i) {
        out[i] = digits[value % 36];
        value /= 36;
    }
}

#ifdef Q_OS_UNIX
// On Unix the files are handled with the system's own calls: a save and a load are a few of them each, and
// every step that can fail is seen where it fails.

// The folder of the temporary file, as the system names it: the one TMPDIR names, else /tmp. A TMPDIR that does
// not start at "/" is passed over, so the file never lands in the current folder, and a folder that is missing
// is not replaced by another (the message then names the file that was tried there).
QByteArray temporaryFolder()
{
    const QByteArray named = qgetenv("TMPDIR");
    if (!named.startsWith('/'))
        return QByteArrayLiteral("/tmp");
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(named)));
}

// Writes every byte at the file's current position. A write that stops short goes on with the rest, so that a
// full disk fails here with the error it is; nothing is buffered to fail later.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Gives name, which ends in "<12 characters>.tmp", fresh characters until claim(name) finds the name free;
// claim returns -1 with errno EEXIST for a name that is taken. Returns what claim returned last (-1 on failure,
// with name the last one tried).
template <typename Claim> int claimFreshName(QByteArray &name, Claim claim)
{
    char *fresh = name.data() + name.size() - 16;
    int result = -1;
    for (int i = 0; i < nameAttempts; ++i) {
        drawNamePart(fresh);
        result = claim(name.constData());
        if (result >= 0 || errno != EEXIST)
            break;
    }
    return result;
}

// Makes a new file under a fresh name (see claimFreshName). Never opens an existing file, nor the target of a
// link planted under the name. Returns the open file, or -1.
int makeFreshFile(QByteArray &name, int access, mode_t permissions)
{
    return claimFreshName(name, [&](const char *tried) {
        return ::open(tried, access | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, permissions);
    });
}

// The private temporary file that holds the list text while a command runs: a fresh name each time, made anew,
// readable by the player alone, written without buffering so that a full disk shows at the write, and removed
// however the command ends.
class PassFile
{
public:
    PassFile() = default;
    PassFile(const PassFile &) = delete;
    PassFile &operator=(const PassFile &) = delete;
    ~PassFile()
    {
        if (fd >= 0) {
            ::unlink(name.constData());
            ::close(fd);
        }
    }

    // Makes the file; on failure path() is the last name tried.
    bool make()
    {
        name = temporaryFolder();
        if (!name.endsWith('/')) // only "/" keeps its slash through cleanPath
            name += '/';
        name += "skyvorn-000000000000.tmp";
        fd = makeFreshFile(name, O_RDWR, 0600);
        return fd >= 0;
    }

    QString path() const { return QFile::decodeName(name); }

    // Puts bytes into the file and reads them back from it.
    bool passThrough(const QByteArray &bytes, QByteArray &back)
    {
        if (!writeAll(fd, bytes))
            return false;
        back.resize(bytes.size());
        qsizetype got = 0;
        while (got < back.size()) {
            const ssize_t piece = ::pread(fd, back.data() + got, size_t(back.size() - got), got);
            if (piece < 0 && errno == EINTR)
                continue;
            if (piece <= 0)
                return false;
            got += piece;
        }
        return true;
    }

private:
    QByteArray name;
    int fd = -1;
};

// Makes the data just written reach the disk: a file system that accepts the bytes and finds no room for them
// only when it writes them out (delayed allocation) reports it here. A file system that cannot sync is no
// failure.
bool syncToDisk(int fd)
{
    return ::fdatasync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

// The file a save puts its bytes in. A name that is a link stands for the file at the end of its links, which
// is replaced while the links stay; should that file not exist, it is made (so a dangling link gets its
// target).
struct SaveTarget
{
    QByteArray path;
    bool exists = false;
    mode_t permissions = 0; // of the existing file: read, write and run for owner, group and others
};

// Finds the file that a save to path replaces. Fails when it exists and is no regular file (a folder, a device,
// a pipe or a link to one), when the player may not write it, and on a loop of links.
bool findSaveTarget(const QString &path, SaveTarget &target)
{
    QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return false;
    for (int links = 0; links < 40; ++links) { // as many as the system itself follows
        struct stat seen
        {
        };
        if (::lstat(name.constData(), &seen) != 0) {
            if (errno != ENOENT)
                return false;
            target = {name, false, 0};
            return true;
        }
        if (!S_ISLNK(seen.st_mode)) {
            if (!S_ISREG(seen.st_mode) || ::access(name.constData(), W_OK) != 0)
                return false;
            target = {name, true, mode_t(seen.st_mode & 0777)};
            return true;
        }
        // A link: on to what it names, which a relative name takes from the link's own folder.
        QByteArray next(seen.st_size > 0 ? qsizetype(seen.st_size) + 1 : PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), next.data(), size_t(next.size()));
        if (length <= 0 || length >= next.size()) // changed since it was seen
            return false;
        next.truncate(length);
        if (!next.startsWith('/'))
            next.prepend(name.left(name.lastIndexOf('/') + 1));
        name = next;
    }
    return false;
}

// A new file without a name in the folder of the file at path (Linux), or -1 where none can be made there.
int makeUnnamedFile(const QByteArray &path, mode_t permissions)
{
#ifdef O_TMPFILE
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".") : path.left(qMax<qsizetype>(slash, 1));
    return ::open(folder.constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, permissions);
#else
    Q_UNUSED(path);
    Q_UNUSED(permissions);
    return -1;
#endif
}

// Gives the open file without a name a fresh name (see claimFreshName), through the link /proc keeps to it.
bool nameUnnamedFile(int fd, QByteArray &name)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return claimFreshName(name, [&](const char *tried) {
               return ::linkat(AT_FDCWD, self, AT_FDCWD, tried, AT_SYMLINK_FOLLOW);
           }) == 0;
}

enum class Replacement { Done, Failed, CannotName };

// Puts bytes into a new file in the target's folder and gives it the target's name once every byte is on the disk.
// The new file is made without a name (unnamed) and named beside the target only when it is complete, or named from
// the start. Whatever fails, the new file is gone; CannotName: the system could not make or name a file without a
// name, and the bytes should go through a named file.
Replacement replaceThroughNewFile(const SaveTarget &target, const QByteArray &bytes, bool unnamed)
{
    QByteArray name = target.path.left(target.path.lastIndexOf('/') + 1) + ".skyvorn-000000000000.tmp";
    // A new saved game gets the permissions every new file of the player gets; a replaced one keeps its own,
    // and until it has them the new file is the player's alone.
    const mode_t permissions = target.exists ? 0600 : 0666;
    const int fd = unnamed ? makeUnnamedFile(target.path, permissions) : makeFreshFile(name, O_WRONLY, permissions);
    if (fd < 0)
        return unnamed ? Replacement::CannotName : Replacement::Failed;
    if (target.exists)
        ::fchmod(fd, target.permissions); // a file system that keeps no permissions may refuse: no reason to fail
    bool named = !unnamed;
    Replacement outcome = Replacement::Failed;
    if (writeAll(fd, bytes) && syncToDisk(fd)) {
        named = named || nameUnnamedFile(fd, name);
        outcome = named ? Replacement::Done : Replacement::CannotName;
    }
    if (::close(fd) != 0 && errno != EINTR && outcome == Replacement::Done)
        outcome = Replacement::Failed;
    if (outcome == Replacement::Done && ::rename(name.constData(), target.path.constData()) != 0)
        outcome = Replacement::Failed;
    if (outcome != Replacement::Done && named)
        ::unlink(name.constData());
    return outcome;
}

// Replaces the file at path with bytes in one step: the bytes go to a new file beside it, which takes the
// name only when every byte is on the disk. Whatever fails, the old file stays as it was and nothing is left
// beside it. A name that is not a regular file (a folder, a device, a pipe) is never replaced.
//
// Where the system can, the new file has no name while it is written: nothing is left of it however the game
// ends, and a journalling disk (ext4) syncs it markedly faster than a file just named. Without that (another
// system, a file system without such files, no /proc to name it through) it is named from the start.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    SaveTarget target;
    if (!findSaveTarget(path, target))
        return false;
    Replacement outcome = replaceThroughNewFile(target, bytes, true);
    if (outcome == Replacement::CannotName)
        outcome = replaceThroughNewFile(target, bytes, false);
    return outcome == Replacement::Done;
}

// The saved game being read by a load.
class SavedGameFile
{
public:
    SavedGameFile() = default;
    SavedGameFile(const SavedGameFile &) = delete;
    SavedGameFile &operator=(const SavedGameFile &) = delete;
    ~SavedGameFile() { close(); }

    // Opens the file at path for reading: a regular file (or a link to one) of at most savedGameBound bytes.
    // Anything else, a device, a pipe, a socket or a folder, is refused before it is opened, and nothing here
    // waits: should a pipe take the name between the look and the open, it is opened without waiting for a
    // writer and refused all the same.
    bool open(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        struct stat seen
        {
        };
        if (native.isEmpty() || ::stat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_size > savedGameBound)
            return false;
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return false;
        if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_size > savedGameBound) {
            close();
            return false;
        }
        size = seen.st_size;
        return true;
    }

    // Reads the file whole, to its end: its size when it was opened sets the first piece (a saved game is small:
    // no buffer of the bound's size is made for it), and more than the bound shows a file that grew since.
    bool read(QByteArray &contents)
    {
        contents.resize(qsizetype(size) + 1); // one byte more, to meet the end in the same piece
        qsizetype got = 0;
        for (;;) {
            if (got == contents.size()) {
                if (got > savedGameBound)
                    return false;
                contents.resize(qMin<qsizetype>(2 * got, savedGameBound + 1));
            }
            const ssize_t piece = ::read(fd, contents.data() + got, size_t(contents.size() - got));
            if (piece < 0 && errno == EINTR)
                continue;
            if (piece < 0)
                return false;
            if (piece == 0)
                break;
            got += piece;
        }
        contents.truncate(got);
        return true;
    }

    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    int fd = -1;
    qint64 size = 0;
};
#else
// The folder of the temporary file: the system's own.
QString temporaryFolder()
{
    return QDir::tempPath();
}

// The private temporary file that holds the list text while a command runs: a fresh name each time, made anew
// (never an existing file, nor the target of a link planted under that name), readable by the player alone,
// written without buffering so that a full disk shows at the write, and removed however the command ends.
class PassFile
{
public:
    ~PassFile()
    {
        if (made) {
            file.close();
            QFile::remove(file.fileName());
        }
    }

    // Makes the file; on failure path() is the last name tried.
    bool make()
    {
        const QString folder = temporaryFolder();
        QByteArray name = "skyvorn-000000000000.tmp";
        for (int i = 0; i < nameAttempts; ++i) {
            drawNamePart(name.data() + 8);
            file.setFileName(QDir(folder).filePath(QString::fromLatin1(name)));
            made = file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered,
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (made || !QFileInfo::exists(file.fileName()))
                return made;
        }
        return false;
    }

    QString path() const { return file.fileName(); }

    // Puts bytes into the file and reads them back from it.
    bool passThrough(const QByteArray &bytes, QByteArray &back)
    {
        if (file.write(bytes) != bytes.size() || !file.seek(0))
            return false;
        back = file.readAll();
        return back.size() == bytes.size() && file.error() == QFileDevice::NoError;
    }

private:
    QFile file;
    bool made = false;
};

// Replaces the file at path with bytes in one step: the bytes go to a new file beside it, which takes the
// name only when every byte is on the disk. Whatever fails, the old file stays as it was and nothing is left
// beside it. A name that is not a regular file (a folder, a device, a pipe) is never replaced.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path); // a link counts as what it points to
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting(); // the new file goes when file does
        return false;
    }
    return file.commit();
}

// The saved game being read by a load.
class SavedGameFile
{
public:
    // Opens the file at path for reading: a regular file (or a link to one) of at most savedGameBound bytes.
    bool open(const QString &path)
    {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > savedGameBound)
            return false;
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }

    // Reads the file whole, a piece at a time (a saved game is small: no buffer of the bound's size is made for
    // it); more than the bound shows a file that grew since it was opened.
    bool read(QByteArray &contents)
    {
        contents.clear();
        char piece[4096];
        qint64 got = 0;
        while ((got = file.read(piece, sizeof piece)) > 0) {
            contents.append(piece, got);
            if (contents.size() > savedGameBound)
                return false;
        }
        return got == 0 && file.error() == QFileDevice::NoError;
    }

    void close() { file.close(); }

private:
    QFile file;
};
#endif
} // namespace

FileDialogSettings saveGameDialogSettings()
{
    return gameDialogSettings(QStringLiteral("Save File..."));
}

FileDialogSettings openGameDialogSettings()
{
    return gameDialogSettings(QStringLiteral("Open File..."));
}

QString storeSavedGame(const QString &path, const QByteArray &listText)
{
    PassFile temp;
    if (!temp.make())
        return cannotCreate(temp.path());
    QByteArray text;
    if (!temp.passThrough(listText, text))
        return cannotCreate(temp.path());
    if (!replaceFile(path, encodeSaveFile(text)))
        return cannotCreate(path);
    return {};
}

QString fetchSavedGame(const QString &path, QByteArray &listText)
{
    SavedGameFile file;
    if (!file.open(path))
        return cannotOpen(path);
    PassFile temp;
    if (!temp.make())
        return cannotCreate(temp.path());
    QByteArray contents;
    if (!file.read(contents))
        return cannotOpen(path);
    file.close();
    if (!temp.passThrough(decodeSaveFile(contents), listText))
        return cannotCreate(temp.path());
    return {};
}
