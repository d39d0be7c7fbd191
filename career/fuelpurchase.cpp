// The fuel purchase dialog.
#include "fuelpurchase.h"

#include "career/job.h"
#include "flight/form1.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/ui.h"

namespace {
constexpr qint32 kFuelPrice = 5; // dollars a litre
} // namespace

TForm9::TForm9(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form9"), QStringLiteral("Закупка топлива"), 399, 86)
    , s(screens)
{
    // Created in tab order: the amount, "Закрыть", "Купить".
    buildControls(this, {
                            {Kind::Strip, SV(Label1), nullptr, "Закупка топлива", {}, Look::StripRed},
                            {Kind::Label, "Label2", nullptr, "Закупаемое топливо (л):", {8, 24, 0, 0}},
                            {Kind::Edit, SV(Edit1), nullptr, "0", {136, 24, 177, 19}},
                            {Kind::Button, SV(Button1), nullptr, "Закрыть", {320, 56, 75, 25}},
                            {Kind::Button, SV(Button2), nullptr, "Купить", {320, 24, 75, 25}},
                        });
    onClick<TForm9>(Button1, &TForm9::Button1Click);
    onClick<TForm9>(Button2, &TForm9::Button2Click);
}

void TForm9::Button1Click()
{
    requestClose();
}

// Every value is read before the first write, so a text that is not a number stops the purchase with nothing
// changed and the dialog still open. Neither test looks at the sign of the amount, and the arithmetic wraps
// at 32 bits. Once a purchase gets past its reads the dialog closes, whether it was made or refused.
void TForm9::Button2Click()
{
    const qint32 amount = num(Edit1);
    const qint32 price = wrapMul(kFuelPrice, amount);
    const qint32 money = num(s.Form6->Edit4);
    if (price > money) {
        // The airline pays for its pilots' fuel, but only when the pilot could have paid it too.
        ui().information(this, QStringLiteral("У Вас нет денег!"));
        requestClose();
        return;
    }
    const qint32 fuel = num(s.Form1->txtTopl);
    const qint32 capacity = num(s.Form6->Edit7);
    if (wrapAdd(fuel, amount) > capacity) {
        ui().information(this, QStringLiteral("Слишком много топлива!"));
        requestClose();
        return;
    }
    const bool employed = !ownEnabled(s.Form11->Button1);
    if (!employed)
        put(s.Form6->Edit4, wrapSub(money, price));
    put(s.Form1->txtTopl, wrapAdd(fuel, amount));
    requestClose();
}
