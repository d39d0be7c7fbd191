// Whole flights played as a player plays them, through the screens' handlers with the test clock.
#include "career/fuelpurchase.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTest>

class TestWholeFlight : public QObject
{
    Q_OBJECT
private:
    static void click(QPushButton *button)
    {
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static void typeIntoDialog(SliderDialog *dialog, const QString &text)
    {
        QVERIFY(dialog->isVisible());
        dialog->Edit1->setText(text);
        click(dialog->Button1);
        QVERIFY(!dialog->isVisible());
    }

private Q_SLOTS:
    // The default career: Perm, 1700 km, 100 passengers, pay 2000. Buy 3000 litres, climb to 100 m at
    // 300 km/h, come down to 10 m at 200 km/h near the destination, land and be paid.
    void defaultCareerToAPaidLanding()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm1 *f = game.s().Form1;
        TForm9 *fuel = game.s().Form9;

        click(hub->Button1); // "Полет"
        QVERIFY(f->isVisible());
        click(f->Button5); // "Play"
        QCOMPARE(f->Button5->text(), QStringLiteral("Pause"));

        click(f->Button3); // "Заправка"
        QVERIFY(fuel->isVisible());
        fuel->Edit1->setText(QStringLiteral("3000"));
        click(fuel->Button2); // "Купить"
        QVERIFY(!fuel->isVisible());
        QCOMPARE(f->txtTopl->text(), QStringLiteral("3000"));
        QCOMPARE(hub->Edit4->text(), QStringLiteral("10000"));

        click(f->Button8);
        typeIntoDialog(game.s().Form3, QStringLiteral("100"));
        click(f->Button9);
        typeIntoDialog(game.s().Form4, QStringLiteral("300"));
        click(f->Button1); // "Включить"
        QCOMPARE(f->txtTopl->text(), QStringLiteral("2975"));

        QString fuelAtLanding;
        QStringList boxes;
        game.ui.onBox = [&](const ScriptedUi::Box &box) {
            boxes << box.text;
            fuelAtLanding = f->txtTopl->text();
        };
        bool approachSet = false;
        int ticks = 0;
        while (f->isVisible() && ticks < 400) {
            if (!approachSet && f->txtOst->text().toInt() < 400) {
                f->TrackBar1->setValue(10);
                f->TrackBar2->setValue(200);
                approachSet = true;
            }
            game.tick();
            ++ticks;
        }
        QVERIFY2(!f->isVisible(), "the flight did not end");
        QCOMPARE(boxes, QStringList{QStringLiteral("Вы благополучно достигли пункта назначения!")});
        QVERIFY(game.ui.errorTexts().isEmpty());
        QCOMPARE(game.ui.endRequests, 0);

        // Paid: the fuel left is sold back at 5 dollars a litre, then the route's pay.
        QVERIFY(fuelAtLanding.toInt() > 0);
        QCOMPARE(hub->Edit4->text(), QString::number(10000 + 5 * fuelAtLanding.toInt() + 2000));
        QCOMPARE(hub->Edit2->text(), QStringLiteral("100"));
        // The flight screen was reset by its close.
        QCOMPARE(f->txtOst->text(), QStringLiteral("5000"));
        QCOMPARE(f->txtTopl->text(), QStringLiteral("0"));
        QCOMPARE(f->txtTime->text(), QStringLiteral("0"));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(ownEnabled(f->Button1) && !ownEnabled(f->Button2));
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Двигатель заглушен...")});
        QCOMPARE(memoLines(f->Memo2), QStringList());
    }

    // Stopping the engine in the air away from the airport: the aircraft sinks and crashes; the program ends.
    void engineStoppedInTheAirEndsInACrash()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        click(game.s().Form6->Button1);
        click(f->Button5);
        click(f->Button3);
        game.s().Form9->Edit1->setText(QStringLiteral("1000"));
        click(game.s().Form9->Button2);
        f->TrackBar1->setValue(50);
        f->TrackBar2->setValue(300);
        click(f->Button1);
        for (int i = 0; i < 10; ++i)
            game.tick();
        QCOMPARE(f->txtStatus->text(), QStringLiteral("В воздухе"));
        click(f->Button2); // "Выключить"
        int ticks = 0;
        while (game.ui.endRequests == 0 && ticks < 100) {
            game.tick();
            ++ticks;
        }
        QCOMPARE(game.ui.endRequests, 1);
        QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Самолет разбился!")});
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        // The crash ends the program without the flight screen's close reset.
        QVERIFY(f->isVisible());
        QCOMPARE(f->txtAirport->text(), QStringLiteral("1"));
    }
};

SKYVORN_TEST(TestWholeFlight)
#include "tst_wholeflight.moc"
