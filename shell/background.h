#pragma once
#include "toolkit/form.h"

class Screens;

// Form5: the sky-blue background over the whole screen, the program's main window. When it is first shown it
// opens the hub; closing it ends the program.
class TForm5 : public Form
{
    Q_OBJECT
public:
    explicit TForm5(Screens &screens);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    Screens &s;
    bool m_hubOpened = false;
};
