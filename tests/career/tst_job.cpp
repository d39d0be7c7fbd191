// The airline job: joining, company trips, quitting, and the states that the buttons carry.
#include "career/job.h"
#include "flight/form1.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QTest>

namespace {
struct CompanyRoute
{
    quint32 seed; // a clock reading (ms since midnight UTC) that draws this route
    const char *destination, *distance, *passengers, *stopover, *stopoverDistance;
};
const CompanyRoute kCompanyRoutes[] = {
    {0, "Красноярск (Емельяново)", "1000", "50", "Kemerovo", "500"},
    {7, "Нижний Новгород (Стригино)", "2700", "150", "Челябинск", "1000"},
    {13, "Краснодар (Пашковская)", "4500", "70", "Оренбург", "1700"},
    {20, "Казань (Основной)", "2500", "60", "Ижевск", "2000"},
    {26, "Астрахань (Нариманово)", "3000", "20", "Саратов", "2300"},
};

// The employment state as "Наняться", "Уволиться", "Новый рейс" and the hub's "Выбор маршрута" carry it.
QString state(Screens &s)
{
    const QString buttons = QStringLiteral("%1%2%3%4")
                                .arg(ownEnabled(s.Form11->Button1) ? '1' : '0')
                                .arg(ownEnabled(s.Form11->Button2) ? '1' : '0')
                                .arg(ownEnabled(s.Form11->Button4) ? '1' : '0')
                                .arg(ownEnabled(s.Form6->Button5) ? '1' : '0');
    if (buttons == "1001")
        return QStringLiteral("A");
    if (buttons == "0100")
        return QStringLiteral("B");
    if (buttons == "0110")
        return QStringLiteral("C");
    if (buttons == "1011")
        return QStringLiteral("D");
    return buttons;
}

// Destination, distance, passengers, pay; stopover and its distance.
QStringList routeShown(Screens &s)
{
    return {s.Form6->Edit10->text(), s.Form6->Edit11->text(),          s.Form6->Edit12->text(),
            s.Form6->Edit13->text(), s.Form1->txtProm_Airport->text(), s.Form1->txtRast_Prom->text()};
}

QStringList companyRoute(int row, const char *stopover, const char *stopoverDistance)
{
    const CompanyRoute &r = kCompanyRoutes[row];
    return {QString::fromUtf8(r.destination), r.distance,      r.passengers, "2000",
            QString::fromUtf8(stopover),      stopoverDistance};
}

QStringList companyRoute(int row)
{
    return companyRoute(row, kCompanyRoutes[row].stopover, kCompanyRoutes[row].stopoverDistance);
}

QStringList hubRoute(Screens &s)
{
    return routeShown(s).mid(0, 4);
}

// Flies the current route from the hub to a landing at its destination.
void land(GameFixture &game)
{
    game.openFlight();
    game.play();
    game.setEngine(true);
    setFields(
        game.s().Form1,
        {{"txtTopl", "280"}, {"txtHeight", "10"}, {"txtSpeed", "200"}, {"txtOst", "50"}, {"txtStatus", "В воздухе"}});
    game.tick();
    QCOMPARE(game.ui.boxTexts().constLast(), QStringLiteral("Вы благополучно достигли пункта назначения!"));
    QVERIFY(!game.s().Form1->isVisible());
}
} // namespace

class TestJob : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The clock picks the company route. Joining gives it without its stopover (the flight screen keeps what
    // it had); "Новый рейс" gives it with its stopover. Both seed afresh, so the same reading draws the same
    // route.
    void companyRoutes_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(kCompanyRoutes)); ++row)
            QTest::addRow("%s", kCompanyRoutes[row].destination) << row;
    }
    void companyRoutes()
    {
        QFETCH(int, row);
        GameFixture game;
        Screens &s = game.s();
        s.Form1->txtProm_Airport->setText(QStringLiteral("Нет"));
        s.Form1->txtRast_Prom->setText(QStringLiteral("-40"));
        game.clock.utcMsecs = kCompanyRoutes[row].seed;
        s.Form11->Button1->click();
        QCOMPARE(routeShown(s), companyRoute(row, "Нет", "-40"));

        s.Form11->Button4->setEnabled(true); // a landing while employed
        s.random.seed(12345);                // the draw does not go on from the last one
        s.Form11->Button4->click();
        QCOMPARE(routeShown(s), companyRoute(row));
        QVERIFY(game.ui.boxes.isEmpty());
    }

    // The way through the states: join (A to B), a landing (B to C), a second landing (C stays), a new trip
    // (C to B), quit (B to D), a new trip while not employed (D to A); and quitting from C, joining from D.
    // Landings leave the route and its pay as they were.
    void transitions()
    {
        GameFixture game;
        Screens &s = game.s();
        TForm11 *job = s.Form11;
        const QStringList perm = {"Пермь (Большое Савино)", "1700", "100", "7000", "Omsk", "700"};

        s.Form6->Button7->click();
        QVERIFY(job->isVisible());
        QCOMPARE(state(s), QStringLiteral("A"));

        game.clock.utcMsecs = kCompanyRoutes[1].seed;
        job->Button1->click();
        QCOMPARE(state(s), QStringLiteral("B"));
        QCOMPARE(routeShown(s), companyRoute(1, "Omsk", "1000"));

        const QStringList assigned = hubRoute(s);
        land(game);
        QCOMPARE(state(s), QStringLiteral("C"));
        land(game);
        QCOMPARE(state(s), QStringLiteral("C"));
        QCOMPARE(hubRoute(s), assigned);

        game.clock.utcMsecs = kCompanyRoutes[4].seed;
        job->Button4->click();
        QCOMPARE(state(s), QStringLiteral("B"));
        QCOMPARE(routeShown(s), companyRoute(4));

        job->Button2->click();
        QCOMPARE(state(s), QStringLiteral("D"));
        QCOMPARE(routeShown(s), perm);

        game.clock.utcMsecs = kCompanyRoutes[2].seed;
        job->Button4->click();
        QCOMPARE(state(s), QStringLiteral("A"));
        QCOMPARE(routeShown(s), companyRoute(2));

        // The screen closes and opens again with its states as they were.
        job->Button3->click();
        QVERIFY(!job->isVisible());
        s.Form6->Button7->click();
        QVERIFY(job->isVisible());
        QCOMPARE(state(s), QStringLiteral("A"));

        game.clock.utcMsecs = kCompanyRoutes[3].seed;
        job->Button1->click();
        land(game);
        QCOMPARE(state(s), QStringLiteral("C"));
        job->Button2->click();
        QCOMPARE(state(s), QStringLiteral("D"));
        QCOMPARE(routeShown(s), perm);

        game.clock.utcMsecs = kCompanyRoutes[0].seed;
        job->Button1->click();
        QCOMPARE(state(s), QStringLiteral("B"));
        QCOMPARE(routeShown(s), companyRoute(0, "Omsk", "700"));

        QVERIFY(game.ui.errorTexts().isEmpty());
        QCOMPARE(job->Edit1->text(), QStringLiteral("2000"));
    }
};

SKYVORN_TEST(TestJob)
#include "tst_job.moc"
