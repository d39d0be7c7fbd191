#pragma once
// Start-up in a fresh process: the game until its hub has been painted, or a bare Qt program until its one
// dialog has been painted. Each run is a child process of the benchmark program.
#include "measure.h"

#include <QString>

enum class StartupKind {
    Game,     // the game as it starts, its modal screens shown without a loop of their own
    Bare,     // QApplication and one empty QDialog
    BareText, // QApplication and one QDialog with one line of text, which brings in the font system
};

// Points of one start-up, in nanoseconds from entering main().
struct StartupSample
{
    double appReady = 0;    // QApplication constructed
    double fontsLoaded = 0; // the game's fonts added (the bare programs add none)
    double creating = 0;    // creating the screens (the game) or the dialog begins
    double created = 0;     // ... has finished
    double painted = 0;     // the hub (the game) or the dialog has been painted
    qint64 peakKib = 0;     // VmHWM at the end of the child
};

// The child's side: runs one start-up and prints its sample on stdout. Returns the process's exit code.
int runStartupChild(StartupKind kind, BenchClock::time_point mainEntry, int argc, char **argv);

// The parent's side: runs the benchmark program itself as a child of the given kind and reads its sample.
bool runStartupSample(const QString &program, StartupKind kind, StartupSample &sample, QString &failure);

// The mode argument that makes the program a start-up child; the kind follows it.
inline const char *startupChildArgument = "--startup-child";
StartupKind startupKindFromArgument(const char *argument);
