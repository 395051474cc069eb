/*
 * Looks up a print queue through libcups and turns the answers into dots per inch and points. Both
 * public functions start by building a Destination, which lives for that one call, so no state is
 * kept here between calls and the caller decides how often to ask. Resolution comes from the
 * printer itself first and from the queue's default second. Margins go from points to hundredths
 * of a millimetre for the lookup, then back to points. A step that fails gives 0 or a default
 * MediumMargins, not an error.
 */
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
    // A queue can be found while its capabilities cannot be read, so both are required.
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
    // The small slack keeps floating-point noise from pushing an exact value up a point: 635 is 18
    // points and stays 18, while 300 is 8.5 and becomes 9.
    return int(std::ceil(hundredthsOfMm * 72.0 / 2540.0 - 1e-6));
}

int hundredthsOfMm(int points)
{
    // Rounds to nearest, as a paper size should match the printer's: 612 points become 21590.
    return int(std::lround(points * 2540.0 / 72.0));
}

int dotsPerInch(ipp_attribute_t *attribute);

// A driverless queue's own PPD names the lowest resolution its printer
// offers; the printer itself says what it prints at. Asked at the queue's
// IPP address for at most two seconds; 0 when it is no IPP printer or does
// not answer.
int deviceResolution(const cups_dest_t *dest)
{
    const char *device = cupsGetOption("device-uri", dest->num_options, dest->options);
    if (!device)
        return 0;
    char scheme[32], userPass[256], host[256], resource[1024];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, device, scheme, sizeof scheme, userPass, sizeof userPass, host,
                        sizeof host, &port, resource, sizeof resource)
        < HTTP_URI_STATUS_OK)
        return 0;
    const QByteArray kind(scheme);
    // Other schemes, such as usb, end here and leave the answer to the queue's default.
    if ((kind != "ipp" && kind != "ipps") || host[0] == '\0' || host[0] == '/')
        return 0;
    http_t *http = httpConnect2(host, port, nullptr, AF_UNSPEC,
                                kind == "ipps" ? HTTP_ENCRYPTION_ALWAYS : HTTP_ENCRYPTION_IF_REQUESTED, 1, 2000,
                                nullptr);
    if (!http)
        return 0;
    // The 2000 above limits only connecting; this limits the waits for data afterwards.
    httpSetTimeout(http, 2.0, nullptr, nullptr);
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, device);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-resolution-default");
    // cupsDoRequest frees the request, so only the response is deleted below, after dpi is read,
    // because the attribute belongs to it.
    ipp_t *response = cupsDoRequest(http, request, resource[0] ? resource : "/");
    const int dpi =
        response ? dotsPerInch(ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) : 0;
    ippDelete(response);
    httpClose(http);
    return dpi;
}

int dotsPerInch(ipp_attribute_t *attribute)
{
    if (!attribute || ippGetValueTag(attribute) != IPP_TAG_RESOLUTION)
        return 0;
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attribute, 0, &yres, &units);
    // The finer direction is what the printer places dots at.
    const int dpi = qMax(xres, yres);
    // 118 dots per centimetre give 299.72, so 300.
    return units == IPP_RES_PER_CM ? int(std::lround(dpi * 2.54)) : dpi;
}

} // namespace

int printerResolution(const QString &queue)
{
    const Destination d = destination(queue);
    if (!d)
        return 0;
    if (const int own = deviceResolution(d.dest.get()); own > 0)
        return own;
    return dotsPerInch(cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest.get(), d.info.get(), "printer-resolution"));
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
    // Zero default margins settle it without a second lookup. Otherwise a borderless match counts
    // only if its four margins are all zero.
    result.borderless = result.margins.isNull()
                        || (cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, d.dest.get(), d.info.get(), width, length,
                                                   CUPS_MEDIA_FLAGS_BORDERLESS, &borderless)
                            && borderless.left == 0 && borderless.right == 0 && borderless.top == 0
                            && borderless.bottom == 0);
    return result;
}

} // namespace lf::cups
