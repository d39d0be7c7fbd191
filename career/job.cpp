#include "job.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm11::TForm11(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form11"), QStringLiteral("Работа"), 574, 119)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Работа"), {}},
    });
}
