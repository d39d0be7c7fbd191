#pragma once
// Start-up in a fresh process: the game until its hub has been painted, or the floor, the least a program must
// do to show what the game shows at start, until its dialog has been painted. Each run is a child process of the
// benchmark program, on the platform given to it.
#include "measure.h"

#include <QString>

enum class StartupKind {
    Game,  // the game as it starts, its modal screens shown without a loop of their own
    Floor, // a maximised sky-blue frameless window and over it a modal frameless 688 x 379 dialog holding one
           // Cyrillic label (so the font system loads as in the game)
};

// Points of one start-up, in nanoseconds from entering main().
struct StartupSample
{
    double appReady = 0;    // QApplication constructed
    double fontsLoaded = 0; // the game's fonts added (the floor adds none)
    double creating = 0;    // creating the screens (the game) or the dialog begins
    double created = 0;     // ... has finished
    double painted = 0;     // the hub (the game) or the dialog has been painted
    qint64 peakKib = 0;     // VmHWM at the end of the child
};

// The child's side: runs one start-up and prints its sample on stdout. Returns the process's exit code.
int runStartupChild(StartupKind kind, BenchClock::time_point mainEntry, int argc, char **argv);

// The parent's side: runs the benchmark program itself as a child of the given kind on a platform ("xcb",
// "offscreen") and reads its sample.
bool runStartupSample(const QString &program, StartupKind kind, const QString &platform, StartupSample &sample,
                      QString &failure);

// The mode argument that makes the program a start-up child; the kind follows it.
inline const char *startupChildArgument = "--startup-child";
StartupKind startupKindFromArgument(const char *argument);
