#pragma once
// The Clock seam: the local time of day as the flight clock shows it, and the UTC time that seeds the
// random source. Tests set a ManualClock by hand.
#include <QString>
#include <QtGlobal>

class Clock
{
public:
    virtual ~Clock() = default;
    // The local time of day, to the second, in the system's long time format.
    virtual QString localTimeText() = 0;
    // Milliseconds since midnight of the UTC clock.
    virtual quint32 utcMsecsSinceMidnight() = 0;
};

class SystemClock : public Clock
{
public:
    QString localTimeText() override;
    quint32 utcMsecsSinceMidnight() override;
};

class ManualClock : public Clock
{
public:
    QString timeText = QStringLiteral("12:00:00");
    quint32 utcMsecs = 0;

    QString localTimeText() override { return timeText; }
    quint32 utcMsecsSinceMidnight() override { return utcMsecs; }
    // Moves the local clock on by whole seconds.
    void advanceSeconds(int seconds);
};
