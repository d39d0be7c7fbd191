#pragma once
// A whole game in memory: every screen created as start-up creates them, with the test Ui and a clock set by
// hand. Tests drive it through handlers and widgets by designer name.
#include "shell/screens.h"
#include "toolkit/clock.h"
#include "toolkit/scriptedui.h"

#include <QLineEdit>
#include <QString>
#include <functional>
#include <memory>

class TForm1;

struct GameFixture
{
    ScriptedUi ui;
    ManualClock clock;
    std::unique_ptr<Screens> screens;

    GameFixture();
    ~GameFixture();

    Screens &s() { return *screens; }

    // Runs a handler as one event of the game, as a click or a timer event would (errors become error boxes,
    // requested closes take effect afterwards).
    void event(const std::function<void()> &handler);
    // One timer event of the flight clock at the clock's current time.
    void timerEvent();
    // Moves the clock on by a second and delivers one timer event: one tick.
    void tick();
    // Opens the flight screen from the hub as "Полет" does.
    void openFlight();
    // Starts the flight clock with "Play".
    void play();
    // Sets the engine running or stopped as the engine buttons show it, without the start's fuel.
    void setEngine(bool running);
    // Sets the UTC clock to the first time of day whose seeding makes the random source give these draws,
    // each pair being (bound, wanted result).
    void seedFor(std::initializer_list<std::pair<qint32, qint32>> draws);
    // Reaches every screen through the registry, so that all of them are made (a screen is made on its first
    // reach), and gives them in start-up order.
    QList<QWidget *> reachEveryScreen();
};

// The first UTC time of day, in milliseconds, whose seeding makes the random source give these draws.
quint32 timeOfDayForDraws(std::initializer_list<std::pair<qint32, qint32>> draws);

// Writes texts into fields of a screen by designer name.
void setFields(QWidget *screen, std::initializer_list<std::pair<const char *, QString>> texts);

// The text of a field of a screen, found by designer name ("Form6", "Edit4").
QString fieldText(QWidget *screen, const char *name);
