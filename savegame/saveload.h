#pragma once
// The files behind the hub's save and load commands. They touch the chosen file and its folder and nothing
// else: no temporary folder. The chosen file is replaced in one step, so a save that fails part-way or is
// killed leaves the old file as it was, and a save that returns has put the new one on the disk.
#include "toolkit/ui.h"

#include <QByteArray>
#include <QString>

// The settings of the hub's two dialogs: games are "*.vkn" files, and the dialogs open in the home folder.
FileDialogSettings saveGameDialogSettings();
FileDialogSettings openGameDialogSettings();

// Writes a list text into the saved-game file at path; the old file is replaced only once every byte of the new
// one is on the disk, and a name that is not a regular file is never replaced. A name that is a link saves into
// the file it leads to, and the link stays. A file that cannot be replaced (its folder takes no new file, or it
// has another owner or group or more than one name) is written in place and keeps what it is. Returns the
// message for the error box, or an empty string when the file is on the disk.
QString storeSavedGame(const QString &path, const QByteArray &listText);

// Reads the file at path, a regular file of at most 1 MiB (anything else is refused unread: a device, a pipe, a
// larger file), and decodes it into listText. Returns the message for the error box, or an empty string when
// the file was read.
QString fetchSavedGame(const QString &path, QByteArray &listText);
