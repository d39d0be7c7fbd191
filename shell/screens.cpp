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

Screens::Screens(Ui &ui_, Clock &clock_)
    : ui(ui_)
    , clock(clock_)
{
    Form5 = new TForm5(*this);
    Form1 = new TForm1(*this);
    Form2 = new TForm2(*this);
    Form3 = new TForm3(*this);
    Form4 = new TForm4(*this);
    Form6 = new TForm6(*this);
    Form7 = new TForm7(*this);
    Form8 = new TForm8(*this);
    Form9 = new TForm9(*this);
    Form11 = new TForm11(*this);
    Form12 = new TForm12(*this);
}

Screens::~Screens()
{
    delete Form12;
    delete Form11;
    delete Form9;
    delete Form8;
    delete Form7;
    delete Form6;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    delete Form5;
}

void Screens::seedRandom()
{
    random.seed(clock.utcMsecsSinceMidnight());
}
