// The flight screen: its layout, its clock and the close reset.
#include "form1.h"

#include "shell/screens.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/ui.h"

namespace {
// The caption of Button5 is the clock's state: Button5Click and stopClock compare it with these
// texts, so the captions and the logic must change together.
const QString kPlay = QStringLiteral("Play");
const QString kPause = QStringLiteral("Pause");
} // namespace

// Builds the layout, creates the clock and binds each button to its handler. Button5 starts as
// "Play", so the first press sets the interval to 1000 ms and starts the ticks.
TForm1::TForm1(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form1"), applicationTitle, 782, 518)
    , s(screens)
{
    // The initial texts are the starting flight: a 5000 km route with 5000 km remaining, a
    // stopover 1000 km away, engine stopped (Button2 disabled, Button1 enabled) and the hidden
    // position flag at "0". The slider ranges 0..11000 and 0..900 are the bounds that the slider
    // dialogs clamp into. The hidden clock fields start with their own names as text; a step runs
    // only when that text differs from the time text.
    buildControls(
        this, {
                  {Kind::Strip, SV(Label37), nullptr, applicationTitle, {}},
                  {Kind::Group, SV(GroupBox4), nullptr, "Информация", {8, 24, 329, 209}},
                  {Kind::Memo,
                   SV(Memo1),
                   "GroupBox4",
                   "Для начала игры нажмите \"Play\"",
                   {8, 16, 313, 161},
                   Look::BlackAqua | Look::Wrap},
                  {Kind::Button, SV(Button4), "GroupBox4", "Информация о полете", {160, 152, 123, 25}, Look::Hidden},
                  {Kind::Field, SV(Edit7), "GroupBox4", "Самолет готов...", {8, 184, 313, 19}, Look::BlackRed},
                  {Kind::Group, SV(GroupBox1), nullptr, "Маршрут", {344, 24, 305, 97}},
                  {Kind::Label, "Label1", "GroupBox1", "Аэропорт отправления:", {8, 16, 0, 0}},
                  {Kind::Field, SV(Edit1), "GroupBox1", "Novosibirsk (Russland)", {128, 16, 169, 19}},
                  {Kind::Label, "Label2", "GroupBox1", "Аэропорт прибытия:", {8, 40, 0, 0}},
                  {Kind::Field, SV(Edit2), "GroupBox1", "Frankfurt (Deutchland)", {128, 40, 169, 19}},
                  {Kind::Label, "Label9", "GroupBox1", "Дальность (км):", {8, 64, 0, 0}},
                  {Kind::Field, SV(txtRast), "GroupBox1", "5000", {128, 64, 169, 19}},
                  {Kind::Group, SV(GroupBox8), nullptr, "Время полета (мин.)", {656, 24, 121, 41}},
                  {Kind::Field, SV(txtTime), "GroupBox8", "0", {8, 16, 105, 19}},
                  {Kind::Group, SV(GroupBox2), nullptr, "Данные судна", {344, 128, 249, 97}},
                  {Kind::Label, "Label3", "GroupBox2", "Тип судна:", {8, 16, 0, 0}},
                  {Kind::Field, SV(Edit3), "GroupBox2", "Ил-86Л", {144, 16, 97, 19}},
                  {Kind::Label, "Label5", "GroupBox2", "Пассажиры (чел.):", {8, 40, 0, 0}},
                  {Kind::Field, SV(Edit5), "GroupBox2", "350", {144, 40, 97, 19}},
                  {Kind::Label, "Label8", "GroupBox2", "Расход топлива (л/1000 км):", {8, 64, 84, 26}, Look::Wrap},
                  {Kind::Field, SV(txtRash), "GroupBox2", "3000", {144, 64, 97, 19}},
                  {Kind::Group, SV(GroupBox10), nullptr, "Сообщение диспетчера", {600, 128, 177, 129}},
                  {Kind::Field, SV(Edit8), "GroupBox10", "Взлет разрешен", {8, 16, 161, 19}, Look::BlackLime},
                  {Kind::Label, "Label38", "GroupBox10", "Соседние самолеты:", {8, 40, 0, 0}},
                  {Kind::Label, "Label39", "GroupBox10", "Высота (м):", {8, 56, 0, 0}},
                  {Kind::Field, SV(txtOth_h), "GroupBox10", "500", {80, 56, 89, 19}},
                  {Kind::Label, "Label40", "GroupBox10", "Скорость:", {8, 80, 0, 0}},
                  {Kind::Field, SV(txtOth_Sp), "GroupBox10", "300", {80, 80, 89, 19}},
                  {Kind::Label, "Label41", "GroupBox10", "Расстояние:", {8, 104, 0, 0}},
                  {Kind::Field, SV(txtOth_Rast), "GroupBox10", "700", {80, 104, 89, 19}},
                  {Kind::Group, SV(GroupBox6), nullptr, "Состояние", {360, 232, 233, 113}},
                  {Kind::Field, SV(txtStatus), "GroupBox6", "На земле", {8, 16, 217, 19}},
                  {Kind::Label, "Label34", "GroupBox6", "Автопилот:", {8, 40, 0, 0}},
                  {Kind::Field, SV(txtAut), "GroupBox6", "выключен", {72, 40, 81, 19}},
                  {Kind::Button, SV(Button7), "GroupBox6", "вкл./выкл.", {160, 40, 65, 25}},
                  {Kind::Label, "Label36", "GroupBox6", "Осталось до пункта назначения:", {8, 64, 64, 39}, Look::Wrap},
                  {Kind::Field, SV(txtOst), "GroupBox6", "5000", {72, 64, 81, 19}},
                  {Kind::Group, SV(GroupBox3), nullptr, "Данные полета", {600, 264, 177, 97}},
                  {Kind::Label, "Label4", "GroupBox3", "Высота (м):", {8, 16, 0, 0}},
                  {Kind::Field, SV(txtHeight), "GroupBox3", "0", {96, 16, 73, 19}},
                  {Kind::Label, "Label6", "GroupBox3", "Скорость (км/ч):", {8, 40, 0, 0}},
                  {Kind::Field, SV(txtSpeed), "GroupBox3", "0", {96, 40, 73, 19}},
                  {Kind::Label, "Label7", "GroupBox3", "Топливо (л):", {8, 64, 0, 0}},
                  {Kind::Field, SV(txtTopl), "GroupBox3", "0", {96, 64, 73, 19}},
                  {Kind::Group, SV(GroupBox7), nullptr, "Двигатель", {8, 240, 169, 105}},
                  {Kind::Button, SV(Button1), "GroupBox7", "Включить", {8, 16, 75, 25}},
                  {Kind::Button, SV(Button2), "GroupBox7", "Выключить", {88, 16, 75, 25}, Look::Disabled},
                  {Kind::Label, "Label35", "GroupBox7", "Мощность (%):", {8, 48, 0, 0}},
                  {Kind::Field, SV(txtPower), "GroupBox7", "0", {88, 48, 73, 19}},
                  {Kind::Button, SV(Button3), "GroupBox7", "Заправка", {8, 72, 75, 25}},
                  {Kind::Group, SV(GroupBox5), nullptr, "Управление полетом", {184, 240, 169, 241}},
                  {Kind::Label, "Label10", "GroupBox5", "Высота (м)", {8, 16, 0, 0}},
                  {Kind::Slider, SV(TrackBar1), "GroupBox5", QString(), {40, 32, 25, 185}, Look::None, 0, 11000},
                  {Kind::Button, SV(Button8), "GroupBox5", "=", {40, 216, 17, 17}},
                  {Kind::Label, "Label23", "GroupBox5", "Скорость (км/ч)", {80, 16, 0, 0}},
                  {Kind::Slider, SV(TrackBar2), "GroupBox5", QString(), {96, 32, 25, 185}, Look::None, 0, 900},
                  {Kind::Button, SV(Button9), "GroupBox5", "=", {96, 216, 17, 17}},
                  {Kind::Label, "Label11", "GroupBox5", "0", {8, 32, 0, 0}},
                  {Kind::Label, "Label12", "GroupBox5", "1000", {8, 48, 0, 0}},
                  {Kind::Label, "Label13", "GroupBox5", "2000", {8, 64, 0, 0}},
                  {Kind::Label, "Label14", "GroupBox5", "3000", {8, 80, 0, 0}},
                  {Kind::Label, "Label15", "GroupBox5", "4000", {8, 96, 0, 0}},
                  {Kind::Label, "Label16", "GroupBox5", "5000", {8, 112, 0, 0}},
                  {Kind::Label, "Label18", "GroupBox5", "6000", {8, 128, 0, 0}},
                  {Kind::Label, "Label19", "GroupBox5", "7000", {8, 144, 0, 0}},
                  {Kind::Label, "Label20", "GroupBox5", "8000", {8, 160, 0, 0}},
                  {Kind::Label, "Label21", "GroupBox5", "9000", {8, 176, 0, 0}},
                  {Kind::Label, "Label22", "GroupBox5", "10000", {8, 192, 0, 0}},
                  {Kind::Label, "Label24", "GroupBox5", "0", {72, 32, 0, 0}},
                  {Kind::Label, "Label25", "GroupBox5", "100", {72, 56, 0, 0}},
                  {Kind::Label, "Label26", "GroupBox5", "200", {72, 72, 0, 0}},
                  {Kind::Label, "Label27", "GroupBox5", "300", {72, 88, 0, 0}},
                  {Kind::Label, "Label28", "GroupBox5", "400", {72, 112, 0, 0}},
                  {Kind::Label, "Label29", "GroupBox5", "500", {72, 128, 0, 0}},
                  {Kind::Label, "Label30", "GroupBox5", "600", {72, 144, 0, 0}},
                  {Kind::Label, "Label31", "GroupBox5", "700", {72, 160, 0, 0}},
                  {Kind::Label, "Label32", "GroupBox5", "800", {72, 184, 0, 0}},
                  {Kind::Label, "Label33", "GroupBox5", "900", {72, 200, 0, 0}},
                  {Kind::Group, SV(GroupBox9), nullptr, "Заход на посадку", {8, 352, 169, 97}},
                  {Kind::Button, SV(Button10), "GroupBox9", "Повтор", {8, 16, 121, 25}, Look::Disabled},
                  {Kind::Label,
                   SV(Label17),
                   "GroupBox9",
                   "Пользуйтесь только после неудачного захода на посадку!",
                   {8, 48, 139, 39},
                   Look::RedText | Look::Wrap},
                  {Kind::Group, SV(GroupBox12), nullptr, "Карта", {360, 352, 233, 161}},
                  {Kind::Memo, SV(Memo2), "GroupBox12", "\n\n", {8, 16, 217, 137}, Look::BlackLime | Look::Wrap},
                  {Kind::Group, SV(GroupBox11), nullptr, "Промежуточная посадка", {600, 368, 177, 97}},
                  {Kind::Label, "Label42", "GroupBox11", "Аэропорт:", {8, 16, 0, 0}},
                  {Kind::Field, SV(txtProm_Airport), "GroupBox11", "Omsk", {8, 32, 161, 19}},
                  {Kind::Label, "Label43", "GroupBox11", "Расстояние (км):", {8, 56, 0, 0}},
                  {Kind::Field, SV(txtRast_Prom), "GroupBox11", "1000", {8, 72, 161, 19}},
                  {Kind::Button, SV(Button5), nullptr, kPlay, {8, 456, 81, 25}},
                  {Kind::Button, SV(Button6), nullptr, "Выход", {8, 488, 81, 25}},
                  {Kind::Label, SV(Label44), nullptr, "© Skyvorn team", {648, 496, 127, 13}, Look::Disabled},
                  {Kind::Field, SV(Edit4), nullptr, "Edit4", {}, Look::Hidden},
                  {Kind::Field, SV(Edit12), nullptr, "Edit12", {}, Look::Hidden},
                  {Kind::Field, SV(txtAirport), nullptr, "0", {}, Look::Hidden},
              });

    Timer1 = new GameTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1Timer rethrows a ConversionError after stopping the clock, so that exception
    // propagates into guard rather than out of the timer slot.
    connect(Timer1, &QTimer::timeout, this, [this] { guard([this] { Timer1Timer(); }); });
    // Each button is bound to the handler with its own number; Button4 is hidden but still bound,
    // and the flight step calls its handler directly.
    onClick<TForm1>(Button5, &TForm1::Button5Click);
    onClick<TForm1>(Button1, &TForm1::Button1Click);
    onClick<TForm1>(Button2, &TForm1::Button2Click);
    onClick<TForm1>(Button3, &TForm1::Button3Click);
    onClick<TForm1>(Button4, &TForm1::Button4Click);
    onClick<TForm1>(Button6, &TForm1::Button6Click);
    onClick<TForm1>(Button7, &TForm1::Button7Click);
    onClick<TForm1>(Button8, &TForm1::Button8Click);
    onClick<TForm1>(Button9, &TForm1::Button9Click);
    onClick<TForm1>(Button10, &TForm1::Button10Click);
}

// Timer events can arrive more than once in the same second. Each step runs only when its field's
// stored time differs from the current one, so a second event in that second changes nothing.
void TForm1::Timer1Timer()
{
    // Both clock fields receive the time of day; a field whose text changes runs its step at once, so in one
    // timer event either both steps run, the flight step first, or neither does. After a failed flight step
    // the traffic field still holds the older time and catches up at the next event.
    const QString now = s.clock.localTimeText();
    // One try covers both steps, so a conversion failure in either one stops the clock before the
    // error goes on.
    try {
        if (Edit4->text() != now) {
            Edit4->setText(now);
            // The flight step runs first because travelStep stores s.stepDistance, which the
            // traffic step reads in the same event to place the neighbour.
            Edit4Change();
        }
        if (Edit12->text() != now) {
            Edit12->setText(now);
            // Runs only if Edit12 still holds an older time. After a failed flight step it stays
            // behind and runs at the next event.
            Edit12Change();
        }
    } catch (const ConversionError &) {
        // The error box would otherwise open again every second while the earlier ones are still open.
        stopClock();
        // Rethrown unchanged, so the error is still reported after the clock has stopped.
        throw;
    }
}

// Toggles the clock by its caption. "Play" becomes "Pause" with a 1000 ms interval; "Pause"
// becomes "Play" with interval 0, which stops the ticks.
void TForm1::Button5Click()
{
    if (Button5->text() == kPlay) {
        Button5->setText(kPause);
        Timer1->setGameInterval(1000);
    } else {
        Button5->setText(kPlay);
        Timer1->setGameInterval(0);
    }
}

void TForm1::stopClock()
{
    // Toggles only from "Pause". Calling it on a stopped clock does nothing, so several stages of
    // one tick may each call it, for example an arrival followed by a stopover landing.
    if (Button5->text() == kPause)
        Button5Click();
}

// Puts the flight back on the ground at the departure: altitude, speed, fuel, time and power at 0,
// and 5000 km remaining, the same as the route distance in the layout.
void TForm1::resetFlight()
{
    // Flag "0" means at the departure. The crash check in the flight step needs altitude 0
    // together with flag "1", so this value keeps a grounded reset from counting as a crash.
    put(txtAirport, QStringLiteral("0"));
    put(txtHeight, QStringLiteral("0"));
    put(txtSpeed, QStringLiteral("0"));
    put(txtTopl, QStringLiteral("0"));
    put(txtTime, QStringLiteral("0"));
    put(txtPower, QStringLiteral("0"));
    put(txtOst, QStringLiteral("5000"));
    // With both sliders at 0, a later engine start steers speed and altitude toward 0 until the
    // player moves them.
    TrackBar1->setValue(0);
    TrackBar2->setValue(0);
    put(txtStatus, QStringLiteral("На земле"));
    // Button2 disabled and Button1 enabled together mean the engine is stopped. engineRunning
    // reads Button1, and the flight step's engine stages test these enabled states.
    Button2->setEnabled(false);
    Button1->setEnabled(true);
    // Called last, so the panel and message line show the stopped engine after every value is
    // reset.
    announce(QStringLiteral("Двигатель заглушен..."));
}

// Order matters: stopClock returns the caption to "Play" so the next open starts paused, and
// resetFlight then restores the values.
void TForm1::FormClose()
{
    // The fuel left on board is dropped here; it was sold back before the close where that applies.
    stopClock();
    resetFlight();
    // Sets the interval to 0 directly, which also covers a clock whose caption was already "Play".
    Timer1->setGameInterval(0);
    // Leaves the map empty until the next flight step redraws it. The information panel keeps the
    // text that announce wrote.
    Memo2->clear();
}
