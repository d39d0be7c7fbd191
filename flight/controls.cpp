// The pilot's commands on the flight screen.
#include "toolkit/controls.h"
#include "altitudedialog.h"
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "form1.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "speeddialog.h"
#include "toolkit/fields.h"

namespace {
const QString kOnGround = QStringLiteral("На земле");
const QString kAutopilotOn = QStringLiteral("включен");
constexpr qint32 kFuelPrice = 5; // dollars a litre, also when fuel is sold back
} // namespace

bool TForm1::engineRunning() const
{
    return !ownEnabled(Button1);
}

bool TForm1::employed() const
{
    return !ownEnabled(s.Form11->Button1);
}

void TForm1::announce(const QString &message)
{
    Memo1->clear();
    put(Edit7, message);
    memoSetSingleLine(Memo1, message);
}

void TForm1::Button1Click()
{
    // Starting the engine burns 25 litres, whatever is on board.
    put(txtTopl, wrapSub(num(txtTopl), 25));
    Button2->setEnabled(true);
    Button1->setEnabled(false);
    announce(QStringLiteral("Двигатель запущен..."));
}

void TForm1::Button2Click()
{
    Button2->setEnabled(false);
    Button1->setEnabled(true);
    announce(QStringLiteral("Двигатель заглушен..."));
}

void TForm1::Button3Click()
{
    if (txtStatus->text() == kOnGround)
        s.Form9->showModal();
}

void TForm1::Button7Click()
{
    if (txtAut->text() == kAutopilotOn) {
        put(Edit7, QStringLiteral("Автопилот выключен..."));
        put(txtAut, QStringLiteral("выключен"));
        GroupBox7->setEnabled(true);
    } else if (txtStatus->text() == kOnGround) {
        put(Edit7, QStringLiteral("Невозможно включить автопилот!"));
    } else {
        put(Edit7, QStringLiteral("Автопилот запущен..."));
        GroupBox7->setEnabled(false);
        put(txtAut, kAutopilotOn);
        applyAutopilot();
    }
}

void TForm1::applyAutopilot()
{
    // The remaining distance is read afresh for each test.
    if (num(txtOst) > 500) {
        TrackBar1->setValue(500);
    } else if (num(txtOst) < 50) {
        TrackBar1->setValue(10);
        TrackBar2->setValue(200);
    }
}

void TForm1::Button8Click()
{
    s.Form3->showModal();
}

void TForm1::Button9Click()
{
    s.Form4->showModal();
}

void TForm1::Button10Click()
{
    // A second approach from 500 km out at 100 m and 300 km/h; it costs 700 litres.
    put(txtOst, QStringLiteral("500"));
    put(txtSpeed, QStringLiteral("300"));
    put(txtTopl, wrapSub(num(txtTopl), 700));
    put(txtHeight, QStringLiteral("100"));
    put(Edit7, QStringLiteral("Посадка разрешена..."));
    Button10->setEnabled(false);
}

void TForm1::Button6Click()
{
    // The fuel on board is sold back at the purchase price, unless the airline paid for it. Both numbers are
    // read before anything is written.
    const qint32 fuel = num(txtTopl);
    if (!employed()) {
        QLineEdit *money = s.Form6->Edit4;
        put(money, wrapAdd(num(money), wrapMul(kFuelPrice, fuel)));
    }
    resetFlight();
    requestClose();
}
