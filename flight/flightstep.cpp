// The flight step: what one clock tick does to the flight. Its stages run in a fixed order, and each reads
// the fields afresh, so every stage sees what the stages before it wrote.
#include "career/job.h"
#include "form1.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/ui.h"

namespace {
const QString kZero = QStringLiteral("0");
const QString kOnGround = QStringLiteral("На земле");
const QString kInAir = QStringLiteral("В воздухе");
const QString kNoStopover = QStringLiteral("Нет");
constexpr qint32 kFuelPrice = 5;      // dollars a litre sold back at a landing
constexpr qint32 kLandingHeight = 10; // highest altitude at which the aircraft can touch down, m
} // namespace

void TForm1::Edit4Change()
{
    // 1. Route map, from the values as the tick finds them.
    drawRouteMap();

    // 2. Arrival: inside 59 km of the destination the aircraft lands, or misses the airport when too high.
    if (num(txtOst) > -60 && num(txtOst) < 60) {
        if (num(txtHeight) >= kLandingHeight + 1) {
            stopClock();
            const QString missed = QStringLiteral("Вы пропустили аэропорт!");
            put(Edit7, missed);
            ui().information(this, missed);
            Button10->setEnabled(true);
        } else if (txtSpeed->text() != kZero && txtAirport->text() != QLatin1String("2")) {
            stopClock();
            const QString landed = QStringLiteral("Вы благополучно достигли пункта назначения!");
            put(Edit7, landed);
            ui().information(this, landed);
            QLineEdit *money = s.Form6->Edit4;
            const qint32 fuel = num(txtTopl);
            if (!employed())
                put(money, wrapAdd(num(money), wrapMul(kFuelPrice, fuel)));
            put(txtAirport, QStringLiteral("2"));
            put(txtHeight, kZero);
            put(txtSpeed, kZero);
            put(txtOst, kZero);
            if (employed())
                s.Form11->Button4->setEnabled(true);
            // Each sum converts its left field first, so a conversion error names that one.
            const qint32 moneyNow = num(money);
            put(money, wrapAdd(moneyNow, num(s.Form6->Edit13)));
            const qint32 carried = num(s.Form6->Edit2);
            put(s.Form6->Edit2, wrapAdd(carried, num(s.Form6->Edit12)));
            // Takes effect after this tick: the later stages and the traffic step still run.
            requestClose();
        }
    }

    // 3. Crash: on the ground away from the airport with the engine having been stopped there.
    if (num(txtHeight) == 0 && num(txtAirport) == 1) {
        stopClock();
        const QString crashed = QStringLiteral("Самолет разбился!");
        put(Edit7, crashed);
        ui().information(this, crashed);
        // The program ends after this tick.
        s.Form5->requestClose();
    }

    // 4. Autopilot.
    if (txtAut->text() == QStringLiteral("включен"))
        applyAutopilot();

    // 5. Fuel exhausted: the engine stops.
    if (num(txtTopl) < 0)
        Button2Click();

    // 6. Information panel, before this tick's movement.
    Button4Click();

    // 7. Engine running: travel and flight time.
    if (!ownEnabled(Button1)) {
        if (txtSpeed->text() != kZero)
            travelStep();
        put(txtTime, wrapAdd(num(txtTime), 1));
    }

    // 8. Engine stopped: speed, altitude and power decay; away from the departure airport the flag says so.
    if (!ownEnabled(Button2)) {
        const qint32 remaining = num(txtOst); // converted before the route distance
        if (remaining < num(txtRast))
            put(txtAirport, QStringLiteral("1"));
        else if (num(txtOst) < 0)
            put(txtAirport, QStringLiteral("1"));
        else
            put(txtAirport, kZero);
        if (txtSpeed->text() != kZero)
            put(txtSpeed, wrapSub(num(txtSpeed), 10));
        if (txtHeight->text() != kZero)
            put(txtHeight, wrapSub(num(txtHeight), 10));
        if (txtPower->text() != kZero)
            put(txtPower, wrapSub(num(txtPower), 10));
        put(txtStatus, num(txtHeight) > 3 ? kInAir : kOnGround);
    }

    // 9. On the ground the aircraft slows down and settles.
    if (txtStatus->text() == kOnGround) {
        if (num(txtSpeed) > 0)
            put(txtSpeed, wrapSub(num(txtSpeed), 10));
        if (num(txtHeight) > 0)
            put(txtHeight, wrapSub(num(txtHeight), 10));
    }

    // 10. Engine running: power, speed and altitude follow the engine and the sliders.
    if (!ownEnabled(Button1)) {
        if (txtPower->text() != QLatin1String("100"))
            put(txtPower, wrapAdd(num(txtPower), 10));
        if (num(txtSpeed) > TrackBar2->value())
            put(txtSpeed, wrapSub(num(txtSpeed), 20));
        if (num(txtSpeed) < TrackBar2->value())
            put(txtSpeed, wrapAdd(num(txtSpeed), 20));
        if (num(txtHeight) > TrackBar1->value())
            put(txtHeight, wrapSub(num(txtHeight), 10));
        if (num(txtHeight) < TrackBar1->value())
            put(txtHeight, wrapAdd(num(txtHeight), 10));
        put(txtStatus, num(txtHeight) > 3 ? kInAir : kOnGround);
    }

    // 11. Stopover landing, made once per route.
    if (num(txtRast_Prom) < 60 && num(txtRast_Prom) > -60 && num(txtHeight) < kLandingHeight + 1 &&
        txtProm_Airport->text() != kNoStopover) {
        put(Edit7, QStringLiteral("Вы достигли промежуточного аэропорта!"));
        put(txtStatus, kOnGround);
        put(txtAirport, kZero);
        put(txtHeight, kZero);
        put(txtSpeed, kZero);
        put(txtPower, kZero);
        put(txtProm_Airport, kNoStopover);
        stopClock();
    }
}

void TForm1::travelStep()
{
    // The distance flown is the speed modulo 60 (20 where that is 0), not proportional to the speed.
    qint32 step = truncMod(num(txtSpeed), 60);
    if (step == 0)
        step = 20;
    s.stepDistance = step;
    put(txtOst, wrapSub(num(txtOst), step));
    put(txtRast_Prom, wrapSub(num(txtRast_Prom), step));
    put(txtTopl, wrapSub(num(txtTopl), step));
}
