#pragma once

#include "core/files/safefile.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageIOHandler>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QImageReader;
namespace lf {
struct PictureHeader;
}

// Why a picture could not be read.
enum class PictureFailure {
    None,
    NotAPicture,       // no reader knows the bytes (a text file named photo.jpg)
    UnsupportedFormat, // a picture format the installed readers cannot decode
    TooLarge,          // more pixels than the program will hold in memory
    TooComplex,        // more pieces (a HEIF grid's tiles) than a photograph has
    Unreadable,        // missing, unreadable or damaged
    Cancelled,         // given up as no longer wanted, before it was done
};

// A picture as every part of the program uses it: upright (its EXIF
// orientation applied) and in sRGB (its embedded colour profile converted).
struct PictureRead
{
    QImage image; // null when failure is not None
    PictureFailure failure = PictureFailure::None;
    // An embedded colour profile was damaged (or does not fit the picture's
    // pixels): the picture is shown as sRGB.
    bool profileIgnored = false;
    // The file read, as it was when it was opened (before a byte of it was
    // decoded): a file renamed over the path meanwhile has another stamp.
    lf::FileStamp file;
};

// The one reader of portraits: the preview, the crop, printing and the
// thumbnails all read through it.
class PictureReader
{
    Q_DECLARE_TR_FUNCTIONS(PictureReader)

public:
    // Reads the picture at path. With a valid fitInto the decode is scaled
    // down to fit inside it (cheap for JPEG), for previews and thumbnails.
    // cancelled, when given, is asked between the steps of the read and
    // before each band of rows they work on: once it says true, the read
    // gives up with the failure Cancelled (the decoder itself cannot be
    // interrupted, only what follows it).
    static PictureRead read(const QString &path, const QSize &fitInto = QSize(),
                            const std::function<bool()> &cancelled = {});

    // How the picture being read by reader is to be turned upright: what its
    // Qt reader reports, or for PNG and WebP the EXIF chunk that the file's
    // header gave.
    static QImageIOHandler::Transformations orientation(QImageReader &reader, const lf::PictureHeader &header);

    // Called by every read with its path once the file is open and stamped,
    // before anything of it is decoded, on the reading thread; for tests
    // that change the file at that moment. Set while no read runs; an empty
    // function removes it.
    static void setOpenedHookForTesting(std::function<void(const QString &path)> hook);

    // Why, in a few words, for the user: "not a picture", ...
    static QString failureText(PictureFailure failure);
    // The status-bar message for a picture that cannot be shown.
    static QString cannotShowMessage(const QString &fileName, PictureFailure failure);
    // The status-bar message for a picture shown without its damaged profile.
    static QString profileIgnoredMessage(const QString &fileName);

    // The name patterns of the pictures the Open dialog offers, lower case
    // ("*.jpg", "*.jpeg", ...).
    static QStringList nameFilters();

    // The most pixels a picture may have (the allocation limit is raised to
    // hold it).
    static constexpr qint64 maxPixels = 200'000'000;
    // The most items a HEIF file may declare (the tiles of its grid, its
    // thumbnails, metadata): a 200 megapixel photograph in the usual 512 x
    // 512 tiles has under 800. Each tile costs a decoder's start (a grid of
    // 1,024 tiny ones takes seconds, of 19,600 minutes), and libheif's
    // decode cannot be stopped once started.
    static constexpr qint64 maxItems = 1024;
};
