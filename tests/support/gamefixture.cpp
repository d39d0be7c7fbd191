/*
 * Builds the game's screen registry over the fixture's own ScriptedUi and ManualClock, and gives
 * tests shortcuts that run the game's handlers as single events: opening the flight, pressing
 * Play, delivering timer ticks. Seeding works by searching times of day: timeOfDayForDraws tries
 * every millisecond of a day until a seed yields the wanted draws, and seedFor sets the clock to
 * that time. setFields and fieldText reach QLineEdits by object name anywhere inside a screen.
 */
#include "gamefixture.h"

#include "career/aircraftmarket.h"
#include "career/fuelpurchase.h"
#include "career/job.h"
#include "career/routeboard.h"
#include "flight/altitudedialog.h"
#include "flight/form1.h"
#include "flight/speeddialog.h"
#include "help/about.h"
#include "help/helpscreen.h"
#include "shell/background.h"
#include "shell/hub.h"
#include "toolkit/eventguard.h"

// ui and clock are declared before screens, so both exist when Screens is built with them and
// outlive it when the fixture is destroyed.
GameFixture::GameFixture()
    : screens(std::make_unique<Screens>(ui, clock))
{}

GameFixture::~GameFixture() = default;

void GameFixture::event(const std::function<void()> &handler)
{
    EventGuard::run(ui, nullptr, handler);
}

void GameFixture::timerEvent()
{
    // Reading Form1 from the registry makes the flight screen if nothing has reached it yet.
    TForm1 *f = screens->Form1;
    f->guard([f] { f->Timer1Timer(); });
}

void GameFixture::tick()
{
    clock.advanceSeconds(1);
    timerEvent();
}

void GameFixture::openFlight()
{
    TForm6 *hub = screens->Form6;
    hub->guard([hub] { hub->Button1Click(); });
}

void GameFixture::play()
{
    TForm1 *f = screens->Form1;
    // Play is pressed only while the button still reads "Play", so a second call does not toggle
    // the clock back off.
    if (f->Button5->text() == QLatin1String("Play"))
        event([f] { f->Button5Click(); });
}

void GameFixture::setEngine(bool running)
{
    screens->Form1->Button1->setEnabled(!running);
    screens->Form1->Button2->setEnabled(running);
}

void GameFixture::seedFor(std::initializer_list<std::pair<qint32, qint32>> draws)
{
    clock.utcMsecs = timeOfDayForDraws(draws);
}

quint32 timeOfDayForDraws(std::initializer_list<std::pair<qint32, qint32>> draws)
{
    // Brute force over all 86,400,000 milliseconds of a day; the first match wins. An empty draw
    // list matches at once and gives 0.
    for (quint32 msecs = 0; msecs < 86400000u; ++msecs) {
        RandomSource r;
        r.seed(msecs);
        bool all = true;
        // Draws are taken in list order from one freshly seeded source, and && stops drawing after
        // the first miss.
        for (const auto &[bound, wanted] : draws)
            all = all && r.draw(bound) == wanted;
        if (all)
            return msecs;
    }
    qFatal("no time of day gives these draws");
}

void setFields(QWidget *screen, std::initializer_list<std::pair<const char *, QString>> texts)
{
    for (const auto &[name, text] : texts) {
        auto *field = screen->findChild<QLineEdit *>(QString::fromLatin1(name));
        // A misspelt name ends the test run at once rather than silently writing nothing.
        if (!field)
            qFatal("no field %s", name);
        field->setText(text);
    }
}

QString fieldText(QWidget *screen, const char *name)
{
    auto *field = screen->findChild<QLineEdit *>(QString::fromLatin1(name));
    // A missing field gives a marker text instead of a null dereference, so a comparison fails and
    // shows the name.
    return field ? field->text() : QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}

QList<QWidget *> GameFixture::reachEveryScreen()
{
    Screens &r = *screens;
    return {r.Form5, r.Form1, r.Form2, r.Form3, r.Form4, r.Form6, r.Form7, r.Form8, r.Form9, r.Form11, r.Form12};
}
