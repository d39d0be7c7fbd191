/*
 * Sets up the altitude dialog as a SliderDialog with its name, captions, size and layout numbers,
 * and binds it to the flight screen's TrackBar1.
 */
#include "altitudedialog.h"

#include "form1.h"
#include "shell/screens.h"

TForm3::TForm3(Screens &screens)
    : SliderDialog(screens, {"Form3", QStringLiteral("Управление высотой"), QStringLiteral("Управление высотой"), 270,
                             78, QStringLiteral("Высота (м):"), 72, 193})
{}

QSlider *TForm3::slider() const
{
    return s.Form1->TrackBar1;
}
