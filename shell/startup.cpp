#include "startup.h"

#include "commandline.h"
#include "toolkit/fonts.h"
#include "toolkit/ui.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Qt's messages while the display opens, held back for the previous handler.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;

// The one line of a start without a display, naming the display that was asked for.
QByteArray noDisplayLine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    QByteArray line = "skyvorn: no display could be opened";
    if (!platform.isEmpty())
        line += " (platform " + platform + ")";
    else if (display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        line += ": DISPLAY is not set";
    else if (!display.isEmpty())
        line += " at DISPLAY=" + display;
    return line + '\n';
}

// While the display opens, a fatal message can only mean that no window system could be reached (Qt's
// platform plug-in failed): the game says so and ends. Everything else waits.
void watchDisplayOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(noDisplayExitCode);
    }
    g_heldMessages.push_back({type, QByteArray(context.category), text});
}
} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(watchDisplayOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : g_heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous)
            previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, context, message.text)));
    }
    g_heldMessages.clear();
    return app;
}

void installQtTranslations(QCoreApplication &app)
{
    // qtbase_<language>.qm in Qt's folder of translations, by the desktop's languages in order of preference.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void setUpApplication(QApplication &app)
{
    describeApplication();
    // No display name: Qt would append it to every window title that is not the same text, and each screen's
    // title is exactly its layout's. The title names the program where the desktop shows it: the main
    // window's title on the task bar, the message boxes' captions, and the menu entry matched by the desktop
    // file name (the window's class and application id).
    // Screens hide when they close; only closing the main window ends the program.
    app.setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the menu entry and its icon (the Wayland application id; on X11 the
    // class "skyvorn", which the menu entry names).
    app.setDesktopFileName(QStringLiteral("org.example.skyvorn"));
    installQtTranslations(app);
    for (const QString &line : loadGameFonts())
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}
