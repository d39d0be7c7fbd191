#pragma once
#include "toolkit/form.h"
#include "toolkit/pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

class Screens;

// Form7: the aircraft market. Three models, one per page, each with its photograph and data; "Купить" makes the
// page's model the pilot's aircraft while the money is above its price. The money itself is never lowered.
class TForm7 : public Form
{
    Q_OBJECT
public:
    explicit TForm7(Screens &screens);

    QLabel *Label1;           // caption strip
    QTabWidget *PageControl1; // one page per model; the page last shown stays shown
    QWidget *TabSheet1;       // "Ту-154"
    QWidget *TabSheet2;       // "Ту-204"
    QWidget *TabSheet3;       // "Ил-86"
    // The photographs; the hub's picture becomes a copy of one of them, and loading a game takes them too.
    PictureBox *Image1; // "Ту-154"
    PictureBox *Image2; // "Ту-204"
    PictureBox *Image3; // "Ил-86"
    // Each page's model, seats, fuel capacity, fuel use and price, shown only.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15;
    QPushButton *Button1; // "Купить" the "Ту-154"
    QPushButton *Button2; // "Купить" the "Ту-204"
    QPushButton *Button3; // "Купить" the "Ил-86"
    QPushButton *Button4; // "Закрыть"

    void Button1Click(); // take the "Ту-154"
    void Button2Click(); // take the "Ту-204"
    void Button3Click(); // take the "Ил-86"
    void Button4Click(); // close

private:
    void takeModel(int model, const PictureBox *photograph);

    Screens &s;
};
