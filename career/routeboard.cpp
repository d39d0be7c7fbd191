#include "routeboard.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm8::TForm8(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form8"), QStringLiteral("Выбор маршрута"), 721, 512)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Выбор маршрута"), {}},
    });
}
