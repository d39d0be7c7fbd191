// The flight displays: the information panel and the route map.
#include "form1.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"

namespace {
// Ten-space left margin shared by every node and link line, so the asterisks and bars of the route
// map stand in one column.
const QString kIndent(10, QLatin1Char(' '));

// One station of the route map: the margin, an asterisk, then the station's text.
QString node(const QString &text)
{
    return kIndent + QLatin1Char('*') + text;
}

// One segment of track between stations: a bar under the margin, with no text.
QString link()
{
    return kIndent + QLatin1Char('|');
}
} // namespace

// Replaces every line of the information panel with the current field texts, so each call shows
// the latest values; the flight step calls it once per tick.
void TForm1::Button4Click()
{
    const QString separator(75, QLatin1Char('-'));
    memoSetLines(Memo1,
                 {
                     QStringLiteral("Аэропорт назначения: ") + Edit2->text(),
                     separator,
                     QStringLiteral("Расстояние до пункта назначения: ") + txtOst->text(),
                     QStringLiteral("Топливо: ") + txtTopl->text(),
                     QStringLiteral("Высота: ") + txtHeight->text(),
                     QStringLiteral("Скорость: ") + txtSpeed->text(),
                     separator,
                     QStringLiteral("Время в полете: ") + txtTime->text() + QStringLiteral(" минут"),
                     separator,
                     QStringLiteral(" "),
                     QString(40, QLatin1Char(' ')) + QStringLiteral("Бортовая система самолета ") + Edit3->text(),
                 });
}

void TForm1::drawRouteMap()
{
    // Converted before the map is cleared: a bad stopover distance keeps the last drawing.
    const qint32 stopoverDistance = num(txtRast_Prom);
    // The aircraft's own station: its name, then a distance, the altitude and the speed in
    // parentheses; each branch passes the distance it shows.
    auto aircraft = [this](const QString &distance) {
        return node(Edit3->text() + QStringLiteral(" (") + distance + QLatin1Char(',') + txtHeight->text() +
                    QLatin1Char(',') + txtSpeed->text() + QLatin1Char(')'));
    };
    // The map runs top to bottom from destination through stopover to departure. With the stopover
    // distance at 1000 the aircraft sits between stopover and departure, labelled with that
    // distance.
    if (stopoverDistance >= 1) {
        // Still short of the stopover: the aircraft between departure and stopover.
        memoSetLines(Memo2, {node(Edit2->text()), link(), link(), link(), node(txtProm_Airport->text()), link(),
                             aircraft(txtRast_Prom->text()), link(), node(Edit1->text())});
    } else {
        // Once the stopover distance reaches 0 or below, the aircraft moves between destination
        // and stopover and is labelled with the distance left to the destination.
        memoSetLines(Memo2, {node(Edit2->text()), link(), aircraft(txtOst->text()), link(),
                             node(txtProm_Airport->text()), link(), link(), link(), node(Edit1->text())});
    }
}
