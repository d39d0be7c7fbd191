#include "about.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm2::TForm2(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form2"), QStringLiteral("About"), 637, 294)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label7), nullptr, QStringLiteral("About"), {}},
    });
}
