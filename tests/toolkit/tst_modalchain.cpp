// The chain of modal windows, run with real nested loops: the whole game with the Qt desktop's Ui, screens in
// QDialog::exec, boxes in QMessageBox::exec. A close asked for from inside a handler waits for its screen's own
// loop; ending the program runs no close handler; a close from the window system closes its screen at once.
#include "career/fuelpurchase.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/livegame.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QTest>
#include <QWindow>

namespace {
const QString kLanded = QStringLiteral("Вы благополучно достигли пункта назначения!");
const QString kCrashed = QStringLiteral("Самолет разбился!");

// Flight values with which the next tick lands: 50 km out at 10 m and 200 km/h, engine running, on the
// ground as far as the refuelling button knows, 100 litres on board. The clock runs.
void readyToLand(TForm1 *f)
{
    setFields(f, {{"txtOst", "50"},
                  {"txtHeight", "10"},
                  {"txtSpeed", "200"},
                  {"txtStatus", "На земле"},
                  {"txtTopl", "100"},
                  {"txtAirport", "0"}});
    f->Button1->setEnabled(false);
    f->Button2->setEnabled(true);
    LiveGame::click(f->Button5); // "Play"
}

Form *screenNamed(Screens &s, const QString &name)
{
    const QList<Form *> screens{s.Form3, s.Form4, s.Form9};
    for (Form *screen : screens)
        if (screen->objectName() == name)
            return screen;
    return nullptr;
}

// A value the dialogs write: a slider's position or a field's text.
QString valueText(QWidget *screen, const QString &name)
{
    if (auto *slider = screen->findChild<QSlider *>(name))
        return QString::number(slider->value());
    return fieldText(screen, name.toLatin1().constData());
}
} // namespace

