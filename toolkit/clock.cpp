/*
 * Supplies the local time text and UTC milliseconds since midnight from the system clock, and lets
 * a hand-set clock step both forward.
 */
#include "clock.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

QString SystemClock::localTimeText()
{
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
}

quint32 SystemClock::utcMsecsSinceMidnight()
{
    return quint32(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

void ManualClock::advanceSeconds(int seconds)
{
    QTime t = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
    // An unparsable timeText restarts from midnight. Advancing 90 seconds then gives 00:01:30, and
    // addSecs wraps past midnight, so 23:59:30 plus 60 gives 00:00:30.
    if (!t.isValid())
        t = QTime(0, 0);
    timeText = t.addSecs(seconds).toString(QStringLiteral("HH:mm:ss"));
    utcMsecs += quint32(seconds) * 1000u;
}
