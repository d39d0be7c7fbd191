// Feeds arbitrary bytes to the saved-game codec: as a file to load, as a list text to save, and as
// Windows-1251 text.
#include "savegame/savefile.h"
#include "savegame/windows1251.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_savefile: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // Any file loads: decoding ends, stays in bounds and gives at most three bytes for four characters.
    const QByteArray decoded = decodeSaveFile(input);
    check(decoded.size() * 4 <= input.size() * 3, "decoded more bytes than the file can hold");
    const QStringList lines = splitListText(decoded);
    for (const QString &line : lines)
        check(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)), "line break in a line");

    // Any list text comes back from the file it is saved in.
    check(decodeSaveFile(encodeSaveFile(input)) == input, "saved list text did not load back");

    // Every byte survives the code page both ways.
    check(toWindows1251(fromWindows1251(input)) == input, "Windows-1251 lost a byte");
    return 0;
}
