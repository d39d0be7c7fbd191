#pragma once
// The whole game run in this process as the program runs it: the Qt desktop's Ui with its real modal loops
// (QDialog::exec for the screens, QMessageBox for the boxes), the application's message loop, and the
// background window that opens the hub when it shows. Only the clock is set by hand.
//
// A test lists its steps, then runs the game. Each step is delivered by whichever message loop runs innermost
// when the step before it has returned, as the player's next click would be: a step that opens a screen or a
// box is followed by a step that runs inside that window's loop. Steps note what they see; the test checks the
// notes once the program has ended.
#include "shell/screens.h"
#include "toolkit/clock.h"
#include "toolkit/ui.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QAbstractButton;
class QDialog;

class LiveGame
{
public:
    QtUi ui;
    ManualClock clock;
    std::unique_ptr<Screens> screens;
    QStringList notes;

    LiveGame();
    ~LiveGame();
    Screens &s() { return *screens; }

    // Adds the next step.
    void then(const std::function<void()> &step);
    // Shows the main window and runs the message loop until the program ends. Returns its exit code: 0 when the
    // game ended itself, 2 when the steps ran out first, 3 when ten seconds passed.
    int run();
    // How many steps ran.
    int stepsRun() const { return m_next; }

    // Inside a step: the modal window that takes the player's input now.
    static QWidget *innermost();
    // Inside a step: closes the message box on top with its "OK" and returns its text, or "<no box>".
    static QString closeBox();
    // Inside a step: clicks a button as the player does (pressed and released over it).
    static void click(QAbstractButton *button);
    // Inside a step: moves the local clock on by a second and delivers one timer event of the flight clock.
    void tick();
    // Counts how often a screen closes (its close handler runs, then it hides).
    int *countCloses(QDialog *screen);

private:
    void runNext();

    QObject m_context;
    QList<std::function<void()>> m_steps;
    qsizetype m_next = 0;
    QList<std::shared_ptr<int>> m_counters;
};
