// The flight clock: Play/Pause, at most one tick per second of the local clock, and the close reset.
#include "flight/form1.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QSignalSpy>
#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Play starts the timer at 1000 ms and shows "Pause"; Pause stops it and shows "Play" again.
    void playPauseToggles()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.event([f] { f->Button5Click(); });
        QCOMPARE(f->Button5->text(), QStringLiteral("Pause"));
        QCOMPARE(f->Timer1->gameInterval(), 1000);
        QVERIFY(f->Timer1->isActive());
        QCOMPARE(f->Timer1->interval(), 1000);
        game.event([f] { f->Button5Click(); });
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QCOMPARE(f->Timer1->gameInterval(), 0);
        QVERIFY(!f->Timer1->isActive());
    }

    // A tick writes the time into both clock fields, the flight step's first. The first timer event after
    // opening is always a tick; an event within the same second is none; each new second gives one tick.
    void oneTickPerSecond()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        QStringList order;
        connect(f->Edit4, &QLineEdit::textChanged, f, [&order] { order << QStringLiteral("flight"); });
        connect(f->Edit12, &QLineEdit::textChanged, f, [&order] { order << QStringLiteral("traffic"); });

        game.timerEvent();
        QCOMPARE(order, (QStringList{"flight", "traffic"}));
        QCOMPARE(f->Edit4->text(), game.clock.timeText);
        QCOMPARE(f->Edit12->text(), game.clock.timeText);

        game.timerEvent(); // same second
        QCOMPARE(order.size(), 2);

        game.tick();
        game.timerEvent(); // a second event within that second
        QCOMPARE(order, (QStringList{"flight", "traffic", "flight", "traffic"}));

        // A late event does not make up the seconds it missed.
        game.clock.advanceSeconds(5);
        game.timerEvent();
        QCOMPARE(order.size(), 6);
    }

    // The real timer: "Play" gives ticks from the message loop; "Pause" before the first event gives none.
    void realTimerTicks()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.event([f] { f->Button5Click(); });
        game.event([f] { f->Button5Click(); });
        QTest::qWait(1300);
        QCOMPARE(f->Edit4->text(), QStringLiteral("Edit4"));

        game.event([f] { f->Button5Click(); });
        QTRY_COMPARE_WITH_TIMEOUT(f->Edit4->text(), game.clock.timeText, 5000);
        QCOMPARE(f->Edit12->text(), game.clock.timeText);
    }

    // Closing the flight screen stops the clock and resets the flight values in their order; the autopilot,
    // the retry button, the stopover, the controller panel and the clock fields keep theirs.
    void closeReset()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        game.event([f] { f->Button5Click(); });
        game.timerEvent();
        f->txtAirport->setText(QStringLiteral("1"));
        f->txtHeight->setText(QStringLiteral("3000"));
        f->txtSpeed->setText(QStringLiteral("300"));
        f->txtTopl->setText(QStringLiteral("-25"));
        f->txtTime->setText(QStringLiteral("77"));
        f->txtPower->setText(QStringLiteral("100"));
        f->txtOst->setText(QStringLiteral("-40"));
        f->TrackBar1->setValue(3000);
        f->TrackBar2->setValue(300);
        f->txtStatus->setText(QStringLiteral("В воздухе"));
        f->Button1->setEnabled(false);
        f->Button2->setEnabled(true);
        f->Button10->setEnabled(true);
        f->txtAut->setText(QStringLiteral("включен"));
        f->GroupBox7->setEnabled(false);
        f->txtProm_Airport->setText(QStringLiteral("Нет"));
        f->txtRast_Prom->setText(QStringLiteral("-20"));
        f->Edit8->setText(QStringLiteral("Коридор занят!"));
        f->Memo2->setPlainText(QStringLiteral("map"));
        const QString clockText = f->Edit4->text();

        game.event([f] { f->requestClose(); });

        QVERIFY(!f->isVisible());
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QCOMPARE(f->Timer1->gameInterval(), 0);
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->txtAirport->text(), QStringLiteral("0"));
        QCOMPARE(f->txtHeight->text(), QStringLiteral("0"));
        QCOMPARE(f->txtSpeed->text(), QStringLiteral("0"));
        QCOMPARE(f->txtTopl->text(), QStringLiteral("0"));
        QCOMPARE(f->txtTime->text(), QStringLiteral("0"));
        QCOMPARE(f->txtPower->text(), QStringLiteral("0"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("5000"));
        QCOMPARE(f->TrackBar1->value(), 0);
        QCOMPARE(f->TrackBar2->value(), 0);
        QCOMPARE(f->txtStatus->text(), QStringLiteral("На земле"));
        QVERIFY(ownEnabled(f->Button1));
        QVERIFY(!ownEnabled(f->Button2));
        QCOMPARE(f->Edit7->text(), QStringLiteral("Двигатель заглушен..."));
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Двигатель заглушен...")});
        QCOMPARE(memoLines(f->Memo2), QStringList());
        // Untouched by the reset:
        QVERIFY(ownEnabled(f->Button10));
        QCOMPARE(f->txtAut->text(), QStringLiteral("включен"));
        QVERIFY(!f->GroupBox7->isEnabled());
        QCOMPARE(f->txtProm_Airport->text(), QStringLiteral("Нет"));
        QCOMPARE(f->txtRast_Prom->text(), QStringLiteral("-20"));
        QCOMPARE(f->Edit8->text(), QStringLiteral("Коридор занят!"));
        QCOMPARE(f->Edit4->text(), clockText);

        // The next flight opens with the clock stopped and the reset values.
        game.openFlight();
        QVERIFY(f->isVisible());
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("1700"));
    }

    // A close asked for inside an event takes effect only once the event has finished.
    void closeTakesEffectAfterTheEvent()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        game.openFlight();
        bool visibleAfterRequest = false;
        game.event([&] {
            f->requestClose();
            visibleAfterRequest = f->isVisible();
            f->txtTopl->setText(QStringLiteral("123")); // later writes of the same event still happen
        });
        QVERIFY(visibleAfterRequest);
        QVERIFY(!f->isVisible());
        QCOMPARE(f->txtTopl->text(), QStringLiteral("0")); // then the close reset ran
    }
};

SKYVORN_TEST(TestClock)
#include "tst_clock.moc"
