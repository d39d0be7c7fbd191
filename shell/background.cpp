#include "background.h"

#include "hub.h"
#include "screens.h"
#include "toolkit/ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
QRect screenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

TForm5::TForm5(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form5"), applicationTitle, screenArea().width(), screenArea().height())
    , s(screens)
{
    setModal(false);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);
    // Maximised, so the window manager knows it as such; and covering the screen by itself where no window
    // manager runs to maximise it. Its size is not fixed, or a window manager would not maximise it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(screenArea());
    setWindowState(Qt::WindowMaximized);
    becomeMainWindow();
}

void TForm5::FormActivate()
{
    // The hub opens once, when the program first shows its main window; while it is open the background
    // cannot become active again. It opens from the message loop, so the hub's own loop runs inside it.
    if (m_hubOpened)
        return;
    m_hubOpened = true;
    QTimer::singleShot(0, this, [this] { s.Form6->showModal(); });
}

void TForm5::FormClose()
{
    s.ui.endProgram();
}
