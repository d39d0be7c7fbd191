/*
 * Builds the hub's window with the values a new career starts from and binds each of its buttons
 * to a handler. The handlers reach the other screens through the registry s and open them modally.
 * Of the handlers here, only the flight one moves data: it copies the home airport, the route, the
 * aircraft name and the passenger count into the flight screen before opening it. Closing the hub
 * closes the background window in turn.
 */
#include "hub.h"

#include "background.h"
#include "career/aircraftmarket.h"
#include "career/job.h"
#include "career/routeboard.h"
#include "flight/form1.h"
#include "help/about.h"
#include "screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/pictures.h"
#include "toolkit/ui.h"

TForm6::TForm6(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form6"), applicationTitle, 688, 379)
    , s(screens)
{
    // Each entry gives kind, designer name, parent group (null for the window), text and x, y,
    // width, height. A child's position counts from its group's corner, which is why GroupBox1 and
    // GroupBox3 both place fields at 152, 16. Every group is listed before the entries that name
    // it. The texts are a new career: 25000 dollars against a Ту-154 priced 50000, and a 1700 km
    // route to Пермь for 100 passengers paying 2000.
    buildControls(this, {
                            {Kind::Strip, SV(Label1), nullptr, applicationTitle, {}},
                            {Kind::Group, SV(GroupBox1), nullptr, "Общие данные", {8, 24, 345, 113}},
                            {Kind::Label, "Label2", "GroupBox1", "Аэропорт:", {8, 16, 0, 0}},
                            {Kind::Field, SV(Edit1), "GroupBox1", "Новосибирск (Толмачево)", {152, 16, 185, 19}},
                            {Kind::Label, "Label3", "GroupBox1", "Перевезенные пассажиры:", {8, 40, 0, 0}},
                            {Kind::Field, SV(Edit2), "GroupBox1", "0", {152, 40, 185, 19}},
                            {Kind::Label, "Label4", "GroupBox1", "Самолет:", {8, 64, 0, 0}},
                            {Kind::Field, SV(Edit3), "GroupBox1", "Ту-154", {152, 64, 185, 19}},
                            {Kind::Label, "Label5", "GroupBox1", "Деньги ($):", {8, 88, 0, 0}},
                            {Kind::Field, SV(Edit4), "GroupBox1", "25000", {152, 88, 185, 19}},
                            {Kind::Group, SV(GroupBox3), nullptr, "Маршрут", {8, 144, 345, 113}},
                            {Kind::Label, "Label11", "GroupBox3", "Аэропорт:", {8, 16, 0, 0}},
                            {Kind::Field, SV(Edit10), "GroupBox3", "Пермь (Большое Савино)", {152, 16, 185, 19}},
                            {Kind::Label, "Label14", "GroupBox3", "Дальность (км):", {8, 40, 0, 0}},
                            {Kind::Field, SV(Edit11), "GroupBox3", "1700", {152, 40, 185, 19}},
                            {Kind::Label, "Label12", "GroupBox3", "Пассажиры (чел.):", {8, 64, 0, 0}},
                            {Kind::Field, SV(Edit12), "GroupBox3", "100", {152, 64, 185, 19}},
                            {Kind::Label, "Label13", "GroupBox3", "Зароботок:", {8, 88, 0, 0}},
                            {Kind::Field, SV(Edit13), "GroupBox3", "2000", {152, 88, 185, 19}},
                            {Kind::Group, SV(GroupBox2), nullptr, "Самолет", {360, 24, 321, 353}},
                            {Kind::Picture, SV(Image1), "GroupBox2", QString(), {8, 16, 305, 209}},
                            {Kind::Label, "Label6", "GroupBox2", "Марка самолета:", {8, 232, 0, 0}},
                            {Kind::Field, SV(Edit5), "GroupBox2", "Ту-154", {168, 232, 121, 19}},
                            {Kind::Label, "Label7", "GroupBox2", "Пассажировместимость (чел.):", {8, 256, 0, 0}},
                            {Kind::Field, SV(Edit6), "GroupBox2", "186", {168, 256, 121, 19}},
                            {Kind::Label, "Label8", "GroupBox2", "Запас топлива (л.):", {8, 280, 0, 0}},
                            {Kind::Field, SV(Edit7), "GroupBox2", "5000", {168, 280, 121, 19}},
                            {Kind::Label, "Label9", "GroupBox2", "Расход топлива (л/1000 км):", {8, 304, 0, 0}},
                            {Kind::Field, SV(Edit8), "GroupBox2", "1000", {168, 304, 121, 19}},
                            {Kind::Label, "Label10", "GroupBox2", "Цена ($):", {8, 328, 0, 0}},
                            {Kind::Field, SV(Edit9), "GroupBox2", "50000", {168, 328, 121, 19}},
                            {Kind::Button, SV(Button1), nullptr, "Полет", {8, 264, 113, 25}},
                            {Kind::Button, SV(Button3), nullptr, "Купить самолет", {128, 264, 113, 25}},
                            {Kind::Button, SV(Button4), nullptr, "О программе", {8, 296, 113, 25}},
                            {Kind::Button, SV(Button5), nullptr, "Выбор маршрута", {128, 296, 113, 25}},
                            {Kind::Button, SV(Button8), nullptr, "Сохранить игру", {248, 296, 105, 25}},
                            {Kind::Button, SV(Button2), nullptr, "Выход", {8, 328, 113, 25}},
                            {Kind::Button, SV(Button7), nullptr, "Работа", {128, 328, 113, 25}},
                            {Kind::Button, SV(Button9), nullptr, "Загрузить игру", {248, 328, 105, 25}},
                            {Kind::Label,
                             SV(Label16),
                             nullptr,
                             "© 2026 Skyvorn team. All rights reserved.",
                             {8, 360, 350, 13},
                             Look::Disabled},
                            {Kind::List, SV(ListBox1), nullptr, QString(), {264, 168, 121, 97}, Look::Hidden},
                        });

    // The career starts with the Ту-154 and its photograph.
    Image1->showPicture(QStringLiteral(":/pictures/tu154"));

    // All eight buttons built above are bound here, each to its handler on this form.
    onClick<TForm6>(Button1, &TForm6::Button1Click);
    onClick<TForm6>(Button2, &TForm6::Button2Click);
    onClick<TForm6>(Button3, &TForm6::Button3Click);
    onClick<TForm6>(Button4, &TForm6::Button4Click);
    onClick<TForm6>(Button5, &TForm6::Button5Click);
    onClick<TForm6>(Button7, &TForm6::Button7Click);
    onClick<TForm6>(Button8, &TForm6::Button8Click);
    onClick<TForm6>(Button9, &TForm6::Button9Click);
}

void TForm6::Button1Click()
{
    // The flight screen is made on this reach if nothing has reached it before.
    TForm1 *f = s.Form1;
    // Departure is always the home airport, and the destination is the route's airport.
    put(f->Edit1, Edit1->text());
    put(f->Edit2, Edit10->text());
    put(f->txtRast, Edit11->text());
    // The flight screen shows the hub's aircraft name Edit3, not the model Edit5 that the aircraft
    // market writes.
    put(f->Edit3, Edit3->text());
    put(f->Edit5, Edit12->text());
    // This is read back after txtRast is written, so the remaining distance starts equal to the
    // whole route, for example 1700 km left of 1700. Swapping the two lines would copy whatever
    // distance the flight screen held before.
    put(f->txtOst, f->txtRast->text());
    // The flight screen opens with all six fields already set.
    f->showModal();
}

void TForm6::Button2Click()
{
    // Closing the hub is what ends the program, by way of FormClose below.
    requestClose();
}

void TForm6::Button3Click()
{
    // The market writes a taken model into the hub's aircraft fields itself, and nothing is read
    // back here.
    s.Form7->showModal();
}

void TForm6::Button4Click()
{
    s.Form2->showModal();
}

void TForm6::Button5Click()
{
    s.Form8->showModal();
}

void TForm6::Button7Click()
{
    s.Form11->showModal();
}

// Form5 was made at start-up, so this reach never creates it.
void TForm6::FormClose()
{
    // Closing the hub closes the main window, which ends the program; nothing is asked and nothing saved.
    s.Form5->requestClose();
}
