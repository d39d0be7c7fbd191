#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form2: the about screen: picture, credits, the developers' mail links and the way to the help screen.
class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(Screens &screens);

    QLabel *Label7; // caption strip

private:
    Screens &s;
};
