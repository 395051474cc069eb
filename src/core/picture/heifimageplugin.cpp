// HEIC and HEIF pictures (the default of many phones) through libheif, as a
// Qt image-format plugin built into the program: picturereader.cpp imports
// it, so every QImageReader of a program that reads pictures finds it, in
// the build tree, the tests and the installed program alike, with nothing to
// install beside the program but libheif itself, which it opens on first use.
#define QT_STATICPLUGIN

#include "core/picture/picturereader.h"

#include <QByteArray>
#include <QColorSpace>
#include <QImageReader>
#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QLibrary>
#include <QList>
#include <QStringList>

#include <libheif/heif.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

quint64 bigEndian(const char *p, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | quint8(p[i]);
    return value;
}

// Calls visit(type, body, bodySize) for each box in data[0, size); false
// when a box runs past the end.
template <typename Visit>
bool forEachBox(const char *data, qint64 size, const Visit &visit)
{
    qint64 at = 0;
    while (size - at >= 8) {
        quint64 boxSize = bigEndian(data + at, 4);
        qint64 header = 8;
        if (boxSize == 1) {
            if (size - at < 16)
                return false;
            boxSize = bigEndian(data + at + 8, 8);
            header = 16;
        } else if (boxSize == 0) {
            boxSize = quint64(size - at);
        }
        if (boxSize < quint64(header) || boxSize > quint64(size - at))
            return false;
        if (!visit(QByteArray(data + at + 4, 4), data + at + header, qint64(boxSize) - header))
            return false;
        at += qint64(boxSize);
    }
    return true;
}

// How many items the file declares (its grid's tiles among them), from its
// own boxes, before libheif parses them: parsing and decoding tens of
// thousands of tiles takes minutes. -1 when the boxes cannot be told.
qint64 heifItemCount(const QByteArray &file)
{
    qint64 items = -1;
    forEachBox(file.constData(), file.size(), [&](const QByteArray &type, const char *body, qint64 size) {
        if (type != "meta" || size < 4)
            return true;
        forEachBox(body + 4, size - 4, [&](const QByteArray &inner, const char *entry, qint64 entrySize) {
            if (inner != "iinf" || entrySize < 6)
                return true;
            // A full box: version 0 counts in 16 bits, later ones in 32.
            items = entry[0] == 0 ? qint64(bigEndian(entry + 4, 2))
                                  : entrySize >= 8 ? qint64(bigEndian(entry + 4, 4)) : -1;
            return false;
        });
        return false;
    });
    return items;
}

// A reader of big-endian fields that stays within its bytes: a field past
// the end reads as 0 and marks the reader failed.
struct Fields
{
    const char *data;
    qint64 size;
    qint64 at = 0;
    bool failed = false;

    quint64 take(int bytes)
    {
        if (bytes == 0)
            return 0;
        if (bytes < 0 || bytes > 8 || size - at < bytes) {
            failed = true;
            at = size;
            return 0;
        }
        const quint64 value = bigEndian(data + at, bytes);
        at += bytes;
        return value;
    }
};

// Where the data of item id lies, from the meta box's iloc body: its first
// extent as an offset in the file (construction method 0) or in idat (1).
struct ItemPlace
{
    bool found = false;
    bool inIdat = false;
    quint64 offset = 0;
    quint64 length = 0;
};

