// The traffic step: the neighbouring aircraft that the controller reports, its warning and the collision.
#include "form1.h"
#include "shell/background.h"
#include "shell/screens.h"
#include "toolkit/fields.h"
#include "toolkit/ui.h"

void TForm1::Edit12Change()
{
    s.seedRandom();
    const qint32 speedDrift = s.random.draw(2) - 1;
    const qint32 heightDrift = s.random.draw(20) - 11;
    put(txtOth_Sp, wrapAdd(num(txtOth_Sp), speedDrift));
    put(txtOth_h, wrapAdd(num(txtOth_h), heightDrift));

    // The neighbour's own step: its speed modulo 60 with the sign of the speed, 10 where that is 0.
    qint32 neighbourStep = truncMod(num(txtOth_Sp), 60);
    if (neighbourStep == 0)
        neighbourStep = 10;
    put(txtOth_Rast, wrapSub(num(txtOst), wrapSub(s.stepDistance, neighbourStep)));

    // Too far away: a new aircraft takes its place.
    if (num(txtOth_Rast) > 2000 || num(txtOth_Rast) < -2000) {
        put(txtOth_h, s.random.draw(11000));
        put(txtOth_Sp, s.random.draw(900));
        put(txtOth_Rast, s.random.draw(1500));
    }

    const qint32 height = num(txtHeight); // converted before the neighbour's altitude
    const qint32 heightGap = wrapSub(height, num(txtOth_h));
    const qint32 distance = num(txtOth_Rast);
    if (heightGap > -100 && heightGap < 100 && distance > -50 && distance < 50)
        put(Edit8, QStringLiteral("Коридор занят!"));
    if (heightGap > -5 && heightGap < 5 && distance > -5 && distance < 5) {
        stopClock();
        const QString crashed = QStringLiteral("Самолет разбился!");
        put(Edit7, crashed);
        ui().information(this, crashed);
        s.Form5->requestClose();
    }
}
