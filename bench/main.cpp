// skyvorn_bench: the game's figures, each measured in the same run as its reference, with its target.
//   skyvorn_bench                      every figure
//   skyvorn_bench --soak N             N ticks of flying; resident memory and every tick checked
//   skyvorn_bench --only tick|save|startup   one figure
//   --ticks N, --round-trips N, --runs N      sample sizes (5000 ticks, 500 round trips, 15 processes of each kind)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise; start-up runs its children on xcb too
// when there is a display (`make bench` provides one with Xvfb).
#include "flightrig.h"
#include "measure.h"
#include "soak.h"
#include "startup.h"

#include "flight/form1.h"
#include "savegame/savefile.h"
#include "savegame/saveload.h"
#include "shell/hub.h"
#include "toolkit/fields.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed blocks wait in a quarantine (256 MiB by default) before they are reused, so
// resident memory grows for tens of thousands of ticks whatever the game does. A quarantine of 4 MiB is full
// within the first thousand ticks of a soak, after which resident memory shows the game's own growth.
// ASAN_OPTIONS overrides these defaults.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=4:detect_leaks=1";
}
#endif

namespace {
constexpr double kTickTargetUs = 30;
constexpr double kStartupTargetRatio = 1.25;
constexpr double kMemoryTargetRatio = 1.10;
constexpr double kSaveLoadTargetUs = 100;

// Median of the per-call time of a function, timed call by call, in nanoseconds.
double medianPerCall(int calls, const std::function<void()> &call, const std::function<void()> &between = {})
{
    std::vector<double> ns;
    ns.reserve(size_t(calls));
    for (int i = 0; i < calls; ++i) {
        const BenchClock::time_point start = BenchClock::now();
        call();
        ns.push_back(nanosBetween(start, BenchClock::now()));
        if (between)
            between();
    }
    return median(std::move(ns));
}

// Median over batches of the mean time of a call that is too short to time alone, in nanoseconds.
double medianPerCallBatched(int batches, int batchSize, const std::function<void()> &call)
{
    std::vector<double> ns;
    for (int b = 0; b < batches; ++b) {
        const BenchClock::time_point start = BenchClock::now();
        for (int i = 0; i < batchSize; ++i)
            call();
        ns.push_back(nanosBetween(start, BenchClock::now()) / batchSize);
    }
    return median(std::move(ns));
}

QString us(double ns)
{
    if (ns < 1000)
        return QString::number(ns, 'f', 1) + QStringLiteral(" ns");
    return QString::number(ns / 1000.0, 'f', 2) + QStringLiteral(" us");
}

bool benchTick(int ticks)
{
    FlightRig rig;
    TForm1 *f = rig.f;
    auto paint = [] { QCoreApplication::processEvents(); };
    for (int i = 0; i < 200; ++i) {
        rig.tick();
        paint();
    }
    const qint32 timeBefore = num(f->txtTime);
    rig.clock.advanceSeconds(1);
    // The clock moves outside the timed part: what is timed is the timer event the game receives.
    const double tickNs = medianPerCall(
        ticks, [&rig] { rig.timerEvent(); },
        [&rig, &paint] {
            paint();
            rig.clock.advanceSeconds(1);
        });
    rig.clock.advanceSeconds(-1);
    QString notRun;
    if (num(f->txtTime) != timeBefore + ticks)
        notRun = QStringLiteral("the flight time grew by %1").arg(num(f->txtTime) - timeBefore);
    else if (f->Edit4->text() != rig.clock.timeText || f->Edit12->text() != rig.clock.timeText)
        notRun = QStringLiteral("a clock field missed the time");
    else if (!rig.ui.errorTexts().isEmpty())
        notRun = QStringLiteral("error box: ") + rig.ui.errorTexts().constFirst();
    else if (f->txtStatus->text() != QStringLiteral("В воздухе"))
        notRun = QStringLiteral("the aircraft is not in the air");
    const bool allRan = notRun.isEmpty();
    const double emptyNs = medianPerCallBatched(200, 1000, [f] { f->guard([] {}); });
    printFigure(QStringLiteral("tick"), QStringLiteral("median %1 per tick (%2 ticks)").arg(us(tickNs)).arg(ticks),
                QStringLiteral("empty guarded event %1").arg(us(emptyNs)),
                QStringLiteral("<= %1 us").arg(kTickTargetUs), allRan && tickNs <= kTickTargetUs * 1000);
    if (!allRan)
        printDetail(QStringLiteral("the figure is void: ") + notRun);

    // Where a tick's time goes: each part alone, as one guarded event, on the same flight.
    const int parts = qMax(200, ticks / 4);
    const double flightNs = medianPerCall(
        parts, [f] { f->guard([f] { f->Edit4Change(); }); }, paint);
    const double trafficNs = medianPerCall(
        parts, [f] { f->guard([f] { f->Edit12Change(); }); }, paint);
    const double panelNs = medianPerCall(
        parts, [f] { f->guard([f] { f->Button4Click(); }); }, paint);
    const double mapNs = medianPerCall(
        parts, [f] { f->guard([f] { f->drawRouteMap(); }); }, paint);
    printDetail(QStringLiteral("flight step %1 (of which information panel %2, route map %3), traffic step %4")
                    .arg(us(flightNs), us(panelNs), us(mapNs), us(trafficNs)));
    return allRan;
}

struct SaveLoadTimes
{
    bool intact = false;
    double commandsNs = 0;  // the hub's two commands, dialogs answered at once
    double functionsNs = 0; // the file functions under the commands alone
    double plainNs = 0;     // the same bytes written to a new file and read back with QFile
};

// Round trips of the default career through a file in the given folder.
SaveLoadTimes timeSaveLoad(const QString &folder, int roundTrips)
{
    SaveLoadTimes times;
    ScriptedUi ui;
    ManualClock clock;
    Screens screens(ui, clock);
    TForm6 *hub = screens.Form6;
    const QString path = folder + QStringLiteral("/career.vkn");
    const QList<QLineEdit *> fields = {hub->Edit1,  hub->Edit2, hub->Edit3, hub->Edit4, hub->Edit10, hub->Edit11,
                                       hub->Edit12, hub->Edit5, hub->Edit6, hub->Edit7, hub->Edit8,  hub->Edit9};
    QStringList career;
    for (const QLineEdit *field : fields)
        career << field->text();

    auto roundTrip = [&] {
        ui.fileAnswers = {path, path};
        hub->guard([hub] { hub->Button8Click(); });
        hub->guard([hub] { hub->Button9Click(); });
        ui.fileDialogs.clear();
    };
    for (int i = 0; i < 20; ++i)
        roundTrip();
    times.commandsNs = medianPerCall(roundTrips, roundTrip);
    QStringList loaded;
    for (const QLineEdit *field : fields)
        loaded << field->text();
    times.intact = ui.boxes.isEmpty() && loaded == career && QFile::exists(path);

    const QByteArray listText = makeListText(career);
    times.functionsNs = medianPerCall(roundTrips, [&] {
        QByteArray back;
        storeSavedGame(path, listText);
        fetchSavedGame(path, back);
    });
    const QByteArray encoded = encodeSaveFile(listText);
    const QString plainPath = folder + QStringLiteral("/plain.vkn");
    times.plainNs = medianPerCall(roundTrips, [&] {
        QFile::remove(plainPath);
        QFile out(plainPath);
        if (out.open(QIODevice::WriteOnly))
            out.write(encoded);
        out.close();
        QFile in(plainPath);
        if (in.open(QIODevice::ReadOnly))
            in.readAll();
    });
    QFile::remove(plainPath);
    QFile::remove(path);
    return times;
}

bool benchSaveLoad(int roundTrips)
{
    // The system's temporary folder, where the temporary files of the commands go too.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        printDetail(QStringLiteral("save/load: no temporary folder"));
        return false;
    }
    const SaveLoadTimes disk = timeSaveLoad(folder.path(), roundTrips);
    printFigure(
        QStringLiteral("save+load"), QStringLiteral("median %1 per round trip (hub commands)").arg(us(disk.commandsNs)),
        QStringLiteral("plain QFile new file write+read %1").arg(us(disk.plainNs)),
        QStringLiteral("<= %1 us").arg(kSaveLoadTargetUs), disk.intact && disk.commandsNs <= kSaveLoadTargetUs * 1000);
    printDetail(
        QStringLiteral("in %1; store and fetch functions alone %2").arg(QDir::tempPath(), us(disk.functionsNs)));
    if (!disk.intact)
        printDetail(QStringLiteral("the career did not come back unchanged: the figure is void"));

