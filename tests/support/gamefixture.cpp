#include "gamefixture.h"

#include "flight/form1.h"
#include "shell/hub.h"
#include "toolkit/eventguard.h"

GameFixture::GameFixture()
    : screens(std::make_unique<Screens>(ui, clock))
{
}

GameFixture::~GameFixture() = default;

void GameFixture::event(const std::function<void()> &handler)
{
    EventGuard::run(ui, nullptr, handler);
}

void GameFixture::timerEvent()
{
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

QString fieldText(QWidget *screen, const char *name)
{
    auto *field = screen->findChild<QLineEdit *>(QString::fromLatin1(name));
    return field ? field->text() : QStringLiteral("<no field %1>").arg(QString::fromLatin1(name));
}
