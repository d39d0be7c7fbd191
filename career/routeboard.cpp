// The route board: its twelve routes and accepting one of them.
#include "routeboard.h"

#include "flight/form1.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/ui.h"

#include <QByteArray>

namespace {
// What a route asks of the hub's aircraft model text. AnyAircraft accepts any text, even an empty
// one.
enum class Need {
    AnyAircraft,
    Il86,     // only the "Ил-86" may fly it
    NotTu154, // any model but the "Ту-154"
};

// A route of the board: what its group shows and what accepting it writes. Texts are written character for
// character; the board's own fields are never read back.
struct Route
{
    // The three position fields place a route's group on its page at x = column * 312 and y = 4 +
    // row * 152. For example, column 1 and row 2 give (312, 308).
    int page;           // 0 domestic, 1 international
    int column;         // 0 left, 1 right
    int row;            // 0 top .. 2 bottom
    const char *flight; // group caption
    const char *shownDestination;
    const char *destination; // written to the hub
    const char *distance;    // km
    const char *passengers;
    const char *pay; // dollars
    const char *stopover;
    const char *stopoverDistance; // km from the departure
    Need need;
    // The constructor fills this member through the Slot it passes to buildControls. acceptRoute
    // uses the handler as the key that finds the route, so no two routes may share a handler.
    QPushButton *TForm8::*button;
    void (TForm8::*handler)();
};

// In board order: on each page the left column top to bottom, then the right one.
const Route kRoutes[] = {
    {0, 0, 0, "Рейс №121", "Пермь (Большое Савино)", "Пермь (Большое Савино)", "1700", "100", "7000", "Omsk", "700",
     Need::AnyAircraft, &TForm8::Button2, &TForm8::Button2Click},
    {0, 0, 1, "Рейс №140", "Норильск (Алыкель)", "Норильск (Алыкель)", "2300", "150", "15000", "Nignevartovsk", "1300",
     Need::AnyAircraft, &TForm8::Button3, &TForm8::Button3Click},
    {0, 0, 2, "Рейс №186", "Москва (Шереметьево)", "Москва (Шереметьево)", "3500", "350", "35000", "Ufa", "2500",
     Need::Il86, &TForm8::Button4, &TForm8::Button4Click},
    {0, 1, 0, "Рейс №342", "Екатеринбург (Кольцово)", "Екатеринбург (Кольцово)", "1500", "100", "5000", "Kurgan",
     "1000", Need::AnyAircraft, &TForm8::Button5, &TForm8::Button5Click},
    {0, 1, 1, "Рейс №184", "Санкт-Петербург (Пулково)", "Санкт-Петербург (Пулково)", "3600", "270", "30000", "Vologda",
     "2900", Need::Il86, &TForm8::Button6, &TForm8::Button6Click},
    {0, 1, 2, "Рейс №223", "Владивосток (Кневичи)", "Владивосток (Кневичи)", "4000", "200", "25000", "Irkutsk", "3000",
     Need::NotTu154, &TForm8::Button7, &TForm8::Button7Click},
    {1, 0, 0, "Рейс №2378", "Astana (Kazahstan)", "Astana (Kazahstan)", "1100", "100", "6000", "Barnaul", "300",
     Need::AnyAircraft, &TForm8::Button8, &TForm8::Button8Click},
    {1, 0, 1, "Рейс №3154", "Kiev (Ukraine)", "Kiev (Ukraine)", "3600", "130", "12000", "Voroneg", "3000",
     Need::AnyAircraft, &TForm8::Button9, &TForm8::Button9Click},
    // The board spells this destination with a hyphen; the route itself has none.
    {1, 0, 2, "Рейс №3317", "Tel-Aviv (Israel)", "Tel Aviv (Israel)", "3700", "150", "17000", "Rostov", "2500",
     Need::AnyAircraft, &TForm8::Button10, &TForm8::Button10Click},
    {1, 1, 0, "Рейс №3587", "Paris (France)", "Paris (France)", "7000", "200", "25000", "Riga", "4000", Need::NotTu154,
     &TForm8::Button11, &TForm8::Button11Click},
    {1, 1, 1, "Рейс №1139", "Frankfurt (Germany)", "Frankfurt (Germany)", "6000", "270", "27000", "Minsk", "4100",
     Need::Il86, &TForm8::Button12, &TForm8::Button12Click},
    {1, 1, 2, "Рейс №1528", "New-York (USA)", "New-York (USA)", "15000", "350", "100000", "London", "7500", Need::Il86,
     &TForm8::Button13, &TForm8::Button13Click},
};

// Joins the kind with the decimal number, so "Label" and 6 give "Label6". The market keeps its own
// copy of this helper in its own unnamed namespace.
QByteArray designerName(const char *kind, int number)
{
    return QByteArray(kind) + QByteArray::number(number);
}
} // namespace

