/*
 * Tests the two-way Windows-1251 conversion done by fromWindows1251 and toWindows1251. Single
 * bytes are checked against known characters, the upper half against Qt's own converter when the
 * build has one, all 256 bytes in a full round trip, and characters outside the code page for
 * their '?' replacement. Each test slot stands alone; the data-driven ones take their rows from
 * the matching _data slot.
 */
#include "savegame/windows1251.h"

#include "support/testmain.h"

#include <QStringDecoder>
#include <QTest>

class TestWindows1251 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Known characters of the code page map to their bytes in both directions.
    void knownCharacters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("ASCII letter") << 0x41 << 0x0041;
        QTest::newRow("DEL") << 0x7F << 0x007F;
        QTest::newRow("Ђ first of the upper half") << 0x80 << 0x0402;
        QTest::newRow("euro sign") << 0x88 << 0x20AC;
        // Byte 0x98 decodes to U+0098, so this row pins that byte's mapping in both directions.
        QTest::newRow("unassigned 0x98") << 0x98 << 0x0098;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("Ё") << 0xA8 << 0x0401;
        QTest::newRow("ё") << 0xB8 << 0x0451;
        QTest::newRow("numero sign") << 0xB9 << 0x2116;
        QTest::newRow("ї last before the alphabet") << 0xBF << 0x0457;
        QTest::newRow("А") << 0xC0 << 0x0410;
        QTest::newRow("Я") << 0xDF << 0x042F;
        QTest::newRow("а") << 0xE0 << 0x0430;
        QTest::newRow("я") << 0xFF << 0x044F;
    }
    void knownCharacters()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        const QByteArray encoded(1, char(byte));
        // Every row's character fits in one UTF-16 unit, so a single QChar holds it, e.g. 0x20AC
        // for the euro sign.
        const QString decoded{QChar(char16_t(character))};
        QCOMPARE(fromWindows1251(encoded), decoded);
        QCOMPARE(toWindows1251(decoded), encoded);
    }

    // The whole upper half agrees with the system's Windows-1251 converter where the code page defines a byte.
    void upperHalfMatchesSystemConverter()
    {
        QStringDecoder system("windows-1251");
        if (!system.isValid())
            QSKIP("this Qt build has no Windows-1251 converter to compare with");
        for (int b = 0x80; b <= 0xFF; ++b) {
            // Byte 0x98 is left to knownCharacters, which pins its mapping to U+0098.
            if (b == 0x98)
                continue;
            const QByteArray byte(1, char(b));
            const QString expected = system.decode(byte);
            // The failure message is the byte in hex, e.g. "c0", so a mismatch names the byte.
            QVERIFY2(fromWindows1251(byte) == expected, qPrintable(QString::number(b, 16)));
        }
    }

    // Decoding then encoding gives back every byte, so no byte of a saved game is lost.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = fromWindows1251(all);
        // A size of 256 shows each byte, control bytes included, decodes to exactly one UTF-16
        // unit, with none dropped or merged.
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1251(text), all);
    }

    // Characters outside the code page become '?', one for each character.
    void unencodableCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Latin letter with accent") << QStringLiteral(u"caf\u00E9") << QByteArray("caf?");
        QTest::newRow("CJK") << QStringLiteral(u"\u4E2D1") << QByteArray("?1");
        // The emoji takes two UTF-16 units but yields one '?', so the encoder must treat a
        // surrogate pair as one character; a lone surrogate also gives one '?'.
        QTest::newRow("surrogate pair is one character") << QStringLiteral(u"a\U0001F600b") << QByteArray("a?b");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QByteArray("?");
        // é becomes '?', the euro sign 0x88 and я 0xFF, as in the knownCharacters rows.
        QTest::newRow("mixed") << QStringLiteral(u"A\u00E9\u20AC\u044F") << QByteArray("A?\x88\xFF");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void unencodableCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(toWindows1251(text), expected);
    }
};

SKYVORN_TEST(TestWindows1251)
#include "tst_windows1251.moc"
