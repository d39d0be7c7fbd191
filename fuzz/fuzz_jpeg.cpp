// Feeds arbitrary bytes to the JPEG decoder. It must never crash, hang or read out of bounds, and a picture it
// does return is a whole RGB32 image whose every row can be read.
#include "toolkit/jpeg.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QImage image = decodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (image.isNull())
        return 0;
    if (image.format() != QImage::Format_RGB32 || image.width() <= 0 || image.height() <= 0) {
        std::fprintf(stderr, "fuzz_jpeg: decoded picture of size %dx%d in format %d\n", image.width(), image.height(),
                     int(image.format()));
        std::abort();
    }
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width() * 4; ++x)
            sum += row[x];
    }
    volatile unsigned keep = sum;
    (void)keep;
    return 0;
}
