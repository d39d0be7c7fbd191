#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form3: the altitude dialog: types the commanded altitude.
class TForm3 : public Form
{
    Q_OBJECT
public:
    explicit TForm3(Screens &screens);

    QLabel *Label2; // caption strip

private:
    Screens &s;
};
