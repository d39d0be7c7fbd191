/*
 * Builds a game already in flight and drives it tick by tick. The constructor creates every screen
 * over the scripted Ui and the hand-moved clock, presses the hub's and flight screen's buttons as
 * separate guarded events, then sets cruise values. tick moves the clock before the timer event;
 * timerEvent delivers the event alone, so it can be timed.
 */
#include "flightrig.h"

#include "flight/form1.h"
#include "shell/hub.h"
#include "toolkit/fields.h"

namespace {
constexpr qint32 kCruiseHeight = 5000;
constexpr qint32 kCruiseSpeed = 800;
} // namespace

// ui and clock are declared before screens, so they are built before Screens receives them; f is
// then read from the finished screens.
FlightRig::FlightRig()
    : screens(std::make_unique<Screens>(ui, clock))
    , f(screens->Form1)
{
    // "Полет" on the hub shows the flight screen; then "Play" and "Включить", each as its own event.
    TForm6 *hub = screens->Form6;
    hub->guard([hub] { hub->Button1Click(); });
    TForm1 *form = f;
    form->guard([form] { form->Button5Click(); });
    form->guard([form] { form->Button1Click(); });
    setCruise();
}

FlightRig::~FlightRig() = default;

void FlightRig::setCruise()
{
    put(f->txtTopl, 1000000000);
    put(f->txtOst, 100000000);
    put(f->txtRast, 100000000);
    put(f->txtRast_Prom, 100000000);
    put(f->txtHeight, kCruiseHeight);
    put(f->txtSpeed, kCruiseSpeed);
    put(f->txtPower, 100);
    f->TrackBar1->setValue(kCruiseHeight);
    f->TrackBar2->setValue(kCruiseSpeed);
}

void FlightRig::timerEvent()
{
    TForm1 *form = f;
    form->guard([form] { form->Timer1Timer(); });
}

void FlightRig::tick()
{
    clock.advanceSeconds(1);
    timerEvent();
}
