// The hub's save and load commands. A saved game holds twelve of the hub's values, one per line, in this
// order; the route's pay Edit13 is not among them, so a load leaves it as it is.
#include "career/aircraftmarket.h"
#include "savefile.h"
#include "saveload.h"
#include "shell/hub.h"
#include "shell/screens.h"
#include "toolkit/fields.h"

#include <QScopeGuard>
#include <QTimer>
#include <array>
#include <utility>

namespace {
constexpr int savedValueCount = 12;

std::array<QLineEdit *, savedValueCount> savedFields(TForm6 *hub)
{
    return {hub->Edit1,  hub->Edit2, hub->Edit3, hub->Edit4, hub->Edit10, hub->Edit11,
            hub->Edit12, hub->Edit5, hub->Edit6, hub->Edit7, hub->Edit8,  hub->Edit9};
}

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}
} // namespace

void TForm6::Button8Click()
{
    const QString path = ui().saveFileName(this, SaveDialog1);
    if (path.isEmpty())
        return;
    QString failure;
    {
        // The working list is empty again when the command ends, however it ends.
        const auto emptyList = qScopeGuard([this] { ListBox1->clear(); });
        for (QLineEdit *field : savedFields(this))
            ListBox1->addItem(field->text());
        failure = storeSavedGame(path, makeListText(listLines(ListBox1)));
    }
    if (!failure.isEmpty())
        ui().error(this, failure);
}

void TForm6::Button9Click()
{
    const QString path = ui().openFileName(this, OpenDialog1);
    if (path.isEmpty())
        return;
    loadCareer(path);
}

void TForm6::loadOnOpen(const QString &path)
{
    m_loadOnOpen = path;
}

void TForm6::FormActivate()
{
    // The saved game named on the command line loads once, when the hub has appeared, as an event of its own.
    if (m_loadOnOpen.isEmpty())
        return;
    QTimer::singleShot(
        0, this, [this, path = std::exchange(m_loadOnOpen, QString())] { guard([this, path] { loadCareer(path); }); });
}

void TForm6::loadCareer(const QString &path)
{
    QString failure;
    {
        const auto emptyList = qScopeGuard([this] { ListBox1->clear(); });
        QByteArray listText;
        failure = fetchSavedGame(path, listText);
        if (failure.isEmpty()) {
            ListBox1->addItems(splitListText(listText));
            const int count = ListBox1->count();
            if (count < savedValueCount) {
                // A short list changes nothing: a career is loaded whole or not at all.
                failure = QStringLiteral("List index out of bounds (%1)").arg(count);
            } else {
                const auto fields = savedFields(this);
                for (int i = 0; i < savedValueCount; ++i)
                    put(fields[i], ListBox1->item(i)->text());
            }
        }
    }
    if (!failure.isEmpty()) {
        ui().error(this, failure);
        return;
    }

    // The hub shows the photograph of the loaded model; a model the market does not sell keeps the picture.
    const QString model = Edit5->text();
    const PictureBox *photograph = nullptr;
    if (model == QStringLiteral("Ту-154"))
        photograph = s.Form7->Image1;
    else if (model == QStringLiteral("Ту-204"))
        photograph = s.Form7->Image2;
    else if (model == QStringLiteral("Ил-86"))
        photograph = s.Form7->Image3;
    if (photograph)
        Image1->showPictureOf(photograph);
}