    // The same in memory, where syncing and replacing a file cost nothing: what the game's own code costs.
    QTemporaryDir memoryFolder(QStringLiteral("/dev/shm/skyvorn-bench-XXXXXX"));
    if (memoryFolder.isValid()) {
        const SaveLoadTimes memory = timeSaveLoad(memoryFolder.path(), roundTrips);
        printDetail(QStringLiteral("saved game in /dev/shm (tmpfs): hub commands %1, functions alone %2, plain "
                                   "QFile %3")
                        .arg(us(memory.commandsNs), us(memory.functionsNs), us(memory.plainNs)));
    }
    return disk.intact;
}

// Start-up and peak memory of the game against the floor on one platform, the kinds taking turns.
struct StartupFigures
{
    std::vector<StartupSample> game;
    std::vector<StartupSample> floor;
};

bool sampleStartups(const QString &platform, int runs, StartupFigures &figures)
{
    const QString program = QCoreApplication::applicationFilePath();
    QString failure;
    // One of each first, not counted, to warm the file caches; then game and floor alternate, each starting a
    // round in turn.
    for (int round = -1; round < runs; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool game = (k + qMax(round, 0)) % 2 == 0;
            StartupSample sample;
            if (!runStartupSample(program, game ? StartupKind::Game : StartupKind::Floor, platform, sample, failure)) {
                printDetail(QStringLiteral("start-up on %1: %2").arg(platform, failure));
                return false;
            }
            if (round >= 0)
                (game ? figures.game : figures.floor).push_back(sample);
        }
    }
    return true;
}

