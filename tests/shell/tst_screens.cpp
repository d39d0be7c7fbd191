// The registry: the background and the hub are made at start-up, every other screen on its first reach, with
// its layout's initial values, and a screen once made is the same screen with all it was given from then on.
#include "career/aircraftmarket.h"
#include "career/routeboard.h"
#include "flight/form1.h"
#include "help/about.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QTest>

class TestScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void madeOnFirstReach()
    {
        GameFixture game;
        Screens &s = game.s();
        QVERIFY(s.Form5.isMade());
        QVERIFY(s.Form6.isMade());
        QVERIFY(!s.Form1.isMade() && !s.Form2.isMade() && !s.Form3.isMade() && !s.Form4.isMade());
        QVERIFY(!s.Form7.isMade() && !s.Form8.isMade() && !s.Form9.isMade() && !s.Form11.isMade() &&
                !s.Form12.isMade());

        // The hub's "Купить самолет" reaches the market: made then, with its layout's first page.
        s.Form6->Button3->click();
        QVERIFY(s.Form7.isMade());
        QCOMPARE(game.ui.modalShown.size(), 1);
        QCOMPARE(game.ui.modalShown.first().data(), static_cast<Form *>(s.Form7));
        QCOMPARE(fieldText(s.Form7, "Edit1"), QStringLiteral("Ту-154"));
        QVERIFY(!s.Form7->Image1->pixmap().isNull());

        // The flight hand-over reaches the flight screen and writes into it; the screen keeps what it was given.
        game.openFlight();
        TForm1 *flight = s.Form1;
        QCOMPARE(flight->Edit1->text(), QStringLiteral("Новосибирск (Толмачево)"));
        flight->txtTopl->setText(QStringLiteral("1234"));
        QCOMPARE(static_cast<TForm1 *>(s.Form1), flight);
        QCOMPARE(s.Form1->txtTopl->text(), QStringLiteral("1234"));
        QCOMPARE(s.Form1->txtSpeed->text(), QStringLiteral("0")); // the rest as its layout has it
        QVERIFY(!s.Form8.isMade());                               // nothing reached it
    }
};

SKYVORN_TEST(TestScreens)
#include "tst_screens.moc"
