// The fuel purchase: the money test, the capacity test, free fuel for the airline's pilots, and what a text
// that is not a number does.
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "flight/form1.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTest>

namespace {
// These are the two refusal boxes; a refused purchase changes neither money nor fuel.
const QString kNoMoney = QStringLiteral("У Вас нет денег!");
const QString kTooMuchFuel = QStringLiteral("Слишком много топлива!");

// Takes the airline job on the job screen. The job screen's Button1 then no longer reports itself
// enabled, which shows the hire took.
void employ(GameFixture &game)
{
    game.s().Form11->Button1->click();
    QVERIFY(!ownEnabled(game.s().Form11->Button1));
}
} // namespace

class TestFuelPurchase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void purchase_data()
    {
        // Money, fuel and capacity are the texts of the hub's Edit4, the flight screen's txtTopl
        // and the hub's Edit7.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<bool>("employed");
        QTest::addColumn<QString>("box"); // empty: no box
        QTest::addColumn<QString>("moneyAfter");
        QTest::addColumn<QString>("fuelAfter");
        // clang-format off
        QTest::newRow("exact fill for all the money") << "5000" << "25000" << "0" << "5000" << false << "" << "0" << "5000";
        // Fuel costs 5 dollars a litre: 5000 litres take all 25000, while 5001 litres would cost
        // 25005, one litre's price over the money.
        QTest::newRow("one litre over the money") << "5001" << "25000" << "0" << "5000" << false << kNoMoney << "25000" << "0";
        // 6000 litres fail both tests. The money test runs first, so its box is the one shown.
        QTest::newRow("over money and capacity: money first") << "6000" << "25000" << "0" << "5000" << false << kNoMoney << "25000" << "0";
        // The tank may be filled exactly: 4000 + 1000 = 5000 passes and 1001 more does not. The
        // 1000 litres cost 5000 of the 100000.
        QTest::newRow("topping up to capacity") << "1000" << "100000" << "4000" << "5000" << false << "" << "95000" << "5000";
        QTest::newRow("one litre over capacity") << "1001" << "100000" << "4000" << "5000" << false << kTooMuchFuel << "100000" << "4000";
        // Employed pilots pay nothing, yet the money test still runs: 1 litre at 5 dollars is more
        // than 0.
        QTest::newRow("employed, no money") << "1" << "0" << "0" << "5000" << true << kNoMoney << "0" << "0";
        QTest::newRow("employed, free fill") << "5000" << "25000" << "0" << "5000" << true << "" << "25000" << "5000";
        // Zero litres cost 0, which passes while the money is 0 or more; at -1, even 0 is too
        // much.
        QTest::newRow("amount 0") << "0" << "25000" << "300" << "5000" << false << "" << "25000" << "300";
        QTest::newRow("amount 0, money negative") << "0" << "-1" << "0" << "5000" << false << kNoMoney << "-1" << "0";
        // The capacity test applies to the tank after the purchase, so a tank already over
        // capacity refuses even 0 litres.
        QTest::newRow("amount 0, tank above capacity") << "0" << "25000" << "5001" << "5000" << false << kTooMuchFuel << "25000" << "5001";
        // -100 litres are priced at -500: money becomes 1000 + 500 = 1500 and fuel becomes 300 -
        // 100 = 200. Nothing stops the tank from going below 0, as the next row shows.
        QTest::newRow("negative amount sells fuel") << "-100" << "1000" << "300" << "5000" << false << "" << "1500" << "200";
        QTest::newRow("negative amount, empty tank") << "-100" << "1000" << "0" << "5000" << false << "" << "1500" << "-100";
        // 5 * 858993460 wraps to 4: within the money, and then far over the capacity.
        QTest::newRow("price wraps") << "858993460" << "4" << "0" << "5000" << false << kTooMuchFuel << "4" << "0";
        // 2147483647 + 1 wraps to the lowest number, which is within any capacity.
        QTest::newRow("fuel wraps") << "1" << "25000" << "2147483647" << "5000" << false << "" << "24995" << "-2147483648";
        // clang-format on
    }
    // The three stored values are set after the optional hire, then the purchase is made through
    // Button2, "Купить".
    void purchase()
    {
        QFETCH(QString, amount);
        QFETCH(QString, money);
        QFETCH(QString, fuel);
        QFETCH(QString, capacity);
        QFETCH(bool, employed);
        QFETCH(QString, box);
        QFETCH(QString, moneyAfter);
        QFETCH(QString, fuelAfter);
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm1 *flight = game.s().Form1;
        TForm9 *dialog = game.s().Form9;
        // The hire comes first, so the values set below are the ones the purchase sees.
        if (employed)
            employ(game);
        hub->Edit4->setText(money);
        hub->Edit7->setText(capacity);
        flight->txtTopl->setText(fuel);

        // showModal returns here, so the amount is typed into the shown dialog.
        dialog->showModal();
        dialog->Edit1->setText(amount);
        dialog->Button2->click();

        QCOMPARE(game.ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList{box});
        QVERIFY(game.ui.errorTexts().isEmpty());
        QCOMPARE(hub->Edit4->text(), moneyAfter);
        QCOMPARE(flight->txtTopl->text(), fuelAfter);
        // Capacity is only read, never written.
        QCOMPARE(hub->Edit7->text(), capacity);
        // Whether the purchase is made or refused, the dialog closes and keeps the typed amount.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->Edit1->text(), amount);
    }

    // A text that is not a number stops the purchase where it is read: the error box names it, nothing has
    // changed and the dialog stays open.
    void notANumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty amount") << "amount"
                                      << "";
        QTest::newRow("letters") << "amount"
                                 << "abc";
        QTest::newRow("fraction") << "amount"
                                  << "1.5";
        QTest::newRow("money") << "money"
                               << "25 000";
        QTest::newRow("fuel") << "fuel"
                              << "x";
        QTest::newRow("capacity") << "capacity"
                                  << "";
    }
    void notANumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        GameFixture game;
        TForm9 *dialog = game.s().Form9;
        // The row's field name picks which of the four inputs gets the bad text; any other name
        // falls to the capacity.
        QLineEdit *target = field == "amount"  ? dialog->Edit1
                            : field == "money" ? game.s().Form6->Edit4
                            : field == "fuel"  ? game.s().Form1->txtTopl
                                               : game.s().Form6->Edit7;
        dialog->showModal();
        // A valid amount goes in first, so a row aimed at another field gets as far as that
        // field's read.
        dialog->Edit1->setText(QStringLiteral("100"));
        target->setText(text);
        // The snapshot is taken after the bad text is in, so only the click's effects are
        // compared.
        const QStringList before = {dialog->Edit1->text(), game.s().Form6->Edit4->text(),
                                    game.s().Form1->txtTopl->text(), game.s().Form6->Edit7->text()};

        dialog->Button2->click();

        // The message quotes the very text that failed, empty ones included.
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(text)});
        QVERIFY(game.ui.boxTexts().isEmpty());
        // A failed read leaves the dialog open, unlike a refusal.
        QVERIFY(dialog->isVisible());
        const QStringList after = {dialog->Edit1->text(), game.s().Form6->Edit4->text(),
                                   game.s().Form1->txtTopl->text(), game.s().Form6->Edit7->text()};
        QCOMPARE(after, before);
    }

    // The amount typed last is there at the next opening, after a close as after a purchase; "Закрыть"
    // buys nothing.
    void amountKeptBetweenOpenings()
    {
        GameFixture game;
        TForm9 *dialog = game.s().Form9;
        // A new game's dialog starts at 0 litres.
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("0"));
        dialog->showModal();
        dialog->Edit1->setText(QStringLiteral("40"));
        // Button1 is "Закрыть": it hides the dialog and buys nothing.
        dialog->Button1->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(game.s().Form1->txtTopl->text(), QStringLiteral("0"));
        QCOMPARE(game.s().Form6->Edit4->text(), QStringLiteral("25000"));

        dialog->showModal();
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("40"));
        // This buys the kept 40 litres, so with an empty tank the fuel becomes 40; the 200 dollars
        // taken are not checked here.
        dialog->Button2->click();
        QCOMPARE(game.s().Form1->txtTopl->text(), QStringLiteral("40"));
        dialog->showModal();
        QCOMPARE(dialog->Edit1->text(), QStringLiteral("40"));
        // No refusal box appeared in any of the three openings.
        QVERIFY(game.ui.boxes.isEmpty());
    }

    // Tab goes from the amount to "Закрыть" and then to "Купить"; only the amount can be typed into.
    void tabOrder()
    {
        GameFixture game;
        TForm9 *dialog = game.s().Form9;
        QVERIFY(!dialog->Edit1->isReadOnly());
        QList<QWidget *> chain;
        // The loop walks the focus chain once, from Edit1 round back to it, keeping only the
        // widgets that take focus by Tab.
        QWidget *w = dialog->Edit1;
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
            w = w->nextInFocusChain();
        } while (w != dialog->Edit1);
        QCOMPARE(chain, (QList<QWidget *>{dialog->Edit1, dialog->Button1, dialog->Button2}));
    }
};

SKYVORN_TEST(TestFuelPurchase)
#include "tst_fuelpurchase.moc"
