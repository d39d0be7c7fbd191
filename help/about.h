#pragma once
#include "toolkit/form.h"
#include "toolkit/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class Screens;

// Form2: the about screen: picture, credits, the developers' mail links and the way to the help screen.
class TForm2 : public Form
{
    Q_OBJECT
public:
    explicit TForm2(Screens &screens);

    QLabel *Label7;       // caption strip "About"
    PictureBox *Image1;   // photograph of an airliner on the apron
    QLabel *Label3;       // game name and version
    QLabel *Label2;       // first credit line: maker and year, red
    QLabel *Label1;       // second credit line: the game's web page
    QGroupBox *GroupBox1; // "Разработчики"
    QLabel *Label4;       // first developer's name
    QLabel *Label5;       // first developer's e-mail; a click writes a mail to it
    QLabel *Label10;      // second developer's name
    QLabel *Label11;      // second developer's e-mail; a click writes a mail to it
    PictureBox *Image2;   // the maker's banner, cut by its box
    QPushButton *Button2; // "Help"
    QPushButton *Button1; // "OK"

    void Button1Click(); // closes the about screen
    void Button2Click(); // opens the help screen over it
    void Label5Click();  // new mail to the first developer
    void Label11Click(); // new mail to the second developer

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Screens &s;
    QLabel *m_pressedMailLabel = nullptr; // the mail label the left button went down on, until it comes up
};
