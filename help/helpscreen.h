#pragma once
#include "toolkit/form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

class Screens;

// Form12: the help screen: five pages of fixed instructions, opened from the about screen. It keeps the page
// last viewed and each box's caret from one opening to the next.
class TForm12 : public Form
{
    Q_OBJECT
public:
    explicit TForm12(Screens &screens);

    QLabel *Label1;           // caption strip "Help"
    QTabWidget *PageControl1; // the five pages, the first selected at start
    QPlainTextEdit *Memo1;    // "Начало игры": getting started
    QPlainTextEdit *Memo2;    // "Полет": the flight
    QPlainTextEdit *Memo3;    // "После полета": after the flight
    QPlainTextEdit *Memo4;    // "Вопросы": questions and the contact lines
    QPlainTextEdit *Memo5;    // "Новое в версии 1.091": what is new
    QPushButton *Button1;     // "Close"

    void Button1Click(); // closes the help screen; the about screen is active again
};
