#include "toolkit/jpeg.h"

#include <QFile>
#include <QtGlobal>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
}

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's extended colour spaces are needed: the rows are written in QImage's own RGB32 order"
#endif

namespace {

// The game's pictures are a few hundred pixels wide; these limits only keep a broken or hostile file from
// asking for gigabytes or minutes.
constexpr JDIMENSION maxJpegSide = 8192;
constexpr std::size_t maxJpegPixels = std::size_t(16) * 1024 * 1024;
constexpr long maxJpegDecoderMemory = 256L * 1024 * 1024;
constexpr int maxJpegScans = 500;

// libjpeg's error manager with the place to jump back to; `base` comes first, so the pointer libjpeg hands
// to the callbacks is also a pointer to the whole struct.
struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void failJpeg(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegErrorManager *>(cinfo->err)->jump, 1);
}

// Warnings (level -1) mean damaged data, such as a file cut short: the picture is refused. Trace messages
// are dropped. Nothing is ever printed.
void onJpegMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        failJpeg(cinfo);
}

void dropJpegOutput(j_common_ptr)
{}

// Progressive files may hold any number of scans; too many of them is a damaged or hostile file.
void checkJpegProgress(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > maxJpegScans)
        failJpeg(cinfo);
}

// The whole file is in memory from the start, so running out of bytes means the file is truncated.
void startJpegSource(j_decompress_ptr)
{}

boolean refillJpegSource(j_decompress_ptr cinfo)
{
    (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
    return FALSE;
}

void skipJpegSource(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr *source = cinfo->src;
    if (static_cast<unsigned long>(count) > source->bytes_in_buffer)
        refillJpegSource(cinfo);
    source->next_input_byte += count;
    source->bytes_in_buffer -= std::size_t(count);
}

void endJpegSource(j_decompress_ptr)
{}

// Hands out the pixel rows for a picture of the given size: the first row and the distance between rows,
// or null when there is no room for it.
using JpegRowsAllocator = unsigned char *(*)(void *owner, int width, int height, std::size_t *stride);

// Every libjpeg call of the decoder lives in this one function. error_exit jumps back into its frame, so
// nothing here may own a C++ object with a destructor; the rows come from `allocate`, which returns before
// libjpeg runs again.
bool readJpeg(const unsigned char *data, std::size_t size, JpegRowsAllocator allocate, void *owner)
{
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegErrorManager errors;
    jpeg_source_mgr source;
    std::memset(&source, 0, sizeof source);
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);

    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failJpeg;
    errors.base.emit_message = onJpegMessage;
    errors.base.output_message = dropJpegOutput;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = maxJpegDecoderMemory;
    source.next_input_byte = data;
    source.bytes_in_buffer = size;
    source.init_source = startJpegSource;
    source.fill_input_buffer = refillJpegSource;
    source.skip_input_data = skipJpegSource;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = endJpegSource;
    cinfo.src = &source;
    progress.progress_monitor = checkJpegProgress;
    cinfo.progress = &progress;

    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width > maxJpegSide ||
        cinfo.image_height > maxJpegSide || std::size_t(cinfo.image_width) * cinfo.image_height > maxJpegPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Straight into the pixel layout the screen's pixmaps keep (QImage::Format_RGB32, 0xffRRGGBB in a 32-bit
    // word), so a picture is never converted and never held twice.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = JCS_EXT_BGRX;
#else
    cinfo.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&cinfo);

    std::size_t stride = 0;
    unsigned char *pixels = nullptr;
    if (cinfo.output_components == 4)
        pixels = allocate(owner, int(cinfo.output_width), int(cinfo.output_height), &stride);
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + std::size_t(cinfo.output_scanline) * stride;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

unsigned char *allocateImageRows(void *owner, int width, int height, std::size_t *stride)
{
    QImage &image = *static_cast<QImage *>(owner);
    image = QImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    *stride = std::size_t(image.bytesPerLine());
    return image.bits();
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    QImage image;
    if (!readJpeg(reinterpret_cast<const unsigned char *>(data.constData()), std::size_t(data.size()),
                  allocateImageRows, &image))
        return {};
    return image;
}

QImage loadJpegResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A picture compiled into the program is read where it lies, without a copy. (A file on the disk is read
    // whole: one mapped could be cut short under the decoder.)
    if (path.startsWith(QLatin1String(":/")) && file.size() > 0) {
        if (const uchar *stored = file.map(0, file.size()))
            return decodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char *>(stored), file.size()));
    }
    return decodeJpeg(file.readAll());
}
