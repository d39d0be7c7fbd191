// Draws the game's pictures and writes them as JPEG files:
//   drawpictures <outdir>
// writes tu154.jpg, tu204.jpg, il86.jpg, about.jpg and banner.jpg into <outdir>, and each of them again drawn
// with twice the pixels each way for finer screens: tu154@2x.jpg and so on.
#include "jpegwriter.h"
#include "scenes.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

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
        std::function<QImage(int scale)> paint;
    } pictures[] = {
        {"tu154", [&](int scale) { return paintFlightPicture(AirlinerModel::Tu154, photo, scale); }},
        {"tu204", [&](int scale) { return paintFlightPicture(AirlinerModel::Tu204, photo, scale); }},
        {"il86", [&](int scale) { return paintFlightPicture(AirlinerModel::Il86, photo, scale); }},
        {"about", [](int scale) { return paintApronPicture(QSize(406, 278), scale); }},
        {"banner", [](int scale) { return paintBanner(QSize(180, 27), scale); }},
    };
    int failures = 0;
    for (const auto &picture : pictures) {
        for (const int scale : {1, 2}) {
            const QString name =
                QString::fromLatin1(picture.name) + (scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@2x.jpg"));
            const QString path = out.filePath(name);
            if (!writeJpeg(picture.paint(scale), path, 90)) {
                std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(path));
                ++failures;
            } else {
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
