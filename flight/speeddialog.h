#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form4: the speed dialog: types the commanded speed.
class TForm4 : public Form
{
    Q_OBJECT
public:
    explicit TForm4(Screens &screens);

    QLabel *Label2; // caption strip

private:
    Screens &s;
};
