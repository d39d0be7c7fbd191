#pragma once
#include "sliderdialog.h"

// Form3: the altitude dialog; serves the flight screen's altitude slider.
class TForm3 : public SliderDialog
{
    Q_OBJECT
public:
    explicit TForm3(Screens &screens);

protected:
    QSlider *slider() const override;
};
