#include "altitudedialog.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm3::TForm3(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form3"), QStringLiteral("Управление высотой"), 270, 78)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label2), nullptr, QStringLiteral("Управление высотой"), {}},
    });
}