class TestModalChain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A landing in a tick delivered by the loop of a window opened above the flight screen: the landing box
    // shows, the flight screen stays open under the window; the window's own command still writes, the window
    // closes, and only then does the flight screen's close reset run (once) and wipe what it wrote.
    void landingUnderAWindowAbove_data()
    {
        QTest::addColumn<QString>("opener");   // flight screen's button that opens the window
        QTest::addColumn<QString>("window");   // designer name of the window
        QTest::addColumn<QString>("badFirst"); // text typed and accepted first, raising an error box
        QTest::addColumn<QString>("typed");    // the text then accepted
        QTest::addColumn<QString>("served");   // the flight value the window writes
        QTest::addColumn<QString>("written");  // what it writes there

        QTest::newRow("altitude dialog") << "Button8"
                                         << "Form3"
                                         << ""
                                         << "5000"
                                         << "TrackBar1"
                                         << "5000";
        QTest::newRow("speed dialog") << "Button9"
                                      << "Form4"
                                      << ""
                                      << "500"
                                      << "TrackBar2"
                                      << "500";
        QTest::newRow("fuel purchase") << "Button3"
                                       << "Form9"
                                       << ""
                                       << "1000"
                                       << "txtTopl"
                                       << "1100";
        QTest::newRow("error box over the altitude dialog") << "Button8"
                                                            << "Form3"
                                                            << "abc"
                                                            << "5000"
                                                            << "TrackBar1"
                                                            << "5000";
    }
    void landingUnderAWindowAbove()
    {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        QFETCH(QString, badFirst);
        QFETCH(QString, typed);
        QFETCH(QString, served);
        QFETCH(QString, written);

        LiveGame game;
        TForm1 *f = game.s().Form1;
        TForm6 *hub = game.s().Form6;
        Form *dialog = screenNamed(game.s(), window);
        QVERIFY(dialog);
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *accept = dialog->findChild<QPushButton *>(window == QLatin1String("Form9") ? "Button2" : "Button1");
        int *flightCloses = game.countCloses(f);

        QStringList boxes;
        bool flightShownUnderWindow = false;
        bool windowInnermost = false;
        bool marked = false;
        int closesBeforeAccept = -1;
        QStringList servedHistory; // each value written, with the window open or closed at that moment
        QMetaObject::Connection watch;
        bool flightHiddenAfter = false;
        QString servedInNextFlight;

        game.then([&] { LiveGame::click(hub->Button1); }); // "Полет"
        game.then([&] { readyToLand(f); });
        game.then([&] { LiveGame::click(f->findChild<QPushButton *>(opener)); });
        if (!badFirst.isEmpty()) {
            game.then([&] {
                field->setText(badFirst);
                LiveGame::click(accept); // the error box's loop delivers the next steps
            });
        }
        game.then([&] { game.tick(); }); // the landing box's loop delivers the next step
        game.then([&] { boxes << LiveGame::closeBox(); });
        if (!badFirst.isEmpty())
            game.then([&] { boxes << LiveGame::closeBox(); });
        game.then([&] {
            flightShownUnderWindow = f->isVisible();
            windowInnermost = LiveGame::innermost() == dialog && dialog->isVisible();
            marked = game.ui.modalChain().closePending(f);
            closesBeforeAccept = *flightCloses;
            const auto note = [&](const QString &value) {
                servedHistory << value + (dialog->isVisible() ? QStringLiteral(" open") : QStringLiteral(" closed"));
            };
            if (auto *slider = f->findChild<QSlider *>(served))
                watch = connect(slider, &QSlider::valueChanged, f, [note](int v) { note(QString::number(v)); });
            else
                watch = connect(f->txtTopl, &QLineEdit::textChanged, f, note);
            field->setText(typed);
            LiveGame::click(accept);
        });
        game.then([&] {
            flightHiddenAfter = !f->isVisible() && !dialog->isVisible();
            QObject::disconnect(watch);
            LiveGame::click(hub->Button1); // the next flight
        });
        game.then([&] {
            servedInNextFlight = valueText(f, served);
            LiveGame::click(f->Button6); // "Выход"
        });
        game.then([&] { LiveGame::click(hub->Button2); }); // "Выход": the program ends

        QCOMPARE(game.run(), 0);
        QStringList expectedBoxes{kLanded};
        if (!badFirst.isEmpty())
            expectedBoxes << QStringLiteral("'%1' is not a valid integer value.").arg(badFirst);
        QCOMPARE(boxes, expectedBoxes);
        QVERIFY(flightShownUnderWindow);
        QVERIFY(windowInnermost);
        QVERIFY(marked);
        QCOMPARE(closesBeforeAccept, 0);
        // The window's command wrote first; the close reset ran after the window had closed.
        QCOMPARE(servedHistory, (QStringList{written + QStringLiteral(" open"), QStringLiteral("0 closed")}));
        QVERIFY(flightHiddenAfter);
        QCOMPARE(servedInNextFlight, QStringLiteral("0"));
        QCOMPARE(*flightCloses, 2); // the landing's close and the one of "Выход"
    }

    // A landing and a collision in the same tick: the collision closes the main window, and the program ends
    // without the flight screen's close reset, although the landing had asked for it.
    void landingAndCollisionInOneTickEndTheProgram()
    {
        LiveGame game;
        TForm1 *f = game.s().Form1;
        int *flightCloses = game.countCloses(f);
        int *hubCloses = game.countCloses(game.s().Form6);
        // No drift of the neighbour, whose speed 600 gives it a step of 10; the aircraft's last step was 10 too,
        // so after the landing the neighbour stands at 0 km and 0 m, where the aircraft is.
        game.clock.utcMsecs = timeOfDayForDraws({{2, 1}, {20, 11}}) - 1000; // the tick moves it on by a second
        game.s().stepDistance = 10;

        QStringList boxes;
        game.then([&] { LiveGame::click(game.s().Form6->Button1); });
        game.then([&] {
            readyToLand(f);
            setFields(f, {{"txtOth_Sp", "600"}, {"txtOth_h", "0"}});
            game.tick();
        });
        game.then([&] { boxes << LiveGame::closeBox(); });
        game.then([&] { boxes << LiveGame::closeBox(); }); // the crash: the program ends after this tick

        QCOMPARE(game.run(), 0);
        QCOMPARE(boxes, (QStringList{kLanded, kCrashed}));
        QCOMPARE(game.stepsRun(), 4);
        QCOMPARE(*flightCloses, 0);
        QCOMPARE(*hubCloses, 0);
        QCOMPARE(f->txtOst->text(), QStringLiteral("0")); // as the landing left it; the reset would write 5000
        QCOMPARE(f->Edit7->text(), kCrashed);
    }

    // Alt+F4 or the window manager's close button on a screen: it closes at once, running its close handler
    // exactly once, as a close from its own button does. On the hub this ends the program.
    void windowSystemClose_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("flight screen, clock running") << "Form1";
        QTest::newRow("altitude dialog over the flight screen") << "Form3";
        QTest::newRow("hub") << "Form6";
    }
    void windowSystemClose()
    {
        QFETCH(QString, screen);
        LiveGame game;
        TForm1 *f = game.s().Form1;
        TForm6 *hub = game.s().Form6;
        TForm3 *altitude = game.s().Form3;
        int *flightCloses = game.countCloses(f);
        int *dialogCloses = game.countCloses(altitude);
        int *hubCloses = game.countCloses(hub);

        bool closedAtOnce = false;
        int flightClosesAtOnce = -1;
        QString clockCaption;
        int trackBarAfter = -1;
        bool flightOpenAfterDialog = false;

        if (screen == QLatin1String("Form6")) {
            game.then([&] { hub->windowHandle()->close(); });
        } else {
            game.then([&] { LiveGame::click(hub->Button1); });
            game.then([&] {
                LiveGame::click(f->Button5); // "Play"
                f->TrackBar1->setValue(3000);
                if (screen == QLatin1String("Form3"))
                    LiveGame::click(f->Button8);
            });
            game.then([&] {
                Form *target = screen == QLatin1String("Form3") ? static_cast<Form *>(altitude) : f;
                target->windowHandle()->close();
                closedAtOnce = !target->isVisible();
                flightClosesAtOnce = *flightCloses;
                clockCaption = f->Button5->text();
                trackBarAfter = f->TrackBar1->value();
                flightOpenAfterDialog = f->isVisible();
            });
            // Whatever is still open is left with its own buttons, then the hub.
            if (screen == QLatin1String("Form3"))
                game.then([&] { LiveGame::click(f->Button6); });
            game.then([&] { LiveGame::click(hub->Button2); });
        }

        QCOMPARE(game.run(), 0);
        if (screen == QLatin1String("Form6")) {
            QCOMPARE(*hubCloses, 1);
            QCOMPARE(*flightCloses, 0);
            return;
        }
        QVERIFY(closedAtOnce);
        if (screen == QLatin1String("Form1")) {
            QCOMPARE(flightClosesAtOnce, 1);
            QCOMPARE(clockCaption, QStringLiteral("Play")); // the close reset stopped the clock
            QCOMPARE(trackBarAfter, 0);
            QCOMPARE(*flightCloses, 1); // and never again later
        } else {
            QCOMPARE(*dialogCloses, 1);
            QVERIFY(flightOpenAfterDialog);
            QCOMPARE(flightClosesAtOnce, 0);
            QCOMPARE(trackBarAfter, 3000);
            QCOMPARE(*flightCloses, 1); // by "Выход"
        }
        QCOMPARE(*hubCloses, 1);
    }

    // Each screen's window is transient for the window of the screen that opened it (the hub's for the
    // background's), so that the window manager keeps it above that one and minimises them together.
    void screensAreTransientForTheirOpener_data()
    {
        QTest::addColumn<QStringList>("clicks"); // buttons pressed in turn from the hub, "Form.Button"
        QTest::addColumn<QString>("opener");
        QTest::newRow("hub") << QStringList() << "Form5";
        QTest::newRow("flight screen") << QStringList{"Form6.Button1"} << "Form6";
        QTest::newRow("aircraft market") << QStringList{"Form6.Button3"} << "Form6";
        QTest::newRow("route board") << QStringList{"Form6.Button5"} << "Form6";
        QTest::newRow("job screen") << QStringList{"Form6.Button7"} << "Form6";
        QTest::newRow("fuel purchase") << QStringList{"Form6.Button1", "Form1.Button3"} << "Form1";
        QTest::newRow("altitude dialog") << QStringList{"Form6.Button1", "Form1.Button8"} << "Form1";
        QTest::newRow("speed dialog") << QStringList{"Form6.Button1", "Form1.Button9"} << "Form1";
        QTest::newRow("help over the about screen") << QStringList{"Form6.Button4", "Form2.Button2"} << "Form2";
    }
    void screensAreTransientForTheirOpener()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, opener);
        GameFixture game;
        const QList<QWidget *> screens = game.reachEveryScreen();
        auto screen = [&](const QString &name) {
            for (QWidget *w : screens)
                if (w->objectName() == name)
                    return w;
            return static_cast<QWidget *>(nullptr);
        };
        game.s().Form5->show();
        game.event([&] { game.s().Form6->showModal(); });
        for (const QString &click : clicks) {
            const QStringList where = click.split(QLatin1Char('.'));
            auto *button = screen(where[0])->findChild<QAbstractButton *>(where[1]);
            QVERIFY2(button, qPrintable(click));
            game.event([button] { button->click(); });
        }
        Form *opened = game.ui.modalShown.constLast();
        QVERIFY(opened->isVisible());
        QVERIFY(opened->windowHandle());
        QCOMPARE(opened->windowHandle()->transientParent(), screen(opener)->windowHandle());
    }
};

SKYVORN_TEST(TestModalChain)
#include "tst_modalchain.moc"
