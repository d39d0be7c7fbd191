/*
 * Small measuring helpers: a median that takes its sample by value and reorders it, a reader of
 * one /proc/self/status field, and the two line printers, which flush at once so output keeps its
 * order.
 */
#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const size_t mid = values.size() / 2;
    // nth_element puts the upper middle value at mid with nothing larger before it, so for an even
    // count the lower middle is the largest of the first mid values. Example: {4, 1, 3, 2} gives
    // mid 2, upper 3, lower 2, median 2.5.
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1)
        return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + mid);
    return (lower + upper) / 2;
}

qint64 procStatusKib(const char *field)
{
    // /proc files report no size, so they are read as a stream.
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    const size_t length = std::strlen(field);
    char line[256];
    qint64 kib = -1;
    while (std::fgets(line, sizeof line, status)) {
        // The colon must follow the name directly, so a field whose name only begins with the same
        // letters is not taken; strtoll skips the spaces and stops before the unit "kB".
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kib = std::strtoll(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

void printFigure(const QString &name, const QString &measured, const QString &reference, const QString &target,
                 bool pass)
{
    std::printf("%-12s %-44s %-52s %-18s %s\n", qPrintable(name), qPrintable(measured), qPrintable(reference),
                qPrintable(target), pass ? "PASS" : "MISS");
    std::fflush(stdout);
}

void printDetail(const QString &text)
{
    std::printf("             %s\n", qPrintable(text));
    std::fflush(stdout);
}
