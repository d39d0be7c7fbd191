// Start-up values, the flight hand-over and the end of the program from the hub.
#include "career/job.h"
#include "flight/form1.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "shell/startup.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/controls.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestHub : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every career and flight value starts with the text of its screen's layout.
    void startUpTexts_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The hub's thirteen fields with the texts they must show before anything is played.
        const QList<std::pair<const char *, const char *>> hub = {{"Edit1", "Новосибирск (Толмачево)"},
                                                                  {"Edit2", "0"},
                                                                  {"Edit3", "Ту-154"},
                                                                  {"Edit4", "25000"},
                                                                  {"Edit5", "Ту-154"},
                                                                  {"Edit6", "186"},
                                                                  {"Edit7", "5000"},
                                                                  {"Edit8", "1000"},
                                                                  {"Edit9", "50000"},
                                                                  {"Edit10", "Пермь (Большое Савино)"},
                                                                  {"Edit11", "1700"},
                                                                  {"Edit12", "100"},
                                                                  {"Edit13", "2000"}};
        for (const auto &[name, text] : hub)
            QTest::addRow("Form6.%s", name) << "Form6" << name << QString::fromUtf8(text);
        // Edit4 and Edit12 start with their own names as text; startUpStates checks that they are
        // hidden.
        const QList<std::pair<const char *, const char *>> flight = {{"Edit1", "Novosibirsk (Russland)"},
                                                                     {"Edit2", "Frankfurt (Deutchland)"},
                                                                     {"txtRast", "5000"},
                                                                     {"Edit3", "Ил-86Л"},
                                                                     {"Edit5", "350"},
                                                                     {"txtRash", "3000"},
                                                                     {"txtHeight", "0"},
                                                                     {"txtSpeed", "0"},
                                                                     {"txtTopl", "0"},
                                                                     {"txtOst", "5000"},
                                                                     {"txtRast_Prom", "1000"},
                                                                     {"txtProm_Airport", "Omsk"},
                                                                     {"txtAirport", "0"},
                                                                     {"txtPower", "0"},
                                                                     {"txtTime", "0"},
                                                                     {"txtStatus", "На земле"},
                                                                     {"txtAut", "выключен"},
                                                                     {"txtOth_h", "500"},
                                                                     {"txtOth_Sp", "300"},
                                                                     {"txtOth_Rast", "700"},
                                                                     {"Edit7", "Самолет готов..."},
                                                                     {"Edit8", "Взлет разрешен"},
                                                                     {"Edit4", "Edit4"},
                                                                     {"Edit12", "Edit12"}};
        for (const auto &[name, text] : flight)
            QTest::addRow("Form1.%s", name) << "Form1" << name << QString::fromUtf8(text);
    }
    void startUpTexts()
    {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(QString, text);
        GameFixture game;
        // The cast gives both branches of the conditional one pointer type; the registry members
        // for the two screens differ.
        QWidget *form = screen == QLatin1String("Form6") ? static_cast<QWidget *>(game.s().Form6) : game.s().Form1;
        // A missing field yields the "<no field …>" text, so the failure shows the name instead of
        // crashing.
        QCOMPARE(fieldText(form, field.toLatin1().constData()), text);
    }

    // The states carried by controls start as "engine stopped, clock stopped, no retry, autopilot off,
    // not employed, no new trip, route board usable"; the displays show their start-up lines.
    void startUpStates()
    {
        GameFixture game;
        TForm1 *f = game.s().Form1;
        // Only the engine's start button is usable at first; Button2 is not.
        QVERIFY(ownEnabled(f->Button1));
        QVERIFY(!ownEnabled(f->Button2));
        QCOMPARE(f->Button5->text(), QStringLiteral("Play"));
        // Timer1 starts with interval 0 and not running.
        QCOMPARE(f->Timer1->gameInterval(), 0);
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(!ownEnabled(f->Button10));
        QVERIFY(f->GroupBox7->isEnabled());
        QCOMPARE(f->TrackBar1->value(), 0);
        QCOMPARE(f->TrackBar2->value(), 0);
        // The altitude slider reaches 11000 and the speed slider 900; both start at 0.
        QCOMPARE(f->TrackBar1->maximum(), 11000);
        QCOMPARE(f->TrackBar2->maximum(), 900);
        QCOMPARE(memoLines(f->Memo1), QStringList{QStringLiteral("Для начала игры нажмите \"Play\"")});
        // Memo2 starts with three empty lines rather than none.
        QCOMPARE(memoLines(f->Memo2), (QStringList{QString(), QString(), QString()}));
        QVERIFY(f->Button4->isHidden());
        QVERIFY(f->Edit4->isHidden() && f->Edit12->isHidden() && f->txtAirport->isHidden());
        QVERIFY(ownEnabled(game.s().Form6->Button5));
        QVERIFY(game.s().Form6->ListBox1->isHidden());
        QVERIFY(!game.s().Form6->Label16->isEnabled());
        // The hub shows the photograph of the start aircraft, unscaled.
        QCOMPARE(game.s().Form6->Image1->pixmap().size(), QSize(300, 205));
    }

    // "Полет" copies the route and the aircraft into the flight screen and opens it, whatever the money and fuel.
    void handOver_data()
    {
        QTest::addColumn<QString>("money");
        // Money at start, at zero and in debt: the hand-over must not depend on it.
        QTest::newRow("start money") << "25000";
        QTest::newRow("no money") << "0";
        QTest::newRow("debt") << "-700";
    }
    void handOver()
    {
        QFETCH(QString, money);
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm1 *f = game.s().Form1;
        hub->Edit4->setText(money);
        // Runs the hub's Button1Click inside the hub's guard, as a click would.
        game.openFlight();
        // Exactly one modal screen was opened, and it is the flight screen.
        QCOMPARE(game.ui.modalShown.size(), 1);
        QCOMPARE(game.ui.modalShown.first().data(), static_cast<Form *>(f));
        QVERIFY(f->isVisible());
        // Hub start texts traced across: Edit1 and Edit10 give the two airports, Edit11's "1700"
        // fills both txtRast and txtOst, Edit3 gives the aircraft and Edit12's "100" gives Edit5.
        QCOMPARE(f->Edit1->text(), QStringLiteral("Новосибирск (Толмачево)"));
        QCOMPARE(f->Edit2->text(), QStringLiteral("Пермь (Большое Савино)"));
        QCOMPARE(f->txtRast->text(), QStringLiteral("1700"));
        QCOMPARE(f->txtOst->text(), QStringLiteral("1700"));
        QCOMPARE(f->Edit3->text(), QStringLiteral("Ту-154"));
        QCOMPARE(f->Edit5->text(), QStringLiteral("100"));
        // Fuel and the stopover fields keep the flight screen's own start texts ("0", "Omsk",
        // "1000"); the hub does not write them.
        QCOMPARE(f->txtTopl->text(), QStringLiteral("0"));
        QCOMPARE(f->txtProm_Airport->text(), QStringLiteral("Omsk"));
        QCOMPARE(f->txtRast_Prom->text(), QStringLiteral("1000"));
        // The hand-over leaves the money untouched.
        QCOMPARE(hub->Edit4->text(), money);
        // No message box appears, even with no money or in debt.
        QVERIFY(game.ui.boxes.isEmpty());
    }

    // Texts are copied as they are: a route distance that is not a number reaches the flight screen unchanged.
    void handOverCopiesTextsUnconverted()
    {
        GameFixture game;
        // The leading space and the unit are kept in both txtRast and txtOst, which shows the text
        // is copied and not parsed.
        game.s().Form6->Edit11->setText(QStringLiteral(" 12km"));
        game.s().Form6->Edit3->setText(QString());
        game.openFlight();
        QCOMPARE(game.s().Form1->txtRast->text(), QStringLiteral(" 12km"));
        QCOMPARE(game.s().Form1->txtOst->text(), QStringLiteral(" 12km"));
        QCOMPARE(game.s().Form1->Edit3->text(), QString());
        // No error box results from a distance that is not a number.
        QVERIFY(game.ui.errorTexts().isEmpty());
    }

    // "Выход" on the hub closes it and the background window: the program ends without a question.
    void exitEndsTheProgram()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        // Shown first, so there is a visible hub for the exit to close.
        hub->showModal();
        QVERIFY(hub->isVisible());
        hub->guard([hub] { hub->Button2Click(); });
        QVERIFY(!hub->isVisible());
        // The exit asks the Ui to end the program exactly once.
        QCOMPARE(game.ui.endRequests, 1);
        QVERIFY(game.ui.boxes.isEmpty());
    }

    // The background window opens the hub once, however often it is shown.
    void backgroundOpensTheHubOnce()
    {
        GameFixture game;
        TForm5 *background = game.s().Form5;
        background->show();
        // QTRY waits, because the hub opens through the event loop after the background is shown,
        // not during show().
        QTRY_COMPARE(game.ui.modalShown.size(), 1);
        QCOMPARE(game.ui.modalShown.first().data(), static_cast<Form *>(game.s().Form6));
        background->hide();
        background->show();
        // Gives a second posted opening time to arrive before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(game.ui.modalShown.size(), 1);
        const QColor sky = background->palette().color(QPalette::Window);
        // The background's window colour is the fixed sky colour (166, 202, 240).
        QCOMPARE(sky, QColor(166, 202, 240));
    }

    // The background window shows maximised, over the whole screen.
    void backgroundIsMaximised()
    {
        GameFixture game;
        TForm5 *background = game.s().Form5;
        background->show();
        // Maximising takes effect through the window system, so the test waits for the window to
        // appear before checking its state.
        QVERIFY(QTest::qWaitForWindowExposed(background));
        QVERIFY(background->windowState() & Qt::WindowMaximized);
        QVERIFY(background->windowHandle()->windowStates() & Qt::WindowMaximized);
        // The frame, not just the client area, must cover the primary screen exactly.
        QCOMPARE(background->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
    }

    // Start-up names the application by its menu entry and sets no display name, which Qt would append to
    // every window title: the titles are the screens' own, and the background's names the game on the task bar.
    void applicationTitle()
    {
        setUpApplication(*qApp);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.skyvorn"));
        // Qt returns the application name as the display name when none is set, so equality shows
        // none was set.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        // Closing the last window does not end the program by itself; the hub's exit does that.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        GameFixture game;
        QCOMPARE(game.s().Form5->windowTitle(), QStringLiteral("Skyvorn 1.091"));
    }
};

SKYVORN_TEST(TestHub)
#include "tst_hub.moc"
