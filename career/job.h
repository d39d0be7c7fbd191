#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form11: the airline job screen.
class TForm11 : public Form
{
    Q_OBJECT
public:
    explicit TForm11(Screens &screens);

    QLabel *Label1; // caption strip

private:
    Screens &s;
};
