#include "sliderdialog.h"
#include "shell/screens.h"

#include "toolkit/controls.h"
#include "toolkit/fields.h"

#include <QSlider>

SliderDialog::SliderDialog(Screens &screens, const Layout &layout)
    : Form(screens.ui, QString::fromLatin1(layout.objectName), layout.title, layout.width, layout.height)
    , s(screens)
{
    buildControls(this, {
                            {Kind::Strip, SV(Label2), nullptr, layout.strip, {}},
                            {Kind::Label, SV(Label1), nullptr, layout.label, {8, 24, 0, 0}},
                            {Kind::Edit, SV(Edit1), nullptr, QString(), {layout.editLeft, 24, layout.editWidth, 19}},
                            {Kind::Button, SV(Button2), nullptr, "Cancel", {112, 48, 75, 25}},
                            {Kind::Button, SV(Button1), nullptr, "OK", {192, 48, 75, 25}},
                        });
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    onClick<SliderDialog>(Button1, &SliderDialog::Button1Click);
    onClick<SliderDialog>(Button2, &SliderDialog::Button2Click);
}

void SliderDialog::FormActivate()
{
    put(Edit1, slider()->value());
}

void SliderDialog::Button1Click()
{
    // A text that is no number leaves the dialog open with the text as typed; the slider keeps its position.
    slider()->setValue(num(Edit1)); // the slider clamps into its range
    requestClose();
}

void SliderDialog::Button2Click()
{
    requestClose();
}
