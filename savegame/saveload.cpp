#include "saveload.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

#ifdef Q_OS_UNIX
// Another name is drawn only when the one drawn is taken.
constexpr int nameAttempts = 8;

// A save writes its new file under a name of this form beside the saved game, and renames it into the saved
// game's place once every byte is on the disk: a dot (hidden), ".skyvorn-", 12 letters and digits (0-9, a-z)
// drawn afresh, ".tmp". A file so named that no running save holds was left by a game that was killed.
constexpr char newFilePrefix[] = ".skyvorn-";
constexpr char newFileSuffix[] = ".tmp";
constexpr qsizetype freshLength = 12;

constexpr char freshDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The fresh part of a new file's name, written over the freshLength characters at out.
void drawNamePart(char *out)
{
    quint64 value = QRandomGenerator::global()->generate64();
    for (qsizetype i = freshLength - 1; i >= 0; --i) {
        out[i] = freshDigits[value % 36];
        value /= 36;
    }
}

// A new file's name with its fresh part still to be drawn.
QByteArray newFileName()
{
    return QByteArray(newFilePrefix) + QByteArray(freshLength, '0') + newFileSuffix;
}

// Whether a name in a folder is of the form a save gives its new file.
bool isNewFileName(QByteArrayView name)
{
    const qsizetype prefix = qsizetype(sizeof newFilePrefix) - 1;
    const qsizetype suffix = qsizetype(sizeof newFileSuffix) - 1;
    if (name.size() != prefix + freshLength + suffix || !name.startsWith(newFilePrefix) ||
        !name.endsWith(newFileSuffix))
        return false;
    for (const char c : name.sliced(prefix, freshLength))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// On Unix the files are handled with the system's own calls: a save and a load are a few of them each, and
// every step that can fail is seen where it fails.

// Makes a system call again for as long as a signal interrupts it.
template <typename Call> auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// Writes every byte from the file's start. A write that stops short goes on with the rest, so that a full disk
// fails here with the error it is; nothing is buffered to fail later.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            retried([&] { return ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done); });
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Makes the data just written reach the disk: a file system that accepts the bytes and finds no room for them
// only when it writes them out (delayed allocation) reports it here. A file system that cannot sync is no
// failure.
bool syncToDisk(int fd)
{
    return retried([fd] { return ::fdatasync(fd); }) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
}

// Whether a call failed because the folder or the file does not allow it (no write permission, immutable, a
// sticky folder), where writing into the saved game itself may still be allowed.
bool notAllowed(int error)
{
    return error == EACCES || error == EPERM;
}

// Gives name, which ends in "<12 characters>.tmp", fresh characters until claim(name) finds the name free;
// claim returns -1 with errno EEXIST for a name that is taken. Returns what claim returned last (-1 on failure,
// with name the last one tried).
template <typename Claim> int claimFreshName(QByteArray &name, Claim claim)
{
    char *fresh = name.data() + name.size() - freshLength - (qsizetype(sizeof newFileSuffix) - 1);
    int result = -1;
    for (int i = 0; i < nameAttempts; ++i) {
        drawNamePart(fresh);
        result = claim(name.constData());
        if (result >= 0 || errno != EEXIST)
            break;
    }
    return result;
}

// The file a save puts its bytes in. A name that is a link stands for the file at the end of its links, which
// is replaced while the links stay; should that file not exist, it is made (so a dangling link gets its
// target).
struct SaveTarget
{
    QByteArray path;
    bool exists = false;
    struct stat seen = {}; // of the existing file
    // The name within its folder.
    QByteArray leaf() const { return path.mid(path.lastIndexOf('/') + 1); }
    // Its folder: "." for a name without one, "/" for a file at the root.
    QByteArray folder() const
    {
        const qsizetype slash = path.lastIndexOf('/');
        return slash < 0 ? QByteArrayLiteral(".") : path.left(qMax<qsizetype>(slash, 1));
    }
};

// Finds the file that a save to path replaces. Fails when it exists and is no regular file (a folder, a device,
// a pipe or a link to one), when the player may not write it, and on a loop of links.
bool findSaveTarget(const QString &path, SaveTarget &target)
{
    QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return false;
    for (int links = 0; links < 40; ++links) { // as many as the system itself follows
        struct stat seen = {};
        if (::lstat(name.constData(), &seen) != 0) {
            if (errno != ENOENT)
                return false;
            target = {name, false, {}};
            return true;
        }
        if (!S_ISLNK(seen.st_mode)) {
            if (!S_ISREG(seen.st_mode) || ::access(name.constData(), W_OK) != 0)
                return false;
            target = {name, true, seen};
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

// The folder of the saved game, open while a save runs: the new file is made, named and renamed in it, the
// folder is synced once the saved game has its new name, and what killed saves left there is swept away. A
// folder the player may write but not read is opened only to name things in it.
class SaveFolder
{
public:
    explicit SaveFolder(const QByteArray &path)
    {
        fd = retried([&] { return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
#ifdef O_PATH
        if (fd < 0 && errno == EACCES) {
            fd = retried([&] { return ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
            readable = false;
        }
#endif
    }
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;
    ~SaveFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }

    bool isOpen() const
    {
        return fd >= 0;
    }
    int handle() const
    {
        return fd;
    }

    // Makes the names just given in the folder last through a power cut: until the folder is synced, a new name
    // lives in memory only. A file system that cannot sync a folder (some network and FUSE file systems) is no
    // failure. A folder that cannot be read cannot be synced: there the renamed file is synced whole, which on
    // a journalling file system commits its rename with it.
    bool syncNames(int renamedFile) const
    {
        const int target = readable ? fd : renamedFile;
        return retried([target] { return ::fsync(target); }) == 0 || errno == EINVAL || errno == ENOTSUP ||
               errno == EROFS;
    }

    // Removes the new files that saves killed before they finished left here. A running save holds a lock on
    // its new file from before the file has a name until it has taken the saved game's place, so a file whose
    // lock is free belongs to no running save. Nothing of another program's is touched: only regular files
    // named as a save names its new file.
    void sweep() const
    {
        if (!readable)
            return;
#ifdef Q_OS_LINUX
        alignas(dirent64) char entries[8192];
        for (;;) {
            const ssize_t got = retried([&] { return ::getdents64(fd, entries, sizeof entries); });
            if (got <= 0)
                return;
            for (ssize_t at = 0; at < got;) {
                const auto *entry = reinterpret_cast<const dirent64 *>(entries + at);
                at += entry->d_reclen;
                if ((entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) && isNewFileName(entry->d_name))
                    removeIfAbandoned(entry->d_name);
            }
        }
#else
        DIR *listing = ::fdopendir(::dup(fd));
        if (!listing)
            return;
        while (const dirent *entry = ::readdir(listing))
            if (isNewFileName(entry->d_name))
                removeIfAbandoned(entry->d_name);
        ::closedir(listing);
#endif
    }

private:
    void removeIfAbandoned(const char *name) const
    {
        const int file =
            retried([&] { return ::openat(fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
        if (file < 0)
            return;
        struct stat held = {};
        struct stat named = {};
        // Removed only while locked here, and only under the name it was found by.
        if (::fstat(file, &held) == 0 && S_ISREG(held.st_mode) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(fd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlinkat(fd, name, 0);
        ::close(file);
    }

    int fd = -1;
    bool readable = true;
};

// Whether the file open as fd is still the one named name in the folder.
bool stillNamed(const SaveFolder &folder, const QByteArray &name, int fd)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(fd, &held) == 0 && ::fstatat(folder.handle(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// A new file under a fresh name (see claimFreshName) in the folder, locked against the sweep of other saves.
// Never opens an existing file, nor the target of a link planted under the name. Returns the open file, or -1.
int makeNamedFile(const SaveFolder &folder, QByteArray &name, mode_t permissions)
{
    for (int i = 0; i < nameAttempts; ++i) {
        const int fd = claimFreshName(name, [&](const char *tried) {
            return retried([&] {
                return ::openat(folder.handle(), tried, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                permissions);
            });
        });
        if (fd < 0)
            return -1;
        // Another save's sweep may have taken the file for abandoned in the moment before it was locked, and
        // removed it: then it is made again under another name.
        retried([fd] { return ::flock(fd, LOCK_EX); });
        if (stillNamed(folder, name, fd))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// A new file without a name in the folder (Linux), locked before it gets one; -1 where none can be made there.
int makeUnnamedFile(const SaveFolder &folder, mode_t permissions)
{
#ifdef O_TMPFILE
    const int fd =
        retried([&] { return ::openat(folder.handle(), ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, permissions); });
    if (fd >= 0)
        ::flock(fd, LOCK_EX); // nothing else can hold it yet
    return fd;
#else
    Q_UNUSED(folder);
    Q_UNUSED(permissions);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the open file without a name a fresh name (see claimFreshName), through the link /proc keeps to it.
bool nameUnnamedFile(const SaveFolder &folder, int fd, QByteArray &name)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return claimFreshName(name, [&](const char *tried) {
               return ::linkat(AT_FDCWD, self, folder.handle(), tried, AT_SYMLINK_FOLLOW);
           }) == 0;
}

enum class Replacement { Done, Failed, CannotName, InPlace };

// Puts bytes into a new file in the saved game's folder and renames it into the saved game's place once every
// byte is on the disk, then syncs the folder so that the new name is on the disk too. The new file is made
// without a name and named beside the saved game only when it is complete, or named from the start.
// Whatever fails before the rename, the new file is gone. CannotName: the system could not make or name a file
// without a name, and the bytes should go through a named file. InPlace: the new file cannot stand for the saved
// game, since the folder takes no new file or name (no write permission, immutable) or the new file would have
// another owner or group than the saved game; nothing is changed, and the bytes should go into the saved game.
Replacement replaceThroughNewFile(const SaveFolder &folder, const SaveTarget &target, const QByteArray &bytes,
                                  bool unnamed)
{
    QByteArray name = newFileName();
    // A new saved game gets the permissions every new file of the player gets; a replaced one keeps its own,
    // and until it has them the new file is the player's alone.
    const mode_t permissions = target.exists ? 0600 : 0666;
    const int fd = unnamed ? makeUnnamedFile(folder, permissions) : makeNamedFile(folder, name, permissions);
    if (fd < 0)
        return notAllowed(errno) ? Replacement::InPlace : unnamed ? Replacement::CannotName : Replacement::Failed;
    bool named = !unnamed;
    bool renamed = false;
    Replacement outcome = Replacement::Failed;
    struct stat made = {};
    if (target.exists &&
        (::fstat(fd, &made) != 0 || made.st_uid != target.seen.st_uid || made.st_gid != target.seen.st_gid)) {
        outcome = Replacement::InPlace;
    } else if (target.exists) {
        ::fchmod(fd, target.seen.st_mode & 07777); // a file system that keeps no permissions refuses: no failure
    }
    if (outcome != Replacement::InPlace && writeAll(fd, bytes) && syncToDisk(fd)) {
        if (!named && !(named = nameUnnamedFile(folder, fd, name)))
            outcome = notAllowed(errno) ? Replacement::InPlace : Replacement::CannotName;
        if (named) {
            renamed =
                retried([&] {
                    return ::renameat(folder.handle(), name.constData(), folder.handle(), target.leaf().constData());
                }) == 0;
            if (renamed)
                outcome = folder.syncNames(fd) ? Replacement::Done : Replacement::Failed;
            else if (notAllowed(errno))
                outcome = Replacement::InPlace;
        }
    }
    if (named && !renamed)
        ::unlinkat(folder.handle(), name.constData(), 0);
    ::close(fd); // the lock goes with it, after the rename
    return outcome;
}

// Reads exactly size bytes from the file's start.
bool readAll(int fd, QByteArray &contents, qsizetype size)
{
    contents.resize(size);
    qsizetype got = 0;
    while (got < size) {
        const ssize_t piece = retried([&] { return ::pread(fd, contents.data() + got, size_t(size - got), got); });
        if (piece <= 0)
            return false;
        got += piece;
    }
    return true;
}

// Writes bytes into the saved game itself, for a file that a new one cannot replace: its folder takes no new
// name, or a new file would not be the same file (another owner or group, other names linked to it). The file
// keeps its inode, owner, permissions and links. Should any step fail, its old bytes and length are put back:
// they fit the space the file already holds.
bool writeInPlace(const SaveTarget &target, const QByteArray &bytes)
{
    const int fd = retried(
        [&] { return ::open(target.path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0)
        return false;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat seen = {};
    QByteArray old;
    if (::fstat(fd, &seen) != 0 || seen.st_dev != target.seen.st_dev || seen.st_ino != target.seen.st_ino ||
        seen.st_size > savedGameBound || !readAll(fd, old, qsizetype(seen.st_size)))
        return false;
    if (writeAll(fd, bytes) &&
        (bytes.size() >= old.size() || retried([&] { return ::ftruncate(fd, bytes.size()); }) == 0) && syncToDisk(fd))
        return true;
    const int error = errno;
    writeAll(fd, old);
    retried([&] { return ::ftruncate(fd, old.size()); });
    syncToDisk(fd);
    errno = error;
    return false;
}

// Replaces the saved game at path with bytes, so that once this returns true the new career is on the disk
// and survives a power cut; should anything fail, the old file stays as it was, whole. A name that is not a
// regular file (a folder, a device, a pipe) is never replaced.
//
// The bytes go to a new file beside the saved game, which takes its name only when every byte is on the disk;
// then the folder is synced. Where the system can, the new file has no name while it is written: nothing is
// left of it however the game ends, and a journalling disk (ext4) syncs it markedly faster than a file just
// named. Elsewhere (a file system without such files, no /proc to name it through) it is named from the start,
// and a save killed before the rename leaves it behind: the next save into the folder removes it.
//
// A saved game that a new file cannot stand for (another owner or group, more than one name) or whose folder
// takes no new name is written into in place.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    SaveTarget target;
    if (!findSaveTarget(path, target))
        return false;
    const SaveFolder folder(target.folder());
    if (!folder.isOpen())
        return false;
    // A file with other names linked to it would lose them to a new file.
    Replacement outcome = Replacement::InPlace;
    if (!target.exists || target.seen.st_nlink == 1) {
        outcome = replaceThroughNewFile(folder, target, bytes, true);
        if (outcome == Replacement::CannotName)
            outcome = replaceThroughNewFile(folder, target, bytes, false);
    }
    bool done = outcome == Replacement::Done;
    if (outcome == Replacement::InPlace && target.exists)
        done = writeInPlace(target, bytes);
    folder.sweep();
    return done;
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
        struct stat seen = {};
        if (native.isEmpty() || ::stat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_size > savedGameBound)
            return false;
        fd = retried([&] { return ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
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
            const ssize_t piece =
                retried([&] { return ::read(fd, contents.data() + got, size_t(contents.size() - got)); });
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
    return replaceFile(path, encodeSaveFile(listText)) ? QString() : cannotCreate(path);
}

QString fetchSavedGame(const QString &path, QByteArray &listText)
{
    SavedGameFile file;
    QByteArray contents;
    if (!file.open(path) || !file.read(contents))
        return cannotOpen(path);
    file.close();
    listText = decodeSaveFile(contents);
    return {};
}
