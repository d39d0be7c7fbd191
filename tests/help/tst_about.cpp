// The about screen: the way to the help screen and back, the developers' mail links and the pictures.
#include "help/about.h"
#include "help/helpscreen.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QTest>
#include <QWindow>

class TestAboutScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // "О программе" opens the about screen over the hub; "Help" opens the help screen over it; "Close" returns
    // to the about screen, still open; "OK" then returns to the hub.
    void helpAndBack()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm2 *about = game.s().Form2;
        TForm12 *help = game.s().Form12;
        hub->showModal();
        QTest::mouseClick(hub->Button4, Qt::LeftButton);
        QVERIFY(about->isVisible());

        QTest::mouseClick(about->Button2, Qt::LeftButton);
        QVERIFY(help->isVisible());
        QVERIFY(about->isVisible());
        QCOMPARE(game.ui.modalShown.size(), 3);
        QCOMPARE(game.ui.modalShown.at(1).data(), static_cast<Form *>(about));
        QCOMPARE(game.ui.modalShown.at(2).data(), static_cast<Form *>(help));

        QTest::mouseClick(help->Button1, Qt::LeftButton);
        QVERIFY(!help->isVisible());
        QVERIFY(about->isVisible());

        QTest::mouseClick(about->Button1, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QVERIFY(hub->isVisible());
        QCOMPARE(game.ui.endRequests, 0);
        QVERIFY(game.ui.boxes.isEmpty());
        QVERIFY(game.ui.mails.isEmpty());
    }

    // Each click of the mouse on an e-mail label hands one new mail, with the subject, to the mail client, and
    // so does a double-click, once; the screen stays open. A click on a name does nothing.
    void mailLinks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("mail");
        QTest::newRow("first developer") << "Label5"
                                         << "mailto:anna@skyvorn.example.org?subject=Skyvorn";
        QTest::newRow("second developer") << "Label11"
                                          << "mailto:ilya@skyvorn.example.org?subject=Skyvorn";
        QTest::newRow("first name") << "Label4" << QString();
        QTest::newRow("second name") << "Label10" << QString();
    }
    void mailLinks()
    {
        QFETCH(QString, label);
        QFETCH(QString, mail);
        GameFixture game;
        TForm2 *about = game.s().Form2;
        about->showModal();
        auto *target = about->findChild<QLabel *>(label);
        QVERIFY(target);

        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseClick(target, Qt::LeftButton);
        // A double-click as the window system delivers it: press, release, press, release in quick succession.
        QTest::mouseDClick(about->windowHandle(), Qt::LeftButton, {}, target->mapTo(about, target->rect().center()));
        const QStringList expected = mail.isEmpty() ? QStringList() : QStringList{mail, mail, mail};
        QCOMPARE(game.ui.mails, expected);
        QVERIFY(about->isVisible());
        QVERIFY(game.ui.boxes.isEmpty());
        if (!mail.isEmpty()) {
            const QString address = mail.mid(7, mail.indexOf(QLatin1Char('?')) - 7);
            QCOMPARE(target->text(), QStringLiteral("E-Mail: ") + address);
            QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // The photograph and the banner are drawn unscaled; the banner is larger than its box, which cuts it.
    void pictures()
    {
        GameFixture game;
        TForm2 *about = game.s().Form2;
        const QPixmap photo = about->Image1->pixmap();
        const QPixmap banner = about->Image2->pixmap();
        QCOMPARE(photo.size(), QSize(406, 278));
        QCOMPARE(banner.size(), QSize(180, 27));
        QCOMPARE(about->Image2->geometry(), QRect(432, 208, 177, 25));
        QVERIFY(!about->Image1->hasScaledContents() && !about->Image2->hasScaledContents());
    }
};

SKYVORN_TEST(TestAboutScreen)
#include "tst_about.moc"
