#pragma once
#include "toolkit/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Screens;

// Form11: the airline job. The employment lives in the buttons' enabled states: the pilot is employed while
// "Наняться" is disabled, and a new company trip can be asked for while "Новый рейс" is enabled. An employed
// pilot flies company routes for a fixed pay, gets fuel free and cannot use the route board.
class TForm11 : public Form
{
    Q_OBJECT
public:
    explicit TForm11(Screens &screens);

    QLabel *Label1;       // caption strip
    QLabel *Label2;       // what the job means
    QLineEdit *Edit1;     // pay per trip, shown only
    QPushButton *Button4; // "Новый рейс": enabled by a landing made while employed, and by quitting
    QPushButton *Button1; // "Наняться": disabled while employed
    QPushButton *Button2; // "Уволиться": enabled while employed
    QPushButton *Button3; // "Закрыть"

    void Button1Click(); // join
    void Button2Click(); // quit
    void Button3Click(); // close
    void Button4Click(); // new trip

private:
    Screens &s;
};
