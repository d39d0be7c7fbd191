/*
 * Encodes a QImage as JPEG in memory with libjpeg, then writes the bytes to a file. writeJpeg
 * converts the picture to packed 8-bit RGB and passes its rows to encodeRgbRows, which holds every
 * libjpeg call. A libjpeg error longjmps back into that function, which frees any partial output
 * and returns false. On success writeJpeg frees the malloc'ed buffer after writing it.
 */
#include "jpegwriter.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <jpeglib.h>
}

namespace {

// base must stay the first member so the jpeg_error_mgr pointer libjpeg passes back can be cast to
// the whole struct to reach the jump buffer.
struct EncoderErrors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void failEncoder(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<EncoderErrors *>(cinfo->err)->jump, 1);
}

// Drops libjpeg's messages instead of printing them to stderr.
void quietEncoder(j_common_ptr)
{}

// All libjpeg calls of the encoder; error_exit jumps back here, so nothing in this frame has a destructor.
// `rows` holds `height` rows of `width` RGB pixels, `stride` bytes apart. On success *out is malloc'ed.
bool encodeRgbRows(const unsigned char *rows, int width, int height, std::size_t stride, int quality,
                   unsigned char **out, unsigned long *outSize)
{
    jpeg_compress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    EncoderErrors errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failEncoder;
    errors.base.output_message = quietEncoder;
    *out = nullptr;
    *outSize = 0;
    // Returns nonzero only when failEncoder jumps here, and then frees whatever buffer
    // jpeg_mem_dest had allocated so far.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // stride skips the padding Qt keeps at the end of each line, e.g. width 301 gives 903
        // bytes of pixels but 904 bytes per line.
        JSAMPROW row = const_cast<unsigned char *>(rows + std::size_t(cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool writeJpeg(const QImage &image, const QString &path, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char *encoded = nullptr;
    unsigned long size = 0;
    if (!encodeRgbRows(rgb.constBits(), rgb.width(), rgb.height(), std::size_t(rgb.bytesPerLine()), quality, &encoded,
                       &size))
        return false;
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char *>(encoded), qint64(size)) == qint64(size);
    std::free(encoded);
    // False if opening failed, the write was short, or flushing the buffered bytes fails.
    return written && file.flush();
}
