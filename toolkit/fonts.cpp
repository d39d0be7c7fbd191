#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {
bool g_fixedsysLoaded = false;

bool addFont(const QString &path)
{
    return QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
}

bool isLatin1(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}
} // namespace

void loadGameFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    addFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    addFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    g_fixedsysLoaded = addFont(QStringLiteral("/usr/share/wine/fonts/fixedsys.ttf"));
    addFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"));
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
