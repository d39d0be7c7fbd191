// The hub's save and load commands, with real files: what a save writes, what a load puts into the hub, and how
// both end when the player cancels or a file cannot be made or read.
#include "career/aircraftmarket.h"
#include "savegame/savefile.h"
#include "savegame/windows1251.h"
#include "savesandbox.h"
#include "shell/hub.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace {
// A save file whose decoded text is exactly these bytes.
QByteArray fileFor(const QByteArray &listText)
{
    return encodeSaveFile(listText);
}

// A career with a blank, an empty text and letters beyond ASCII, for the line-break table.
QStringList brokenLinesCareer()
{
    return {QStringLiteral("Москва"),
            QStringLiteral("12"),
            QStringLiteral("Ил-86"),
            QStringLiteral("-5"),
            QString(),
            QStringLiteral(" 900 "),
            QStringLiteral("x"),
            QStringLiteral("Ил-86"),
            QStringLiteral("350"),
            QStringLiteral("ёЁ"),
            QStringLiteral("0"),
            QStringLiteral("end")};
}

// Every character of the code page that a field can hold: all but the control characters.
QString codePageCharacters()
{
    QByteArray bytes;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F && b != 0x98)
            bytes.append(char(b));
    return fromWindows1251(bytes);
}
} // namespace

class TestSaveLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new career saves to three lines of base64, 154 bytes; a file of that name is replaced without a question
    // and no temporary or half-written file stays beside it.
    void savesDefaultCareer_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("over a longer file") << QByteArray(1000, 'x');
        QTest::newRow("over a shorter file") << QByteArray("old");
    }
    void savesDefaultCareer()
    {
        QFETCH(QByteArray, existing);
        Sandbox box;
        GameFixture game;
        const QString path = box.game(QStringLiteral("career.vkn"));
        if (!existing.isEmpty())
            writeFile(path, existing);

        pressSave(game, path);

        QCOMPARE(readFile(path), QByteArray("ze7i7vHo4ejw8eogKNLu6+zg9+Xi7ikNCjANCtLzLTE1NA0KMjUwMDANCs/l\r\n"
                                            "8Oz8ICjB7uv8+O7lINHg4ujt7ikNCjE3MDANCjEwMA0K0vMtMTU0DQoxODYN\r\n"
                                            "CjUwMDANCjEwMDANCjUwMDAwDQo=\r\n"));
        QCOMPARE(box.gameFiles(), QStringList{QStringLiteral("career.vkn")});
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(game.s().Form6->ListBox1->count(), 0);
        QCOMPARE(game.ui.boxes.size(), 0);
        QVERIFY(game.ui.fileAnswers.isEmpty());
    }

    // Both dialogs offer the game's files in the player's home folder; a typed name need not exist.
    void dialogSettings()
    {
        Sandbox box;
        GameFixture game;
        pressSave(game, QString());
        pressLoad(game, QString());
        QCOMPARE(game.ui.fileDialogs.size(), 2);
        const QStringList titles = {QStringLiteral("Save File..."), QStringLiteral("Open File...")};
        for (int i = 0; i < 2; ++i) {
            const FileDialogSettings &d = game.ui.fileDialogs[i];
            QCOMPARE(d.title, titles[i]);
            QCOMPARE(d.filter, QStringLiteral("Skyvorn|*.vkn|All Files|*.*"));
            QCOMPARE(d.defaultExtension, QStringLiteral("vkn"));
            QCOMPARE(d.initialFolder, QDir::homePath());
            QVERIFY(!d.mustExist);
        }
    }

    // Cancelling either dialog reads, writes and changes nothing.
    void cancelDoesNothing_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("save") << true;
        QTest::newRow("load") << false;
    }
    void cancelDoesNothing()
    {
        QFETCH(bool, saving);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();

        if (saving)
            pressSave(game, QString());
        else
            pressLoad(game, QString());

        QCOMPARE(game.ui.fileDialogs.size(), 1);
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QCOMPARE(box.gameFiles(), QStringList());
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(hub->ListBox1->count(), 0);
        QCOMPARE(game.ui.boxes.size(), 0);
    }

    // Whatever the texts (every character of the code page, empty texts, blanks before and after), a saved
    // career loads back byte for byte into another game; the route's pay there stays as it was.
    void roundTrip()
    {
        Sandbox box;
        GameFixture saver;
        GameFixture loader;
        TForm6 *from = saver.s().Form6;
        TForm6 *into = loader.s().Form6;
        into->Edit13->setText(QStringLiteral("pay stays"));

        const QString pool = codePageCharacters();
        std::mt19937 random(1091);
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        QList<QStringList> careers;
        // First every character of the code page, spread over the twelve fields.
        QStringList all;
        for (int i = 0; i < 12; ++i)
            all << pool.mid(i * pool.size() / 12, (i + 1) * pool.size() / 12 - i * pool.size() / 12);
        careers << all;
        careers << QStringList(12, QString()) << QStringList(12, QStringLiteral(" "));
        for (int c = 0; c < 60; ++c) {
            QStringList values;
            for (int i = 0; i < 12; ++i) {
                QString text;
                const int length = pick(6) == 0 ? 0 : pick(50);
                for (int k = 0; k < length; ++k)
                    text += pool[pick(int(pool.size()))];
                if (pick(4) == 0)
                    text.prepend(QString(1 + pick(3), QLatin1Char(' ')));
                if (pick(4) == 0)
                    text.append(QString(1 + pick(3), QLatin1Char(' ')));
                values << text;
            }
            careers << values;
        }

        const QString path = box.game(QStringLiteral("round.vkn"));
        for (const QStringList &career : careers) {
            setCareer(from, career);
            QCOMPARE(careerOf(from), career); // the fields hold what the test means to save
            pressSave(saver, path);
            pressLoad(loader, path);
            QCOMPARE(careerOf(into), career);
            QCOMPARE(into->Edit13->text(), QStringLiteral("pay stays"));
        }
        QCOMPARE(saver.ui.boxes.size(), 0);
        QCOMPARE(loader.ui.boxes.size(), 0);
        QCOMPARE(from->ListBox1->count(), 0);
        QCOMPARE(into->ListBox1->count(), 0);
        QCOMPARE(box.leftovers(), QStringList());
    }

    // The hub's picture follows the loaded model, compared exactly; the aircraft name does not matter. Any other
    // model text leaves the picture as it was.
    void pictureFollowsModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("photograph"); // the market's Image1..3, 0 = unchanged
        QTest::newRow("Ту-154") << QStringLiteral("Ту-154") << 1;
        QTest::newRow("Ту-204") << QStringLiteral("Ту-204") << 2;
        QTest::newRow("Ил-86") << QStringLiteral("Ил-86") << 3;
        QTest::newRow("lower case") << QStringLiteral("ту-154") << 0;
        QTest::newRow("trailing blank") << QStringLiteral("Ту-204 ") << 0;
        QTest::newRow("Latin letters") << QStringLiteral("Ty-154") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void pictureFollowsModel()
    {
        QFETCH(QString, model);
        QFETCH(int, photograph);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QLabel *market[] = {game.s().Form7->Image1, game.s().Form7->Image2, game.s().Form7->Image3};
        for (const QLabel *image : market)
            QVERIFY(!image->pixmap().isNull());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 before = hub->Image1->pixmap().cacheKey();

        QStringList career = markerCareer();
        career[2] = QStringLiteral("Ил-86"); // Edit3, the aircraft name
        career[7] = model;                   // Edit5, the model
        const QString path = box.game(QStringLiteral("model.vkn"));
        writeFile(path, fileFor(makeListText(career)));
        pressLoad(game, path);

        QCOMPARE(game.ui.boxes.size(), 0);
        QCOMPARE(hub->Edit5->text(), model);
        const qint64 expected = photograph ? market[photograph - 1]->pixmap().cacheKey() : before;
        QCOMPARE(hub->Image1->pixmap().cacheKey(), expected);
    }

    // However the decoded lines are broken, the same twelve values load; lines after the twelfth are ignored.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("listText");
        const QStringList career = brokenLinesCareer();
        auto joined = [&](const char *brk) {
            QByteArray text;
            for (const QString &v : career)
                text += toWindows1251(v) + brk;
            return text;
        };
        QTest::newRow("CR LF") << joined("\r\n");
        QTest::newRow("LF only") << joined("\n");
        QTest::newRow("CR only") << joined("\r");
        QTest::newRow("no last break") << joined("\r\n").chopped(2);
        QTest::newRow("LF only, no last break") << joined("\n").chopped(1);
        QTest::newRow("lines after the twelfth") << joined("\r\n") + "more\r\nand more\r\n";
        QTest::newRow("zero byte after the twelfth") << joined("\n") + QByteArray("\0junk\n", 6);
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, listText);
        Sandbox box;
        GameFixture game;
        const QString path = box.game(QStringLiteral("breaks.vkn"));
        writeFile(path, fileFor(listText));
        pressLoad(game, path);
        QCOMPARE(game.ui.boxes.size(), 0);
        QCOMPARE(careerOf(game.s().Form6), brokenLinesCareer());
        QCOMPARE(game.s().Form6->ListBox1->count(), 0);
        QCOMPARE(box.leftovers(), QStringList());
    }

    // A file that decodes to fewer than twelve lines reports how many it has and changes no field and not the
    // picture; the next save still writes the hub's twelve values.
    void shortList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("List index out of bounds (0)");
        QTest::newRow("five lines") << fileFor("Omsk\r\n1\r\nx\r\n2\r\nTomsk\r\n")
                                    << QStringLiteral("List index out of bounds (5)");
        QTest::newRow("eleven lines") << fileFor(QByteArray("a\n").repeated(11))
                                      << QStringLiteral("List index out of bounds (11)");
        QTest::newRow("zero byte after five") << fileFor(QByteArray("a\nb\nc\nd\ne\n\0f\ng\nh\ni\nj\nk\nl\n", 25))
                                              << QStringLiteral("List index out of bounds (5)");
        QTest::newRow("no base64 at all")
            << QByteArray("!!!!\r\n####\r\n") << QStringLiteral("List index out of bounds (0)");
    }
    void shortList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();
        const QString path = box.game(QStringLiteral("short.vkn"));
        writeFile(path, file);

        pressLoad(game, path);
        QCOMPARE(game.ui.errorTexts(), QStringList{message}); // ends in ")": no full stop
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QCOMPARE(hub->ListBox1->count(), 0);
        QCOMPARE(box.leftovers(), QStringList());

        const QString next = box.game(QStringLiteral("next.vkn"));
        pressSave(game, next);
        QCOMPARE(splitListText(decodeSaveFile(readFile(next))), markerCareer());
    }

    // Every cut and every flipped bit of a saved game either loads twelve lines or changes nothing.
    void damagedFiles()
    {
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = box.game(QStringLiteral("damaged.vkn"));
        pressSave(game, path);
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), 154);

        QList<std::pair<QString, QByteArray>> damaged;
        for (qsizetype n = 0; n < saved.size(); ++n)
            damaged.append({QStringLiteral("cut to %1 bytes").arg(n), saved.first(n)});
        for (qsizetype i = 0; i < saved.size(); ++i)
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray bytes = saved;
                bytes[i] = char(bytes[i] ^ (1 << bit));
                damaged.append({QStringLiteral("bit %1 of byte %2 flipped").arg(bit).arg(i), bytes});
            }

        const QRegularExpression shortList(QStringLiteral("^List index out of bounds \\((\\d+)\\)$"));
        for (const auto &[what, bytes] : damaged) {
            setCareer(hub, markerCareer());
            hub->Edit13->setText(QStringLiteral("pay"));
            game.ui.clear();
            writeFile(path, bytes);
            pressLoad(game, path);

            const QStringList lines = splitListText(decodeSaveFile(bytes));
            const QStringList errors = game.ui.errorTexts();
            if (errors.isEmpty()) {
                QVERIFY2(lines.size() >= 12, qPrintable(what));
                QVERIFY2(careerOf(hub) == lines.first(12), qPrintable(what));
            } else {
                const QRegularExpressionMatch m = shortList.match(errors.value(0));
                QVERIFY2(errors.size() == 1 && m.hasMatch(), qPrintable(what + QLatin1String(": ") + errors.join('|')));
                QVERIFY2(m.captured(1).toInt() == lines.size() && lines.size() < 12, qPrintable(what));
                QVERIFY2(careerOf(hub) == markerCareer(), qPrintable(what));
            }
            QVERIFY2(hub->Edit13->text() == QLatin1String("pay"), qPrintable(what));
            QVERIFY2(hub->ListBox1->count() == 0, qPrintable(what));
        }
        QCOMPARE(box.leftovers(), QStringList());
    }

    // A file or folder that is not there: the error box names the path, nothing changes, and by the time the box
    // shows, the working list is empty and nothing is left in any folder.
    void fileErrors_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("chosen");  // relative to the games folder
        QTest::addColumn<QString>("message"); // %1: the chosen path
        QTest::newRow("load a file that does not exist")
            << false << QStringLiteral("missing.vkn") << QStringLiteral("Cannot open file %1.");
        QTest::newRow("load a folder") << false << QString() << QStringLiteral("Cannot open file %1.");
        QTest::newRow("save into a folder that does not exist")
            << true << QStringLiteral("nowhere/career.vkn") << QStringLiteral("Cannot create file %1.");
    }
    void fileErrors()
    {
        QFETCH(bool, saving);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        Sandbox box;
        GameFixture game;
        TForm6 *hub = game.s().Form6;
        const QString path = chosen.isEmpty() ? box.games : box.game(chosen);
        const QStringList filesBefore = box.gameFiles();
        setCareer(hub, markerCareer());
        hub->Image1->setPixmap(markerPixmap());
        const qint64 picture = hub->Image1->pixmap().cacheKey();

        bool cleanWhenShown = false;
        game.ui.onBox = [&](const ScriptedUi::Box &) {
            cleanWhenShown = hub->ListBox1->count() == 0 && box.leftovers().isEmpty();
        };
        pressSaveOrLoad(game, saving, path);

        const QString mismatch = oneErrorMismatch(game.ui, messagePattern(message, path, box.temp));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(cleanWhenShown);
        QCOMPARE(careerOf(hub), markerCareer());
        QCOMPARE(hub->Image1->pixmap().cacheKey(), picture);
        QCOMPARE(box.gameFiles(), filesBefore);
        QCOMPARE(box.leftovers(), QStringList());
        QCOMPARE(hub->ListBox1->count(), 0);

        // The next command starts afresh: a save into the games folder works.
        game.ui.clear();
        pressSave(game, box.game(QStringLiteral("after.vkn")));
        QCOMPARE(game.ui.boxes.size(), 0);
        QCOMPARE(splitListText(decodeSaveFile(readFile(box.game(QStringLiteral("after.vkn"))))), markerCareer());
        QCOMPARE(box.leftovers(), QStringList());
    }
};

SKYVORN_TEST(TestSaveLoad)
#include "tst_saveload.moc"