TForm8::TForm8(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form8"), QStringLiteral("Выбор маршрута"), 721, 512)
    , s(screens)
{
    // The frame is built first, so TabSheet1 and TabSheet2 exist before any route group is placed
    // on them.
    buildControls(this, {
                            {Kind::Strip, SV(Label1), nullptr, "Выбор маршрута", {}},
                            {Kind::Pages, SV(PageControl1), nullptr, QString(), {0, 16, 633, 489}},
                            {Kind::Page, SV(TabSheet1), "PageControl1", "Внутренние рейсы", {}},
                            {Kind::Page, SV(TabSheet2), "PageControl1", "Международные рейсы", {}},
                            {Kind::Button, SV(Button1), nullptr, "Закрыть", {640, 472, 75, 25}},
                        });
    onClick<TForm8>(Button1, &TForm8::Button1Click);

    // The route groups: GroupBoxN with the labels Label(4N-2)..Label(4N+1) and the fields Edit(4N-3)..Edit(4N).
    int n = 0;
    // n counts routes from 1 in table order, which is also board order, and every control name is
    // derived from it. For example, the third route gets GroupBox3, Label10..Label13,
    // Edit9..Edit12 and Button4, which matches its entry &TForm8::Button4.
    for (const Route &r : kRoutes) {
        ++n;
        const QByteArray group = designerName("GroupBox", n);
        QByteArray labels[4], edits[4];
        for (int i = 0; i < 4; ++i) {
            labels[i] = designerName("Label", 4 * n - 2 + i);
            edits[i] = designerName("Edit", 4 * n - 3 + i);
        }
        // The number is one higher than the route's because Button1 is already taken by "Закрыть".
        const QByteArray button = designerName("Button", n + 1);
        // g points into the buffer of group, which lives until the end of this pass of the loop
        // and so outlasts the buildControls call that uses it.
        const char *g = group.constData();
        // Any page value other than 0 puts the group on the international page.
        buildControls(r.page == 0 ? TabSheet1 : TabSheet2,
                      {
                          {Kind::Group, g, nullptr, r.flight, {r.column * 312, 4 + r.row * 152, 305, 145}},
                          {Kind::Label, labels[0].constData(), g, "Аэропорт:", {8, 16, 0, 0}},
                          {Kind::Label, labels[1].constData(), g, "Дальность (км):", {8, 40, 0, 0}},
                          {Kind::Label, labels[2].constData(), g, "Пассажиры (чел.):", {8, 64, 0, 0}},
                          {Kind::Label, labels[3].constData(), g, "Зароботок:", {8, 88, 0, 0}},
                          {Kind::Field, edits[0].constData(), g, r.shownDestination, {112, 16, 185, 19}},
                          {Kind::Field, edits[1].constData(), g, r.distance, {112, 40, 185, 19}},
                          {Kind::Field, edits[2].constData(), g, r.passengers, {112, 64, 185, 19}},
                          {Kind::Field, edits[3].constData(), g, r.pay, {112, 86, 185, 19}},
                          {Kind::Button, Slot(this->*r.button, button.constData()), g, "Принимаю", {224, 112, 75, 25}},
                      });
        // This connect must come after buildControls, because the button pointer is only set
        // during that call. The handler is captured by value, so each button keeps its own route's
        // method.
        connect(this->*r.button, &QAbstractButton::clicked, this,
                [this, handler = r.handler] { guard([this, handler] { (this->*handler)(); }); });
    }
}

// Only closes the board; the hub keeps whatever route was last accepted.
void TForm8::Button1Click()
{
    requestClose();
}

// Each ButtonNClick passes its own address, and acceptRoute finds the table row holding that same
// handler. For example, Button10Click leads to the Tel Aviv route.
void TForm8::Button2Click()
{
    acceptRoute(&TForm8::Button2Click);
}
void TForm8::Button3Click()
{
    acceptRoute(&TForm8::Button3Click);
}
void TForm8::Button4Click()
{
    acceptRoute(&TForm8::Button4Click);
}
void TForm8::Button5Click()
{
    acceptRoute(&TForm8::Button5Click);
}
void TForm8::Button6Click()
{
    acceptRoute(&TForm8::Button6Click);
}
void TForm8::Button7Click()
{
    acceptRoute(&TForm8::Button7Click);
}
void TForm8::Button8Click()
{
    acceptRoute(&TForm8::Button8Click);
}
void TForm8::Button9Click()
{
    acceptRoute(&TForm8::Button9Click);
}
void TForm8::Button10Click()
{
    acceptRoute(&TForm8::Button10Click);
}
void TForm8::Button11Click()
{
    acceptRoute(&TForm8::Button11Click);
}
void TForm8::Button12Click()
{
    acceptRoute(&TForm8::Button12Click);
}
void TForm8::Button13Click()
{
    acceptRoute(&TForm8::Button13Click);
}

// The requirement compares the hub's model text exactly with a model name; it never looks at the seats.
// A refused route writes nothing, so the previous route and stopover stay.
void TForm8::acceptRoute(void (TForm8::*handler)())
{
    // A linear search over all twelve routes. Every handler from Button2Click to Button13Click
    // appears exactly once, so exactly one row matches. Q_ASSERT checks this only in debug builds.
    const Route *route = nullptr;
    for (const Route &r : kRoutes)
        if (r.handler == handler)
            route = &r;
    Q_ASSERT(route);
    // The text is taken as it stands, with no trimming.
    const QString model = s.Form6->Edit5->text();
    // Il86 refuses any text but exactly "Ил-86". NotTu154 refuses only exactly "Ту-154", so an
    // empty or unknown model passes. For example, "Ту-204" is accepted for Рейс №223 but refused
    // for Рейс №186.
    const bool refused = (route->need == Need::Il86 && model != QStringLiteral("Ил-86")) ||
                         (route->need == Need::NotTu154 && model == QStringLiteral("Ту-154"));
    if (refused) {
        ui().information(this, QStringLiteral("Самолет не удовлетворяет требованиям!"));
        return;
    }
    // These are the same hub fields that the job screen writes, so accepting a route replaces a
    // company trip's values. The destination written is the route's own spelling, not the board's,
    // so Рейс №3317 writes "Tel Aviv (Israel)".
    put(s.Form6->Edit10, QString::fromUtf8(route->destination));
    put(s.Form6->Edit11, QString::fromUtf8(route->distance));
    put(s.Form6->Edit12, QString::fromUtf8(route->passengers));
    put(s.Form6->Edit13, QString::fromUtf8(route->pay));
    // The stopover goes to the flight screen, not the hub; quitting the job and asking for a new
    // trip also overwrite these two fields.
    put(s.Form1->txtProm_Airport, QString::fromUtf8(route->stopover));
    put(s.Form1->txtRast_Prom, QString::fromUtf8(route->stopoverDistance));
}
