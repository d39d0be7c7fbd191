#pragma once
#include <QtGlobal>

// Flies the given number of ticks without landing, checking after every tick that both steps and both displays
// ran, and reports resident memory after a tenth of the ticks and at the end. Needs the QApplication.
// Returns 0 when every tick ran and memory stayed within 1 MiB, 1 otherwise.
int runSoak(qint64 ticks);
