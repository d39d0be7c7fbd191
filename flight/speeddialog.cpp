#include "speeddialog.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm4::TForm4(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form4"), QStringLiteral("Управление скоростью"), 271, 79)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label2), nullptr, QStringLiteral("Управление скорстью"), {}},
    });
}
