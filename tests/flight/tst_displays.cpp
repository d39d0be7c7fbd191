// The information panel and the route map.
#include "flight/form1.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTest>

namespace {
// Builds one route-map node line: ten spaces, an asterisk, then the text, so node("Omsk") is "
// *Omsk".
QString node(const QString &text)
{
    return QString(10, QLatin1Char(' ')) + QLatin1Char('*') + text;
}
// The connector line between nodes uses the same ten-space indent as node lines, so every asterisk
// and bar sits in one column.
const QString kLink = QString(10, QLatin1Char(' ')) + QLatin1Char('|');
} // namespace

// Checks Memo1, the information panel written by Button4Click, and Memo2, the route map written by
// drawRouteMap, against complete expected line lists.
class TestDisplays : public QObject
{
    Q_OBJECT
private:
    // Fills only the fields the route map reads. Endpoints, aircraft type, altitude and speed stay
    // fixed, so a data row varies just the stopover distance, stopover name and remaining
    // distance.
    void setScene(GameFixture &game, const QString &stopoverDistance, const QString &stopover, const QString &remaining)
    {
        setFields(game.s().Form1, {{"Edit1", "Novosibirsk (Russland)"},
                                   {"Edit2", "Frankfurt (Deutchland)"},
                                   {"Edit3", "Ил-86Л"},
                                   {"txtProm_Airport", stopover},
                                   {"txtRast_Prom", stopoverDistance},
                                   {"txtOst", remaining},
                                   {"txtHeight", "9000"},
                                   {"txtSpeed", "850"}});
    }

private Q_SLOTS:
    // The panel's eleven lines, the fields shown exactly as stored.
    void informationPanel()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        // The fields are written directly with no validation, so a negative fuel of "-25" must
        // come back on the panel unchanged.
        setFields(f, {{"Edit2", "Frankfurt (Deutchland)"},
                      {"txtOst", "4300"},
                      {"txtTopl", "-25"},
                      {"txtHeight", "9000"},
                      {"txtSpeed", "850"},
                      {"txtTime", "0"},
                      {"Edit3", "Ил-86Л"}});
        game.event([f] { f->Button4Click(); });
        // Seventy-five dashes; the panel repeats this line three times.
        const QString separator(75, QLatin1Char('-'));
        // Comparing the whole list makes any extra or missing line fail too; the closing line is
        // indented by forty spaces.
        QCOMPARE(memoLines(f->Memo1), (QStringList{
                                          "Аэропорт назначения: Frankfurt (Deutchland)",
                                          separator,
                                          "Расстояние до пункта назначения: 4300",
                                          "Топливо: -25",
                                          "Высота: 9000",
                                          "Скорость: 850",
                                          separator,
                                          "Время в полете: 0 минут",
                                          separator,
                                          " ",
                                          QString(40, QLatin1Char(' ')) + "Бортовая система самолета Ил-86Л",
                                      }));
    }

    // Short of the stopover the aircraft sits between departure and stopover with the stopover distance;
    // from S <= 0 on, between stopover and destination with the remaining distance.
    void routeMap_data()
    {
        QTest::addColumn<QString>("stopoverDistance");
        QTest::addColumn<QString>("stopover");
        QTest::addColumn<QStringList>("lines");
        const QString dest = node("Frankfurt (Deutchland)");
        const QString dep = node("Novosibirsk (Russland)");
        // S = 300 is positive, so the aircraft node sits between the stopover and departure and
        // shows 300 as its first number; every map row has nine lines.
        QTest::newRow("stopover ahead")
            << "300"
            << "Omsk"
            << QStringList{dest, kLink, kLink, kLink, node("Omsk"), kLink, node("Ил-86Л (300,9000,850)"), kLink, dep};
        // S = 1 is the smallest stopover distance still drawn before the stopover.
        QTest::newRow("S = 1") << "1"
                               << "Omsk"
                               << QStringList{
                                      dest,  kLink, kLink, kLink, node("Omsk"), kLink, node("Ил-86Л (1,9000,850)"),
                                      kLink, dep};
        // A stopover named "Нет" is drawn like any other name; only the sign of S decides where
        // the aircraft goes.
        QTest::newRow("landed at the stopover, S = 30")
            << "30"
            << "Нет"
            << QStringList{dest, kLink, kLink, kLink, node("Нет"), kLink, node("Ил-86Л (30,9000,850)"), kLink, dep};
        // At S = 0 the aircraft moves above the stopover and shows the remaining 4300 instead of
        // S; the freed line becomes an extra link below the stopover, keeping nine lines.
        QTest::newRow("S = 0") << "0"
                               << "Omsk" << QStringList{dest,  kLink,        node("Ил-86Л (4300,9000,850)"),
                                                        kLink, node("Omsk"), kLink,
                                                        kLink, kLink,        dep};
        QTest::newRow("S = -5") << "-5"
                                << "Omsk" << QStringList{dest,  kLink,        node("Ил-86Л (4300,9000,850)"),
                                                         kLink, node("Omsk"), kLink,
                                                         kLink, kLink,        dep};
        QTest::newRow("stopover landed, S = -20")
            << "-20"
            << "Нет"
            << QStringList{dest, kLink, node("Ил-86Л (4300,9000,850)"), kLink, node("Нет"), kLink, kLink, kLink, dep};
    }
    void routeMap()
    {
        QFETCH(QString, stopoverDistance);
        QFETCH(QString, stopover);
        QFETCH(QStringList, lines);
        GameFixture game;
        TForm1 *f = game.s().Form1;
        // Remaining is fixed at 4300, so the rows with S <= 0 all expect that number in the
        // aircraft node.
        setScene(game, stopoverDistance, stopover, "4300");
        game.event([f] { f->drawRouteMap(); });
        QCOMPARE(memoLines(f->Memo2), lines);
    }

    // Redrawing over an earlier drawing (same number of lines, some of them different) gives exactly the new
    // lines, and the displays keep no undo history however often they are rewritten.
    void redrawReplacesChangedLines()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        // The first drawing puts the aircraft below the stopover; the second scene puts it above,
        // so the same nine lines change at several positions.
        setScene(game, "300", "Omsk", "4300");
        game.event([f] {
            f->drawRouteMap();
            f->Button4Click();
        });
        setScene(game, "-5", "Нет", "3980");
        // setScene does not touch fuel, so it is written here to check that the panel's fuel line
        // is rewritten.
        f->txtTopl->setText(QStringLiteral("-25"));
        game.event([f] {
            f->drawRouteMap();
            f->Button4Click();
        });
        QCOMPARE(memoLines(f->Memo2),
                 (QStringList{node("Frankfurt (Deutchland)"), kLink, node("Ил-86Л (3980,9000,850)"), kLink, node("Нет"),
                              kLink, kLink, kLink, node("Novosibirsk (Russland)")}));
        // Index 2 is the distance line and index 3 the fuel line, in the order the panel test
        // fixes.
        QCOMPARE(memoLines(f->Memo1).at(2), QStringLiteral("Расстояние до пункта назначения: 3980"));
        QCOMPARE(memoLines(f->Memo1).at(3), QStringLiteral("Топливо: -25"));
        // Eleven lines after two clicks shows the second write replaced the text instead of
        // appending to it.
        QCOMPARE(memoLines(f->Memo1).size(), 11);
        QCOMPARE(f->Memo1->document()->availableUndoSteps(), 0);
        QCOMPARE(f->Memo2->document()->availableUndoSteps(), 0);
    }

    // A stopover distance that is no number ends the step before the map is cleared: the last drawing stays.
    void routeMapKeepsItsDrawingOnError()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        setScene(game, "300", "Omsk", "4300");
        game.event([f] { f->drawRouteMap(); });
        const QStringList before = memoLines(f->Memo2);
        // Uses the letter O in place of zeros, so the integer conversion fails.
        f->txtRast_Prom->setText(QStringLiteral("3OO"));
        game.event([f] { f->drawRouteMap(); });
        // Memo2 still equals the first drawing, so the failure comes before the map is cleared.
        QCOMPARE(memoLines(f->Memo2), before);
        QCOMPARE(game.ui.errorTexts(), QStringList{QStringLiteral("'3OO' is not a valid integer value.")});
    }
};

SKYVORN_TEST(TestDisplays)
#include "tst_displays.moc"
