#include "core/picture/pictureheader.h"

#include "core/picture/embeddedexif.h"
#include "core/picture/openedpicture.h"
#include "core/picture/picturebytes.h"

#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <png.h>
#include <webp/demux.h>

namespace lf {

namespace {

// Enough for the first directory, which writers put right after the TIFF
// header; a thumbnail behind it is never read.
constexpr qsizetype kMaxExifRead = 64 * 1024;

// The largest colour profile taken, as ColourProfile::fromFile takes. It is
// also libpng's bound on any one chunk, compressed or inflated: a few
// kilobytes of a hostile iCCP chunk could inflate to gigabytes.
constexpr png_alloc_size_t kLargestProfile = 64 << 20;

QByteArrayView viewOf(const uchar *data, qint64 size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// ---- PNG

// libpng reads through this from the bytes in memory. A chunk header passes
// here before libpng allocates the length it claims, so a claim past the end
// of the file is refused first; only the image data may end early (a
// download cut short is shown as far as it came, and is read piece by piece).
struct PngInput
{
    const uchar *data = nullptr;
    qint64 size = 0;
    qint64 pos = 0;
    qint64 nextChunk = 8; // after the signature
    bool overruns = false;
    bool sawProfile = false;
};

void readPng(png_structp png, png_bytep out, size_t length)
{
    auto *in = static_cast<PngInput *>(png_get_io_ptr(png));
    if (qint64(length) > in->size - in->pos)
        png_error(png, "the file ends early");
    const uchar *at = in->data + in->pos;
    if (in->pos == in->nextChunk && length == 8) {
        const qint64 end = in->pos + 12 + qint64(qFromBigEndian<quint32>(at));
        const QByteArrayView type = viewOf(at + 4, 4);
        if (end > in->size && type != "IDAT") {
            in->overruns = true;
            png_error(png, "a chunk claims more than the file holds");
        }
        // libpng allocates a profile's inflated size as its header inside the
        // stream declares it; deflate packs at most 1032 bytes into one, so
        // a larger claim is a lie, and is refused before any memory is asked.
        png_alloc_size_t bound = kLargestProfile;
        if (type == "iCCP") {
            in->sawProfile = true;
            bound = std::min<png_alloc_size_t>(kLargestProfile, 1032 * png_alloc_size_t(end - in->pos) + 1024);
        }
        png_set_chunk_malloc_max(png, bound);
        in->nextChunk = end;
    }
    std::memcpy(out, at, length);
    in->pos += qint64(length);
}

void pngQuiet(png_structp, png_const_charp) {}

[[noreturn]] void pngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Up to the image data. Kept free of C++ objects with destructors between
// setjmp and longjmp.
bool readPngInfo(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

// libpng reaches the chunks after the image data only by decoding every
// pixel (png_read_end), which a header must not cost. So the rest of the
// file is walked by its chunk headers alone, in the mapped bytes, touching a
// page per chunk: the image data skipped by its lengths, every later chunk
// checked to fit in the file (Qt's libpng reads them after the pixels and
// allocates what they claim), and an eXIf chunk that tag editors append
// after the pixels read for its orientation.
void scanAfterImageData(const PngInput &in, PictureHeader &header)
{
    qint64 at = in.nextChunk;
    while (at + 8 <= in.size) {
        const QByteArrayView type = viewOf(in.data + at + 4, 4);
        if (type == "IEND")
            return;
        const quint32 length = qFromBigEndian<quint32>(in.data + at);
        const qint64 end = at + 12 + qint64(length);
        if (end > in.size) {
            header.damaged = type != "IDAT";
            return;
        }
        if (type == "eXIf" && header.orientation == 0)
            header.orientation = exifOrientation(viewOf(in.data + at + 8, std::min<qint64>(length, kMaxExifRead)));
        at = end;
    }
}

void readPngHeader(const PictureBytes &bytes, PictureHeader &header)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
    if (!png)
        return;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return;
    }
    PngInput in;
    in.data = bytes.data();
    in.size = bytes.size();
    png_set_read_fn(png, &in, readPng);
    png_set_chunk_malloc_max(png, kLargestProfile);
    // Only the colour profile and the EXIF block are wanted: every other
    // ancillary chunk is skipped as it is read, never held.
    static const png_byte ignored[] = "bKGD\0cHRM\0gAMA\0hIST\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0"
                                      "tEXt\0tIME\0tRNS\0zTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, ignored, int(sizeof ignored / 5));
    if (readPngInfo(png, info)) {
        png_charp name = nullptr;
        int compression = 0;
        png_bytep profile = nullptr;
        png_uint_32 profileSize = 0;
        if (png_get_iCCP(png, info, &name, &compression, &profile, &profileSize) && profile && profileSize > 0)
            header.colour.icc = QByteArray(reinterpret_cast<const char *>(profile), qsizetype(profileSize));
        // libpng drops a profile it finds damaged (or too large) with a
        // warning; the user hears of it as of any damaged profile.
        header.profileDamaged = in.sawProfile && header.colour.icc.isEmpty();
        png_uint_32 exifSize = 0;
        png_bytep exif = nullptr;
        if (png_get_eXIf_1(png, info, &exifSize, &exif) && exif)
            header.orientation = exifOrientation(viewOf(exif, std::min<qint64>(exifSize, kMaxExifRead)));
        scanAfterImageData(in, header);
    }
    header.damaged = header.damaged || in.overruns;
    png_destroy_read_struct(&png, &info, nullptr);
}

// ---- WebP

void readWebpHeader(const PictureBytes &bytes, PictureHeader &header)
{
    const WebPData data{bytes.data(), size_t(bytes.size())};
    WebPDemuxer *demux = WebPDemux(&data);
    if (!demux)
        return;
    const uint32_t flags = WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS);
    WebPChunkIterator chunk;
    if ((flags & ICCP_FLAG) && WebPDemuxGetChunk(demux, "ICCP", 1, &chunk)) {
        header.colour.icc = QByteArray(reinterpret_cast<const char *>(chunk.chunk.bytes), qsizetype(chunk.chunk.size));
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    if ((flags & EXIF_FLAG) && WebPDemuxGetChunk(demux, "EXIF", 1, &chunk)) {
        header.orientation =
            exifOrientation(viewOf(chunk.chunk.bytes, std::min<qint64>(qint64(chunk.chunk.size), kMaxExifRead)));
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    WebPDemuxDelete(demux);
}

// ---- JPEG

void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Reads the header and the profile's markers. False on a damaged header.
// Kept free of C++ objects with destructors between setjmp and longjmp.
bool readJpegInfo(JpegDecoder &decoder, const PictureBytes &bytes, JOCTET **icc, unsigned *iccSize)
{
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&decoder.info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&decoder.info, TRUE);
    if (!jpeg_read_icc_profile(&decoder.info, icc, iccSize)) {
        *icc = nullptr;
        *iccSize = 0;
    }
    return true;
}

void readJpegHeader(const std::shared_ptr<const PictureBytes> &bytes, PictureHeader &header)
{
    auto opened = std::make_shared<OpenedPicture>();
    opened->bytes = bytes;
    opened->jpeg = std::make_unique<JpegDecoder>();
    JOCTET *icc = nullptr;
    unsigned iccSize = 0;
    if (!readJpegInfo(*opened->jpeg, *bytes, &icc, &iccSize))
        return;
    const J_COLOR_SPACE stored = opened->jpeg->info.jpeg_color_space;
    header.colour.cmyk = stored == JCS_CMYK || stored == JCS_YCCK;
    if (icc) {
        header.colour.icc = QByteArray(reinterpret_cast<const char *>(icc), qsizetype(iccSize));
        std::free(icc);
    }
    header.colour.opened = std::move(opened);
}

// ---- TIFF

// libtiff complains on stderr by default; a damaged file is said otherwise.
[[maybe_unused]] const bool tiffQuiet = [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    return true;
}();

tmsize_t tiffRead(thandle_t handle, void *out, tmsize_t size)
{
    auto *stream = static_cast<TiffStream *>(handle);
    const qint64 left = std::max<qint64>(0, stream->bytes->size() - stream->pos);
    const qint64 count = std::min<qint64>(size, left);
    if (count > 0)
        std::memcpy(out, stream->bytes->data() + stream->pos, size_t(count));
    stream->pos += count;
    return tmsize_t(count);
}

tmsize_t tiffWrite(thandle_t, void *, tmsize_t)
{
    return 0;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto *stream = static_cast<TiffStream *>(handle);
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 to = 0;
    if (whence == SEEK_SET) {
        if (offset > toff_t(largest))
            return toff_t(-1);
        to = qint64(offset);
    } else {
        // A step back comes as the two's complement of its size.
        const qint64 base = whence == SEEK_CUR ? stream->pos : stream->bytes->size();
        const qint64 step = qint64(offset);
        if (step > 0 && base > largest - step)
            return toff_t(-1);
        to = base + step;
    }
    if (to < 0)
        return toff_t(-1);
    stream->pos = to;
    return toff_t(to);
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return toff_t(static_cast<TiffStream *>(handle)->bytes->size());
}

int tiffMap(thandle_t handle, void **base, toff_t *size)
{
    const auto *stream = static_cast<TiffStream *>(handle);
    *base = const_cast<uchar *>(stream->bytes->data());
    *size = toff_t(stream->bytes->size());
    return 1;
}

void tiffUnmap(thandle_t, void *, toff_t) {}

// 8-bit contiguous CMYK, as profiling and prepress tools write it.
bool isCmykTiff(TIFF *tiff)
{
    uint16_t photometric = 0, samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, inkSet = INKSET_CMYK;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet);
    return photometric == PHOTOMETRIC_SEPARATED && samples == 4 && bits == 8 && planar == PLANARCONFIG_CONTIG
           && inkSet == INKSET_CMYK;
}

void readTiffHeader(const std::shared_ptr<const PictureBytes> &bytes, PictureHeader &header)
{
    auto opened = std::make_shared<OpenedPicture>();
    opened->bytes = bytes;
    opened->tiffStream = std::make_unique<TiffStream>();
    opened->tiffStream->bytes = bytes;
    opened->tiff.reset(TIFFClientOpen("picture", "r", opened->tiffStream.get(), tiffRead, tiffWrite, tiffSeek,
                                      tiffClose, tiffSize, tiffMap, tiffUnmap));
    TIFF *tiff = opened->tiff.get();
    if (!tiff)
        return;
    uint32_t size = 0;
    void *data = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &data) && data && size > 0)
        header.colour.icc = QByteArray(static_cast<const char *>(data), qsizetype(size));
    header.colour.cmyk = isCmykTiff(tiff);
    header.colour.opened = std::move(opened);
}

bool startsWith(const PictureBytes &bytes, QByteArrayView signature)
{
    return bytes.size() >= signature.size() && viewOf(bytes.data(), signature.size()) == signature;
}

} // namespace

PictureHeader readPictureHeader(QIODevice *device)
{
    PictureHeader header;
    const std::shared_ptr<const PictureBytes> bytes = PictureBytes::of(device);
    if (!bytes)
        return header;
    if (startsWith(*bytes, QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        readPngHeader(*bytes, header);
    else if (bytes->size() >= 16 && startsWith(*bytes, "RIFF") && viewOf(bytes->data() + 8, 4) == "WEBP")
        readWebpHeader(*bytes, header);
    else if (startsWith(*bytes, "\xFF\xD8\xFF"))
        readJpegHeader(bytes, header);
    else if (startsWith(*bytes, QByteArrayView("II*\0", 4)) || startsWith(*bytes, QByteArrayView("MM\0*", 4)))
        readTiffHeader(bytes, header);
    return header;
}

JpegDecoder::JpegDecoder()
{
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.emit_message = jpegQuiet;
}

} // namespace lf
