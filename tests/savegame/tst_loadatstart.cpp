// A saved game named on the command line loads once the hub has opened, exactly as "Загрузить игру" loads a
// chosen file: the same fields, the same picture, the same error box and an unchanged career on failure.
#include "career/aircraftmarket.h"
#include "savegame/savefile.h"
#include "savesandbox.h"
#include "support/testmain.h"

class TestLoadAtStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsWhenTheHubOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error"); // %1: the path; empty: the career loads
        QTest::newRow("an Ил-86 career, a Cyrillic name with spaces") << QStringLiteral("saved") << QString();
        QTest::newRow("a file that is not there")
            << QStringLiteral("missing") << QStringLiteral("Cannot open file %1.");
        QTest::newRow("a link to /dev/zero") << QStringLiteral("device") << QStringLiteral("Cannot open file %1.");
        QTest::newRow("a file of five lines")
            << QStringLiteral("short") << QStringLiteral("List index out of bounds (5)");
    }
    void loadsWhenTheHubOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = box.game(QStringLiteral("Мои игры 1.vkn"));
        QStringList career = markerCareer();
        career[7] = QStringLiteral("Ил-86");
        if (kind == QLatin1String("saved"))
            writeFile(path, encodeSaveFile(makeListText(career)));
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else if (kind == QLatin1String("short"))
            writeFile(path, encodeSaveFile(makeListText(career.mid(0, 5))));
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();
        bool hubShownUnderBox = false;
        game.ui.onBox = [&](const ScriptedUi::Box &) { hubShownUnderBox = hub->isVisible(); };

        hub->loadOnOpen(path);
        QCOMPARE(careerOf(hub), markerCareer()); // nothing before the hub opens
        hub->showModal();

        if (error.isEmpty()) {
            QTRY_COMPARE(careerOf(hub), career);
            QCOMPARE(hub->Image1->pixmap().cacheKey(), game.s().Form7->Image3->pixmap().cacheKey());
            QCOMPARE(game.ui.boxes.size(), 0);
        } else {
            QTRY_COMPARE(game.ui.errorTexts(),
                         QStringList{error.contains(QLatin1String("%1")) ? error.arg(path) : error});
            QVERIFY(hubShownUnderBox);
            QCOMPARE(careerOf(hub), markerCareer());
            QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        }
        QCOMPARE(game.ui.fileDialogs.size(), 0); // no dialog: the file is chosen already
        QCOMPARE(hub->ListBox1->count(), 0);
        QCOMPARE(box.leftovers(), QStringList());
    }
};

SKYVORN_TEST(TestLoadAtStart)
#include "tst_loadatstart.moc"
