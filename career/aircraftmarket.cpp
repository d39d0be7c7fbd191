// The aircraft market: the three models and taking one of them.
#include "aircraftmarket.h"

#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/fields.h"
#include "toolkit/pictures.h"
#include "toolkit/ui.h"

#include <QByteArray>

namespace {
struct AircraftModel
{
    const char *name; // also the page's caption
    qint32 seats;
    qint32 fuelCapacity;    // litres
    qint32 fuelUse;         // litres per 1000 km
    qint32 price;           // dollars; the money must be above it
    const char *photograph; // the picture, without ".jpg"
};

const AircraftModel kModels[] = {
    {"Ту-154", 186, 5000, 1000, 50000, ":/pictures/tu154"},
    {"Ту-204", 230, 10000, 2500, 120000, ":/pictures/tu204"},
    {"Ил-86", 350, 15000, 3000, 150000, ":/pictures/il86"},
};

QByteArray designerName(const char *kind, int number)
{
    return QByteArray(kind) + QByteArray::number(number);
}

// One page of the market. Every page has the same layout; the names run on from page to page: the first page
// holds Label2..Label6 and Edit1..Edit5, the second Label7..Label11 and Edit6..Edit10, and so on.
void buildModelPage(QWidget *page, int index, PictureBox *&image, QLineEdit *&model, QLineEdit *&seats,
                    QLineEdit *&fuelCapacity, QLineEdit *&fuelUse, QLineEdit *&price, QPushButton *&buy)
{
    const AircraftModel &m = kModels[index];
    const QByteArray imageName = designerName("Image", index + 1);
    QByteArray labels[5], edits[5];
    for (int i = 0; i < 5; ++i) {
        labels[i] = designerName("Label", 2 + index * 5 + i);
        edits[i] = designerName("Edit", 1 + index * 5 + i);
    }
    const QByteArray buttonName = designerName("Button", index + 1);
    buildControls(
        page, {
                  {Kind::Label, labels[0].constData(), nullptr, "Марка самолета:", {8, 8, 0, 0}},
                  {Kind::Label, labels[1].constData(), nullptr, "Пассажировместимость (чел.):", {8, 32, 0, 0}},
                  {Kind::Label, labels[2].constData(), nullptr, "Запас топлива (л.):", {8, 56, 0, 0}},
                  {Kind::Label, labels[3].constData(), nullptr, "Расход топлива (л/1000 км):", {8, 80, 0, 0}},
                  {Kind::Label, labels[4].constData(), nullptr, "Цена ($):", {8, 104, 0, 0}},
                  {Kind::Field, Slot(model, edits[0].constData()), nullptr, m.name, {168, 8, 121, 19}},
                  {Kind::Field, Slot(seats, edits[1].constData()), nullptr, intText(m.seats), {168, 32, 121, 19}},
                  {Kind::Field,
                   Slot(fuelCapacity, edits[2].constData()),
                   nullptr,
                   intText(m.fuelCapacity),
                   {168, 56, 121, 19}},
                  {Kind::Field, Slot(fuelUse, edits[3].constData()), nullptr, intText(m.fuelUse), {168, 80, 121, 19}},
                  {Kind::Field, Slot(price, edits[4].constData()), nullptr, intText(m.price), {168, 104, 121, 19}},
                  {Kind::Picture, Slot(image, imageName.constData()), nullptr, QString(), {312, 0, 305, 209}},
                  {Kind::Button, Slot(buy, buttonName.constData()), nullptr, "Купить", {208, 184, 75, 25}},
              });
    // A damaged picture decodes to a null image, and the box then shows nothing.
    image->showPicture(QString::fromLatin1(m.photograph));
}
} // namespace

TForm7::TForm7(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form7"), QStringLiteral("Самолет"), 628, 292)
    , s(screens)
{
    buildControls(this, {
                            {Kind::Strip, SV(Label1), nullptr, "Самолет", {}},
                            {Kind::Pages, SV(PageControl1), nullptr, QString(), {0, 16, 625, 241}},
                            {Kind::Page, SV(TabSheet1), "PageControl1", kModels[0].name, {}},
                            {Kind::Page, SV(TabSheet2), "PageControl1", kModels[1].name, {}},
                            {Kind::Page, SV(TabSheet3), "PageControl1", kModels[2].name, {}},
                            {Kind::Button, SV(Button4), nullptr, "Закрыть", {552, 264, 75, 25}},
                        });
    buildModelPage(TabSheet1, 0, Image1, Edit1, Edit2, Edit3, Edit4, Edit5, Button1);
    buildModelPage(TabSheet2, 1, Image2, Edit6, Edit7, Edit8, Edit9, Edit10, Button2);
    buildModelPage(TabSheet3, 2, Image3, Edit11, Edit12, Edit13, Edit14, Edit15, Button3);

    onClick<TForm7>(Button1, &TForm7::Button1Click);
    onClick<TForm7>(Button2, &TForm7::Button2Click);
    onClick<TForm7>(Button3, &TForm7::Button3Click);
    onClick<TForm7>(Button4, &TForm7::Button4Click);
}

void TForm7::Button1Click()
{
    takeModel(0, Image1);
}

void TForm7::Button2Click()
{
    takeModel(1, Image2);
}

void TForm7::Button3Click()
{
    takeModel(2, Image3);
}

void TForm7::Button4Click()
{
    requestClose();
}

// The money must be above the price, but buying does not lower it. The hub's aircraft group gets the model's
// own values (not the page's fields) and a copy of its photograph; the hub's "Самолет:" field stays as it is.
void TForm7::takeModel(int model, const PictureBox *photograph)
{
    const AircraftModel &m = kModels[model];
    TForm6 *hub = s.Form6;
    if (num(hub->Edit4) <= m.price) {
        ui().information(this, QStringLiteral("Не хватает денег!"));
        return;
    }
    put(hub->Edit5, QString::fromUtf8(m.name));
    put(hub->Edit6, m.seats);
    put(hub->Edit7, m.fuelCapacity);
    put(hub->Edit8, m.fuelUse);
    put(hub->Edit9, m.price);
    hub->Image1->showPictureOf(photograph);
}
