/*
 * The speed dialog: the shared slider dialog laid out for speed, serving the flight screen's speed
 * slider.
 */
#include "speeddialog.h"

#include "form1.h"
#include "shell/screens.h"

TForm4::TForm4(Screens &screens)
    : SliderDialog(screens, {"Form4", QStringLiteral("Управление скоростью"), QStringLiteral("Управление скорстью"),
                             271, 79, QStringLiteral("Скорость (км/ч):"), 96, 169})
{}

QSlider *TForm4::slider() const
{
    return s.Form1->TrackBar2;
}
