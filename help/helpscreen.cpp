#include "helpscreen.h"

#include "shell/screens.h"
#include "toolkit/controls.h"

TForm12::TForm12(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form12"), QStringLiteral("Help"), 618, 446)
    , s(screens)
{
    buildControls(this, {
        {Kind::Strip, SV(Label1), nullptr, QStringLiteral("Help"), {}, Look::StripHighlight},
    });
}
