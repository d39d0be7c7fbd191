// The flight step, tick by tick.
#include "career/job.h"
#include "flight/form1.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTest>

namespace {
struct Flight
{
    QString R, P, fuel, altitude, speed, power, time, status, flag;
};

Flight read(TForm1 *f)
{
    return {f->txtOst->text(),    f->txtRast_Prom->text(), f->txtTopl->text(),
            f->txtHeight->text(), f->txtSpeed->text(),     f->txtPower->text(),
            f->txtTime->text(),   f->txtStatus->text(),    f->txtAirport->text()};
}
} // namespace

class TestFlightStep : public QObject
{
    Q_OBJECT
private:
    // The flight screen open, clock running, engine running.
    void airborne(GameFixture &game, std::initializer_list<std::pair<const char *, QString>> fields)
    {
        game.openFlight();
        game.play();
        game.setEngine(true);
        setFields(game.s().Form1, fields);
    }

private Q_SLOTS:
    // Take-off over four ticks: the first tick does not move (speed "0"), then the step distance is the speed
    // modulo 60 (20 where that is 0).
    void takeOff()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "975"}, {"txtOst", "1700"}, {"txtRast_Prom", "1000"}});
        f->TrackBar1->setValue(1000);
        f->TrackBar2->setValue(300);
        const QList<QStringList> expected = {
            // R, P, fuel, altitude, speed, power, time, status
            {"1700", "1000", "975", "10", "20", "10", "1", "В воздухе"},
            {"1680", "980", "955", "20", "40", "20", "2", "В воздухе"},
            {"1640", "940", "915", "30", "60", "30", "3", "В воздухе"},
            {"1620", "920", "895", "40", "80", "40", "4", "В воздухе"},
        };
        for (const QStringList &row : expected) {
            game.tick();
            const Flight now = read(f);
            QCOMPARE((QStringList{now.R, now.P, now.fuel, now.altitude, now.speed, now.power, now.time, now.status}),
                     row);
        }
        QCOMPARE(game.s().stepDistance, 20);
        QCOMPARE(f->txtAirport->text(), QStringLiteral("0"));
        QCOMPARE(f->Button5->text(), QStringLiteral("Pause"));
    }

    // Speed moves 20 a tick toward the slider and altitude 10; they settle on the first value at or past it.
    void settlesAroundTheSliders_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("altitude");
        QTest::addColumn<QString>("settledSpeed");
        QTest::addColumn<QString>("settledAltitude");
        QTest::newRow("from below") << "290"
                                    << "2985"
                                    << "310"
                                    << "3005";
        QTest::newRow("from above") << "320"
                                    << "3020"
                                    << "300"
                                    << "3000";
    }
    void settlesAroundTheSliders()
    {
        QFETCH(QString, speed);
        QFETCH(QString, altitude);
        QFETCH(QString, settledSpeed);
        QFETCH(QString, settledAltitude);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "5000"},
                        {"txtSpeed", speed},
                        {"txtHeight", altitude},
                        {"txtStatus", "В воздухе"},
                        {"txtPower", "100"}});
        f->TrackBar1->setValue(3000);
        f->TrackBar2->setValue(300);
        for (int i = 0; i < 4; ++i)
            game.tick();
        QCOMPARE(f->txtSpeed->text(), settledSpeed);
        QCOMPARE(f->txtHeight->text(), settledAltitude);
        QCOMPARE(f->txtPower->text(), QStringLiteral("100"));
    }

    // Landing inside the window: clock stopped before the box, buy-back unless employed, pay and passengers,
    // and the screen closes after the tick with its reset.
    void landing_data()
    {
        QTest::addColumn<bool>("employed");
        QTest::addColumn<QString>("money");
        QTest::newRow("not employed") << false << QString::number(25000 + 5 * 280 + 2000);
        QTest::newRow("employed") << true << "27000";
    }
    void landing()
    {
        QFETCH(bool, employed);
        QFETCH(QString, money);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.s().Form11->Button1->setEnabled(!employed);
        airborne(game, {{"txtTopl", "280"},
                        {"txtHeight", "10"},
                        {"txtSpeed", "200"},
                        {"txtOst", "50"},
                        {"txtStatus", "В воздухе"}});
        bool clockStoppedAtBox = false;
        game.ui.onBox = [&](const ScriptedUi::Box &) { clockStoppedAtBox = f->Button5->text() == "Play"; };
        game.tick();
        QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Вы благополучно достигли пункта назначения!")});
        QVERIFY(clockStoppedAtBox);
        QCOMPARE(game.s().Form6->Edit4->text(), money);
        QCOMPARE(game.s().Form6->Edit2->text(), QStringLiteral("100"));
        QCOMPARE(ownEnabled(game.s().Form11->Button4), employed);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->txtOst->text(), QStringLiteral("5000"));
        QCOMPARE(f->txtAirport->text(), QStringLiteral("0"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель заглушен..."));
        QCOMPARE(game.ui.endRequests, 0);
        // The home airport stays; the next flight departs from it again.
        game.openFlight();
        QCOMPARE(f->Edit1->text(), QStringLiteral("Новосибирск (Толмачево)"));
    }

    // The landing's sums convert their fields in the rule's order: with both texts bad, the error names the
    // first one. (Money is read first by the sum only when employed; otherwise the buy-back reads it.)
    void landingSumsConvertInOrder_data()
    {
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("routePassengers");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("pay");
        QTest::addColumn<QString>("named");
        QTest::newRow("money + pay") << "0"
                                     << "100"
                                     << "m?"
                                     << "p?"
                                     << "m?";
        QTest::newRow("passengers carried + route passengers") << "c?"
                                                               << "r?"
                                                               << "25000"
                                                               << "2000"
                                                               << "c?";
    }
    void landingSumsConvertInOrder()
    {
        QFETCH(QString, carried);
        QFETCH(QString, routePassengers);
        QFETCH(QString, money);
        QFETCH(QString, pay);
        QFETCH(QString, named);
        GameFixture game;
        game.s().Form11->Button1->setEnabled(false); // employed
        setFields(game.s().Form6, {{"Edit2", carried}, {"Edit12", routePassengers}, {"Edit4", money}, {"Edit13", pay}});
        airborne(game, {{"txtTopl", "280"},
                        {"txtHeight", "10"},
                        {"txtSpeed", "200"},
                        {"txtOst", "50"},
                        {"txtStatus", "В воздухе"}});
        game.tick();
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(named)});
    }

    // In the tick of a landing the later stages still run: the autopilot sets the sliders, time rises, and
    // the traffic step works on the landed values; then the close reset.
    void landingTickRunsToItsEnd()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "280"},
                        {"txtHeight", "10"},
                        {"txtSpeed", "200"},
                        {"txtOst", "50"},
                        {"txtStatus", "В воздухе"},
                        {"txtAut", "включен"},
                        {"txtTime", "7"}});
        int timeAtClose = 0;
        int altitudeSliderAtClose = 0;
        QString remainingSeenByTraffic;
        connect(f->Edit12, &QLineEdit::textChanged, f, [&] { remainingSeenByTraffic = f->txtOst->text(); });
        game.event([&] {
            game.clock.advanceSeconds(1);
            f->Timer1Timer();
            timeAtClose = f->txtTime->text().toInt();
            altitudeSliderAtClose = f->TrackBar1->value();
        });
        QCOMPARE(timeAtClose, 8);
        QCOMPARE(altitudeSliderAtClose, 10);
        QCOMPARE(remainingSeenByTraffic, QStringLiteral("0"));
        QVERIFY(!f->isVisible());
        QCOMPARE(f->TrackBar1->value(), 0);
    }

    // Too high inside the window: missed approach at every tick while it holds; "Повтор" becomes usable.
    void missedApproachRepeats()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "280"},
                        {"txtHeight", "500"},
                        {"txtSpeed", "200"},
                        {"txtOst", "50"},
                        {"txtStatus", "В воздухе"}});
        f->TrackBar1->setValue(500);
        f->TrackBar2->setValue(200);
        game.tick();
        QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Вы пропустили аэропорт!")});
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QVERIFY(ownEnabled(f->Button10));
        QVERIFY(f->isVisible());
        game.play();
        game.tick();
        QCOMPARE(game.ui.boxTexts().size(), 2);
        QCOMPARE(f->Edit7->text(), QStringLiteral("Вы пропустили аэропорт!"));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
    }

    // Low enough in the window but with speed "0": no landing.
    void noLandingAtSpeedZero()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "280"}, {"txtHeight", "0"}, {"txtSpeed", "0"}, {"txtOst", "-59"}});
        game.tick();
        QVERIFY(game.ui.boxes.isEmpty());
        QVERIFY(f->isVisible());
        QCOMPARE(f->txtOst->text(), QStringLiteral("-59"));
    }

    // Fuel runs out: the engine stops at the tick that sees it below zero, the aircraft sinks, and the tick
    // after it reaches the ground is a crash that ends the program.
    void fuelRunsOutToTheCrash()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "15"},
                        {"txtSpeed", "300"},
                        {"txtHeight", "30"},
                        {"txtOst", "800"},
                        {"txtStatus", "В воздухе"},
                        {"txtPower", "100"}});
        f->TrackBar1->setValue(30);
        f->TrackBar2->setValue(300);
        game.tick();
        QCOMPARE(f->txtTopl->text(), QStringLiteral("-5"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("780"));
        game.tick();
        QVERIFY(ownEnabled(f->Button1));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель заглушен..."));
        QCOMPARE(f->txtAirport->text(), QStringLiteral("1"));
        QCOMPARE(f->txtSpeed->text(), QStringLiteral("290"));
        QCOMPARE(f->txtHeight->text(), QStringLiteral("20"));
        QCOMPARE(f->txtPower->text(), QStringLiteral("90"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("780"));
        game.tick();
        game.tick(); // altitude 0
        QCOMPARE(f->txtHeight->text(), QStringLiteral("0"));
        QCOMPARE(game.ui.endRequests, 0);
        game.tick();
        QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Самолет разбился!")});
        // The rest of the tick still ran: the fuel stage stopped the engine again and wrote its message.
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель заглушен..."));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QCOMPARE(game.ui.endRequests, 1);
    }

    // Stopping the engine at the departure airport is safe; anywhere else it ends in a crash.
    void engineStopped_data()
    {
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("crash");
        QTest::newRow("departure airport") << "1700"
                                           << "0" << false;
        QTest::newRow("beyond the route") << "1800"
                                          << "0" << false;
        QTest::newRow("on the route") << "1699"
                                      << "1" << true;
        QTest::newRow("past the destination") << "-70"
                                              << "1" << true;
    }
    void engineStopped()
    {
        QFETCH(QString, remaining);
        QFETCH(QString, flag);
        QFETCH(bool, crash);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "100"}, {"txtOst", remaining}, {"txtSpeed", "20"}});
        game.setEngine(false);
        game.tick();
        QCOMPARE(f->txtAirport->text(), flag);
        QCOMPARE(f->txtSpeed->text(), QStringLiteral("0")); // 10 stopped and 10 more on the ground
        QCOMPARE(f->txtOst->text(), remaining);
        game.tick();
        QCOMPARE(game.ui.endRequests, crash ? 1 : 0);
        QCOMPARE(game.ui.boxTexts().size(), crash ? 1 : 0);
    }

    // Stopover: the aircraft lands there once, engine still running, clock stopped, no box.
    void stopoverLandingOnce()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "3000"},
                        {"txtRast_Prom", "50"},
                        {"txtOst", "1000"},
                        {"txtHeight", "10"},
                        {"txtSpeed", "300"},
                        {"txtStatus", "В воздухе"},
                        {"txtPower", "100"}});
        f->TrackBar1->setValue(10);
        f->TrackBar2->setValue(300);
        game.tick();
        QCOMPARE(f->txtRast_Prom->text(), QStringLiteral("30"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Вы достигли промежуточного аэропорта!"));
        QCOMPARE(f->txtStatus->text(), QStringLiteral("На земле"));
        QCOMPARE(f->txtAirport->text(), QStringLiteral("0"));
        QCOMPARE(f->txtHeight->text(), QStringLiteral("0"));
        QCOMPARE(f->txtSpeed->text(), QStringLiteral("0"));
        QCOMPARE(f->txtPower->text(), QStringLiteral("0"));
        QCOMPARE(f->txtProm_Airport->text(), QStringLiteral("Нет"));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QVERIFY(!ownEnabled(f->Button1));
        QVERIFY(game.ui.boxes.isEmpty());
        // Through the window again: no second stopover landing.
        game.play();
        for (int i = 0; i < 3; ++i)
            game.tick();
        QCOMPARE(f->Button5->text(), QStringLiteral("Pause"));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Вы достигли промежуточного аэропорта!"));
    }

    // A flight step that fails ends the tick there: that tick's traffic step does not run, and the clock
    // stops before the error box opens, so boxes cannot pile up. The next tick runs both steps again.
    void failingStepStopsTheClock()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        airborne(game, {{"txtTopl", "3000"}, {"txtHeight", "abc"}, {"txtOst", "1000"}, {"txtRast_Prom", "500"}});
        const QString trafficBefore = f->Edit12->text();
        bool clockStoppedAtBox = false;
        game.ui.onBox = [&](const ScriptedUi::Box &) { clockStoppedAtBox = f->Button5->text() == "Play"; };
        game.tick();
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'abc' is not a valid integer value.")});
        QVERIFY(clockStoppedAtBox);
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->Edit4->text(), game.clock.timeText);
        QCOMPARE(f->Edit12->text(), trafficBefore);
        QCOMPARE(memoLines(f->Memo2).size(), 9); // the route map stage ran before the failure

        // Within the same second only the traffic step catches up.
        game.timerEvent();
        QCOMPARE(f->Edit12->text(), game.clock.timeText);
        QCOMPARE(game.ui.errorTexts().size(), 2);
    }
};

SKYVORN_TEST(TestFlightStep)
#include "tst_flightstep.moc"