double medianOf(const std::vector<StartupSample> &samples, const std::function<double(const StartupSample &)> &value)
{
    std::vector<double> values;
    for (const StartupSample &sample : samples)
        values.push_back(value(sample));
    return median(std::move(values));
}

QString ms(double ns)
{
    return QString::number(ns / 1e6, 'f', 1) + QStringLiteral(" ms");
}

// The figures of one platform: as goals (the platform a player runs the game on) or as detail.
void reportStartup(const QString &platform, const StartupFigures &f, int runs, bool asGoals)
{
    const auto painted = [](const StartupSample &x) { return x.painted; };
    const auto peak = [](const StartupSample &x) { return double(x.peakKib); };
    const double game = medianOf(f.game, painted);
    const double floor = medianOf(f.floor, painted);
    const double ratio = game / floor;
    const double peakGame = medianOf(f.game, peak);
    const double peakFloor = medianOf(f.floor, peak);
    const double peakRatio = peakGame / peakFloor;
    if (asGoals) {
        printFigure(QStringLiteral("start-up"),
                    QStringLiteral("game to hub painted %1 = %2 x floor").arg(ms(game)).arg(ratio, 0, 'f', 2),
                    QStringLiteral("floor painted %1 (%2)").arg(ms(floor), platform),
                    QStringLiteral("<= %1 x").arg(kStartupTargetRatio), ratio <= kStartupTargetRatio);
        printFigure(QStringLiteral("peak memory"),
                    QStringLiteral("game VmHWM %1 KiB = %2 x floor").arg(peakGame, 0, 'f', 0).arg(peakRatio, 0, 'f', 2),
                    QStringLiteral("floor VmHWM %1 KiB (%2)").arg(peakFloor, 0, 'f', 0).arg(platform),
                    QStringLiteral("<= %1 x").arg(kMemoryTargetRatio), peakRatio <= kMemoryTargetRatio);
        printDetail(QStringLiteral("medians of %1 fresh processes each, alternating, from entering main()").arg(runs));
    } else {
        printDetail(QStringLiteral("on %1: game %2 = %3 x floor %4; VmHWM %5 KiB = %6 x floor %7 KiB")
                        .arg(platform, ms(game))
                        .arg(ratio, 0, 'f', 2)
                        .arg(ms(floor))
                        .arg(peakGame, 0, 'f', 0)
                        .arg(peakRatio, 0, 'f', 2)
                        .arg(peakFloor, 0, 'f', 0));
    }
    printDetail(QStringLiteral("%1 game: QApplication %2, fonts %3, screens created %4, background and hub shown "
                               "and painted %5")
                    .arg(platform, ms(medianOf(f.game, [](const StartupSample &x) { return x.appReady; })),
                         ms(medianOf(f.game, [](const StartupSample &x) { return x.fontsLoaded - x.appReady; })),
                         ms(medianOf(f.game, [](const StartupSample &x) { return x.created - x.creating; })),
                         ms(medianOf(f.game, [](const StartupSample &x) { return x.painted - x.created; }))));
    printDetail(QStringLiteral("%1 floor: QApplication %2, windows created %3, shown and painted %4")
                    .arg(platform, ms(medianOf(f.floor, [](const StartupSample &x) { return x.appReady; })),
                         ms(medianOf(f.floor, [](const StartupSample &x) { return x.created - x.creating; })),
                         ms(medianOf(f.floor, [](const StartupSample &x) { return x.painted - x.created; }))));
}

