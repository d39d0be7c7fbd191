#pragma once
#include "toolkit/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Screens;

// Form9: the fuel purchase dialog, opened from the flight screen while the aircraft stands on the ground.
// Fuel costs 5 dollars a litre, free for a pilot of the airline; the money must cover the price either way,
// and the tank may not hold more than the aircraft's fuel capacity.
class TForm9 : public Form
{
    Q_OBJECT
public:
    explicit TForm9(Screens &screens);

    QLabel *Label1;       // caption strip
    QLineEdit *Edit1;     // litres to buy; keeps its text from one opening to the next
    QPushButton *Button2; // "Купить"
    QPushButton *Button1; // "Закрыть"

    void Button1Click(); // close
    void Button2Click(); // buy, then close

private:
    Screens &s;
};
