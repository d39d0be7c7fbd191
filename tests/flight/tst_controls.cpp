// The pilot's commands: engine, autopilot, refuelling, the altitude and speed dialogs, retry and leaving.
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

class TestControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "OK" converts the typed text and puts the slider there, clamped into its range; the dialog closes.
    void dialogsClamp_data()
    {
        QTest::addColumn<bool>("altitude");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::newRow("altitude above range") << true << "12000" << 11000;
        QTest::newRow("altitude below range") << true << "-5" << 0;
        QTest::newRow("altitude in range") << true << "3000" << 3000;
        QTest::newRow("altitude hex") << true << "$10" << 16;
        QTest::newRow("speed above range") << false << "950" << 900;
        QTest::newRow("speed in range") << false << "300" << 300;
    }
    void dialogsClamp()
    {
        QFETCH(bool, altitude);
        QFETCH(QString, typed);
        QFETCH(int, position);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        SliderDialog *dialog = altitude ? static_cast<SliderDialog *>(game.s().Form3) : game.s().Form4;
        QSlider *slider = altitude ? f->TrackBar1 : f->TrackBar2;
        slider->setValue(250);
        game.event([&] { altitude ? f->Button8Click() : f->Button9Click(); });
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("250")); // the position when it opened
        dialog->Edit1->setText(typed);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QCOMPARE(slider->value(), position);
        QVERIFY(!dialog->isVisible());
        QVERIFY(game.ui.errorTexts().isEmpty());
    }

    // A text that is no number: the error box names it, the dialog stays open as typed, the slider stays.
    void dialogRejectsOtherText()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        TForm3 *dialog = game.s().Form3;
        game.openFlight();
        f->TrackBar1->setValue(3000);
        game.event([f] { f->Button8Click(); });
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("3000"));
        dialog->Edit1->setText(QStringLiteral("abc"));
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'abc' is not a valid integer value.")});
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("abc"));
        QCOMPARE(f->TrackBar1->value(), 3000);
        // "Cancel" closes and changes nothing.
        QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f->TrackBar1->value(), 3000);
    }

    // Switching the autopilot on in the air applies the slider rule once.
    void autopilotRule_data()
    {
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("altitudeSlider");
        QTest::addColumn<int>("speedSlider");
        QTest::newRow("501") << "501" << 500 << 700;
        QTest::newRow("500") << "500" << 3000 << 700;
        QTest::newRow("50") << "50" << 3000 << 700;
        QTest::newRow("49") << "49" << 10 << 200;
        QTest::newRow("5") << "5" << 10 << 200;
        QTest::newRow("-100") << "-100" << 10 << 200;
    }
    void autopilotRule()
    {
        QFETCH(QString, remaining);
        QFETCH(int, altitudeSlider);
        QFETCH(int, speedSlider);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.setEngine(true);
        setFields(f, {{"txtStatus", "В воздухе"}, {"txtOst", remaining}});
        f->TrackBar1->setValue(3000);
        f->TrackBar2->setValue(700);
        game.event([f] { f->Button7Click(); });
        QCOMPARE(f->txtAut->text(), QStringLiteral("включен"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Автопилот запущен..."));
        QVERIFY(!f->GroupBox7->isEnabled());
        QVERIFY(!ownEnabled(f->Button1) && ownEnabled(f->Button2)); // the engine keeps running
        QCOMPARE(f->TrackBar1->value(), altitudeSlider);
        QCOMPARE(f->TrackBar2->value(), speedSlider);
        // Off again, here in the air; the engine group is usable again.
        game.event([f] { f->Button7Click(); });
        QCOMPARE(f->txtAut->text(), QStringLiteral("выключен"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Автопилот выключен..."));
        QVERIFY(f->GroupBox7->isEnabled());
    }

    // On the ground the autopilot refuses to start; switching it off works there.
    void autopilotOnTheGround()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        f->TrackBar1->setValue(3000);
        game.event([f] { f->Button7Click(); });
        QCOMPARE(f->Edit7->text(), QStringLiteral("Невозможно включить автопилот!"));
        QCOMPARE(f->txtAut->text(), QStringLiteral("выключен"));
        QVERIFY(f->GroupBox7->isEnabled());
        QCOMPARE(f->TrackBar1->value(), 3000);

        f->txtAut->setText(QStringLiteral("включен"));
        f->GroupBox7->setEnabled(false);
        game.event([f] { f->Button7Click(); });
        QCOMPARE(f->txtAut->text(), QStringLiteral("выключен"));
        QVERIFY(f->GroupBox7->isEnabled());
    }

    // Starting the engine burns 25 litres whatever the fuel; with none on board the next tick stops it again.
    void engineStartWithoutFuel()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.play();
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QCOMPARE(f->txtTopl->text(), QStringLiteral("-25"));
        QVERIFY(!ownEnabled(f->Button1) && ownEnabled(f->Button2));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель запущен..."));
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Двигатель запущен...")});
        game.tick();
        QVERIFY(ownEnabled(f->Button1) && !ownEnabled(f->Button2));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель заглушен..."));
        QCOMPARE(f->txtTime->text(), QStringLiteral("0")); // no travel or time once stopped
        // Stopping by hand writes the same single line.
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QTest::mouseClick(f->Button2, Qt::LeftButton);
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Двигатель заглушен...")});
        QCOMPARE(f->txtTopl->text(), QStringLiteral("-50"));
    }

    // "Заправка" opens the fuel purchase only while the status reads "На земле".
    void refuelOnlyOnTheGround()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        f->txtStatus->setText(QStringLiteral("В воздухе"));
        game.event([f] { f->Button3Click(); });
        QVERIFY(!game.s().Form9->isVisible());
        QVERIFY(game.ui.boxes.isEmpty());
        f->txtStatus->setText(QStringLiteral("На земле"));
        game.event([f] { f->Button3Click(); });
        QVERIFY(game.s().Form9->isVisible());
    }

    // "Повтор": 500 km out, 300 km/h, 100 m, 700 litres; the button disables itself; nothing else changes.
    void retry()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.setEngine(true);
        f->Button10->setEnabled(true);
        setFields(f, {{"txtTopl", "500"},
                      {"txtOst", "40"},
                      {"txtHeight", "900"},
                      {"txtSpeed", "200"},
                      {"txtPower", "100"},
                      {"txtStatus", "В воздухе"},
                      {"txtAirport", "1"}});
        f->TrackBar1->setValue(1000);
        QTest::mouseClick(f->Button10, Qt::LeftButton);
        QCOMPARE(f->txtTopl->text(), QStringLiteral("-200"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("500"));
        QCOMPARE(f->txtSpeed->text(), QStringLiteral("300"));
        QCOMPARE(f->txtHeight->text(), QStringLiteral("100"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Посадка разрешена..."));
        QVERIFY(!ownEnabled(f->Button10));
        QCOMPARE(f->txtPower->text(), QStringLiteral("100"));
        QCOMPARE(f->txtAirport->text(), QStringLiteral("1"));
        QCOMPARE(f->TrackBar1->value(), 1000);
        QVERIFY(!ownEnabled(f->Button1));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
    }

    // "Выход" sells the fuel back unless employed, resets the flight and closes the screen, clock stopped.
    void leaveTheFlight_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<bool>("employed");
        QTest::addColumn<QString>("money");
        QTest::newRow("fuel 100") << "100" << false << "25500";
        QTest::newRow("fuel -25") << "-25" << false << "24875";
        QTest::newRow("employed") << "100" << true << "25000";
        QTest::newRow("employed, fuel -25") << "-25" << true << "25000";
    }
    void leaveTheFlight()
    {
        QFETCH(QString, fuel);
        QFETCH(bool, employed);
        QFETCH(QString, money);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.s().Form11->Button1->setEnabled(!employed);
        game.openFlight();
        game.play();
        game.setEngine(true);
        setFields(f, {{"txtTopl", fuel},
                      {"txtHeight", "3000"},
                      {"txtSpeed", "300"},
                      {"txtOst", "800"},
                      {"txtStatus", "В воздухе"},
                      {"txtTime", "12"},
                      {"txtPower", "100"}});
        f->TrackBar1->setValue(3000);
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        QCOMPARE(game.s().Form6->Edit4->text(), money);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->txtOst->text(), QStringLiteral("5000"));
        QCOMPARE(f->txtTopl->text(), QStringLiteral("0"));
        QCOMPARE(f->txtHeight->text(), QStringLiteral("0"));
        QCOMPARE(f->txtStatus->text(), QStringLiteral("На земле"));
        QCOMPARE(f->TrackBar1->value(), 0);
        QVERIFY(ownEnabled(f->Button1) && !ownEnabled(f->Button2));
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Двигатель заглушен...")});
        QCOMPARE(memoLines(f->Memo2), QStringList());
    }

    // The game goes on under the fuel, altitude and speed dialogs: ticks keep coming from their loops.
    void ticksGoOnUnderTheDialogs_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("fuel") << 3;
        QTest::newRow("altitude") << 8;
        QTest::newRow("speed") << 9;
    }
    void ticksGoOnUnderTheDialogs()
    {
        QFETCH(int, button);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.setEngine(true);
        game.play();
        int ticksWhileOpen = -1;
        // The dialog runs its own message loop, as a modal window does, for a few seconds of the wall clock;
        // the test clock moves on meanwhile.
        game.ui.onModal = [&](Form *dialog) {
            const int before = f->txtTime->text().toInt();
            QTimer secondHand;
            connect(&secondHand, &QTimer::timeout, [&] { game.clock.advanceSeconds(1); });
            secondHand.start(400);
            QEventLoop loop;
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
            ticksWhileOpen = f->txtTime->text().toInt() - before;
            QVERIFY(dialog->isVisible());
        };
        QPushButton *opener = button == 3 ? f->Button3 : button == 8 ? f->Button8 : f->Button9;
        QTest::mouseClick(opener, Qt::LeftButton);
        QVERIFY2(ticksWhileOpen >= 2, qPrintable(QString::number(ticksWhileOpen)));
    }
};

SKYVORN_TEST(TestControls)
#include "tst_controls.moc"
