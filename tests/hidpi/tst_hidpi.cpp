// The game on screens finer than 96 dpi. Each class needs its own screens, so CTest runs it alone:
// TestRatioTwo with QT_SCALE_FACTOR=2 (every screen at device pixel ratio 2), TestScreenMoves on two offscreen
// screens of ratios 1 and 2 (screens.json).
#include "career/aircraftmarket.h"
#include "help/about.h"
#include "help/helpscreen.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/fonts.h"
#include "toolkit/jpeg.h"
#include "toolkit/pictures.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {
// The bounds of the strip's white letters in an image of it (the strip's ground has little red in it).
QRect letterBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 160 && qBlue(image.pixel(x, y)) > 160)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The strip's letters as they are drawn on its screen, in device pixels.
QRect shownLetters(QLabel *strip)
{
    return letterBounds(strip->grab().toImage());
}

// The same text as a strip of the same width draws it at 100 %: white on blue, centred, in the 100 % face.
QRect lettersAtHundredPercent(const QLabel *strip)
{
    QImage image(strip->size(), QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter painter(&image);
    painter.setFont(stripFont(strip->text(), 1.0));
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, strip->text());
    painter.end();
    return letterBounds(image);
}

// One of the game's screens, by designer name ("Form6"), once it has been made.
QWidget *screenNamed(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// What a picture box shows, in device pixels, cut to the picture.
QImage shownPicture(PictureBox *box, QSize pictureSize)
{
    QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), pictureSize));
    image.setDevicePixelRatio(1.0); // compared with the picture's own pixels
    return image;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Every screen at 200 %.