// Start-up is measured on the window system a player runs the game on (xcb, under Xvfb for `make bench`) when
// there is a display; the offscreen figures, which hide the cost of real windows, follow as detail.
bool benchStartup(int runs)
{
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    StartupFigures xcb;
    if (display && !sampleStartups(QStringLiteral("xcb"), runs, xcb))
        return false;
    StartupFigures offscreen;
    if (!sampleStartups(QStringLiteral("offscreen"), runs, offscreen))
        return false;
    if (display) {
        reportStartup(QStringLiteral("xcb"), xcb, runs, true);
        reportStartup(QStringLiteral("offscreen"), offscreen, runs, false);
    } else {
        printDetail(QStringLiteral("no display: start-up measured offscreen, which hides the cost of real windows"));
        reportStartup(QStringLiteral("offscreen"), offscreen, runs, true);
    }
    return true;
}

int intArgument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}
QString stringArgument(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}
} // namespace

int main(int argc, char **argv)
{
    const BenchClock::time_point mainEntry = BenchClock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (argc >= 3 && std::strcmp(argv[1], startupChildArgument) == 0)
        return runStartupChild(startupKindFromArgument(argv[2]), mainEntry, argc, argv);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    loadGameFonts();

    const int soakTicks = intArgument(argc, argv, "--soak", 0);
    if (soakTicks > 0)
        return runSoak(soakTicks);

    const QString only = stringArgument(argc, argv, "--only");
    bool measured = true;
    if (only.isEmpty() || only == QLatin1String("tick"))
        measured = benchTick(intArgument(argc, argv, "--ticks", 5000)) && measured;
    if (only.isEmpty() || only == QLatin1String("save"))
        measured = benchSaveLoad(intArgument(argc, argv, "--round-trips", 500)) && measured;
    if (only.isEmpty() || only == QLatin1String("startup"))
        measured = benchStartup(intArgument(argc, argv, "--runs", 15)) && measured;
    return measured ? 0 : 2;
}
