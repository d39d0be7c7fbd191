#pragma once
#include "sliderdialog.h"

// Form4: the speed dialog; serves the flight screen's speed slider.
class TForm4 : public SliderDialog
{
    Q_OBJECT
public:
    explicit TForm4(Screens &screens);

protected:
    QSlider *slider() const override;
};
