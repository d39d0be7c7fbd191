#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form8: the route board.
class TForm8 : public Form
{
    Q_OBJECT
public:
    explicit TForm8(Screens &screens);

    QLabel *Label1; // caption strip

private:
    Screens &s;
};
