// Draws the game's pictures and writes them as JPEG files:
//   drawpictures <outdir>
// writes tu154.jpg, tu204.jpg, il86.jpg, about.jpg and banner.jpg into <outdir>.
#include "jpegwriter.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <outdir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const QSize photo(300, 205);
    const struct
    {
        const char *name;
        QImage image;
    } pictures[] = {
        {"tu154.jpg", paintFlightPicture(AirlinerModel::Tu154, photo)},
        {"tu204.jpg", paintFlightPicture(AirlinerModel::Tu204, photo)},
        {"il86.jpg", paintFlightPicture(AirlinerModel::Il86, photo)},
        {"about.jpg", paintApronPicture(QSize(406, 278))},
        {"banner.jpg", paintBanner(QSize(180, 27))},
    };
    int failures = 0;
    for (const auto &picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        if (!writeJpeg(picture.image, path, 90)) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
