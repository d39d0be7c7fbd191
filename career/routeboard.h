#pragma once
#include "toolkit/form.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

class Screens;

// Form8: the route board. Twelve fixed routes on two pages; "Принимаю" makes a route the pilot's route, unless
// the route needs an aircraft model that the pilot does not have.
class TForm8 : public Form
{
    Q_OBJECT
public:
    explicit TForm8(Screens &screens);

    QLabel *Label1;           // caption strip
    QTabWidget *PageControl1; // the page last shown stays shown
    QWidget *TabSheet1;       // "Внутренние рейсы"
    QWidget *TabSheet2;       // "Международные рейсы"
    QPushButton *Button1;     // "Закрыть"
    // "Принимаю" of each route group, named in board order: the left column of a page top to bottom, then
    // the right one. Each route group GroupBoxN holds the fields Edit(4N-3)..Edit(4N).
    QPushButton *Button2;  // "Рейс №121"
    QPushButton *Button3;  // "Рейс №140"
    QPushButton *Button4;  // "Рейс №186"
    QPushButton *Button5;  // "Рейс №342"
    QPushButton *Button6;  // "Рейс №184"
    QPushButton *Button7;  // "Рейс №223"
    QPushButton *Button8;  // "Рейс №2378"
    QPushButton *Button9;  // "Рейс №3154"
    QPushButton *Button10; // "Рейс №3317"
    QPushButton *Button11; // "Рейс №3587"
    QPushButton *Button12; // "Рейс №1139"
    QPushButton *Button13; // "Рейс №1528"

    void Button1Click(); // close
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();

private:
    // Accepts the route whose "Принимаю" runs this handler.
    void acceptRoute(void (TForm8::*handler)());

    Screens &s;
};
