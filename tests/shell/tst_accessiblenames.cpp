// Screen readers name every field and slider that has a label beside it by that label, on every screen, and not
// by the group around it.
#include "career/aircraftmarket.h"
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "career/routeboard.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QTest>

namespace {
// A screen by designer name, reached through the registry as the game reaches it.
QWidget *screenNamed(Screens &s, const QString &name)
{
    // Each entry reads the screen through the registry member itself, which makes the screen if
    // this is its first reach. Only these eight names are listed, so rows can only name screens
    // from this table.
    const std::pair<const char *, QWidget *(*)(Screens &)> screens[] = {
        {"Form1", [](Screens &s) -> QWidget * { return s.Form1; }},
        {"Form3", [](Screens &s) -> QWidget * { return s.Form3; }},
        {"Form4", [](Screens &s) -> QWidget * { return s.Form4; }},
        {"Form6", [](Screens &s) -> QWidget * { return s.Form6; }},
        {"Form7", [](Screens &s) -> QWidget * { return s.Form7; }},
        {"Form8", [](Screens &s) -> QWidget * { return s.Form8; }},
        {"Form9", [](Screens &s) -> QWidget * { return s.Form9; }},
        {"Form11", [](Screens &s) -> QWidget * { return s.Form11; }}};
    // Exact, case-sensitive match against the Latin-1 designer name; the first equal entry is
    // used.
    for (const auto &[designerName, reach] : screens)
        if (name == QLatin1String(designerName))
            return reach(s);
    // An unknown name gives null, which labelledControls turns into a failed QVERIFY rather than a
    // crash.
    return nullptr;
}
} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One row per screen and control, named "screen.control" (for example "Form6.Edit4"), so a
    // failure names the exact widget.
    void labelledControls_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label"); // the text beside it in the screen's layout
        // Screen and control names are Latin-1 object names; labels are UTF-8 because they hold
        // Cyrillic text.
        const auto add = [](const char *screen, const QString &control, const char *label) {
            QTest::addRow("%s.%s", screen, qPrintable(control))
                << QString::fromLatin1(screen) << control << QString::fromUtf8(label);
        };
        // Rows are keyed by control name, so Edit1 and Edit10 may expect the same label text
        // without clashing.
        const std::pair<const char *, const char *> hub[] = {{"Edit1", "Аэропорт:"},
                                                             {"Edit2", "Перевезенные пассажиры:"},
                                                             {"Edit3", "Самолет:"},
                                                             {"Edit4", "Деньги ($):"},
                                                             {"Edit10", "Аэропорт:"},
                                                             {"Edit11", "Дальность (км):"},
                                                             {"Edit12", "Пассажиры (чел.):"},
                                                             {"Edit13", "Зароботок:"},
                                                             {"Edit5", "Марка самолета:"},
                                                             {"Edit6", "Пассажировместимость (чел.):"},
                                                             {"Edit7", "Запас топлива (л.):"},
                                                             {"Edit8", "Расход топлива (л/1000 км):"},
                                                             {"Edit9", "Цена ($):"}};
        for (const auto &[control, label] : hub)
            add("Form6", QString::fromLatin1(control), label);
        // The flight screen: fields with their label on the left, the stopover's with it above, and the two
        // sliders named by the caption above them, not by the scale marks beside them.
        const std::pair<const char *, const char *> flight[] = {{"Edit1", "Аэропорт отправления:"},
                                                                {"Edit2", "Аэропорт прибытия:"},
                                                                {"txtRast", "Дальность (км):"},
                                                                {"Edit3", "Тип судна:"},
                                                                {"Edit5", "Пассажиры (чел.):"},
                                                                {"txtRash", "Расход топлива (л/1000 км):"},
                                                                {"txtOth_h", "Высота (м):"},
                                                                {"txtOth_Sp", "Скорость:"},
                                                                {"txtOth_Rast", "Расстояние:"},
                                                                {"txtAut", "Автопилот:"},
                                                                {"txtOst", "Осталось до пункта назначения:"},
                                                                {"txtHeight", "Высота (м):"},
                                                                {"txtSpeed", "Скорость (км/ч):"},
                                                                {"txtTopl", "Топливо (л):"},
                                                                {"txtPower", "Мощность (%):"},
                                                                {"TrackBar1", "Высота (м)"},
                                                                {"TrackBar2", "Скорость (км/ч)"},
                                                                {"txtProm_Airport", "Аэропорт:"},
                                                                {"txtRast_Prom", "Расстояние (км):"}};
        // The two slider rows expect the caption without a trailing colon, exactly as written, so
        // a name taken from the scale marks or the group box fails.
        for (const auto &[control, label] : flight)
            add("Form1", QString::fromLatin1(control), label);
        // Each of these dialogs has one labelled field, Edit1.
        add("Form3", QStringLiteral("Edit1"), "Высота (м):");
        add("Form4", QStringLiteral("Edit1"), "Скорость (км/ч):");
        add("Form9", QStringLiteral("Edit1"), "Закупаемое топливо (л):");
        add("Form11", QStringLiteral("Edit1"), "Плата за рейс ($):");
        // The market's three pages and the route board's twelve routes, whose labels come before their fields.
        const char *model[] = {"Марка самолета:", "Пассажировместимость (чел.):", "Запас топлива (л.):",
                               "Расход топлива (л/1000 км):", "Цена ($):"};
        // Fifteen fields, three pages of five, and i % 5 cycles the labels: i = 7 gives Edit8 with
        // model[2], the third label of the second page.
        for (int i = 0; i < 15; ++i)
            add("Form7", QStringLiteral("Edit%1").arg(i + 1), model[i % 5]);
        const char *route[] = {"Аэропорт:", "Дальность (км):", "Пассажиры (чел.):", "Зароботок:"};
        // Twelve routes of four fields each: i = 45 gives Edit46 with route[1], the second label
        // of the twelfth route.
        for (int i = 0; i < 48; ++i)
            add("Form8", QStringLiteral("Edit%1").arg(i + 1), route[i % 4]);
    }
    void labelledControls()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, label);
        // A fresh fixture per row, so each screen is made anew and no earlier row's state carries
        // over.
        GameFixture game;
        QWidget *form = screenNamed(game.s(), screen);
        QVERIFY(form);
        // findChild searches all descendants, so controls nested in group boxes are found.
        auto *widget = form->findChild<QWidget *>(control);
        QVERIFY(widget);
        // Null when Qt has no accessible interface for the widget, which the next check reports as
        // a failure.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // The name must equal the label's text exactly, trailing colon included.
        QCOMPARE(accessible->text(QAccessible::Name), label);
    }
};

SKYVORN_TEST(TestAccessibleNames)
#include "tst_accessiblenames.moc"
