#include "background.h"

#include "hub.h"
#include "screens.h"
#include "toolkit/ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
} // namespace

TForm5::TForm5(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form5"), applicationTitle, screenSize().width(), screenSize().height())
    , s(screens)
{
    setModal(false);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setStyleSheet(QString());
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);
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
