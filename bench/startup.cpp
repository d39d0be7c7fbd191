/*
 * Measures start-up in fresh processes. The parent starts its own program with the child argument,
 * the kind and a platform in QT_QPA_PLATFORM. The child builds either the game's screens or a
 * floor of a plain sky window with a modal dialog, shows them and waits for the first paint. It
 * then prints one "startup" line of times in nanoseconds from main's entry plus peak memory, which
 * the parent parses back into a StartupSample.
 */
#include "startup.h"

#include "shell/background.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "toolkit/clock.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/ui.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// The desktop Ui except that a screen opened modally is shown without a loop of its own, so the start-up can
// be timed from the outside of the one message loop.
class NonBlockingUi : public QtUi
{
public:
    // Showing without a nested loop keeps control in the single exec of waitForPaint, where the
    // first paint ends it.
    void runModal(Form *form) override { form->show(); }
};

// Ends the message loop once a window has received its first paint and that paint has finished.
class FirstPaint : public QObject
{
public:
    // Only the given window is filtered, and eventFilter returns false, so every event still
    // reaches it.
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

    bool painted = false;
    BenchClock::time_point at;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The children of the window are painted in the same pass; the loop ends after it.
            QTimer::singleShot(0, this, [this] {
                at = BenchClock::now();
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

int waitForPaint(FirstPaint &watch)
{
    // A window that never paints exits with 2 after 60 seconds instead of hanging; the nonzero
    // code then counts as a failure.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(2); });
    const int code = QApplication::exec();
    if (!watch.painted || code != 0) {
        std::fprintf(stderr, "no first paint\n");
        return 1;
    }
    return 0;
}

const char *kindArgument(StartupKind kind)
{
    switch (kind) {
    case StartupKind::Game:
        return "game";
    case StartupKind::Floor:
        return "floor";
    }
    // Covers values outside the two listed kinds.
    return "game";
}
} // namespace

StartupKind startupKindFromArgument(const char *argument)
{
    for (StartupKind kind : {StartupKind::Game, StartupKind::Floor})
        if (std::strcmp(argument, kindArgument(kind)) == 0)
            return kind;
    // An unknown argument falls back to the game.
    return StartupKind::Game;
}

int runStartupChild(StartupKind kind, BenchClock::time_point mainEntry, int argc, char **argv)
{
    QApplication app(argc, argv);
    StartupSample sample;
    auto since = [mainEntry] { return nanosBetween(mainEntry, BenchClock::now()); };
    sample.appReady = since();
    // Declared in this order so they are destroyed in reverse: screens before the ui and clock
    // given to them, and the dialog before its parent sky, which would otherwise delete it again.
    std::unique_ptr<NonBlockingUi> ui;
    std::unique_ptr<SystemClock> clock;
    std::unique_ptr<Screens> screens;
    std::unique_ptr<QWidget> sky;
    std::unique_ptr<QDialog> dialog;
    QWidget *watched = nullptr;
    if (kind == StartupKind::Game) {
        // As the game starts: names, fonts, the screens, then the background window, which opens the hub.
        setUpApplication(app);
        sample.fontsLoaded = since();
        ui = std::make_unique<NonBlockingUi>();
        clock = std::make_unique<SystemClock>();
        sample.creating = since();
        screens = std::make_unique<Screens>(*ui, *clock);
        sample.created = since();
        // The hub's first paint is timed; the background opens the hub when it shows.
        watched = screens->Form6;
    } else {
        // The floor has no font stage, so that stage counts as zero in the reports.
        sample.fontsLoaded = sample.appReady;
        sample.creating = since();
        sky = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        QPalette palette = sky->palette();
        palette.setColor(QPalette::Window, QColor(166, 202, 240));
        sky->setPalette(palette);
        sky->setAutoFillBackground(true);
        dialog = std::make_unique<QDialog>(sky.get(), Qt::Dialog | Qt::FramelessWindowHint);
        dialog->setModal(true);
        dialog->setFixedSize(688, 379);
        new QLabel(QStringLiteral("Полет"), dialog.get());
        sample.created = since();
        watched = dialog.get();
    }
    // Installed before anything is shown, so the first paint cannot be missed.
    FirstPaint watch(watched);
    if (kind == StartupKind::Game) {
        screens->Form5->show();
    } else {
        // Over the whole screen also where no window manager maximises it, as the game's background is.
        sky->setGeometry(QGuiApplication::primaryScreen()->geometry());
        sky->showMaximized();
        dialog->show();
    }
    if (waitForPaint(watch) != 0)
        return 1;
    sample.painted = nanosBetween(mainEntry, watch.at);
    sample.peakKib = procStatusKib("VmHWM");
    // Seven space-separated fields; runStartupSample expects exactly this count and the leading
    // word, so both change together.
    std::printf("startup %.0f %.0f %.0f %.0f %.0f %lld\n", sample.appReady, sample.fontsLoaded, sample.creating,
                sample.created, sample.painted, static_cast<long long>(sample.peakKib));
    std::fflush(stdout);
    return 0;
}

bool runStartupSample(const QString &program, StartupKind kind, const QString &platform, StartupSample &sample,
                      QString &failure)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(environment);
    // Standard error stays apart from the sample line on standard output and only becomes the
    // failure text.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(program, {QString::fromLatin1(startupChildArgument), QString::fromLatin1(kindArgument(kind))});
    // The 120-second wait is twice the child's own 60-second limit, so the child normally reports
    // "no first paint" before the parent gives up.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        failure = QStringLiteral("child failed: %1").arg(QString::fromLocal8Bit(child.readAllStandardError()));
        return false;
    }
    // trimmed removes the final newline before the split on single spaces.
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 7 || parts[0] != "startup") {
        failure = QStringLiteral("child printed no sample");
        return false;
    }
    sample.appReady = parts[1].toDouble();
    sample.fontsLoaded = parts[2].toDouble();
    sample.creating = parts[3].toDouble();
    sample.created = parts[4].toDouble();
    sample.painted = parts[5].toDouble();
    sample.peakKib = parts[6].toLongLong();
    return true;
}
