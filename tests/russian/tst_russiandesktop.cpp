// The game on a Russian desktop (ctest runs this program with LANG=ru_RU.UTF-8 and nothing overriding it):
// Qt's own strings in the game's file dialogs and boxes come from Qt's translations, in Russian, while every text
// the game gives them (the dialogs' titles and filter names, the boxes' "OK") stays as the game has it.
#include "savegame/saveload.h"
#include "shell/startup.h"
#include "support/testmain.h"
#include "toolkit/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {
// Runs look() on the first modal window to open, once it is open, then closes that window.
void onModal(std::function<void(QWidget *)> look)
{
    auto *poll = new QTimer(qApp); // gone once it has found the window, or with the application
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        look(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    poll->start();
}

QString labelText(QWidget *dialog, const char *name)
{
    const auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QStringList buttonTexts(QWidget *dialog)
{
    QStringList texts;
    if (const auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
        for (const QAbstractButton *button : box->buttons())
            texts << button->text();
    return texts;
}
} // namespace

class TestRussianDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop's language is Russian by the environment alone, and start-up installs Qt's translations for it.
    void initTestCase()
    {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        installQtTranslations(*qApp);
        // Qt's own standard button speaks Russian now: the game's "OK" below is kept on purpose.
        QDialogButtonBox qtsOwn(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(qtsOwn.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    }

    // The hub's save and open dialogs: the title and the filter names are the game's, the labels and buttons
    // Qt's in Russian; the detail view shows every column whole, each as wide as what it holds.
    void fileDialogs_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::newRow("save") << true << "Save File..."
                              << "&Сохранить";
        QTest::newRow("open") << false << "Open File..."
                              << "&Открыть";
    }
    void fileDialogs()
    {
        QFETCH(bool, saving);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        QTemporaryDir folder;
        QFile game(folder.filePath(QStringLiteral("Карьера пилота гражданской авиации.vkn")));
        QVERIFY(game.open(QIODevice::WriteOnly));
        game.write(QByteArray(123456, 'A'));
        game.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Сохранённые игры")));

        QString seenTitle;
        QStringList labels, buttons, filters, narrowColumns;
        onModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            seenTitle = dialog->windowTitle();
            labels = {labelText(dialog, "lookInLabel"), labelText(dialog, "fileNameLabel"),
                      labelText(dialog, "fileTypeLabel")};
            buttons = buttonTexts(dialog);
            if (const auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    filters << types->itemText(i);
            dialog->setNameFilter(QString()); // every file and folder in the list
            dialog->setViewMode(QFileDialog::Detail);
            auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(details);
            QHeaderView *header = details->header();
            const QAbstractItemView *view = details; // where sizeHintForColumn is public
            // A column is cut when it is narrower than its header or its widest entry, or reaches past the view.
            const auto narrow = [&] {
                QStringList cut;
                for (int column = 0; column < header->count(); ++column) {
                    const int needed = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
                    const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
                    if (header->sectionSize(column) < needed || right > header->viewport()->width())
                        cut << QStringLiteral("%1: %2 of %3 px, right edge %4 of %5")
                                   .arg(header->model()->headerData(column, Qt::Horizontal).toString())
                                   .arg(header->sectionSize(column))
                                   .arg(needed)
                                   .arg(right)
                                   .arg(header->viewport()->width());
                }
                return cut;
            };
            // The folder is read in the background: wait until both entries are listed and laid out.
            [[maybe_unused]] const bool settled = QTest::qWaitFor(
                [&] { return details->model()->rowCount(details->rootIndex()) == 2 && narrow().isEmpty(); });
            QCOMPARE(details->model()->rowCount(details->rootIndex()), 2);
            narrowColumns = narrow();
        });
        QtUi ui;
        FileDialogSettings settings = saving ? saveGameDialogSettings() : openGameDialogSettings();
        settings.initialFolder = folder.path();
        const QString chosen = saving ? ui.saveFileName(nullptr, settings) : ui.openFileName(nullptr, settings);
        QCOMPARE(chosen, QString());

        QCOMPARE(seenTitle, title);
        QCOMPARE(labels, (QStringList{"Перейти к:", "&Имя файла:", "Типы файлов:"}));
        QCOMPARE(buttons, (QStringList{accept, "Отмена"}));
        QCOMPARE(filters, (QStringList{"Skyvorn", "All Files"}));
        QVERIFY2(narrowColumns.isEmpty(), qPrintable(narrowColumns.join(QStringLiteral(", "))));
    }

    // The game's information and error boxes keep their title, text and "OK".
    void gameBoxes_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("information") << false << "Вы успешно приземлились";
        QTest::newRow("error") << true << "'abc' is not a valid integer value.";
    }
    void gameBoxes()
    {
        QFETCH(bool, error);
        QFETCH(QString, shown);
        QString title, text;
        QStringList buttons;
        onModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
        });
        QtUi ui;
        if (error)
            ui.error(nullptr, QStringLiteral("'abc' is not a valid integer value"));
        else
            ui.information(nullptr, shown);
        QCOMPARE(title, QStringLiteral("Skyvorn 1.091"));
        QCOMPARE(text, shown);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }
};

SKYVORN_TEST(TestRussianDesktop)
#include "tst_russiandesktop.moc"