ItemPlace itemPlace(const char *iloc, qint64 size, quint64 id)
{
    ItemPlace place;
    Fields f{iloc, size};
    const int version = int(f.take(1));
    f.take(3);
    const int sizes = int(f.take(1));
    const int more = int(f.take(1));
    const int offsetSize = sizes >> 4;
    const int lengthSize = sizes & 15;
    const int baseOffsetSize = more >> 4;
    const int indexSize = version == 1 || version == 2 ? more & 15 : 0;
    const quint64 count = f.take(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < count && !f.failed; ++i) {
        const quint64 item = f.take(version < 2 ? 2 : 4);
        const int method = version == 1 || version == 2 ? int(f.take(2) & 15) : 0;
        f.take(2); // data reference index
        const quint64 base = f.take(baseOffsetSize);
        const quint64 extents = f.take(2);
        if (item == id) {
            f.take(indexSize);
            const quint64 offset = f.take(offsetSize);
            const quint64 length = f.take(lengthSize);
            if (extents > 0 && !f.failed && method <= 1)
                place = ItemPlace{true, method == 1, base + offset, length};
            return place;
        }
        // Another item's extents, skipped whole: with fields of no bytes
        // a loop over them would read nothing, tens of thousands of times.
        const qint64 extentBytes = qint64(extents) * (indexSize + offsetSize + lengthSize);
        if (f.size - f.at < extentBytes)
            return place;
        f.at += extentBytes;
    }
    return place;
}

// The canvas a derived primary picture (a grid of tiles, or an overlay)
// declares in its own data: what libheif allocates to decode it, whatever
// size the picture's properties claim. An invalid size when the primary
// picture is coded directly or its canvas cannot be told.
QSize heifCanvasSize(const QByteArray &file)
{
    QSize canvas;
    forEachBox(file.constData(), file.size(), [&](const QByteArray &type, const char *body, qint64 size) {
        if (type != "meta" || size < 4)
            return true;
        quint64 primary = 0;
        bool havePrimary = false;
        QByteArray primaryType;
        const char *iloc = nullptr;
        qint64 ilocSize = 0;
        const char *idat = nullptr;
        qint64 idatSize = 0;
        QList<std::pair<quint64, QByteArray>> types;
        forEachBox(body + 4, size - 4, [&](const QByteArray &inner, const char *entry, qint64 entrySize) {
            if (inner == "pitm" && entrySize >= 6) {
                Fields f{entry, entrySize};
                const int version = int(f.take(1));
                f.take(3);
                primary = f.take(version == 0 ? 2 : 4);
                havePrimary = !f.failed;
            } else if (inner == "iloc") {
                iloc = entry;
                ilocSize = entrySize;
            } else if (inner == "idat") {
                idat = entry;
                idatSize = entrySize;
            } else if (inner == "iinf" && entrySize >= 6) {
                const qint64 skip = entry[0] == 0 ? 6 : 8;
                if (entrySize < skip)
                    return true;
                forEachBox(entry + skip, entrySize - skip, [&](const QByteArray &kind, const char *info, qint64 infoSize) {
                    Fields f{info, infoSize};
                    const int version = int(f.take(1));
                    f.take(3);
                    if (kind != "infe" || version < 2)
                        return true;
                    const quint64 id = f.take(version == 2 ? 2 : 4);
                    f.take(2); // protection index
                    if (!f.failed && f.size - f.at >= 4)
                        types.append({id, QByteArray(info + f.at, 4)});
                    return true;
                });
            }
            return true;
        });
        for (const auto &[id, itemType] : std::as_const(types))
            if (havePrimary && id == primary)
                primaryType = itemType;
        if (!iloc || (primaryType != "grid" && primaryType != "iovl"))
            return false;
        const ItemPlace place = itemPlace(iloc, ilocSize, primary);
        const char *from = place.inIdat ? idat : file.constData();
        const quint64 available = quint64(place.inIdat ? idatSize : file.size());
        if (!place.found || !from || place.offset >= available)
            return false;
        // version, flags (bit 0: 32-bit sizes), then for a grid its rows
        // and columns less one, for an overlay four 16-bit fill values.
        Fields f{from + place.offset, qint64(qMin(available - place.offset, qMax<quint64>(place.length, 1)))};
        f.take(1);
        const int flags = int(f.take(1));
        f.take(primaryType == "grid" ? 2 : 8);
        const int sizeBytes = flags & 1 ? 4 : 2;
        const quint64 width = f.take(sizeBytes);
        const quint64 height = f.take(sizeBytes);
        if (!f.failed && width > 0 && height > 0 && width <= quint64(INT_MAX) && height <= quint64(INT_MAX))
            canvas = QSize(int(width), int(height));
        return false;
    });
    return canvas;
}

