// The screens' look that the desktop does not change: the layouts' colours under any palette, the sliders'
// thumb under any style.
#include "flight/form1.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>

namespace {
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30)); // button, window
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    return dark;
}

// One row for each style the desktop may give the application.
void addDesktopStyleRows()
{
    QTest::addColumn<QString>("style");
    for (const QString &key : QStyleFactory::keys())
        QTest::newRow(qPrintable(key)) << key;
}

// The application's style for as long as it lives; the one before comes back after.
class DesktopStyle
{
public:
    explicit DesktopStyle(const QString &style)
        : m_original(QApplication::style()->name())
    {
        QApplication::setStyle(style);
    }
    ~DesktopStyle() { QApplication::setStyle(m_original); }
    DesktopStyle(const DesktopStyle &) = delete;
    DesktopStyle &operator=(const DesktopStyle &) = delete;

private:
    QString m_original;
};

// Every screen but the sky-blue background.
QList<QWidget *> gameScreens()
{
    QList<QWidget *> screens;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(w) && w->objectName() != QLatin1String("Form5"))
            screens << w;
    return screens;
}
} // namespace

class TestLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Under a dark desktop palette, set before the screens are built or while they live, every screen shows
    // black text on the face colour: its background, labels, group captions, buttons and tabs.
    void layoutColoursUnderADarkPalette_data()
    {
        QTest::addColumn<bool>("setBeforeScreens");
        QTest::newRow("palette set before the screens") << true;
        QTest::newRow("palette changed while they live") << false;
    }
    void layoutColoursUnderADarkPalette()
    {
        QFETCH(bool, setBeforeScreens);
        const QPalette original = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
        if (setBeforeScreens)
            QApplication::setPalette(darkPalette());
        GameFixture game;
        game.reachEveryScreen();
        if (!setBeforeScreens)
            QApplication::setPalette(darkPalette());

        const QColor face = QColor::fromRgb(kFaceColour);
        for (QWidget *screen : gameScreens()) {
            QCOMPARE(screen->palette().color(QPalette::Window), face);
            for (QWidget *w : screen->findChildren<QWidget *>()) {
                const QString where = screen->objectName() + QLatin1Char('.') + w->objectName();
                if (!w->isEnabled() || w->property("look").isValid())
                    continue; // greyed, or coloured by its layout row
                if (qobject_cast<QLabel *>(w) || qobject_cast<QGroupBox *>(w) || qobject_cast<QTabBar *>(w))
                    QVERIFY2(w->palette().color(QPalette::WindowText) == Qt::black, qPrintable(where));
                if (qobject_cast<QPushButton *>(w) || qobject_cast<QTabBar *>(w)) {
                    QVERIFY2(w->palette().color(QPalette::ButtonText) == Qt::black, qPrintable(where));
                    QVERIFY2(w->palette().color(QPalette::Button) == face, qPrintable(where));
                }
            }
        }
        // As drawn: a bare spot of the hub, below the route group and right of the flight buttons.
        TForm6 *hub = game.s().Form6;
        hub->show();
        QCOMPARE(QColor(hub->grab().toImage().pixel(300, 275)), face);
        // A button's caption as drawn holds black, and no light text.
        const QImage button = hub->Button1->grab().toImage();
        int darkest = 255;
        for (int y = 8; y < button.height() - 8; ++y)
            for (int x = 8; x < button.width() - 8; ++x)
                darkest = std::min(darkest, qGray(button.pixel(x, y)));
        QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
    }

    // The game's own controls look the same under every desktop style: a field is white inside a blue-grey
    // line, a group box's line runs 6 pixels down and breaks for its caption, and a display is black to its
    // border.
    void flatControlsUnderEveryStyle_data() { addDesktopStyleRows(); }
    void flatControlsUnderEveryStyle()
    {
        QFETCH(QString, style);
        const DesktopStyle desktop(style);
        GameFixture game;
        const QColor border(0x7f, 0x9d, 0xb9), line(0xa0, 0xa0, 0xa0), face = QColor::fromRgb(kFaceColour);
        auto pixel = [](const QImage &image, int x, int y) { return QColor(image.pixel(x, y)); };

        TForm6 *hub = game.s().Form6;
        const QImage field = hub->Edit1->grab().toImage();
        const int w = field.width(), h = field.height();
        for (const QPoint edge : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            QCOMPARE(pixel(field, edge.x(), edge.y()), border);
        QCOMPARE(pixel(field, 1, h / 2), QColor(Qt::white));
        QCOMPARE(pixel(field, w - 2, 1), QColor(Qt::white));

        const QImage group = hub->GroupBox1->grab().toImage();
        QCOMPARE(pixel(group, 0, group.height() / 2), line);
        QCOMPARE(pixel(group, group.width() - 1, group.height() - 1), line);
        QCOMPARE(pixel(group, group.width() - 3, 6), line);
        QCOMPARE(pixel(group, 6, 6), line);
        QCOMPARE(pixel(group, 7, 6), face); // the break before the caption
        QCOMPARE(pixel(group, 3, 5), face);

        TForm1 *flight = game.s().Form1;
        flight->show();
        const QImage display = flight->Memo1->grab().toImage();
        QCOMPARE(pixel(display, display.width() / 2, 0), border);
        QCOMPARE(pixel(display, 1, 1), QColor(Qt::black));
        QCOMPARE(pixel(display, display.width() - 2, display.height() - 2), QColor(Qt::black));
    }

    // Both sliders of the flight screen have a thumb 15 pixels across the groove, centred on it, and about 7
    // along it, whatever the desktop's style; the groove is the style's own, pixel for pixel. Measured as the
    // slider's style draws it: the pixels that the thumb changes over the groove alone, at the top, in the
    // middle and at the foot of its travel.
    void sliderThumb_data() { addDesktopStyleRows(); }
    void sliderThumb()
    {
        QFETCH(QString, style);
        const DesktopStyle desktop(style);
        GameFixture game;
        TForm1 *flight = game.s().Form1;
        flight->show();
        const std::unique_ptr<QStyle> desktopStyle(QStyleFactory::create(style));
        for (QSlider *slider : {flight->TrackBar1, flight->TrackBar2}) {
            for (const int value : {slider->minimum(), slider->maximum() / 2, slider->maximum()}) {
                slider->setValue(value);
                auto draw = [slider](QStyle::SubControls parts, const QStyle *by) {
                    QStyleOptionSlider option;
                    option.initFrom(slider);
                    option.orientation = slider->orientation();
                    option.minimum = slider->minimum();
                    option.maximum = slider->maximum();
                    option.sliderPosition = option.sliderValue = slider->value();
                    option.upsideDown = slider->invertedAppearance();
                    option.tickPosition = slider->tickPosition();
                    option.subControls = parts;
                    QImage image(slider->size(), QImage::Format_RGB32);
                    image.fill(slider->palette().color(QPalette::Window));
                    QPainter painter(&image);
                    by->drawComplexControl(QStyle::CC_Slider, &option, &painter, slider);
                    return image;
                };
                const QImage groove = draw(QStyle::SC_SliderGroove, slider->style());
                const QImage both = draw(QStyle::SC_SliderGroove | QStyle::SC_SliderHandle, slider->style());
                if (value == slider->minimum()) // further on, a style may fill the groove up to the thumb
                    QCOMPARE(groove, draw(QStyle::SC_SliderGroove, desktopStyle.get()));
                QRect thumb;
                for (int y = 0; y < groove.height(); ++y)
                    for (int x = 0; x < groove.width(); ++x)
                        if (groove.pixel(x, y) != both.pixel(x, y))
                            thumb |= QRect(x, y, 1, 1);
                const QString where = QStringLiteral("%1 at %2: %3 x %4")
                                          .arg(slider->objectName())
                                          .arg(value)
                                          .arg(thumb.width())
                                          .arg(thumb.height());
                QVERIFY2(thumb.width() == 15, qPrintable(where));
                QVERIFY2(thumb.height() >= 6 && thumb.height() <= 8, qPrintable(where));
                QVERIFY2(qAbs(thumb.center().x() - (slider->width() - 1) / 2) <= 1, qPrintable(where));
            }
        }
    }
};

SKYVORN_TEST(TestLook)
#include "tst_look.moc"
