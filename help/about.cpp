#include "about.h"

#include "helpscreen.h"
#include "shell/screens.h"
#include "toolkit/controls.h"
#include "toolkit/pictures.h"
#include "toolkit/ui.h"

#include <QMouseEvent>

namespace {
// The team credited on the screen.
const QString firstDeveloper = QStringLiteral("Anna Petrova");
const QString firstDeveloperMail = QStringLiteral("anna@skyvorn.example.org");
const QString secondDeveloper = QStringLiteral("Ilya Sokolov");
const QString secondDeveloperMail = QStringLiteral("ilya@skyvorn.example.org");

// A new mail to a developer, with the game's name as its subject.
QString mailUrl(const QString &address)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=Skyvorn");
}

} // namespace

TForm2::TForm2(Screens &screens)
    : Form(screens.ui, QStringLiteral("Form2"), QStringLiteral("About"), 637, 294)
    , s(screens)
{
    // clang-format off
    buildControls(this, {
        {Kind::Strip, SV(Label7), nullptr, QStringLiteral("About"), {}},
        {Kind::Picture, SV(Image1), nullptr, QString(), {0, 16, 409, 281}},
        {Kind::Label, SV(Label3), nullptr, applicationTitle, {416, 64, 0, 0}},
        {Kind::Label, SV(Label2), nullptr, QStringLiteral("© 2026 Skyvorn team"), {416, 88, 0, 0}, Look::RedText},
        {Kind::Label, SV(Label1), nullptr, QStringLiteral("https://skyvorn.example.org"), {416, 104, 0, 0}},
        {Kind::Group, SV(GroupBox1), nullptr, QStringLiteral("Разработчики"), {416, 120, 217, 81}},
        {Kind::Label, SV(Label4), "GroupBox1", firstDeveloper, {9, 16, 0, 0}},
        {Kind::Label, SV(Label5), "GroupBox1", QStringLiteral("E-Mail: ") + firstDeveloperMail, {9, 28, 0, 0},
         Look::BlueText | Look::HandCursor},
        {Kind::Label, SV(Label10), "GroupBox1", secondDeveloper, {9, 48, 0, 0}},
        {Kind::Label, SV(Label11), "GroupBox1", QStringLiteral("E-Mail: ") + secondDeveloperMail, {9, 60, 0, 0},
         Look::BlueText | Look::HandCursor},
        {Kind::Picture, SV(Image2), nullptr, QString(), {432, 208, 177, 25}},
        {Kind::Button, SV(Button2), nullptr, QStringLiteral("Help"), {480, 264, 75, 25}},
        {Kind::Button, SV(Button1), nullptr, QStringLiteral("OK"), {560, 264, 75, 25}},
    });
    // clang-format on

    // A picture that cannot be decoded leaves its box empty.
    Image1->showPicture(QStringLiteral(":/pictures/about"));
    Image2->showPicture(QStringLiteral(":/pictures/banner"));

    // The two e-mail labels answer a click of the mouse as buttons do.
    Label5->installEventFilter(this);
    Label11->installEventFilter(this);

    onClick<TForm2>(Button1, &TForm2::Button1Click);
    onClick<TForm2>(Button2, &TForm2::Button2Click);
}

void TForm2::Button1Click()
{
    requestClose();
}

void TForm2::Button2Click()
{
    s.Form12->showModal();
}

void TForm2::Label5Click()
{
    ui().openMail(mailUrl(firstDeveloperMail));
}

void TForm2::Label11Click()
{
    ui().openMail(mailUrl(secondDeveloperMail));
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left button pressed on a label and released over it. The second press of a double-click
    // arrives as a double-click event; its release is no further click, so a double-click writes one mail.
    if (watched == Label5 || watched == Label11) {
        auto *label = static_cast<QLabel *>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_pressedMailLabel = label;
            break;
        case QEvent::MouseButtonDblClick:
            m_pressedMailLabel = nullptr;
            return true;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            const bool click = m_pressedMailLabel == label && label->rect().contains(mouse->position().toPoint());
            m_pressedMailLabel = nullptr;
            if (click) {
                if (label == Label5)
                    guard([this] { Label5Click(); });
                else
                    guard([this] { Label11Click(); });
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return Form::eventFilter(watched, event);
}
