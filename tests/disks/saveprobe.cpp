// A save or a load of the game's file layer alone, in a process of its own, for the disk scenarios: they kill it
// at each system call, cut the power under it and look at what it leaves.
//   saveprobe save PATH TAG   saves the career "TAG 1" .. "TAG 12" to PATH; exit 0, or 1 with the message
//   saveprobe load PATH       prints the career loaded from PATH, one value a line; exit 0, or 1 with the message
// The file calls of the command itself lie between two calls of getppid(), which nothing else here makes.
#include "savegame/savefile.h"
#include "savegame/saveload.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    const bool saving = argc == 4 && std::strcmp(argv[1], "save") == 0;
    if (!saving && !(argc == 3 && std::strcmp(argv[1], "load") == 0)) {
        std::fprintf(stderr, "usage: saveprobe save PATH TAG | saveprobe load PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    QStringList career;
    for (int i = 1; saving && i <= 12; ++i)
        career << QStringLiteral("%1 %2").arg(QString::fromLocal8Bit(argv[3])).arg(i);
    const QByteArray listText = makeListText(career);
    QByteArray loaded;

    ::getppid();
    const QString failure = saving ? storeSavedGame(path, listText) : fetchSavedGame(path, loaded);
    ::getppid();

    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    for (const QString &value : splitListText(loaded))
        std::printf("%s\n", value.toLocal8Bit().constData());
    return 0;
}
