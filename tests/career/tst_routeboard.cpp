// The route board: what each route group shows, which aircraft each route takes, and what accepting writes.
#include "career/routeboard.h"
#include "flight/form1.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QTest>

namespace {
// Checks the route board's twelve route groups through the game fixture: where each group sits,
// what its four fields show, and what clicking its accept button does to the hub and flight
// screens. The kRoutes table drives every check, and groups are found by their title, so each
// flight text must match one group title exactly. The accepting test runs each route against each
// of four model texts. It fills six fields with texts unlike any route, records the order in which
// they change, and then expects either the route's six texts in order or a single refusal box with
// the fields untouched.
struct RouteTexts
{
    // The last six texts are what accepting writes, in this order, to the hub's Edit10 to Edit13
    // and then to the flight screen's txtProm_Airport and txtRast_Prom; flight is the group title
    // used to find the group.
    const char *flight, *destination, *distance, *passengers, *pay, *stopover, *stopoverDistance;
    // page indexes PageControl1; left and top are the group's position, checked with a fixed size
    // of 305 by 145, so Рейс №184 expects QRect(312, 156, 305, 145) on page 0.
    int page, left, top; // where the group stands on the board
};
const RouteTexts kRoutes[] = {
    {"Рейс №121", "Пермь (Большое Савино)", "1700", "100", "7000", "Omsk", "700", 0, 0, 4},
    {"Рейс №140", "Норильск (Алыкель)", "2300", "150", "15000", "Nignevartovsk", "1300", 0, 0, 156},
    {"Рейс №184", "Санкт-Петербург (Пулково)", "3600", "270", "30000", "Vologda", "2900", 0, 312, 156},
    {"Рейс №186", "Москва (Шереметьево)", "3500", "350", "35000", "Ufa", "2500", 0, 0, 308},
    {"Рейс №223", "Владивосток (Кневичи)", "4000", "200", "25000", "Irkutsk", "3000", 0, 312, 308},
    {"Рейс №342", "Екатеринбург (Кольцово)", "1500", "100", "5000", "Kurgan", "1000", 0, 312, 4},
    {"Рейс №2378", "Astana (Kazahstan)", "1100", "100", "6000", "Barnaul", "300", 1, 0, 4},
    {"Рейс №3154", "Kiev (Ukraine)", "3600", "130", "12000", "Voroneg", "3000", 1, 0, 156},
    {"Рейс №3317", "Tel Aviv (Israel)", "3700", "150", "17000", "Rostov", "2500", 1, 0, 308},
    {"Рейс №3587", "Paris (France)", "7000", "200", "25000", "Riga", "4000", 1, 312, 4},
    {"Рейс №1139", "Frankfurt (Germany)", "6000", "270", "27000", "Minsk", "4100", 1, 312, 156},
    {"Рейс №1528", "New-York (USA)", "15000", "350", "100000", "London", "7500", 1, 312, 308},
};

// Returns the first group whose title matches exactly, or nullptr when none does; callers check
// the result before using it.
QGroupBox *routeGroup(TForm8 *board, const QString &flight)
{
    for (QGroupBox *group : board->findChildren<QGroupBox *>())
        if (group->title() == flight)
            return group;
    return nullptr;
}

// Keeps the order of the fields, so results compare position by position with an expected list.
QStringList fieldTexts(const QList<QLineEdit *> &fields)
{
    QStringList texts;
    for (const QLineEdit *field : fields)
        texts << field->text();
    return texts;
}
} // namespace

class TestRouteBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every route against the three models and a model text that is none of them (the test compares whole
    // texts, so a trailing blank makes another model). An accepted route writes its six texts in order;
    // a refused one writes nothing.
    void accepting_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("accepted");
        // Each model text is paired with the flights it must refuse; the empty list means Ил-86
        // takes every route, and "Ил-86 " is expected to refuse the same four flights as Ту-204.
        const QList<std::pair<const char *, QStringList>> refusals = {
            {"Ту-154", {"Рейс №184", "Рейс №186", "Рейс №223", "Рейс №3587", "Рейс №1139", "Рейс №1528"}},
            {"Ту-204", {"Рейс №184", "Рейс №186", "Рейс №1139", "Рейс №1528"}},
            {"Ил-86", {}},
            {"Ил-86 ", {"Рейс №184", "Рейс №186", "Рейс №1139", "Рейс №1528"}},
        };
        // Four models by twelve routes give 48 rows; a row is accepted unless its flight is in the
        // model's refusal list.
        for (const auto &[model, refused] : refusals)
            for (int i = 0; i < int(std::size(kRoutes)); ++i) {
                const QString flight = QString::fromUtf8(kRoutes[i].flight);
                QTest::addRow("'%s' %s", model, kRoutes[i].flight)
                    << QString::fromUtf8(model) << i << !refused.contains(flight);
            }
    }
    void accepting()
    {
        QFETCH(QString, model);
        QFETCH(int, route);
        QFETCH(bool, accepted);
        const RouteTexts &r = kRoutes[route];
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm1 *flight = game.s().Form1;
        TForm8 *board = game.s().Form8;
        // The acceptance outcome depends only on this text, which must come back unchanged at the
        // end.
        hub->Edit5->setText(model);
        // A previous route unlike every route of the board, with its stopover already landed at.
        const QList<QLineEdit *> written = {
            hub->Edit10, hub->Edit11, hub->Edit12, hub->Edit13, flight->txtProm_Airport, flight->txtRast_Prom};
        // Each of these texts differs from the matching text of every route, so each accepted
        // write emits textChanged once and a refusal leaves them comparable as they are.
        const QStringList previous = {"-", "-", "-", "-", "Нет", "-20"};
        for (int i = 0; i < written.size(); ++i)
            written[i]->setText(previous[i]);
        // Collects object names in the order of textChanged signals, so an accepted route must
        // record exactly the six names in write order.
        QStringList order;
        for (QLineEdit *field : written)
            connect(field, &QLineEdit::textChanged, field, [&order, field] { order << field->objectName(); });

        board->showModal();
        QGroupBox *group = routeGroup(board, QString::fromUtf8(r.flight));
        QVERIFY(group);
        // The group's first push button is taken as the accept button, and its text is checked
        // before the click.
        auto *acceptButton = group->findChild<QPushButton *>();
        QCOMPARE(acceptButton->text(), QStringLiteral("Принимаю"));
        acceptButton->click();

        // The board stays open whether the route is accepted or refused.
        QVERIFY(board->isVisible());
        QVERIFY(game.ui.errorTexts().isEmpty());
        if (accepted) {
            QVERIFY(game.ui.boxes.isEmpty());
            QCOMPARE(fieldTexts(written), (QStringList{QString::fromUtf8(r.destination), r.distance, r.passengers,
                                                       r.pay, QString::fromUtf8(r.stopover), r.stopoverDistance}));
            QCOMPARE(order, (QStringList{"Edit10", "Edit11", "Edit12", "Edit13", "txtProm_Airport", "txtRast_Prom"}));
        } else {
            QCOMPARE(game.ui.boxTexts(), QStringList{QStringLiteral("Самолет не удовлетворяет требованиям!")});
            QCOMPARE(fieldTexts(written), previous);
        }
        QCOMPARE(hub->Edit5->text(), model);
        // The hub's Edit4 stays at 25000 in every row, so accepting a route changes no money.
        QCOMPARE(hub->Edit4->text(), QStringLiteral("25000"));
    }

    // Each route stands in its place on its page and shows destination, distance, passengers and pay; the
    // board spells one destination differently from what accepting it writes.
    void boardShowsTheRoutes()
    {
        GameFixture game;
        TForm8 *board = game.s().Form8;
        QCOMPARE(board->PageControl1->tabText(0), QStringLiteral("Внутренние рейсы"));
        QCOMPARE(board->PageControl1->tabText(1), QStringLiteral("Международные рейсы"));
        QCOMPARE(board->findChildren<QGroupBox *>().size(), int(std::size(kRoutes)));
        for (const RouteTexts &r : kRoutes) {
            QGroupBox *group = routeGroup(board, QString::fromUtf8(r.flight));
            QVERIFY2(group, r.flight);
            QCOMPARE(group->parentWidget(), board->PageControl1->widget(r.page));
            QCOMPARE(group->geometry(), QRect(r.left, r.top, 305, 145));
            const QList<QLineEdit *> fields = group->findChildren<QLineEdit *>();
            QCOMPARE(fields.size(), 4);
            // Only Рейс №3317 is shown as "Tel-Aviv (Israel)" on the board, while accepting it
            // writes "Tel Aviv (Israel)".
            const QString shown = QString::fromUtf8(r.flight) == QStringLiteral("Рейс №3317")
                                      ? QStringLiteral("Tel-Aviv (Israel)")
                                      : QString::fromUtf8(r.destination);
            QCOMPARE(fieldTexts(fields), (QStringList{shown, r.distance, r.passengers, r.pay}));
            for (const QLineEdit *field : fields)
                QVERIFY(field->isReadOnly());
        }
    }

    // "Закрыть" closes the board; the hub opens it again on the page last shown.
    void reopensOnTheLastPage()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm8 *board = game.s().Form8;
        hub->Button5->click();
        QVERIFY(board->isVisible());
        // Switching to the second page before closing is what the reopen must remember.
        board->PageControl1->setCurrentIndex(1);
        board->Button1->click();
        QVERIFY(!board->isVisible());
        hub->Button5->click();
        QVERIFY(board->isVisible());
        QCOMPARE(board->PageControl1->currentIndex(), 1);
    }
};

SKYVORN_TEST(TestRouteBoard)
#include "tst_routeboard.moc"
