// Feeds arbitrary text to the integer-text conversion and compares it with the accepted syntax: leading
// spaces, then a signed decimal number in 32-bit range or an unsigned hexadecimal number after "$", "x",
// "X", "0x" or "0X" up to FFFFFFFF; everything else raises the conversion error for the whole text.
#include "ground/inttext.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
void check(bool condition, const char *what, const QString &text)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_inttext: %s for '%s'\n", what, text.toUtf8().constData());
        std::abort();
    }
}

struct Expected
{
    qint32 value;
    QString decimalForm; // the canonical decimal text, for decimal input only
};

// The value the text stands for, or nothing when it is not integer text.
std::optional<Expected> expectedValue(const QString &text)
{
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
    static const QRegularExpression hex(
        QRegularExpression::anchoredPattern(QStringLiteral(" *(?:\\$|x|X|0x|0X)([0-9A-Fa-f]+)")));

    if (const auto m = decimal.match(text); m.hasMatch()) {
        const bool negative = m.captured(1) == u"-";
        QString digits = m.captured(2);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        if (digits.size() > 10)
            return std::nullopt;
        const qint64 magnitude = digits.toLongLong();
        const qint64 value = negative ? -magnitude : magnitude;
        if (value < -2147483648LL || value > 2147483647LL)
            return std::nullopt;
        return Expected{qint32(value), (value < 0 ? QStringLiteral("-") : QString()) + digits};
    }
    if (const auto m = hex.match(text); m.hasMatch()) {
        QString digits = m.captured(1);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt;
        return Expected{qint32(digits.toUInt(nullptr, 16)), QString()};
    }
    return std::nullopt;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Expected> expected = expectedValue(text);
    try {
        const qint32 value = parseIntText(text);
        check(expected.has_value(), "accepted text that is no integer", text);
        check(value == expected->value, "wrong value", text);
        if (!expected->decimalForm.isEmpty())
            check(intText(value) == expected->decimalForm, "decimal text did not re-format to itself", text);
        check(parseIntText(intText(value)) == value, "written number did not read back", text);
    } catch (const ConversionError &error) {
        check(!expected.has_value(), "rejected integer text", text);
        check(error.message == QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"),
              "wrong error message", text);
    }
    return 0;
}
