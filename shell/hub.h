#pragma once
#include "savegame/saveload.h"
#include "toolkit/form.h"
#include "toolkit/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

class Screens;

// Form6: the hub. It shows the career and leads to every other part of the game; closing it ends the program.
class TForm6 : public Form
{
    Q_OBJECT
public:
    explicit TForm6(Screens &screens);

    // Career values
    QLineEdit *Edit1;   // home airport, the departure of every flight
    QLineEdit *Edit2;   // passengers carried in the whole career
    QLineEdit *Edit3;   // aircraft name that the flight screen shows
    QLineEdit *Edit4;   // money, $
    QLineEdit *Edit10;  // route: destination airport
    QLineEdit *Edit11;  // route: distance, km
    QLineEdit *Edit12;  // route: passengers
    QLineEdit *Edit13;  // route: pay for one landing at the destination, $
    PictureBox *Image1; // picture of the owned aircraft
    QLineEdit *Edit5;   // aircraft model
    QLineEdit *Edit6;   // seats
    QLineEdit *Edit7;   // fuel capacity, litres
    QLineEdit *Edit8;   // fuel consumption, litres per 1000 km (shown only)
    QLineEdit *Edit9;   // aircraft price, $ (shown only)

    QLabel *Label1;        // caption strip
    QGroupBox *GroupBox1;  // "Общие данные"
    QGroupBox *GroupBox2;  // "Самолет"
    QGroupBox *GroupBox3;  // "Маршрут"
    QPushButton *Button1;  // "Полет": the flight hand-over
    QPushButton *Button2;  // "Выход": ends the program
    QPushButton *Button3;  // "Купить самолет": aircraft market
    QPushButton *Button4;  // "О программе": about screen
    QPushButton *Button5;  // "Выбор маршрута": route board; disabled while employed
    QPushButton *Button7;  // "Работа": job screen
    QPushButton *Button8;  // "Сохранить игру"
    QPushButton *Button9;  // "Загрузить игру"
    QLabel *Label16;       // credit line, greyed
    QListWidget *ListBox1; // hidden working list of the save and load commands
    FileDialogSettings SaveDialog1 = saveGameDialogSettings(); // "Save File..."
    FileDialogSettings OpenDialog1 = openGameDialogSettings(); // "Open File..."

    void Button1Click(); // flight hand-over
    void Button2Click(); // exit
    void Button3Click(); // aircraft market
    void Button4Click(); // about screen
    void Button5Click(); // route board
    void Button7Click(); // job screen
    void Button8Click(); // save the career
    void Button9Click(); // load a career

    // The saved game named on the command line: loaded as "Загрузить игру" loads a chosen file, once the hub
    // has opened.
    void loadOnOpen(const QString &path);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    // The load with its file chosen: the list is read, the fields set and the picture shown, or the error shown.
    void loadCareer(const QString &path);

    Screens &s;
    QString m_loadOnOpen;
};
