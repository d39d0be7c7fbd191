/*
 * Checks how a career is stored on disk: makeListText joins the values into list text,
 * encodeSaveFile writes it as base64 lines of 60 characters ending in CR LF, decodeSaveFile reads
 * it back and splitListText cuts it into values again. The tests pin the exact bytes of a new
 * career, the line and padding layout for many lengths, round trips of random values, how the
 * decoder handles odd or broken input, and how far damage spreads. The helpers in the anonymous
 * namespace build the expected data and repeat the loading path.
 */
#include "savegame/savefile.h"
#include "savegame/windows1251.h"

#include "support/testmain.h"

#include <QTest>
#include <random>

namespace {
// The bytes of a literal, zero bytes included.
template <std::size_t N> QByteArray bytes(const char (&literal)[N])
{
    // N - 1 drops only the terminating zero of the literal, so embedded zeros stay: bytes("a\0b")
    // gives three bytes where QByteArray("a\0b") would stop at the first zero.
    return QByteArray(literal, qsizetype(N) - 1);
}

// The twelve hub values of a new career, in the order of the saved game.
QStringList defaultCareer()
{
    // The order is the order of the saved list, which is why Edit5 to Edit9 come after Edit10 to
    // Edit12; tests compare it element by element with what splitListText returns.
    return {
        QStringLiteral(u"Новосибирск (Толмачево)"), // Form6.Edit1, home airport
        QStringLiteral("0"),                        // Form6.Edit2, passengers carried
        QStringLiteral(u"Ту-154"),                  // Form6.Edit3, aircraft name
        QStringLiteral("25000"),                    // Form6.Edit4, money
        QStringLiteral(u"Пермь (Большое Савино)"),  // Form6.Edit10, destination
        QStringLiteral("1700"),                     // Form6.Edit11, route distance
        QStringLiteral("100"),                      // Form6.Edit12, route passengers
        QStringLiteral(u"Ту-154"),                  // Form6.Edit5, aircraft model
        QStringLiteral("186"),                      // Form6.Edit6, seats
        QStringLiteral("5000"),                     // Form6.Edit7, fuel capacity
        QStringLiteral("1000"),                     // Form6.Edit8, consumption
        QStringLiteral("50000"),                    // Form6.Edit9, price
    };
}

// Splits an encoded file into its lines without CR or LF, so lengths can be checked. The final
// empty piece left by a trailing line break is dropped, so "QUJD\r\n" gives one line and an empty
// file gives none.
QList<QByteArray> fileLines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Decodes and then splits, the same two steps that turn a file into career values.
QStringList loadValues(const QByteArray &file)
{
    return splitListText(decodeSaveFile(file));
}
} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new career's list text is 110 bytes and its file three CR LF lines of 60, 60 and 28 characters.
    void defaultCareerFile()
    {
        const QByteArray listText = makeListText(defaultCareer());
        QCOMPARE(listText.size(), 110);
        const QByteArray file = encodeSaveFile(listText);
        QCOMPARE(file, QByteArray("ze7i7vHo4ejw8eogKNLu6+zg9+Xi7ikNCjANCtLzLTE1NA0KMjUwMDANCs/l\r\n"
                                  "8Oz8ICjB7uv8+O7lINHg4ujt7ikNCjE3MDANCjEwMA0K0vMtMTU0DQoxODYN\r\n"
                                  "CjUwMDANCjEwMDANCjUwMDAwDQo=\r\n"));
        // Three lines of 60, 60 and 28 characters, each followed by CR LF, give 62 + 62 + 30 = 154
        // bytes; 110 bytes make 37 base64 groups of 4, which is 148 characters, with one '='
        // because 110 leaves 2 bytes in the last group.
        QCOMPARE(file.size(), 154);
        QCOMPARE(decodeSaveFile(file), listText);
        QCOMPARE(splitListText(decodeSaveFile(file)), defaultCareer());
    }

    // Chunks of 45 bytes give lines of 60 characters; only the last line is shorter, padded to a multiple of 4.
    void fileLayout_data()
    {
        QTest::addColumn<int>("listSize");
        QTest::addColumn<QList<int>>("lineLengths");
        QTest::addColumn<int>("padding");
        // Each 45-byte chunk fills one line of 15 groups; the padding is the bytes missing from
        // the last group of 3, so 46 bytes give a full line plus a 4-character line with two '='.
        QTest::newRow("empty list") << 0 << QList<int>{} << 0;
        QTest::newRow("1 byte") << 1 << QList<int>{4} << 2;
        QTest::newRow("2 bytes") << 2 << QList<int>{4} << 1;
        QTest::newRow("3 bytes") << 3 << QList<int>{4} << 0;
        QTest::newRow("44 bytes") << 44 << QList<int>{60} << 1;
        QTest::newRow("45 bytes") << 45 << QList<int>{60} << 0;
        QTest::newRow("46 bytes") << 46 << QList<int>{60, 4} << 2;
        QTest::newRow("90 bytes") << 90 << QList<int>{60, 60} << 0;
        QTest::newRow("91 bytes") << 91 << QList<int>{60, 60, 4} << 2;
        QTest::newRow("110 bytes") << 110 << QList<int>{60, 60, 28} << 1;
    }
    void fileLayout()
    {
        QFETCH(int, listSize);
        QFETCH(QList<int>, lineLengths);
        QFETCH(int, padding);
        QByteArray listText;
        // The byte values come from i * 37 + 11 wrapped to a char, so the list is not plain text
        // and spans many byte values.
        for (int i = 0; i < listSize; ++i)
            listText.append(char(i * 37 + 11));
        const QByteArray file = encodeSaveFile(listText);

        // Every line, the last one included, ends in CR LF, so the count of CR LF pairs equals the
        // number of lines; an empty list gives an empty file.
        QCOMPARE(file.count("\r\n"), lineLengths.size());
        QVERIFY(file.isEmpty() || file.endsWith("\r\n"));
        const QList<QByteArray> lines = fileLines(file);
        QList<int> lengths;
        for (const QByteArray &line : lines)
            lengths.append(int(line.size()));
        QCOMPARE(lengths, lineLengths);
        // '=' appears in base64 output only as padding, so counting it checks the padding.
        QCOMPARE(int(file.count('=')), padding);
        // join() with no separator glues the lines back together, which must equal one unbroken
        // base64 encoding of the list.
        QCOMPARE(lines.join(), listText.toBase64()); // the base64 text of the whole list, broken every 60
        QCOMPARE(decodeSaveFile(file), listText);
    }

    // Saving and loading gives back every value byte for byte: all characters of the code page, empty values,
    // leading and trailing blanks, lists of every length around the line and group boundaries.
    void roundTrip()
    {
        QString pool; // every character a value can hold (a line break or a zero byte would end it)
        for (int b = 1; b < 256; ++b) {
            if (b != '\r' && b != '\n')
                pool += fromWindows1251(QByteArray(1, char(b)));
        }
        // A fixed seed makes the random lists the same on every run; draw(n) returns a number from
        // 0 to n - 1.
        std::mt19937 random(1091);
        auto draw = [&](int n) { return int(random() % unsigned(n)); };

        QList<QStringList> lists;
        // The first fixed lists hold every character in one value, twelve empty values, and values
        // with leading and trailing blanks followed by an empty last value.
        lists.append(QStringList{pool});
        lists.append(QStringList(12, QString()));
        lists.append(QStringList{QStringLiteral("  25000"), QStringLiteral("25000  "), QStringLiteral(" "), QString()});
        for (int n = 0; n < 400; ++n) {
            QStringList values;
            // Every third list has twelve values, the size of a career; the others have 0 to 14.
            const int count = n % 3 == 0 ? 12 : draw(15);
            for (int v = 0; v < count; ++v) {
                QString value;
                // About one value in four is empty; the rest have 0 to 39 characters, and about a
                // quarter of them gain 1 to 3 blanks at either end.
                const int length = draw(4) == 0 ? 0 : draw(40);
                for (int c = 0; c < length; ++c)
                    value += pool.at(draw(int(pool.size())));
                if (draw(4) == 0)
                    value.prepend(QString(draw(3) + 1, u' '));
                if (draw(4) == 0)
                    value.append(QString(draw(3) + 1, u' '));
                values.append(value);
            }
            lists.append(values);
        }
        for (const QStringList &values : lists) {
            const QByteArray listText = makeListText(values);
            const QByteArray file = encodeSaveFile(listText);
            // Both the decoded bytes and the split values must match, so a loss either in base64
            // or in splitting shows up.
            QCOMPARE(decodeSaveFile(file), listText);
            QCOMPARE(splitListText(decodeSaveFile(file)), values);
        }
    }

    // The decoder's rules, each on a small file.
    void decoderRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray long150 = QByteArray(150, 'x');
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("CR LF lines") << bytes("QUJD\r\nREVG\r\n") << bytes("ABCDEF");
        QTest::newRow("last line without line break") << bytes("QUJD\r\nREVG") << bytes("ABCDEF");
        QTest::newRow("last line ends in CR only") << bytes("QUJD\r\nREVG\r") << bytes("ABCDEF");
        // These rows show that a line is taken to end in CR LF: with a bare LF the character just
        // before it is cut, so "QUJ" gives AB, and a blank before the LF takes the cut instead.
        QTest::newRow("bare LF lines lose their last character") << bytes("QUJD\nREVG\n") << bytes("ABDE");
        QTest::newRow("bare LF, last line without break") << bytes("QUJD\nREVG") << bytes("ABDEF");
        QTest::newRow("bare LF after a blank") << bytes("QUJD \nREVG \n") << bytes("ABCDEF");
        QTest::newRow("empty lines") << bytes("\n\r\nQUJD\r\n\r\n\n") << bytes("ABC");
        // A line left with only two characters is skipped, while three characters still decode, as
        // the next rows show.
        QTest::newRow("line of two characters skipped") << bytes("QUJD\r\nQQ\r\nREVG\r\n") << bytes("ABCDEF");
        QTest::newRow("two characters after bare LF cut") << bytes("QQx\nREVG\r\n") << bytes("DEF");
        QTest::newRow("three characters decode") << bytes("QUJD\r\nQUJ\r\n") << bytes("ABCAB");
        // A line that starts with "====" is passed over whole; a '=' anywhere else before a group
        // is complete ends decoding.
        QTest::newRow("==== line skipped") << bytes("QUJD\r\n====\r\nREVG\r\n") << bytes("ABCDEF");
        QTest::newRow("==== line skipped whole") << bytes("====QUJD\r\nREVG\r\n") << bytes("DEF");
        QTest::newRow("==== in a bare LF file ends") << bytes("QUJD \n====\nREVG \n") << bytes("ABC");
        QTest::newRow("leading junk passed over") << bytes(" \t*QUJD\r\n") << bytes("ABC");
        QTest::newRow("= before the first letter ends") << bytes("QUJD\r\n *=REVG\r\nREVG\r\n") << bytes("ABC");
        QTest::newRow("= alone with junk ends") << bytes("QUJD\r\n  =\r\nREVG\r\n") << bytes("ABC");
        QTest::newRow("junk line skipped") << bytes("QUJD\r\n*** ***\r\nREVG\r\n") << bytes("ABCDEF");
        QTest::newRow("junk between groups passed over") << bytes("QUJD \t*REVG.\r\n") << bytes("ABCDEF");
        QTest::newRow("one = gives two bytes and ends") << bytes("QUI=\r\nREVG\r\n") << bytes("AB");
        QTest::newRow("two = give one byte and end") << bytes("QQ==\r\nREVG\r\n") << bytes("A");
        QTest::newRow("text after padding ignored") << bytes("QUJDQQ==REVG\r\nREVG\r\n") << bytes("ABCA");
        QTest::newRow("= where a group begins ends") << bytes("QUJD=REVG\r\nREVG\r\n") << bytes("ABC");
        QTest::newRow("= as second character ends") << bytes("QUJDQ=\r\nREVG\r\n") << bytes("ABC");
        // A group cut short by the line end or by junk still gives its bytes: "RA" gives D and
        // decoding goes on, and in "RE*VG" both RE and VG give a byte.
        QTest::newRow("group cut by line end") << bytes("QUJDRA\r\nREVG\r\n") << bytes("ABCDDEF");
        QTest::newRow("group cut by junk") << bytes("QUJDRE*VG\r\n") << bytes("ABCDT");
        QTest::newRow("last group of the file") << bytes("QUJD") << bytes("ABC");
        // The base64 of 150 bytes is exactly 200 characters, so these rows show that the first 200
        // bytes are read as one line and the rest as another: in the 198-junk row only "QU" falls
        // within 200 and gives A, and the rest "JD" is a two-character line and is skipped.
        QTest::newRow("line longer than 200 bytes")
            << long150.toBase64() + bytes("RA==\r\nREVG\r\n") << long150 + bytes("D");
        QTest::newRow("200 bytes end a line") << QByteArray(198, '*') + bytes("QUJD\r\nREVG\r\n") << bytes("ADEF");
        QTest::newRow("200 characters, then CR LF")
            << long150.toBase64() + bytes("\r\nREVG\r\n") << long150 + bytes("DEF");
    }
    void decoderRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeSaveFile(file), expected);
    }

    // The decoded list text is split at CR LF, lone CR and lone LF; a zero byte ends it.
    void splitting_data()
    {
        QTest::addColumn<QByteArray>("decoded");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << bytes("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("LF") << bytes("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << bytes("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed") << bytes("a\r\n\r\nb\n\rc") << QStringList{"a", "", "b", "", "c"};
        // A lone CR ends a line just as LF or CR LF does, so "a\r\r\n" is a, then an empty line
        // ended by CR LF.
        QTest::newRow("CR CR LF") << bytes("a\r\r\n") << QStringList{"a", ""};
        QTest::newRow("LF CR") << bytes("a\n\r") << QStringList{"a", ""};
        QTest::newRow("last line without break") << bytes("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << bytes("\r\n") << QStringList{""};
        QTest::newRow("blanks kept") << bytes(" a \r\n ") << QStringList{" a ", " "};
        // Decoding stops at a zero byte, and the part of the line before it is kept.
        QTest::newRow("zero byte ends") << bytes("a\r\nb\0c\r\nd\r\n") << QStringList{"a", "b"};
        QTest::newRow("zero byte after break") << bytes("a\r\n\0b\r\n") << QStringList{"a"};
        QTest::newRow("zero byte first") << bytes("\0a\r\n") << QStringList{};
        // The bytes are read as Windows-1251, where C0, FF and A8 are Cyrillic letters; 98 comes
        // back as U+0098.
        QTest::newRow("Windows-1251") << bytes("\xC0\xFF\xA8\r\n\x98")
                                      << QStringList{QStringLiteral(u"\u0410\u044F\u0401"), QStringLiteral(u"\u0098")};
    }
    void splitting()
    {
        QFETCH(QByteArray, decoded);
        QFETCH(QStringList, lines);
        QCOMPARE(splitListText(decoded), lines);
    }

    // A damaged saved game still decodes, and only from the damage on: every truncation gives a prefix of the
    // list text, and a flipped bit spoils nothing before the base64 group it falls in.
    void damagedFile()
    {
        const QByteArray listText = makeListText(defaultCareer());
        const QByteArray file = encodeSaveFile(listText);
        const QStringList values = defaultCareer();

        // Every prefix length is tried, from the empty file to the whole one, and each must decode
        // to a prefix of the list text.
        for (qsizetype cut = 0; cut <= file.size(); ++cut) {
            const QByteArray decoded = decodeSaveFile(file.left(cut));
            QVERIFY2(listText.startsWith(decoded), qPrintable(QString::number(cut)));
            const QStringList lines = splitListText(decoded);
            QVERIFY(lines.size() <= values.size());
            for (qsizetype i = 0; i < lines.size(); ++i)
                QVERIFY(values[i].startsWith(lines[i]));
        }
        QCOMPARE(loadValues(file), values);

        for (qsizetype pos = 0; pos < file.size(); ++pos) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray damaged = file;
                damaged[pos] = char(damaged[pos] ^ (1 << bit));
                const QByteArray decoded = decodeSaveFile(damaged);
                const qsizetype line = pos / 62;
                const qsizetype column = pos % 62;
                const qsizetype intact = line * 45 + qMax<qsizetype>(0, qMin<qsizetype>(column, 60) / 4 - 1) * 3;
                const QByteArray where = QByteArray::number(pos) + ':' + QByteArray::number(bit);
                QVERIFY2(decoded.startsWith(listText.left(intact)), where.constData());
                // Base64 gives at most 3 bytes for each 4 input bytes, so damage never makes the
                // output grow beyond that.
                QVERIFY2(decoded.size() * 4 <= damaged.size() * 3, where.constData());
                const QStringList lines = splitListText(decoded);
                for (const QString &l : lines)
                    QVERIFY(!l.contains(u'\r') && !l.contains(u'\n') && !l.contains(QChar(0)));
            }
        }
    }
};

SKYVORN_TEST(TestSaveFile)
#include "tst_savefile.moc"
