#pragma once
#include "toolkit/form.h"

#include <QLabel>

class Screens;

// Form9: the fuel purchase dialog.
class TForm9 : public Form
{
    Q_OBJECT
public:
    explicit TForm9(Screens &screens);

    QLabel *Label1; // caption strip

private:
    Screens &s;
};
