// The aircraft market: the money threshold of each model and what taking a model puts into the hub.
#include "career/aircraftmarket.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QPixmap>
#include <QTest>

namespace {
// One model's five texts, in the order of the hub's aircraft fields: name, seats, fuel capacity,
// fuel use per 1000 km, price.
struct ModelTexts
{
    const char *name, *seats, *fuelCapacity, *fuelUse, *price;
};
// Indexes 0 to 2 match the market's Button1 to Button3, Image1 to Image3 and its pages. The last
// text, the price, is the money the player must exceed.
const ModelTexts kModels[] = {
    {"Ту-154", "186", "5000", "1000", "50000"},
    {"Ту-204", "230", "10000", "2500", "120000"},
    {"Ил-86", "350", "15000", "3000", "150000"},
};
// Designer names of the hub's model, seats, capacity, consumption and price fields, in the order
// that taking a model must write them.
const char *const kHubAircraftFields[] = {"Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};

QStringList textsOf(const ModelTexts &m)
{
    // Only the name holds Cyrillic, and it is decoded as UTF-8 explicitly; the rest are plain
    // digits.
    return {QString::fromUtf8(m.name), m.seats, m.fuelCapacity, m.fuelUse, m.price};
}

QStringList hubAircraft(TForm6 *hub)
{
    return {hub->Edit5->text(), hub->Edit6->text(), hub->Edit7->text(), hub->Edit8->text(), hub->Edit9->text()};
}
} // namespace

class TestAircraftMarket : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A model is taken only while the money is above its price. Taking it writes its five values into the
    // hub's aircraft group in order and copies its photograph; the money and "Самолет:" never change.
    void taking_data()
    {
        QTest::addColumn<QString>("money");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("taken");
        // The start money of 25000 is below every price, so no model can be taken at the start.
        QTest::newRow("start money, Ту-154") << "25000" << 0 << false;
        QTest::newRow("start money, Ту-204") << "25000" << 1 << false;
        QTest::newRow("start money, Ил-86") << "25000" << 2 << false;
        // Money equal to the price is refused: 50000 fails and 50001 takes the Ту-154.
        QTest::newRow("50000 = price, Ту-154") << "50000" << 0 << false;
        QTest::newRow("50001, Ту-154") << "50001" << 0 << true;
        QTest::newRow("120000, Ту-154") << "120000" << 0 << true;
        // 120000 buys the Ту-154 but neither dearer model; the Ту-204 needs 120001 and the Ил-86
        // needs 150001.
        QTest::newRow("120000, Ту-204") << "120000" << 1 << false;
        QTest::newRow("120000, Ил-86") << "120000" << 2 << false;
        QTest::newRow("120001, Ту-204") << "120001" << 1 << true;
        QTest::newRow("150000, Ил-86") << "150000" << 2 << false;
        QTest::newRow("150001, Ту-204") << "150001" << 1 << true;
        QTest::newRow("150001, Ил-86") << "150001" << 2 << true;
        // Negative money is below every price and gets the same refusal.
        QTest::newRow("debt, Ту-154") << "-50001" << 0 << false;
    }
    void taking()
    {
        QFETCH(QString, money);
        QFETCH(int, model);
        QFETCH(bool, taken);
        // Each row gets a fresh game, so no earlier row's purchase carries over.
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm7 *market = game.s().Form7;
        // These arrays are indexed by the model column: buy[1] is the Ту-204's button.
        QPushButton *const buy[] = {market->Button1, market->Button2, market->Button3};
        QLabel *const photograph[] = {market->Image1, market->Image2, market->Image3};

        // An aircraft unlike every model, so that each write shows.
        hub->Edit4->setText(money);
        for (const char *name : kHubAircraftFields)
            hub->findChild<QLineEdit *>(name)->setText(QStringLiteral("?"));
        // The hub gets a magenta pixmap of its own, whose cache key matches no market photograph.
        QPixmap before(8, 8);
        before.fill(Qt::magenta);
        hub->Image1->setPixmap(before);
        QStringList written;
        for (const char *name : kHubAircraftFields) {
            QLineEdit *field = hub->findChild<QLineEdit *>(name);
            // Each field's name is recorded when its text changes, so the test can compare both
            // which fields were written and in what order.
            connect(field, &QLineEdit::textChanged, field, [&written, field] { written << field->objectName(); });
        }

        // showModal returns here, so the click below happens while the market is shown.
        market->showModal();
        buy[model]->click();

        // Neither outcome touches the money or the hub's own aircraft name, and the market stays
        // open after the click.
        QCOMPARE(hub->Edit4->text(), money);
        QCOMPARE(hub->Edit3->text(), QStringLiteral("Ту-154"));
        QVERIFY(market->isVisible());
        QVERIFY(game.ui.errorTexts().isEmpty());
        if (taken) {
            QVERIFY(game.ui.boxes.isEmpty());
            QCOMPARE(written, (QStringList{"Edit5", "Edit6", "Edit7", "Edit8", "Edit9"}));
            QCOMPARE(hubAircraft(hub), textsOf(kModels[model]));
            QVERIFY(!photograph[model]->pixmap().isNull());
            // Equal cache keys mean the hub holds the very pixmap of the market's photograph.
            QCOMPARE(hub->Image1->pixmap().cacheKey(), photograph[model]->pixmap().cacheKey());
        } else {
            // This is the one refusal text for every model, at any money up to its price.
            QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Не хватает денег!")});
            QVERIFY(written.isEmpty());
            QCOMPARE(hub->Image1->pixmap().cacheKey(), before.cacheKey());
        }
    }

