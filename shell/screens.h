#pragma once
// The registry of the game's screens. Start-up creates every screen once, in a fixed order, and they live until
// the program ends. Screens reach each other's fields through it, by designer name.
#include "randomsource.h"

class Ui;
class Clock;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm11;
class TForm12;

class Screens
{
public:
    // Creates the screens in start-up order: background, flight screen, about screen, altitude and speed
    // dialogs, hub, aircraft market, route board, fuel purchase, job screen, help screen.
    Screens(Ui &ui, Clock &clock);
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    Ui &ui;
    Clock &clock;
    RandomSource random;
    // The distance the aircraft flew in its last travel step, km; read by the traffic step. Never reset.
    qint32 stepDistance = 0;

    // Seeds the random source from the UTC clock, as every user does immediately before its draws.
    void seedRandom();

    TForm5 *Form5 = nullptr;  // background window, the program's main window
    TForm1 *Form1 = nullptr;  // flight screen
    TForm2 *Form2 = nullptr;  // about screen
    TForm3 *Form3 = nullptr;  // altitude dialog
    TForm4 *Form4 = nullptr;  // speed dialog
    TForm6 *Form6 = nullptr;  // hub
    TForm7 *Form7 = nullptr;  // aircraft market
    TForm8 *Form8 = nullptr;  // route board
    TForm9 *Form9 = nullptr;  // fuel purchase
    TForm11 *Form11 = nullptr; // airline job
    TForm12 *Form12 = nullptr; // help screen
};
