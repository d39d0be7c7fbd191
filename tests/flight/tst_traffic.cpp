// The traffic step: the neighbouring aircraft, the corridor warning and the collision.
#include "flight/form1.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QTest>

class TestTraffic : public QObject
{
    Q_OBJECT
private:
    // One tick whose traffic step draws the given speed and altitude results first (2-bound, then 20-bound).
    static void tickWithDraws(GameFixture &game, qint32 speedDraw, qint32 heightDraw)
    {
        game.clock.advanceSeconds(1);
        game.seedFor({{2, speedDraw}, {20, heightDraw}});
        game.timerEvent();
    }

private Q_SLOTS:
    // Draws 1 and 5: speed unchanged, altitude -6; the neighbour's step is 305 mod 60 = 5; it stays, no warning.
    void keptAircraft()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        setFields(f, {{"txtOst", "1200"},
                      {"txtOth_Sp", "305"},
                      {"txtOth_h", "3000"},
                      {"txtHeight", "2950"},
                      {"txtRast_Prom", "500"}});
        game.s().stepDistance = 20;
        tickWithDraws(game, 1, 5);
        QCOMPARE(f->txtOth_Sp->text(), QStringLiteral("305"));
        QCOMPARE(f->txtOth_h->text(), QStringLiteral("2994"));
        QCOMPARE(f->txtOth_Rast->text(), QStringLiteral("1185"));
        QCOMPARE(f->Edit8->text(), QStringLiteral("Взлет разрешен"));
    }

    // D = remaining - (step distance - c) decides whether the aircraft stays (|D| <= 2000) or is replaced
    // by one drawn from the same sequence; then the warning and collision ranges apply to D and the height gap.
    void distanceBounds_data()
    {
        QTest::addColumn<qint32>("D");         // the neighbour's distance after the step
        QTest::addColumn<QString>("speed");    // neighbour speed; the drift is 0
        QTest::addColumn<qint32>("heightGap"); // player's altitude minus the neighbour's
        QTest::addColumn<bool>("respawned");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("collision");
        QTest::newRow("D 2000 stays") << 2000 << "305" << 1000 << false << false << false;
        QTest::newRow("D -2000 stays") << -2000 << "305" << 1000 << false << false << false;
        QTest::newRow("D 2001 respawns") << 2001 << "305" << 1000 << true << false << false;
        QTest::newRow("D -2001 respawns") << -2001 << "305" << 1000 << true << false << false;
        QTest::newRow("gap 99, D 49 warns") << 49 << "305" << 99 << false << true << false;
        QTest::newRow("gap -99, D -49 warns") << -49 << "305" << -99 << false << true << false;
        QTest::newRow("gap 100 no warning") << 49 << "305" << 100 << false << false << false;
        QTest::newRow("D 50 no warning") << 50 << "305" << 0 << false << false << false;
        QTest::newRow("gap 4, D -4 collides") << -4 << "305" << 4 << false << true << true;
        QTest::newRow("gap 5 no collision") << -4 << "305" << 5 << false << true << false;
        QTest::newRow("D 5 no collision") << 5 << "305" << 0 << false << true << false;
        // A speed that is a multiple of 60 makes the neighbour's step 10.
        QTest::newRow("speed 600, D 2, gap 3") << 2 << "600" << 3 << false << true << true;
    }
    void distanceBounds()
    {
        QFETCH(qint32, D);
        QFETCH(QString, speed);
        QFETCH(qint32, heightGap);
        QFETCH(bool, respawned);
        QFETCH(bool, warning);
        QFETCH(bool, collision);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.play();
        // D = remaining - (step distance - c). A long step keeps the remaining distance outside the arrival
        // window, so the flight step of the tick neither lands nor misses the airport.
        const qint32 step = 1015;
        const qint32 c = speed.toInt() % 60 == 0 ? 10 : speed.toInt() % 60;
        game.s().stepDistance = step;
        const qint32 neighbourHeight = 3000;
        // With the engine stopped the flight step holds the remaining distance and lowers the altitude by 10.
        setFields(f, {{"txtOst", QString::number(D + step - c)},
                      {"txtOth_Sp", speed},
                      {"txtOth_h", QString::number(neighbourHeight)},
                      {"txtRast", "-100000"},
                      {"txtRast_Prom", "5000"},
                      {"txtStatus", "В воздухе"},
                      {"txtHeight", QString::number(neighbourHeight + heightGap + 10)}});
        tickWithDraws(game, 1, 11); // drifts of 0
        QCOMPARE(f->txtHeight->text(), QString::number(neighbourHeight + heightGap));
        if (respawned) {
            RandomSource r;
            r.seed(game.clock.utcMsecs);
            r.draw(2);
            r.draw(20);
            const qint32 h = r.draw(11000);
            const qint32 sp = r.draw(900);
            const qint32 d = r.draw(1500);
            QCOMPARE(f->txtOth_h->text(), QString::number(h));
            QCOMPARE(f->txtOth_Sp->text(), QString::number(sp));
            QCOMPARE(f->txtOth_Rast->text(), QString::number(d));
        } else {
            QCOMPARE(f->txtOth_h->text(), QString::number(neighbourHeight));
            QCOMPARE(f->txtOth_Sp->text(), speed);
            QCOMPARE(f->txtOth_Rast->text(), QString::number(D));
        }
        QCOMPARE(f->Edit8->text(), warning ? QStringLiteral("Коридор занят!") : QStringLiteral("Взлет разрешен"));
        QCOMPARE(game.ui.endRequests, collision ? 1 : 0);
        QCOMPARE(game.ui.boxTexts(), collision ? QStringList{QStringLiteral("Самолет разбился!")} : QStringList());
        if (collision) {
            QCOMPARE(f->Edit7->text(), QStringLiteral("Самолет разбился!"));
            QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        }
    }

    // A negative speed takes its remainder with its sign: 0 with a drift of -1 gives -1 and c = -1.
    void negativeNeighbourSpeed()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        setFields(f, {{"txtOst", "1000"},
                      {"txtOth_Sp", "0"},
                      {"txtOth_h", "100"},
                      {"txtRast_Prom", "5000"},
                      {"txtRast", "1000"}});
        game.s().stepDistance = 20;
        tickWithDraws(game, 0, 0);
        QCOMPARE(f->txtOth_Sp->text(), QStringLiteral("-1"));
        QCOMPARE(f->txtOth_h->text(), QStringLiteral("89"));
        QCOMPARE(f->txtOth_Rast->text(), QStringLiteral("979")); // 1000 - (20 - (-1))
    }

    // The warning stays in the controller line for the rest of the run, across flights.
    void warningOutlivesTheFlight()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        setFields(
            f,
            {{"txtOst", "50"}, {"txtOth_Sp", "305"}, {"txtOth_h", "0"}, {"txtRast_Prom", "5000"}, {"txtRast", "50"}});
        game.s().stepDistance = 20;
        tickWithDraws(game, 1, 11);
        QCOMPARE(f->Edit8->text(), QStringLiteral("Коридор занят!"));
        QTest::mouseClick(f->Button6, Qt::LeftButton);
        game.openFlight();
        QCOMPARE(f->Edit8->text(), QStringLiteral("Коридор занят!"));
        QCOMPARE(f->txtOth_Rast->text(), QStringLiteral("35"));
    }
};

SKYVORN_TEST(TestTraffic)
#include "tst_traffic.moc"