    // Each page shows its model under the model's name, with the values that taking it writes, and its own
    // photograph.
    void pagesShowTheirModels()
    {
        GameFixture game;
        TForm7 *market = game.s().Form7;
        QLabel *const photograph[] = {market->Image1, market->Image2, market->Image3};
        QCOMPARE(market->PageControl1->count(), 3);
        QCOMPARE(market->PageControl1->currentIndex(), 0);
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(market->PageControl1->tabText(page), QString::fromUtf8(kModels[page].name));
            QWidget *sheet = market->PageControl1->widget(page);
            QStringList shown;
            for (int i = 1; i <= 5; ++i) {
                // Each page's five fields are numbered on from the previous page: page 0 holds
                // Edit1 to Edit5 and page 2 holds Edit11 to Edit15, so page 2's third field is
                // Edit13.
                auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(page * 5 + i));
                QVERIFY(field && field->isReadOnly());
                shown << field->text();
            }
            QCOMPARE(shown, textsOf(kModels[page]));
            QCOMPARE(photograph[page]->parentWidget(), sheet);
            const QPixmap picture = photograph[page]->pixmap();
            QVERIFY(!picture.isNull());
            // Each photograph fits the 305 by 209 picture of the hub's aircraft group.
            QVERIFY(picture.width() <= 305 && picture.height() <= 209);
        }
        // Three different photographs.
        QVERIFY(market->Image1->pixmap().toImage() != market->Image2->pixmap().toImage());
        QVERIFY(market->Image2->pixmap().toImage() != market->Image3->pixmap().toImage());
        QVERIFY(market->Image1->pixmap().toImage() != market->Image3->pixmap().toImage());
    }

    // Taking models one after the other: the last one taken is the aircraft; the money stays as it was.
    void lastModelTakenIsTheAircraft()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm7 *market = game.s().Form7;
        // 150001 is above all three prices, so every click takes its model.
        hub->Edit4->setText(QStringLiteral("150001"));
        // The market is clicked without being opened. The Ту-154, taken last, must win over the
        // Ил-86 taken before it.
        market->Button3->click();
        market->Button2->click();
        market->Button3->click();
        market->Button1->click();
        QCOMPARE(hubAircraft(hub), textsOf(kModels[0]));
        QCOMPARE(hub->Image1->pixmap().cacheKey(), market->Image1->pixmap().cacheKey());
        QCOMPARE(hub->Edit4->text(), QStringLiteral("150001"));
        QVERIFY(game.ui.boxes.isEmpty());
    }

    // Money that is not a number: the conversion error, nothing taken, the market stays open.
    void moneyNotANumber()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm7 *market = game.s().Form7;
        // A text with an exponent is not accepted as an integer, although it names a number.
        hub->Edit4->setText(QStringLiteral("1e6"));
        const qint64 picture = hub->Image1->pixmap().cacheKey();
        market->showModal();
        market->Button3->click();
        // The error quotes the text exactly as it was typed.
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'1e6' is not a valid integer value.")});
        QVERIFY(game.ui.boxTexts().isEmpty());
        QCOMPARE(hub->Edit5->text(), QStringLiteral("Ту-154"));
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QVERIFY(market->isVisible());
    }

    // "Закрыть" closes the market; the hub opens it again on the page last shown.
    void reopensOnTheLastPage()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm7 *market = game.s().Form7;
        // The market is opened through the hub's own button, as a player would open it.
        hub->Button3->click();
        QVERIFY(market->isVisible());
        market->PageControl1->setCurrentIndex(2);
        market->Button4->click();
        QVERIFY(!market->isVisible());
        hub->Button3->click();
        QVERIFY(market->isVisible());
        // The page survives because the market screen, once made, is kept and not rebuilt.
        QCOMPARE(market->PageControl1->currentIndex(), 2);
    }
};

SKYVORN_TEST(TestAircraftMarket)
#include "tst_aircraftmarket.moc"
