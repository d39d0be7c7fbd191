#pragma once
#include "toolkit/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QSlider;
class Screens;

// The altitude and speed dialogs share one build: a field that shows the slider's position when the dialog
// opens, "OK" that moves the slider to the typed number (clamped into its range) and "Cancel".
class SliderDialog : public Form
{
    Q_OBJECT
public:
    struct Layout
    {
        const char *objectName;
        QString title;
        QString strip;
        int width;
        int height;
        QString label;
        int editLeft;
        int editWidth;
    };

    QLabel *Label2;       // caption strip
    QLabel *Label1;       // what the number is
    QLineEdit *Edit1;     // the commanded value, typed by the player
    QPushButton *Button1; // "OK"
    QPushButton *Button2; // "Cancel"

    void Button1Click(); // OK
    void Button2Click(); // Cancel

protected:
    SliderDialog(Screens &screens, const Layout &layout);
    void FormActivate() override;
    // The slider this dialog serves.
    virtual QSlider *slider() const = 0;

    Screens &s;
};
