#include "savefile.h"

#include "windows1251.h"

#include <QByteArrayView>

namespace {
constexpr qsizetype bytesPerLine = 45;  // gives 60 base64 characters
constexpr qsizetype maxLineBytes = 200; // the most the decoder takes in for one line

// Value of a base64 character, or -1 for a character outside the alphabet ('=' included).
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

enum class LineEnd { Continue, StopDecoding };

// Decodes one line (without its line break) and appends its bytes. Returns whether decoding goes on with the
// next line.
LineEnd decodeLine(QByteArrayView line, QByteArray &out)
{
    const qsizetype n = line.size();
    if (n <= 2)
        return LineEnd::Continue;
    if (line.startsWith("===="))
        return LineEnd::Continue;

    // Junk before the first base64 character is passed over; padding there means the text has ended.
    qsizetype i = 0;
    while (i < n && base64Value(line[i]) < 0) {
        if (line[i] == '=')
            return LineEnd::StopDecoding;
        ++i;
    }
    // A lone base64 character in the last place cannot make a byte: such a line counts as empty.
    if (i >= n - 1)
        return LineEnd::Continue;

    while (i < n) {
        // Where a group would begin, junk is passed over and padding ends the text.
        if (line[i] == '=')
            return LineEnd::StopDecoding;
        if (base64Value(line[i]) < 0) {
            ++i;
            continue;
        }
        // A group takes up to four base64 characters. The end of the line or a junk character cuts it short,
        // and '=' ends it and the text; a group then gives the bytes its characters so far determine:
        // 4 characters give 3 bytes, 3 give 2, 2 give 1, a single one gives nothing.
        quint32 bits = 0;
        int count = 0;
        while (count < 4 && i < n) {
            const int v = base64Value(line[i]);
            if (v < 0)
                break;
            bits = (bits << 6) | quint32(v);
            ++count;
            ++i;
        }
        bits <<= 6 * (4 - count);
        for (int k = 0; k < count - 1; ++k)
            out.append(char((bits >> (16 - 8 * k)) & 0xFF));
        if (count < 4 && i < n && line[i] == '=')
            return LineEnd::StopDecoding; // padding: "xx=" gives one byte, "xxx=" two; the rest of the line is ignored
    }
    return LineEnd::Continue;
}
} // namespace

QByteArray makeListText(const QStringList &values)
{
    QByteArray text;
    for (const QString &value : values) {
        text += toWindows1251(value);
        text += "\r\n";
    }
    return text;
}

QByteArray encodeSaveFile(const QByteArray &listText)
{
    QByteArray file;
    file.reserve((listText.size() + bytesPerLine - 1) / bytesPerLine * 62);
    for (qsizetype pos = 0; pos < listText.size(); pos += bytesPerLine) {
        file += listText.mid(pos, bytesPerLine).toBase64();
        file += "\r\n";
    }
    return file;
}

// The file is read line by line:
// - A line is the bytes before the next LF less the one byte just before the LF (the CR of a CR LF; in a file
//   of bare LFs that is the line's last character); the next line begins after the LF.
// - At most 200 bytes are taken in for one line. When no LF follows within them, those 200 bytes are a line
//   of their own, whole, and the next line begins right after them; so a long unbroken base64 text (200 is a
//   multiple of 4) still decodes in one piece.
// - A last line without an LF is taken whole up to the end of the file, for there is no line break to drop.
// - Lines of two characters or fewer are skipped, and so are lines that begin with "====". The line's
//   characters are what rule these tests, the dropped byte is not one of them: in a bare-LF file "====" loses a
//   '=' and then ends decoding like any '=' before the first base64 character.
// - Junk before the first base64 character is passed over; an '=' there ends decoding. A line whose first
//   base64 character is its last one, or which has none, is skipped.
// - From there the line is read in groups of four (see decodeLine): each full group gives three bytes, junk
//   where a group would begin is passed over, and "xx=" or "xxx=" gives one or two bytes and ends decoding
//   after that line, whatever follows on it. A group cut short by the end of the line or by junk gives the
//   bytes its characters determine and decoding goes on.
// - Decoding ends with the last line of the file.
// Every step moves forward through the file, so decoding ends, and at most three bytes come out for every
// four base64 characters that go in.
QByteArray decodeSaveFile(const QByteArray &file)
{
    QByteArray out;
    const qsizetype size = file.size();
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype window = qMin(size - pos, maxLineBytes + 1); // the line's bytes and its LF
        const qsizetype lf = QByteArrayView(file.constData() + pos, window).indexOf('\n');
        QByteArrayView line;
        qsizetype next;
        if (lf >= 0) {
            line = QByteArrayView(file.constData() + pos, qMax<qsizetype>(lf - 1, 0));
            next = pos + lf + 1;
        } else {
            const qsizetype taken = qMin(size - pos, maxLineBytes);
            line = QByteArrayView(file.constData() + pos, taken);
            next = pos + taken;
        }
        if (decodeLine(line, out) == LineEnd::StopDecoding)
            break;
        pos = next;
    }
    return out;
}

QStringList splitListText(const QByteArray &decoded)
{
    qsizetype end = decoded.indexOf('\0');
    if (end < 0)
        end = decoded.size();
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = decoded[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.append(fromWindows1251(decoded.sliced(start, i - start)));
        i += (c == '\r' && i + 1 < end && decoded[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < end)
        lines.append(fromWindows1251(decoded.sliced(start, end - start)));
    return lines;
}
