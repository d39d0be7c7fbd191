#pragma once
// Timing and memory helpers of the benchmarks.
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <vector>

using BenchClock = std::chrono::steady_clock;

// Nanoseconds between two points of the steady clock.
inline double nanosBetween(BenchClock::time_point from, BenchClock::time_point to)
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count());
}

// The median of a sample (the mean of the two middle values for an even count); 0 for an empty sample.
double median(std::vector<double> values);

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
qint64 procStatusKib(const char *field);

// One figure line: name, the measured value against its reference, the target and PASS or MISS.
void printFigure(const QString &name, const QString &measured, const QString &reference, const QString &target,
                 bool pass);
// A line of detail under a figure.
void printDetail(const QString &text);
