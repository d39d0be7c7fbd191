#include "aircraftmarket.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm7::TForm7(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form7"), QStringLiteral("Самолет"), 628, 292)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Самолет"), {}},
    });
}
