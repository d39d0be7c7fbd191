#pragma once
// The game's texts are stored in saved games as single-byte Cyrillic text in the Windows-1251 code page.
// The conversion uses a table of our own, so it works the same on every Qt build (with or without ICU).
#include <QByteArray>
#include <QString>

// Each character becomes one byte: ASCII as itself, the characters of the code page as their byte, and
// every other character (one per code point, so a surrogate pair gives one) as '?'.
QByteArray toWindows1251(const QString &text);

// Each byte becomes one character. The one byte the code page leaves undefined, 0x98, becomes U+0098 (and
// U+0098 encodes back to 0x98), so decoding followed by encoding gives back every byte string unchanged.
QString fromWindows1251(const QByteArray &bytes);
