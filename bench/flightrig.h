#pragma once
// A whole game in memory, flying: every screen created as start-up creates them, with the scripted Ui and a
// clock moved by hand, the flight screen shown, the clock running and the engine on, high up on a route far
// longer than any run, with fuel to match.
#include "shell/screens.h"
#include "toolkit/clock.h"
#include "toolkit/scriptedui.h"

#include <memory>

class TForm1;

struct FlightRig
{
    ScriptedUi ui;
    ManualClock clock;
    std::unique_ptr<Screens> screens;
    TForm1 *f = nullptr;

    FlightRig();
    ~FlightRig();

    // Puts the aircraft back in the air at cruise: altitude, speed, sliders, power, a very long route and
    // plenty of fuel.
    void setCruise();
    // One timer event of the flight clock through the event guard, as the timer delivers it.
    void timerEvent();
    // The clock moves on by a second; then one timer event: one tick.
    void tick();
};