// libheif is opened when the first HEIC or HEIF picture is read rather than
// linked: with its codecs it is a dozen libraries that would otherwise be
// mapped and relocated at every start of a program that seldom reads HEIF.
struct HeifLibrary
{
    decltype(&::heif_context_alloc) context_alloc = nullptr;
    decltype(&::heif_context_free) context_free = nullptr;
    decltype(&::heif_context_get_primary_image_handle) context_get_primary_image_handle = nullptr;
    decltype(&::heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy = nullptr;
    decltype(&::heif_context_set_maximum_image_size_limit) context_set_maximum_image_size_limit = nullptr;
    decltype(&::heif_decode_image) decode_image = nullptr;
    decltype(&::heif_decoding_options_alloc) decoding_options_alloc = nullptr;
    decltype(&::heif_decoding_options_free) decoding_options_free = nullptr;
    decltype(&::heif_image_get_height) image_get_height = nullptr;
    decltype(&::heif_image_get_plane_readonly) image_get_plane_readonly = nullptr;
    decltype(&::heif_image_get_width) image_get_width = nullptr;
    decltype(&::heif_image_handle_get_height) image_handle_get_height = nullptr;
    decltype(&::heif_image_handle_get_ispe_height) image_handle_get_ispe_height = nullptr;
    decltype(&::heif_image_handle_get_ispe_width) image_handle_get_ispe_width = nullptr;
    decltype(&::heif_image_handle_get_nclx_color_profile) image_handle_get_nclx_color_profile = nullptr;
    decltype(&::heif_image_handle_get_raw_color_profile) image_handle_get_raw_color_profile = nullptr;
    decltype(&::heif_image_handle_get_raw_color_profile_size) image_handle_get_raw_color_profile_size = nullptr;
    decltype(&::heif_image_handle_get_width) image_handle_get_width = nullptr;
    decltype(&::heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel = nullptr;
    decltype(&::heif_image_handle_release) image_handle_release = nullptr;
    decltype(&::heif_image_release) image_release = nullptr;
    decltype(&::heif_init) init = nullptr;
    decltype(&::heif_nclx_color_profile_free) nclx_color_profile_free = nullptr;
    bool loaded = false;
};

const HeifLibrary &heif()
{
    static const HeifLibrary library = [] {
        HeifLibrary l;
        QLibrary file(QStringLiteral("heif"), LIBHEIF_NUMERIC_VERSION >> 24);
        if (!file.load())
            return l;
        bool all = true;
        const auto resolve = [&](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(file.resolve(name));
            all = all && function;
        };
        resolve(l.context_alloc, "heif_context_alloc");
        resolve(l.context_free, "heif_context_free");
        resolve(l.context_get_primary_image_handle, "heif_context_get_primary_image_handle");
        resolve(l.context_read_from_memory_without_copy, "heif_context_read_from_memory_without_copy");
        resolve(l.context_set_maximum_image_size_limit, "heif_context_set_maximum_image_size_limit");
        resolve(l.decode_image, "heif_decode_image");
        resolve(l.decoding_options_alloc, "heif_decoding_options_alloc");
        resolve(l.decoding_options_free, "heif_decoding_options_free");
        resolve(l.image_get_height, "heif_image_get_height");
        resolve(l.image_get_plane_readonly, "heif_image_get_plane_readonly");
        resolve(l.image_get_width, "heif_image_get_width");
        resolve(l.image_handle_get_height, "heif_image_handle_get_height");
        resolve(l.image_handle_get_ispe_height, "heif_image_handle_get_ispe_height");
        resolve(l.image_handle_get_ispe_width, "heif_image_handle_get_ispe_width");
        resolve(l.image_handle_get_nclx_color_profile, "heif_image_handle_get_nclx_color_profile");
        resolve(l.image_handle_get_raw_color_profile, "heif_image_handle_get_raw_color_profile");
        resolve(l.image_handle_get_raw_color_profile_size, "heif_image_handle_get_raw_color_profile_size");
        resolve(l.image_handle_get_width, "heif_image_handle_get_width");
        resolve(l.image_handle_has_alpha_channel, "heif_image_handle_has_alpha_channel");
        resolve(l.image_handle_release, "heif_image_handle_release");
        resolve(l.image_release, "heif_image_release");
        resolve(l.init, "heif_init");
        resolve(l.nclx_color_profile_free, "heif_nclx_color_profile_free");
        l.loaded = all && l.init(nullptr).code == heif_error_Ok;
        return l;
    }();
    return library;
}

struct HeifDeleter
{
    void operator()(heif_context *c) const { heif().context_free(c); }
    void operator()(const heif_image_handle *h) const { heif().image_handle_release(h); }
    void operator()(const heif_image *i) const { heif().image_release(i); }
    void operator()(heif_decoding_options *o) const { heif().decoding_options_free(o); }
    void operator()(heif_color_profile_nclx *n) const { heif().nclx_color_profile_free(n); }
};
template <typename T>
using HeifPtr = std::unique_ptr<T, HeifDeleter>;

// The colour space a picture declares: an embedded ICC profile, or the few
// coded colour descriptions (nclx) that name a space QColorSpace knows.
QColorSpace declaredColorSpace(const heif_image_handle *handle)
{
    const size_t iccSize = heif().image_handle_get_raw_color_profile_size(handle);
    if (iccSize > 0) {
        QByteArray icc(qsizetype(iccSize), Qt::Uninitialized);
        if (heif().image_handle_get_raw_color_profile(handle, icc.data()).code == heif_error_Ok)
            return QColorSpace::fromIccProfile(icc);
    }
    heif_color_profile_nclx *raw = nullptr;
    if (heif().image_handle_get_nclx_color_profile(handle, &raw).code != heif_error_Ok || !raw)
        return QColorSpace();
    const HeifPtr<heif_color_profile_nclx> nclx(raw);
    if (nclx->transfer_characteristics != heif_transfer_characteristic_IEC_61966_2_1)
        return QColorSpace();
    if (nclx->color_primaries == heif_color_primaries_ITU_R_BT_709_5)
        return QColorSpace(QColorSpace::SRgb);
    if (nclx->color_primaries == heif_color_primaries_SMPTE_EG_432_1)
        return QColorSpace(QColorSpace::DisplayP3);
    return QColorSpace();
}

class HeifHandler : public QImageIOHandler
{
public:
    static bool canRead(QIODevice *device)
    {
        // An ISO media file whose major brand is one of HEIF's, told by its
        // first box alone so that probing a file never opens libheif.
        const QByteArray head = device->peek(12);
        if (head.size() < 12 || head.mid(4, 4) != "ftyp")
            return false;
        static const QByteArrayList brands{"heic", "heix", "heim", "heis", "hevc", "hevx",
                                           "hevm", "hevs", "mif1", "msf1"};
        return brands.contains(head.mid(8, 4));
    }

    bool canRead() const override
    {
        if (!device() || !canRead(device()))
            return false;
        setFormat("heif");
        return true;
    }

    bool read(QImage *image) override
    {
        if (!open())
            return false;
        // What one picture may cost, told before decoding: the pixels must
        // fit in memory as one image the reader will allocate.
        // A grid or overlay is decoded onto the canvas its own data
        // declares, which may be far larger than the size the file claims,
        // and a coded picture at its size before cropping: the largest
        // counts. libheif then refuses anything wider or taller than all
        // of them, beyond the padding of one coding block.
        const int width = heif().image_handle_get_width(handle.get());
        const int height = heif().image_handle_get_height(handle.get());
        const int codedWidth = heif().image_handle_get_ispe_width(handle.get());
        const int codedHeight = heif().image_handle_get_ispe_height(handle.get());
        const qint64 area = std::max({qint64(width) * height, qint64(codedWidth) * codedHeight,
                                      qint64(canvas.width()) * canvas.height()});
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (width <= 0 || height <= 0 || area > PictureReader::maxPixels || (limit > 0 && area * 4 > limit))
            return false;
        constexpr int codingBlock = 64; // the largest block HEVC codes
        heif().context_set_maximum_image_size_limit(
            context.get(), std::max({width, height, codedWidth, codedHeight, canvas.width(), canvas.height()})
                               + codingBlock);
        HeifPtr<heif_decoding_options> options(heif().decoding_options_alloc());
        options->convert_hdr_to_8bit = 1;
        heif_image *raw = nullptr;
        // Rotation, mirroring and cropping of the file are applied here.
        if (heif().decode_image(handle.get(), &raw, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get())
                .code
            != heif_error_Ok)
            return false;
        const HeifPtr<const heif_image> decoded(raw);
        const int decodedWidth = heif().image_get_width(decoded.get(), heif_channel_interleaved);
        const int decodedHeight = heif().image_get_height(decoded.get(), heif_channel_interleaved);
        int stride = 0;
        const uint8_t *pixels = heif().image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
        if (!pixels || decodedWidth <= 0 || decodedHeight <= 0)
            return false;
        const bool alpha = heif().image_handle_has_alpha_channel(handle.get());
        QImage result;
        if (!allocateImage(QSize(decodedWidth, decodedHeight),
                           alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, &result))
            return false;
        for (int y = 0; y < decodedHeight; ++y)
            std::memcpy(result.scanLine(y), pixels + qsizetype(y) * stride, size_t(decodedWidth) * 4);
        result.setColorSpace(declaredColorSpace(handle.get()));
        *image = std::move(result);
        return true;
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == Description; }

    QVariant option(ImageOption option) const override
    {
        auto *self = const_cast<HeifHandler *>(this);
        if (option == Description) {
            // The number of items and the canvas of a grid or overlay, as
            // the picture reader's "Items" and "Canvas" texts.
            self->open();
            QStringList texts;
            if (items >= 0)
                texts << QStringLiteral("Items: %1").arg(items);
            if (canvas.isValid())
                texts << QStringLiteral("Canvas: %1x%2").arg(canvas.width()).arg(canvas.height());
            return texts.isEmpty() ? QVariant() : QVariant(texts.join(QLatin1String("\n\n")));
        }
        if (option != Size || !self->open())
            return QVariant();
        return QSize(heif().image_handle_get_width(handle.get()), heif().image_handle_get_height(handle.get()));
    }

private:
    // Parses the file once; the size and the decode share it.
    bool open()
    {
        if (handle)
            return true;
        if (!device() || items != -2)
            return false; // no file, or tried before and failed
        data = device()->readAll();
        items = heifItemCount(data);
        // Too many items to be a photograph: refused before libheif sees
        // them. libheif is set up once for the program's life, since
        // handlers come and go per picture.
        if (items > PictureReader::maxItems || !heif().loaded)
            return false;
        canvas = heifCanvasSize(data);
        context.reset(heif().context_alloc());
        if (heif().context_read_from_memory_without_copy(context.get(), data.constData(), size_t(data.size()), nullptr)
                .code
            != heif_error_Ok)
            return false;
        heif_image_handle *primary = nullptr;
        if (heif().context_get_primary_image_handle(context.get(), &primary).code != heif_error_Ok)
            return false;
        handle.reset(primary);
        return true;
    }

    QByteArray data; // the context reads from it without a copy
    qint64 items = -2; // declared by the file; -2 before it is read, -1 unknown
    QSize canvas;      // of a grid or overlay, from its own data
    HeifPtr<heif_context> context;
    HeifPtr<const heif_image_handle> handle;
};

} // namespace

class HeifImagePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "heifimageplugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        const QByteArray f = format.toLower();
        if (f == "heic" || f == "heif")
            return CanRead;
        if (!format.isEmpty() || !device || !device->isOpen())
            return {};
        return HeifHandler::canRead(device) ? CanRead : Capabilities();
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new HeifHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "heifimageplugin.moc"
