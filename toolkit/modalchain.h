#pragma once
// The chain of modal windows. The main window lies at the bottom; every screen is opened modally above the one
// that opened it, so there is only ever one chain: hub, then a screen opened from the hub, then a dialog opened
// from that screen. Message boxes and file dialogs open inside a handler and close before it returns, so the
// handler's event stands for them.
//
// Each screen in the chain remembers the event depth (see EventGuard) at which its modal loop runs. Its loop is
// in control when no event of the game is running deeper than that depth: the handler that asked for something
// has returned, and every window opened above the screen has closed. A close asked for from inside a handler
// only marks the screen; it closes (close handler, then hide, which ends its loop) once its loop is in control
// again. A close asked for outside any handler is carried out at once when nothing is open above the screen.
//
// Closing the main window ends the program: its close handler runs at once, and from then on no close handler
// of any other screen runs, marked or not; the Ui ends every loop when control returns to one.
#include <QList>
#include <QPointer>

class Form;

class ModalChain
{
public:
    // The main window, at the bottom of the chain. Closing it ends the program.
    void setMainWindow(Form *form) { m_main = form; }
    Form *mainWindow() const { return m_main; }

    // The screen whose modal loop runs innermost, or nullptr when no screen is open modally.
    Form *innermost() const;
    bool contains(const Form *form) const;
    bool closePending(const Form *form) const;
    // True once the main window has been closed.
    bool programEnding() const { return m_ending; }

    // A screen opened modally joins the chain; its loop runs at the current event depth.
    void opened(Form *form);
    // The Ui has returned from running the screen's loop. A screen still in the chain then stays open (a Ui that
    // does not block), unless the program is ending, whose end has ended the loop.
    void loopReturned(Form *form);
    // Marks a screen for closing, or closes it now when its loop is in control and no handler runs.
    void requestClose(Form *form);
    // Carries out the marked closes whose loops are in control again, innermost first. The event guard calls it
    // whenever an event has finished.
    void settle();

private:
    struct Level
    {
        QPointer<Form> form;
        int depth = 0; // event depth at which the screen's loop runs
        bool closePending = false;
    };
    // A screen closed while it is not open modally (never opened, or already hidden): it closes when the event
    // that asked for it has finished.
    struct LooseClose
    {
        QPointer<Form> form;
        int depth = 0;
    };

    qsizetype indexOf(const Form *form) const;
    void endProgram();

    Form *m_main = nullptr;
    QList<Level> m_levels;
    QList<LooseClose> m_loose;
    bool m_ending = false;
    bool m_settling = false;
};
