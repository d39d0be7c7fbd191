#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form12: the help screen.
class TForm12 : public Form
{
    Q_OBJECT
public:
    explicit TForm12(Screens &screens);

    QLabel *Label1; // caption strip

private:
    Screens &s;
};
