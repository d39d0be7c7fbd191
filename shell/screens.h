#pragma once
// The registry of the game's screens. Screens reach each other's fields through it, by designer name. The
// background and the hub are made at start-up; every other screen is made when it is first reached, which no
// player can tell apart from making it at start: making a screen runs none of the game's handlers, and every
// screen, once made, lives with all it was given until the program ends.
#include "ground/randomsource.h"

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

class Screens;

// One screen of the registry: made on the first reach, kept until the registry ends. It stands where a pointer
// to the screen would (s.Form7->Image1, TForm7 *market = s.Form7).
template <class T> class ScreenSlot
{
public:
    explicit ScreenSlot(Screens &screens)
        : m_screens(screens)
    {}
    ~ScreenSlot() { destroy(); }
    ScreenSlot(const ScreenSlot &) = delete;
    ScreenSlot &operator=(const ScreenSlot &) = delete;

    // The screen, made now if this is the first reach.
    T *get() const;
    T *operator->() const { return get(); }
    operator T *() const { return get(); }
    // Whether the screen has been made, without making it.
    bool isMade() const { return m_screen != nullptr; }
    void destroy();

private:
    Screens &m_screens;
    mutable T *m_screen = nullptr;
};

class Screens
{
public:
    // Makes the background window and then the hub; the others follow on their first reach.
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

    ScreenSlot<TForm5> Form5{*this};   // background window, the program's main window
    ScreenSlot<TForm1> Form1{*this};   // flight screen
    ScreenSlot<TForm2> Form2{*this};   // about screen
    ScreenSlot<TForm3> Form3{*this};   // altitude dialog
    ScreenSlot<TForm4> Form4{*this};   // speed dialog
    ScreenSlot<TForm6> Form6{*this};   // hub
    ScreenSlot<TForm7> Form7{*this};   // aircraft market
    ScreenSlot<TForm8> Form8{*this};   // route board
    ScreenSlot<TForm9> Form9{*this};   // fuel purchase
    ScreenSlot<TForm11> Form11{*this}; // airline job
    ScreenSlot<TForm12> Form12{*this}; // help screen
};
