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

#include <libheif/heif.h>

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

// libheif is opened when the first HEIC or HEIF picture is read rather than
// linked: with its codecs it is a dozen libraries that would otherwise be
// mapped and relocated at every start of a program that seldom reads HEIF.
struct HeifLibrary
{
    decltype(&::heif_context_alloc) context_alloc = nullptr;
    decltype(&::heif_context_free) context_free = nullptr;
    decltype(&::heif_context_get_primary_image_handle) context_get_primary_image_handle = nullptr;
    decltype(&::heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy = nullptr;
    decltype(&::heif_decode_image) decode_image = nullptr;
    decltype(&::heif_decoding_options_alloc) decoding_options_alloc = nullptr;
    decltype(&::heif_decoding_options_free) decoding_options_free = nullptr;
    decltype(&::heif_image_get_height) image_get_height = nullptr;
    decltype(&::heif_image_get_plane_readonly) image_get_plane_readonly = nullptr;
    decltype(&::heif_image_get_width) image_get_width = nullptr;
    decltype(&::heif_image_handle_get_height) image_handle_get_height = nullptr;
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
        resolve(l.decode_image, "heif_decode_image");
        resolve(l.decoding_options_alloc, "heif_decoding_options_alloc");
        resolve(l.decoding_options_free, "heif_decoding_options_free");
        resolve(l.image_get_height, "heif_image_get_height");
        resolve(l.image_get_plane_readonly, "heif_image_get_plane_readonly");
        resolve(l.image_get_width, "heif_image_get_width");
        resolve(l.image_handle_get_height, "heif_image_handle_get_height");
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
        const qint64 area = qint64(heif().image_handle_get_width(handle.get()))
                            * heif().image_handle_get_height(handle.get());
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        if (area <= 0 || area > PictureReader::maxPixels || (limit > 0 && area * 4 > limit))
            return false;
        HeifPtr<heif_decoding_options> options(heif().decoding_options_alloc());
        options->convert_hdr_to_8bit = 1;
        heif_image *raw = nullptr;
        // Rotation, mirroring and cropping of the file are applied here.
        if (heif().decode_image(handle.get(), &raw, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options.get())
                .code
            != heif_error_Ok)
            return false;
        const HeifPtr<const heif_image> decoded(raw);
        const int width = heif().image_get_width(decoded.get(), heif_channel_interleaved);
        const int height = heif().image_get_height(decoded.get(), heif_channel_interleaved);
        int stride = 0;
        const uint8_t *pixels = heif().image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
        if (!pixels || width <= 0 || height <= 0)
            return false;
        const bool alpha = heif().image_handle_has_alpha_channel(handle.get());
        QImage result;
        if (!allocateImage(QSize(width, height), alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, &result))
            return false;
        for (int y = 0; y < height; ++y)
            std::memcpy(result.scanLine(y), pixels + qsizetype(y) * stride, size_t(width) * 4);
        result.setColorSpace(declaredColorSpace(handle.get()));
        *image = std::move(result);
        return true;
    }

    bool supportsOption(ImageOption option) const override { return option == Size || option == Description; }

    QVariant option(ImageOption option) const override
    {
        auto *self = const_cast<HeifHandler *>(this);
        if (option == Description) {
            // The number of items, as the picture reader's "Items" text.
            self->open();
            return items >= 0 ? QVariant(QStringLiteral("Items: %1").arg(items)) : QVariant();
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
