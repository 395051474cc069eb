#pragma once

// A JPEG or TIFF decoder that has read its file's header, kept so that the
// decode goes on from there instead of reading the header again. Shared by
// the header reader (pictureheader.cpp), which opens it, and the CMYK and
// colour-managed decodes (embeddedcolour.cpp), which finish it.

#include "core/picture/picturebytes.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <tiffio.h>

namespace lf {

// libjpeg reports errors by calling error_exit, which must not return:
// back to the setjmp of whoever called libjpeg last.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct JpegDecoder
{
    jpeg_decompress_struct info{};
    JpegError error{};

    JpegDecoder();
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;
};

// Where libtiff is in the bytes it reads through its client procedures.
struct TiffStream
{
    std::shared_ptr<const PictureBytes> bytes;
    qint64 pos = 0;
};

struct OpenedPicture
{
    std::shared_ptr<const PictureBytes> bytes;
    // A JPEG's decompressor past jpeg_read_header, or an open TIFF at its
    // first directory; one of the two.
    std::unique_ptr<JpegDecoder> jpeg;
    std::unique_ptr<TiffStream> tiffStream;
    std::unique_ptr<TIFF, void (*)(TIFF *)> tiff{nullptr, [](TIFF *t) {
                                                     if (t)
                                                         TIFFClose(t);
                                                 }};
    // A decode takes the decoder as far as the end: it is done once.
    bool decoded = false;
};

} // namespace lf
