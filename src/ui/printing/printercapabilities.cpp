#include "ui/printing/printercapabilities.h"
#include "ui/printing/cupsqueue.h"

#include <cups/cups.h>

#include <cmath>
#include <memory>

namespace lf::cups {

namespace {

struct DestDeleter
{
    void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
};
struct InfoDeleter
{
    void operator()(cups_dinfo_t *info) const { cupsFreeDestInfo(info); }
};

// A queue and what it supports, from one request each.
struct Destination
{
    std::unique_ptr<cups_dest_t, DestDeleter> dest;
    std::unique_ptr<cups_dinfo_t, InfoDeleter> info;
    explicit operator bool() const { return dest && info; }
};

Destination destination(const QString &queue)
{
    Destination d;
    if (queue.isEmpty())
        return d;
    d.dest.reset(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(queue).toUtf8().constData(), nullptr));
    if (d.dest)
        d.info.reset(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d.dest.get()));
    return d;
}

int points(int hundredthsOfMm)
{
    return int(std::ceil(hundredthsOfMm * 72.0 / 2540.0 - 1e-6));
}

int hundredthsOfMm(int points)
{
    return int(std::lround(points * 2540.0 / 72.0));
}

} // namespace

int printerResolution(const QString &queue)
{
    const Destination d = destination(queue);
    if (!d)
        return 0;
    ipp_attribute_t *attribute =
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest.get(), d.info.get(), "printer-resolution");
    if (!attribute || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION)
        return 0;
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attribute, 0, &yres, &units);
    // The finer direction is what the printer places dots at.
    const int dpi = qMax(xres, yres);
    return units == IPP_RES_PER_CM ? int(std::lround(dpi * 2.54)) : dpi;
}

MediumMargins mediumMargins(const QString &queue, const QSize &size)
{
    MediumMargins result;
    const Destination d = destination(queue);
    if (!d || size.isEmpty())
        return result;
    const int width = hundredthsOfMm(size.width());
    const int length = hundredthsOfMm(size.height());
    cups_size_t medium = {};
    if (!cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, d.dest.get(), d.info.get(), width, length,
                                CUPS_MEDIA_FLAGS_DEFAULT, &medium))
        return result;
    result.known = true;
    result.margins = QMargins(points(medium.left), points(medium.top), points(medium.right), points(medium.bottom));
    cups_size_t borderless = {};
    result.borderless = result.margins.isNull()
                        || (cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, d.dest.get(), d.info.get(), width, length,
                                                   CUPS_MEDIA_FLAGS_BORDERLESS, &borderless)
                            && borderless.left == 0 && borderless.right == 0 && borderless.top == 0
                            && borderless.bottom == 0);
    return result;
}

} // namespace lf::cups
