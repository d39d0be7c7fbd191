#include "saveload.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// The folder of the temporary file: the one TMPDIR names, else /tmp. A relative TMPDIR is passed over, so the
// file never lands in the current folder, and a folder that is missing is not replaced by another (the
// message then names the file that was tried there).
QString temporaryFolder()
{
#ifdef Q_OS_UNIX
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::isAbsolutePath(named) ? QDir::cleanPath(named) : QStringLiteral("/tmp");
#else
    return QDir::tempPath();
#endif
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
        constexpr int attempts = 8; // another name only when the one drawn is taken
        for (int i = 0; i < attempts; ++i) {
            const QString name =
                QStringLiteral("skyvorn-%1.tmp")
                    .arg(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 12, 36, QLatin1Char('0'));
            file.setFileName(QDir(folder).filePath(name));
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

// Makes the data just written reach the disk: a file system that accepts the bytes and finds no room for them
// only when it writes them out (delayed allocation) reports it here. A file system that cannot sync is no
// failure.
bool syncToDisk(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    return ::fdatasync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS;
#else
    Q_UNUSED(file);
    return true;
#endif
}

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
    if (file.write(bytes) != bytes.size() || !file.flush() || !syncToDisk(file)) {
        file.cancelWriting(); // the new file goes when file does
        return false;
    }
    return file.commit();
}

// A saved game is a few hundred bytes; a file larger than this is not one, and is not read.
constexpr qint64 savedGameBound = 1024 * 1024;

// Opens the file at path for reading: a regular file (or a link to one) of at most savedGameBound bytes.
// Anything else, a device, a pipe, a socket or a folder, is refused before it is opened, and nothing here
// waits: should a pipe take the name between the look and the open, it is opened without waiting for a writer
// and refused all the same.
bool openSavedGame(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    struct stat seen
    {
    };
    if (native.isEmpty() || ::stat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) ||
        seen.st_size > savedGameBound)
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_size > savedGameBound ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > savedGameBound)
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

// Reads the open saved game whole, a piece at a time (a saved game is small: no buffer of the bound's size is
// made for it); more than the bound shows a file that grew since it was opened.
bool readSavedGame(QFile &file, QByteArray &contents)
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
    QFile file;
    if (!openSavedGame(path, file))
        return cannotOpen(path);
    PassFile temp;
    if (!temp.make())
        return cannotCreate(temp.path());
    QByteArray contents;
    if (!readSavedGame(file, contents))
        return cannotOpen(path);
    file.close();
    if (!temp.passThrough(decodeSaveFile(contents), listText))
        return cannotCreate(temp.path());
    return {};
}
