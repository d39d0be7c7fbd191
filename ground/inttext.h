#pragma once
// Integer text: every number of the game is held as the text of a field and converted when a rule needs it.
#include <QString>
#include <QtGlobal>

// Raised when a text is not integer text. The message is the one the player sees in the error box.
struct ConversionError
{
    QString message;
};

// Converts the whole text: leading spaces, then an optional sign and decimal digits (-2147483648..2147483647),
// or, without a sign, a hexadecimal number after "$", "x", "X", "0x" or "0X" (up to FFFFFFFF, taken as 32-bit
// two's complement). Nothing may follow the digits. Throws ConversionError otherwise.
qint32 parseIntText(const QString &text);

// Decimal text of a number, with a leading "-" when negative.
QString intText(qint32 value);

// 32-bit two's complement arithmetic that wraps without notice (computed unsigned, so C++ never overflows).
constexpr qint32 wrapAdd(qint32 a, qint32 b)
{
    return qint32(quint32(a) + quint32(b));
}
constexpr qint32 wrapSub(qint32 a, qint32 b)
{
    return qint32(quint32(a) - quint32(b));
}
constexpr qint32 wrapMul(qint32 a, qint32 b)
{
    return qint32(quint32(a) * quint32(b));
}

// Remainder of a truncating division (the sign of the dividend); never traps, also for INT_MIN % -1.
constexpr qint32 truncMod(qint32 a, qint32 b)
{
    return b == -1 ? 0 : a % b;
}
