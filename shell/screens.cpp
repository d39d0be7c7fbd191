/*
 * Makes each screen on demand and builds the background and the hub at start-up. When the registry
 * ends, every screen is deleted in a fixed order.
 */
#include "screens.h"

#include "background.h"
#include "career/aircraftmarket.h"
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "career/routeboard.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "help/about.h"
#include "help/helpscreen.h"
#include "hub.h"
#include "toolkit/clock.h"

template <class T> T *ScreenSlot<T>::get() const
{
    // m_screen is mutable so that a const slot can make its screen; each screen is given the whole
    // registry.
    if (!m_screen)
        m_screen = new T(m_screens);
    return m_screen;
}

template <class T> void ScreenSlot<T>::destroy()
{
    delete m_screen;
    // The slot is nulled so that the slot's destructor, which calls destroy again, deletes nothing
    // twice.
    m_screen = nullptr;
}

// These instantiations are needed because get and destroy are defined only here. Every screen type
// held in a slot must be listed.
template class ScreenSlot<TForm1>;
template class ScreenSlot<TForm2>;
template class ScreenSlot<TForm3>;
template class ScreenSlot<TForm4>;
template class ScreenSlot<TForm5>;
template class ScreenSlot<TForm6>;
template class ScreenSlot<TForm7>;
template class ScreenSlot<TForm8>;
template class ScreenSlot<TForm9>;
template class ScreenSlot<TForm11>;
template class ScreenSlot<TForm12>;

Screens::Screens(Ui &ui_, Clock &clock_)
    : ui(ui_)
    , clock(clock_)
{
    // The background is made first, then the hub.
    Form5.get();
    Form6.get();
}

Screens::~Screens()
{
    // The screens go in the reverse of the order of start-up, those never reached aside.
    Form12.destroy();
    Form11.destroy();
    Form9.destroy();
    Form8.destroy();
    Form7.destroy();
    Form6.destroy();
    Form4.destroy();
    Form3.destroy();
    Form2.destroy();
    Form1.destroy();
    Form5.destroy();
}

void Screens::seedRandom()
{
    random.seed(clock.utcMsecsSinceMidnight());
}
