#pragma once
#include <QTimer>

// A timer whose interval 0 means stopped, as the flight clock uses it.
class GameTimer : public QTimer
{
public:
    using QTimer::QTimer;

    int gameInterval() const { return m_interval; }
    void setGameInterval(int milliseconds)
    {
        m_interval = milliseconds;
        if (milliseconds > 0)
            start(milliseconds);
        else
            stop();
    }

private:
    int m_interval = 0;
};
