// The airline job: joining, company trips and quitting.
#include "job.h"

#include "flight/form1.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"

#include <iterator>

namespace {
struct CompanyRoute
{
    const char *destination;
    const char *distance; // km
    const char *passengers;
    const char *stopover;
    const char *stopoverDistance; // km from the departure
};

const CompanyRoute kCompanyRoutes[] = {
    {"Красноярск (Емельяново)", "1000", "50", "Kemerovo", "500"},
    {"Нижний Новгород (Стригино)", "2700", "150", "Челябинск", "1000"},
    {"Краснодар (Пашковская)", "4500", "70", "Оренбург", "1700"},
    {"Казань (Основной)", "2500", "60", "Ижевск", "2000"},
    {"Астрахань (Нариманово)", "3000", "20", "Саратов", "2300"},
};

// The airline pays the same for every trip, whatever its length.
const QString kCompanyPay = QStringLiteral("2000");

// A company route drawn at random, each with the same chance.
const CompanyRoute &drawCompanyRoute(Screens &s)
{
    s.seedRandom();
    return kCompanyRoutes[s.random.draw(qint32(std::size(kCompanyRoutes)))];
}

void writeCompanyRoute(Screens &s, const CompanyRoute &route)
{
    put(s.Form6->Edit10, QString::fromUtf8(route.destination));
    put(s.Form6->Edit11, QString::fromUtf8(route.distance));
    put(s.Form6->Edit12, QString::fromUtf8(route.passengers));
}
} // namespace

TForm11::TForm11(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form11"), QStringLiteral("Работа"), 574, 119)
    , s(screens)
{
    buildControls(
        this,
        {
            {Kind::Strip, SV(Label1), nullptr, "Работа", {}},
            {Kind::Label,
             SV(Label2),
             nullptr,
             "Если Вы поступите на работу в авиакомпанию, то тогда авиакомпания будет оплачивать топливо и при этом у "
             "Вас будет на всех рейсах одинаковый зароботок.",
             {8, 24, 565, 26},
             Look::Wrap},
            {Kind::Label, "Label3", nullptr, "Плата за рейс ($):", {8, 64, 0, 0}},
            {Kind::Field, SV(Edit1), nullptr, "2000", {104, 64, 121, 19}},
            {Kind::Button, SV(Button4), nullptr, "Новый рейс", {96, 88, 113, 25}, Look::Disabled},
            {Kind::Button, SV(Button1), nullptr, "Наняться", {216, 88, 113, 25}},
            {Kind::Button, SV(Button2), nullptr, "Уволиться", {336, 88, 113, 25}, Look::Disabled},
            {Kind::Button, SV(Button3), nullptr, "Закрыть", {456, 88, 113, 25}},
        });
    onClick<TForm11>(Button1, &TForm11::Button1Click);
    onClick<TForm11>(Button2, &TForm11::Button2Click);
    onClick<TForm11>(Button3, &TForm11::Button3Click);
    onClick<TForm11>(Button4, &TForm11::Button4Click);
}

// Join: the first company trip comes without its stopover; the flight screen keeps the stopover that the last
// route or flight left there.
void TForm11::Button1Click()
{
    writeCompanyRoute(s, drawCompanyRoute(s));
    Button4->setEnabled(false);
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    s.Form6->Button5->setEnabled(false);
    put(s.Form6->Edit13, kCompanyPay);
}

// Quit: back to the route board's first domestic route, "Рейс №121", with its stopover and pay.
void TForm11::Button2Click()
{
    put(s.Form6->Edit10, QStringLiteral("Пермь (Большое Савино)"));
    put(s.Form6->Edit11, QStringLiteral("1700"));
    put(s.Form6->Edit12, QStringLiteral("100"));
    Button4->setEnabled(true);
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    s.Form6->Button5->setEnabled(true);
    put(s.Form6->Edit13, QStringLiteral("7000"));
    put(s.Form1->txtProm_Airport, QStringLiteral("Omsk"));
    put(s.Form1->txtRast_Prom, QStringLiteral("700"));
}

void TForm11::Button3Click()
{
    requestClose();
}

// New trip: a company route with its stopover. Only "Новый рейс" itself changes state, so after quitting it
// gives a company route to a pilot who stays not employed.
void TForm11::Button4Click()
{
    const CompanyRoute &route = drawCompanyRoute(s);
    writeCompanyRoute(s, route);
    put(s.Form1->txtProm_Airport, QString::fromUtf8(route.stopover));
    put(s.Form1->txtRast_Prom, QString::fromUtf8(route.stopoverDistance));
    put(s.Form6->Edit13, kCompanyPay);
    Button4->setEnabled(false);
}
