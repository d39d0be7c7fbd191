#pragma once
// The base of every screen: a borderless window of an exact client size, centred on the primary screen, in
// Tahoma 8 point. Screens are created once and live until the program ends; closing one only hides it.
#include "eventguard.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <functional>

class Ui;

class Form : public QDialog
{
    Q_OBJECT
public:
    Form(Ui &ui, const QString &objectName, const QString &title, int clientWidth, int clientHeight);

    Ui &ui() const { return m_ui; }

    // Opens the screen modally above the innermost open screen, through the Ui seam; with the Qt desktop this
    // returns when it has closed.
    void showModal();
    // Closes the screen when control is back in its own modal loop (see ModalChain); closing the main window
    // ends the program.
    void requestClose();

    // Runs one handler as an event of this screen (see EventGuard).
    void guard(const std::function<void()> &handler);

protected:
    // Run on every close, before the screen hides.
    virtual void FormClose() {}
    // Run each time the screen is opened.
    virtual void FormActivate() {}

    // Connects a button's click to a handler of this screen through the guard.
    template <class F, class Handler> void onClick(QAbstractButton *button, Handler handler)
    {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { guard([this, handler] { (static_cast<F *>(this)->*handler)(); }); });
    }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

    // Makes this screen the main window, at the bottom of the chain of modal windows.
    void becomeMainWindow();

private:
    friend class ModalChain;
    // Runs the close handler and hides the screen, ending its modal loop.
    void closeNow();

    void centreOnScreen();
    void focusFirstField();

    Ui &m_ui;
    bool m_closing = false;
    QPointer<QWidget> m_opener; // the screen that opened this one modally, the last time it was opened
};
