#include "form.h"

#include "fonts.h"
#include "ui.h"
#include "windowsystem.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

Form::Form(Ui &ui, const QString &objectName, const QString &title, int clientWidth, int clientHeight)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(ui)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setFixedSize(clientWidth, clientHeight);
    setFont(gameFont());
    setModal(true);
    setSizeGripEnabled(false);
    setPalette(gamePalette());
}

void Form::showModal()
{
    ModalChain &chain = m_ui.modalChain();
    if (chain.programEnding())
        return;
    // The innermost open screen opened this one; the hub, the first in the chain, opens over the main window.
    m_opener = chain.innermost() ? chain.innermost() : chain.mainWindow();
    chain.opened(this);
    m_ui.runModal(this);
    chain.loopReturned(this);
}

void Form::requestClose()
{
    m_ui.modalChain().requestClose(this);
}

void Form::becomeMainWindow()
{
    m_ui.modalChain().setMainWindow(this);
}

void Form::closeNow()
{
    if (m_closing)
        return;
    m_closing = true;
    guard([this] { FormClose(); });
    m_closing = false;
    QDialog::done(QDialog::Rejected);
}

void Form::guard(const std::function<void()> &handler)
{
    EventGuard::run(m_ui, this, handler);
}

void Form::showEvent(QShowEvent *event)
{
    if (!isMaximized())
        centreOnScreen();
    // The window system learns which screen this one waits above before the window reaches the screen; the
    // main window alone stands for the game on the task bar.
    if (!event->spontaneous() && m_ui.modalChain().mainWindow() != this)
        tieToOpener(this, m_opener);
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        guard([this] { FormActivate(); });
        focusFirstField();
    }
}

void Form::focusFirstField()
{
    // A screen opens with its first control in tab order focused; a field there has its text selected, so
    // typing replaces it.
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || !w->isEnabled())
            continue;
        if (auto *field = qobject_cast<QLineEdit *>(w); field && !field->isReadOnly()) {
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
        }
        return;
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    // A close asked for by the window system (Alt+F4, a close button) is an event of this screen, delivered by
    // its own loop: the screen closes as soon as it has been handled, as after a click on its own button.
    event->ignore();
    guard([this] { requestClose(); });
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close a screen: only its own buttons do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::reject()
{
    requestClose();
}

void Form::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}
