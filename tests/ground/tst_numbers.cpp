// Integer text, wrapping arithmetic and the random source.
#include "ground/inttext.h"
#include "ground/randomsource.h"
#include "support/testmain.h"

#include <QTest>
#include <limits>

// Table-driven checks of the integer text reader and writer, the wrapping arithmetic helpers and
// the seeded random source. Each slot builds its own values, so the slots share no state.
class TestNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every accepted form converts to its value.
    void acceptsIntegerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint32>("value");
        QTest::newRow("plain") << "1700" << 1700;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("plus") << "+25" << 25;
        QTest::newRow("minus") << "-25" << -25;
        // A sign is accepted on zero as well, and minus zero reads as plain 0.
        QTest::newRow("minus zero") << "-0" << 0;
        // Only spaces may come before the number or its sign; a tab there, or any blank after the
        // digits, is rejected in the other table.
        QTest::newRow("leading spaces") << "   42" << 42;
        QTest::newRow("spaces then sign") << "  -5" << -5;
        QTest::newRow("largest") << "2147483647" << std::numeric_limits<qint32>::max();
        QTest::newRow("smallest") << "-2147483648" << std::numeric_limits<qint32>::min();
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("x hex") << "x1f" << 31;
        // Hex digits are case-insensitive after any of the five prefixes: F is 15, so FF is 15 *
        // 16 + 15 = 255.
        QTest::newRow("X hex") << "XfF" << 255;
        QTest::newRow("0x hex") << "0x10" << 16;
        QTest::newRow("0X hex") << "0X10" << 16;
        QTest::newRow("hex with spaces before") << "  $A" << 10;
        // A hex value is read as a raw 32-bit pattern: $FFFFFFFF is 4294967295, and minus 2^32
        // that gives -1. Decimal text must already lie in the signed range.
        QTest::newRow("hex FFFFFFFF") << "$FFFFFFFF" << -1;
        QTest::newRow("hex 80000000") << "$80000000" << std::numeric_limits<qint32>::min();
        QTest::newRow("hex 7FFFFFFF") << "0x7FFFFFFF" << std::numeric_limits<qint32>::max();
        // Leading zeros do not count toward the 32-bit limit: nine digits pass because the value
        // fits.
        QTest::newRow("hex leading zeros") << "$000000001" << 1;
    }
    void acceptsIntegerText()
    {
        QFETCH(QString, text);
        QFETCH(qint32, value);
        QCOMPARE(parseIntText(text), value);
    }

    // Anything else raises the conversion error naming the whole text.
    void rejectsOtherText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("only spaces") << "   ";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone plus") << "+";
        QTest::newRow("bare dollar") << "$";
        QTest::newRow("bare x") << "x";
        QTest::newRow("bare 0x") << "0x";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("fraction") << "1.5";
        QTest::newRow("digits then letter") << "12a";
        QTest::newRow("tab before") << "\t12";
        // A sign may not come before a hex prefix, so hex text never carries a minus.
        QTest::newRow("signed hex") << "-$10";
        QTest::newRow("sign twice") << "--1";
        QTest::newRow("past largest") << "2147483648";
        QTest::newRow("past smallest") << "-2147483649";
        // 2^32 needs 33 bits, so it is rejected rather than wrapped to 0.
        QTest::newRow("hex past 32 bits") << "$100000000";
        QTest::newRow("long digits") << "99999999999999999999999";
        QTest::newRow("hex digit in decimal") << "1F";
        QTest::newRow("hex digits without prefix") << "FFFFFFFF";
        QTest::newRow("Cyrillic") << "Ту-154";
    }
    void rejectsOtherText()
    {
        QFETCH(QString, text);
        try {
            parseIntText(text);
            QFAIL("no conversion error");
        } catch (const ConversionError &e) {
            QCOMPARE(e.message, QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void writesDecimalText()
    {
        QCOMPARE(intText(-25), QStringLiteral("-25"));
        QCOMPARE(intText(0), QStringLiteral("0"));
        QCOMPARE(intText(std::numeric_limits<qint32>::min()), QStringLiteral("-2147483648"));
    }

    // Arithmetic on the game's numbers wraps at the 32-bit edges.
    void wrapsAtTheEdges()
    {
        constexpr qint32 max = std::numeric_limits<qint32>::max();
        constexpr qint32 min = std::numeric_limits<qint32>::min();
        QCOMPARE(wrapAdd(max, 1), min);
        QCOMPARE(wrapSub(min, 1), max);
        // Continuing the worked product: 2147483650 - 4294967296 = -2147483646.
        QCOMPARE(wrapMul(5, 429496730), -2147483646); // 5 * 429496730 = 2147483650
        // 2147483648 does not fit, so negating the lowest value wraps back to it.
        QCOMPARE(wrapMul(min, -1), min);
        QCOMPARE(wrapAdd(-25, 10), -15);
        // The remainder takes the dividend's sign: -59 / 60 truncates to 0, leaving -59.
        QCOMPARE(truncMod(-59, 60), -59);
        QCOMPARE(truncMod(600, 60), 0);
        // Here the quotient, 2147483648, does not fit, but the remainder is still 0.
        QCOMPARE(truncMod(min, -1), 0);
    }

    // Draws against values worked out by hand from seed := seed * 134775813 + 1 and (seed * n) >> 32.
    void randomDraws()
    {
        RandomSource r;
        // The seed is advanced before each draw, and the draw uses the new seed: 12345678 steps to
        // 2689212039, and (2689212039 * 2) >> 32 = 1.
        r.seed(12345678);
        QCOMPARE(r.draw(2), 1);
        QCOMPARE(r.seedValue(), 2689212039u);
        QCOMPARE(r.draw(20), 10);
        QCOMPARE(r.draw(11000), 1173);
        QCOMPARE(r.draw(900), 830);
        QCOMPARE(r.draw(1500), 551);
        QCOMPARE(r.draw(5), 1);
        QCOMPARE(r.seedValue(), 1320033536u);

        // Seed 0 steps to 1, and (1 * 2) >> 32 = 0.
        r.seed(0);
        QCOMPARE(r.draw(2), 0);
        QCOMPARE(r.seedValue(), 1u);

        // The multiply wraps modulo 2^32, so 4294967295 acts as -1: 1 - 134775813 + 2^32 =
        // 4160191484, and (4160191484 * 5) >> 32 = 4.
        r.seed(0xFFFFFFFFu);
        QCOMPARE(r.draw(5), 4);
        QCOMPARE(r.seedValue(), 4160191484u);
    }
};

SKYVORN_TEST(TestNumbers)
#include "tst_numbers.moc"
