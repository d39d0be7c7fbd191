/*
 * Turns integer text into a 32-bit number and back: parseIntText skips leading spaces, picks the
 * base and sign from the next character and reads digits to the end, and every rejection goes
 * through fail, so the message quotes the whole text.
 */
#include "inttext.h"

namespace {
[[noreturn]] void fail(const QString &text)
{
    throw ConversionError{QStringLiteral("'%1' is not a valid integer value").arg(text)};
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

qint32 parseIntText(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Empty or all-space text holds no number.
    if (i == n)
        fail(text);

    int base = 10;
    bool negative = false;
    const QChar first = text[i];
    if (first == QLatin1Char('$') || first == QLatin1Char('x') || first == QLatin1Char('X')) {
        base = 16;
        ++i;
    } else if (first == QLatin1Char('0') && i + 1 < n &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    } else if (first == QLatin1Char('+') || first == QLatin1Char('-')) {
        negative = first == QLatin1Char('-');
        ++i;
    }
    // A prefix or sign with nothing after it, such as "-" or "0x", is rejected.
    if (i == n)
        fail(text);

    // Accumulate in 64 bits and stop as soon as the value leaves the range, so long digit runs cannot overflow.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    quint64 value = 0;
    for (; i < n; ++i) {
        const int d = hexDigit(text[i]);
        // Letters pass hexDigit but fail the base test in decimal: 'a' gives 10.
        if (d < 0 || d >= base)
            fail(text);
        value = value * quint64(base) + quint64(d);
        if (value > limit)
            fail(text);
    }
    if (base == 16)
        return qint32(quint32(value));
    // Example: "-2147483648" accumulates 2147483648, which the negative limit admits; 0u minus it
    // wraps to the same bits, read as -2147483648.
    return negative ? qint32(0u - quint32(value)) : qint32(value);
}

QString intText(qint32 value)
{
    return QString::number(value);
}
