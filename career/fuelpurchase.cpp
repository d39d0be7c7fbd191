#include "fuelpurchase.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm9::TForm9(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form9"), QStringLiteral("Закупка топлива"), 399, 86)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Закупка топлива"), {}, Look::StripRed},
    });
}
