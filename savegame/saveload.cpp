#include "saveload.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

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

// The temporary file lies in the system's temporary folder, with a fresh name each time; QTemporaryFile makes
// it readable by the player alone and removes it when it goes out of scope.
QString temporaryTemplate()
{
    // QDir::tempPath() is empty when the folder the system names does not exist; the file then cannot be made
    // there, and the message names that folder.
    QString folder = QDir::tempPath();
#ifdef Q_OS_UNIX
    if (folder.isEmpty())
        folder = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
#endif
    return folder + QStringLiteral("/skyvorn-XXXXXX.tmp");
}

// Opens the temporary file; never one in the current folder.
bool openTemporary(QTemporaryFile &temp)
{
    return !QDir::isRelativePath(temp.fileTemplate()) && temp.open();
}

// Puts bytes into the temporary file and reads them back from it.
bool passThrough(QTemporaryFile &temp, const QByteArray &bytes, QByteArray &back)
{
    if (temp.write(bytes) != bytes.size() || !temp.flush() || !temp.seek(0))
        return false;
    back = temp.readAll();
    return back.size() == bytes.size();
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
    QTemporaryFile temp(temporaryTemplate());
    if (!openTemporary(temp))
        return cannotCreate(temp.fileTemplate());
    QByteArray text;
    if (!passThrough(temp, listText, text))
        return cannotCreate(temp.fileName());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(path);
    const QByteArray encoded = encodeSaveFile(text);
    if (file.write(encoded) != encoded.size() || !file.commit())
        return cannotCreate(path);
    return {};
}

QString fetchSavedGame(const QString &path, QByteArray &listText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(path);
    QTemporaryFile temp(temporaryTemplate());
    if (!openTemporary(temp))
        return cannotCreate(temp.fileTemplate());

    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return cannotOpen(path);
    file.close();
    if (!passThrough(temp, decodeSaveFile(contents), listText))
        return cannotCreate(temp.fileName());
    return {};
}
