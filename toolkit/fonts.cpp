#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>

namespace {
bool g_fixedsysLoaded = false;

// Whether the font system knows a face of this family: the system's fonts and those the game added.
bool fontconfigHas(const char *family)
{
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet *properties = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *faces = FcFontList(nullptr, pattern, properties);
    const bool found = faces && faces->nfont > 0;
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return found;
}

// A face the game draws with, and where Wine keeps its copy: fonts-wine puts Tahoma and Fixedsys in
// <data folder>/wine/fonts, which fontconfig does not search.
struct GameFace
{
    const char *family;
    QStringList wineFiles;
};

bool isLatin1(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
} // namespace

QStringList loadGameFonts()
{
    static bool loaded = false;
    static QStringList fallbacks;
    if (loaded)
        return fallbacks;
    loaded = true;
    // A face fontconfig already knows (installed among the system's or the user's fonts) is taken from there;
    // otherwise Wine's copy is looked for in the data folders (XDG_DATA_HOME, XDG_DATA_DIRS) and added for the
    // game alone.
    const GameFace faces[] = {
        {"Tahoma", {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")}},
        {"Fixedsys", {QStringLiteral("fixedsys.ttf")}},
    };
    for (const GameFace &face : faces) {
        if (fontconfigHas(face.family))
            continue;
        for (const QString &file : face.wineFiles) {
            const QString path =
                QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/") + file);
            if (!path.isEmpty())
                QFontDatabase::addApplicationFont(path);
        }
    }
    g_fixedsysLoaded = fontconfigHas("Fixedsys");

    // What each missing face gives way to, as the font system resolves the game's own fallback lists.
    const auto fellBack = [](const char *family, const char *package, const char *use, const QFont &instead) {
        fallbacks << QStringLiteral("skyvorn: no %1 face found (package %2); %3 fall back to %4")
                         .arg(QLatin1String(family), QLatin1String(package), QLatin1String(use),
                              QFontInfo(instead).family());
    };
    if (!fontconfigHas("Tahoma"))
        fellBack("Tahoma", "fonts-wine", "the screens", gameFont());
    if (!g_fixedsysLoaded)
        fellBack("Fixedsys", "fonts-wine", "the caption strips", stripFont(QStringLiteral("Skyvorn"), 1.0));
    if (!fontconfigHas("DejaVu Sans Mono"))
        fellBack("DejaVu Sans Mono", "fonts-dejavu-core", "Cyrillic captions", stripFont(QStringLiteral("Полет"), 1.0));
    return fallbacks;
}

QFont gameFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont stripFont(const QString &text, qreal devicePixelRatio)
{
    QFont font;
    const bool latin = isLatin1(text);
    if (g_fixedsysLoaded && latin && devicePixelRatio <= 1.0) {
        // Fixedsys has one bitmap size: 8 pixels a letter, capitals 13 pixels high with the descent.
        font.setFamily(QStringLiteral("Fixedsys"));
        font.setPixelSize(14);
    } else {
        // A scalable face. Latin text takes the size that matches Fixedsys's letters (13 pixels: 7.8 a letter,
        // the same height), so a strip looks the same at every scale; Cyrillic captions keep their own size.
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
        font.setStyleHint(QFont::Monospace);
        font.setBold(true);
        font.setPixelSize(latin && g_fixedsysLoaded ? 13 : 12);
    }
    return font;
}

QPalette gamePalette()
{
    // Starts from the application's palette with no role set, so the roles left alone follow the desktop.
    QPalette palette;
    palette.setResolveMask(0);
    const QColor face = QColor::fromRgb(kFaceColour);
    const QColor grey(109, 109, 109);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, grey);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}