class TestRatioTwo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }

    void stripTextScales_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("strip");
        QTest::newRow("hub, Fixedsys at 100 %") << "Form6"
                                                << "Label1";
        QTest::newRow("flight, Fixedsys at 100 %") << "Form1"
                                                   << "Label37";
        QTest::newRow("about, Fixedsys at 100 %") << "Form2"
                                                  << "Label7";
        QTest::newRow("help, on the highlight colour") << "Form12"
                                                       << "Label1";
        QTest::newRow("market, Cyrillic") << "Form7"
                                          << "Label1";
    }
    // A strip's letters are twice as high and twice as wide as at 100 %: the text keeps the strip's
    // proportions (Fixedsys's one bitmap size would stay 13 pixels high in a strip of 32).
    void stripTextScales()
    {
        QFETCH(QString, screen);
        QFETCH(QString, strip);
        GameFixture game;
        game.reachEveryScreen();
        QWidget *shown = screenNamed(screen);
        QVERIFY(shown);
        shown->show();
        auto *label = shown->findChild<QLabel *>(strip);
        QVERIFY(label);

        const QRect atTwo = shownLetters(label);
        const QRect atOne = lettersAtHundredPercent(label);
        QVERIFY(atOne.isValid() && atTwo.isValid());
        const double height = double(atTwo.height()) / atOne.height();
        const double width = double(atTwo.width()) / atOne.width();
        QVERIFY2(
            height > 1.75 && height < 2.25,
            qPrintable(QStringLiteral("letters %1 px high, %2 px at 100 %").arg(atTwo.height()).arg(atOne.height())));
        QVERIFY2(width > 1.75 && width < 2.25,
                 qPrintable(QStringLiteral("text %1 px wide, %2 px at 100 %").arg(atTwo.width()).arg(atOne.width())));
        // Still inside the strip, which is 32 device pixels high.
        QVERIFY(atTwo.top() >= 0 && atTwo.bottom() < 32);
    }

    void picturesAreTheFineOnes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page"); // the market's page that shows the box; -1: not the market
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("shownSize"); // device pixels of the picture inside the box
        QTest::newRow("hub") << "Form6"
                             << "Image1" << -1 << ":/pictures/tu154@2x.jpg" << QSize(600, 410);
        QTest::newRow("market, Ту-154") << "Form7"
                                        << "Image1" << 0 << ":/pictures/tu154@2x.jpg" << QSize(600, 410);
        QTest::newRow("market, Ту-204") << "Form7"
                                        << "Image2" << 1 << ":/pictures/tu204@2x.jpg" << QSize(600, 410);
        QTest::newRow("market, Ил-86") << "Form7"
                                       << "Image3" << 2 << ":/pictures/il86@2x.jpg" << QSize(600, 410);
        QTest::newRow("about") << "Form2"
                               << "Image1" << -1 << ":/pictures/about@2x.jpg" << QSize(812, 556);
        QTest::newRow("about, banner cut by its box") << "Form2"
                                                      << "Image2" << -1 << ":/pictures/banner@2x.jpg" << QSize(354, 50);
    }
    // Each box shows its 2x picture pixel for pixel, in the room of the 1x one.
    void picturesAreTheFineOnes()
    {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(QString, picture);
        QFETCH(QSize, shownSize);
        GameFixture game;
        game.reachEveryScreen();
        QWidget *form = screenNamed(screen);
        QVERIFY(form);
        if (page >= 0)
            game.s().Form7->PageControl1->setCurrentIndex(page);
        form->show();
        auto *pictureBox = form->findChild<PictureBox *>(box);
        QVERIFY(pictureBox && pictureBox->isVisible());

        const QPixmap pixmap = pictureBox->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.deviceIndependentSize().toSize() * 2, pixmap.size());
        const QImage fine = loadJpegResource(picture).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(pixmap.size(), fine.size());
        QCOMPARE(shownPicture(pictureBox, shownSize), fine.copy(QRect(QPoint(0, 0), shownSize)));
    }

    // The fields' and group boxes' lines are two device pixels thick, and sharp: a field's border ends where its
    // white begins, and a group box's top line is rows 12 and 13 with the face above and below.
    void flatControlsAtTwiceTheSize()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        hub->show();
        const QColor border(0x7f, 0x9d, 0xb9), line(0xa0, 0xa0, 0xa0), face = QColor::fromRgb(kFaceColour);
        auto column = [](const QImage &image, int x, int from, int to) {
            QList<QColor> colours;
            for (int y = from; y <= to; ++y)
                colours << QColor(image.pixel(x, y));
            return colours;
        };
        const QImage field = hub->Edit1->grab().toImage();
        QCOMPARE(field.devicePixelRatio(), 2.0);
        QCOMPARE(column(field, 8, 0, 2), (QList<QColor>{border, border, Qt::white}));
        const QImage group = hub->GroupBox1->grab().toImage();
        QCOMPARE(column(group, group.width() - 6, 11, 14), (QList<QColor>{face, line, line, face}));
    }

    // Buying and loading copy the market's 2x photograph into the hub: the same pixels, decoded once.
    void hubTakesTheMarketsFinePhotograph()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        TForm7 *market = game.s().Form7;
        QCOMPARE(hub->Image1->pixmap().cacheKey(), market->Image1->pixmap().cacheKey());
        hub->Edit4->setText(QStringLiteral("150001"));
        market->showModal();
        market->Button3->click();
        QCOMPARE(hub->Image1->pixmap().cacheKey(), market->Image3->pixmap().cacheKey());
        QCOMPARE(hub->Image1->pixmap().devicePixelRatio(), 2.0);
    }

    void damagedFinePicture_data()
    {
        QTest::addColumn<bool>("wholeOne");
        QTest::addColumn<QByteArray>("two"); // the 2x file; empty: none
        QTest::addColumn<double>("ratio");   // of the picture shown; 0: none shown
        const QByteArray fine = fileBytes(QStringLiteral(":/pictures/banner@2x.jpg"));
        QTest::newRow("whole") << true << fine << 2.0;
        QTest::newRow("2x cut short") << true << fine.left(fine.size() / 2) << 1.0;
        QTest::newRow("2x missing") << true << QByteArray() << 1.0;
        QTest::newRow("2x not a JPEG") << true << QByteArray("GIF89a") << 1.0;
        QTest::newRow("both damaged") << false << fine.left(fine.size() / 2) << 0.0;
    }
    // A 2x picture that does not decode gives way to the 1x one, drawn larger; with neither the box is empty.
    void damagedFinePicture()
    {
        QFETCH(bool, wholeOne);
        QFETCH(QByteArray, two);
        QFETCH(double, ratio);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray one = fileBytes(QStringLiteral(":/pictures/banner.jpg"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("banner.jpg")), wholeOne ? one : one.left(100)));
        if (!two.isEmpty())
            QVERIFY(writeFile(dir.filePath(QStringLiteral("banner@2x.jpg")), two));

        PictureBox box;
        box.resize(177, 25);
        box.showPicture(dir.filePath(QStringLiteral("banner")));
        box.show();
        const QPixmap shown = box.pixmap();
        if (ratio == 0) {
            QVERIFY(shown.isNull());
            return;
        }
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(180, 27));
    }
};

// A window moved between screens of different ratios draws its strip and pictures for the screen it is on.
class TestScreenMoves : public QObject
{
    Q_OBJECT
    QScreen *m_normal = nullptr; // ratio 1
    QScreen *m_fine = nullptr;   // ratio 2
private Q_SLOTS:
    void initTestCase()
    {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() == 1.0)
                m_normal = screen;
            else if (screen->devicePixelRatio() == 2.0)
                m_fine = screen;
        }
        QVERIFY2(m_normal && m_fine, "needs two screens, of ratios 1 and 2");
    }

    void movingBetweenScreens()
    {
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        hub->showModal();
        const QFont fixedsys = stripFont(hub->Label1->text(), 1.0);
        const QFont scalable = stripFont(hub->Label1->text(), 2.0);
        QCOMPARE(fixedsys.family(), QStringLiteral("Fixedsys"));
        QVERIFY(scalable.family() != fixedsys.family());

        for (QScreen *screen : {m_normal, m_fine, m_normal}) {
            const double ratio = screen->devicePixelRatio();
            hub->move(screen->geometry().center() - hub->rect().center());
            QTRY_COMPARE(hub->windowHandle()->screen(), screen);
            QCOMPARE(hub->Label1->font().family(), (ratio == 1.0 ? fixedsys : scalable).family());
            QCOMPARE(hub->Image1->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(hub->Image1->pixmap().size(), QSize(300, 205) * ratio);
        }
    }
};

SKYVORN_TEST(TestRatioTwo)
SKYVORN_TEST(TestScreenMoves)
#include "tst_hidpi.moc"
