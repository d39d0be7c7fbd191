#pragma once
#include "toolkit/form.h"
#include "toolkit/gametimer.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

class Screens;

// Form1: the flight screen. A flight is flown here; its clock ticks once a second while "Play" is pressed and
// runs the flight step and then the traffic step.
class TForm1 : public Form
{
    Q_OBJECT
public:
    explicit TForm1(Screens &screens);

    QLabel *Label37; // caption strip
    // Information
    QGroupBox *GroupBox4;  // "Информация"
    QPlainTextEdit *Memo1; // information panel
    QPushButton *Button4;  // "Информация о полете": rebuilds the information panel; never visible
    QLineEdit *Edit7;      // message line: the last event
    // Route
    QGroupBox *GroupBox1; // "Маршрут"
    QLineEdit *Edit1;     // departure airport
    QLineEdit *Edit2;     // destination airport
    QLineEdit *txtRast;   // route distance, km
    QGroupBox *GroupBox8; // "Время полета (мин.)"
    QLineEdit *txtTime;   // flight time, minutes (one per tick with the engine running)
    // Aircraft
    QGroupBox *GroupBox2; // "Данные судна"
    QLineEdit *Edit3;     // aircraft name
    QLineEdit *Edit5;     // passengers on this flight (shown only)
    QLineEdit *txtRash;   // consumption, litres per 1000 km (shown only, never changes)
    // Controller
    QGroupBox *GroupBox10;  // "Сообщение диспетчера"
    QLineEdit *Edit8;       // controller line
    QLineEdit *txtOth_h;    // neighbouring aircraft altitude, m
    QLineEdit *txtOth_Sp;   // neighbouring aircraft speed, km/h
    QLineEdit *txtOth_Rast; // neighbouring aircraft distance, km
    // State
    QGroupBox *GroupBox6; // "Состояние"
    QLineEdit *txtStatus; // "На земле" (on the ground) or "В воздухе" (in the air)
    QLineEdit *txtAut;    // autopilot "включен" (on) or "выключен" (off)
    QPushButton *Button7; // "вкл./выкл.": autopilot switch
    QLineEdit *txtOst;    // remaining distance to the destination, km
    // Flight data
    QGroupBox *GroupBox3; // "Данные полета"
    QLineEdit *txtHeight; // altitude, m
    QLineEdit *txtSpeed;  // speed, km/h
    QLineEdit *txtTopl;   // fuel on board, litres
    // Engine
    QGroupBox *GroupBox7; // "Двигатель": disabled while the autopilot is on
    QPushButton *Button1; // "Включить": engine on (disabled while the engine runs)
    QPushButton *Button2; // "Выключить": engine off (enabled while the engine runs)
    QLineEdit *txtPower;  // engine power, %
    QPushButton *Button3; // "Заправка": fuel purchase on the ground
    // Flight control
    QGroupBox *GroupBox5; // "Управление полетом"
    QSlider *TrackBar1;   // commanded altitude, m, 0..11000
    QPushButton *Button8; // "=": altitude dialog
    QSlider *TrackBar2;   // commanded speed, km/h, 0..900
    QPushButton *Button9; // "=": speed dialog
    // Approach
    QGroupBox *GroupBox9;  // "Заход на посадку"
    QPushButton *Button10; // "Повтор": retry after a missed approach
    QLabel *Label17;       // the warning under "Повтор"
    // Map
    QGroupBox *GroupBox12; // "Карта"
    QPlainTextEdit *Memo2; // route map
    // Stopover
    QGroupBox *GroupBox11;      // "Промежуточная посадка"
    QLineEdit *txtProm_Airport; // stopover airport, or "Нет" once landed there
    QLineEdit *txtRast_Prom;    // remaining distance to the stopover, km
    // Commands and hidden state
    QPushButton *Button5;  // "Play"/"Pause": the clock
    QPushButton *Button6;  // "Выход": leave the flight
    QLabel *Label44;       // credit line, greyed
    QLineEdit *Edit4;      // hidden clock field of the flight step: time of the last tick
    QLineEdit *Edit12;     // hidden clock field of the traffic step: time of the last tick
    QLineEdit *txtAirport; // hidden position flag: "0" at the departure, "1" away from it, "2" landed
    GameTimer *Timer1;     // the clock: interval 1000 ms while running, 0 when stopped

    // Clock
    void Timer1Timer();  // one timer event: a tick when the second of the local clock has changed
    void Button5Click(); // Play/Pause
    void Edit4Change();  // the flight step
    void Edit12Change(); // the traffic step
    // Pilot controls
    void Button1Click();  // engine on
    void Button2Click();  // engine off
    void Button3Click();  // refuel: the fuel purchase, on the ground only
    void Button7Click();  // autopilot on/off
    void Button8Click();  // altitude dialog
    void Button9Click();  // speed dialog
    void Button10Click(); // retry the approach
    void Button6Click();  // leave the flight
    // Displays
    void Button4Click(); // rebuilds the information panel

    // Stops the clock if it runs; a clock already stopped stays stopped.
    void stopClock();
    // The autopilot's slider rule: far from the destination it holds 500 m; near it, 10 m at 200 km/h.
    void applyAutopilot();
    // Redraws the route map from the stopover distance, the remaining distance and the aircraft's state.
    void drawRouteMap();
    // The engine runs while "Включить" is disabled.
    bool engineRunning() const;
    // Employed by the airline while the job screen's "Наняться" is disabled.
    bool employed() const;

protected:
    void FormClose() override; // the close reset

private:
    // Moves the aircraft by the step distance and burns as much fuel.
    void travelStep();
    // Clears the information panel and writes one event into it and into the message line.
    void announce(const QString &message);
    // Puts the flight values back as a flight starts: on the ground at the departure, engine stopped.
    void resetFlight();

    Screens &s;
};
