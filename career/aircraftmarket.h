#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form7: the aircraft market.
class TForm7 : public Form
{
    Q_OBJECT
public:
    explicit TForm7(Screens &screens);

    QLabel *Label1; // caption strip

private:
    Screens &s;
};
