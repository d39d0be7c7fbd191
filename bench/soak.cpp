#include "soak.h"

#include "flightrig.h"
#include "measure.h"

#include "flight/form1.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
const QString kInAir = QStringLiteral("В воздухе");
const QString kDistanceLine = QStringLiteral("Расстояние до пункта назначения: ");
constexpr qint64 kAllowedGrowthKib = 1024;

struct Counts
{
    qint64 flightSteps = 0;
    qint64 trafficSteps = 0;
    qint64 panelWrites = 0;
    qint64 mapWrites = 0;
};

// What one tick must have done, read from the screen after it: both clock fields hold the new time and
// changed, the information panel shows the distance the tick started from, the map shows the aircraft at the
// stopover distance it started from, the flight time grew by a minute and the aircraft moved on.
QString checkTick(const FlightRig &rig, const Counts &before, const Counts &after, const QString &ostBefore,
                  const QString &stopoverBefore, qint32 timeBefore)
{
    const TForm1 *f = rig.f;
    if (f->Edit4->text() != rig.clock.timeText || after.flightSteps == before.flightSteps)
        return QStringLiteral("the flight step did not run");
    if (f->Edit12->text() != rig.clock.timeText || after.trafficSteps == before.trafficSteps)
        return QStringLiteral("the traffic step did not run");
    const QStringList panel = memoLines(f->Memo1);
    if (after.panelWrites == before.panelWrites || panel.value(2) != kDistanceLine + ostBefore)
        return QStringLiteral("the information panel was not written");
    const QString map = f->Memo2->toPlainText();
    if (after.mapWrites == before.mapWrites || !map.contains(QStringLiteral(" (") + stopoverBefore + QLatin1Char(',')))
        return QStringLiteral("the route map was not drawn");
    if (num(f->txtTime) != timeBefore + 1)
        return QStringLiteral("the flight time did not advance");
    if (num(f->txtOst) >= parseIntText(ostBefore))
        return QStringLiteral("the aircraft did not move");
    if (f->txtStatus->text() != kInAir)
        return QStringLiteral("the aircraft is not in the air");
    return {};
}
} // namespace

int runSoak(qint64 ticks)
{
    const qint64 checkpoint = qMax<qint64>(1, ticks / 10);
    qint64 rssAtCheckpoint = -1;
    qint64 rssAtEnd = -1;
    qint64 collisions = 0;
    QString failure;
    qint64 failedTick = 0;
    QStringList tenths; // VmRSS in KiB after each tenth of the run
    {
        FlightRig rig;
        TForm1 *f = rig.f;
        Counts counts;
        QObject::connect(f->Edit4, &QLineEdit::textChanged, [&counts] { ++counts.flightSteps; });
        QObject::connect(f->Edit12, &QLineEdit::textChanged, [&counts] { ++counts.trafficSteps; });
        QObject::connect(f->Memo1, &QPlainTextEdit::textChanged, [&counts] { ++counts.panelWrites; });
        QObject::connect(f->Memo2, &QPlainTextEdit::textChanged, [&counts] { ++counts.mapWrites; });

        for (qint64 i = 1; i <= ticks && failure.isEmpty(); ++i) {
            const Counts before = counts;
            const QString ostBefore = f->txtOst->text();
            const QString stopoverBefore = f->txtRast_Prom->text();
            const qint32 timeBefore = num(f->txtTime);
            rig.tick();
            // The game's message loop runs between ticks: the changed fields are painted.
            QCoreApplication::processEvents();

            failure = checkTick(rig, before, counts, ostBefore, stopoverBefore, timeBefore);
            if (!rig.ui.boxes.isEmpty()) {
                // A neighbouring aircraft can come within 5 m and 5 km: the game would end here. The run goes
                // on with the same flight; only the recorded box is dropped.
                if (rig.ui.errorTexts().isEmpty())
                    ++collisions;
                else
                    failure = QStringLiteral("error box: ") + rig.ui.errorTexts().constFirst();
                rig.ui.clear();
            }
            if (!failure.isEmpty())
                failedTick = i;
            if (i == checkpoint)
                rssAtCheckpoint = procStatusKib("VmRSS");
            if (i % checkpoint == 0)
                tenths << QString::number(procStatusKib("VmRSS"));
        }
        rssAtEnd = procStatusKib("VmRSS");
    }

    const qint64 growth = rssAtEnd - rssAtCheckpoint;
    const bool ran = failure.isEmpty();
    const bool steady = ran && rssAtCheckpoint > 0 && growth <= kAllowedGrowthKib;
    printFigure(QStringLiteral("soak"),
                QStringLiteral("VmRSS +%1 KiB from tick %2 to %3").arg(growth).arg(checkpoint).arg(ticks),
                QStringLiteral("VmRSS %1 KiB at %2, %3 KiB at %4")
                    .arg(rssAtCheckpoint)
                    .arg(checkpoint)
                    .arg(rssAtEnd)
                    .arg(ticks),
                QStringLiteral("<= %1 KiB").arg(kAllowedGrowthKib), steady);
    if (ran)
        printDetail(QStringLiteral("every tick ran both steps and both displays; %1 collision(s) flown through")
                        .arg(collisions));
    else
        printDetail(QStringLiteral("tick %1: %2").arg(failedTick).arg(failure));
    printDetail(QStringLiteral("VmRSS KiB after each tenth: ") + tenths.join(QLatin1Char(' ')));
    // In a sanitizer build LeakSanitizer looks for leaks when the program ends, after the screens and the
    // application are gone (a report on stderr and exit code 23). A check made earlier, while the application
    // still runs, lists blocks allocated inside fontconfig that the check at the end does not report.
    return steady ? 0 : 1;
}
