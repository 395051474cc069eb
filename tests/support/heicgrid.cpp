#include "support/heicgrid.h"

#include <QImage>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace lf::test {

namespace {

QByteArray be(quint64 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0 && value != 0; --i, value >>= 8)
        out[i] = char(value & 0xFF);
    return out;
}

QByteArray box(const char *type, const QByteArray &body)
{
    return be(quint64(body.size()) + 8, 4) + QByteArray(type, 4) + body;
}

QByteArray fullBox(const char *type, int version, int flags, const QByteArray &body)
{
    return box(type, be(quint64(version), 1) + be(quint64(flags), 3) + body);
}

// The body of the first box of that type among the boxes of data.
QByteArray findBox(const QByteArray &data, const char *type, qsizetype skip = 0)
{
    qsizetype at = skip;
    while (at + 8 <= data.size()) {
        const quint32 size = (quint32(quint8(data[at])) << 24) | (quint32(quint8(data[at + 1])) << 16)
                             | (quint32(quint8(data[at + 2])) << 8) | quint32(quint8(data[at + 3]));
        if (size < 8 || at + size > data.size())
            break;
        if (data.mid(at + 4, 4) == type)
            return data.mid(at + 8, size - 8);
        at += size;
    }
    return QByteArray();
}

struct Written
{
    QByteArray bytes;
};

heif_error appendTo(heif_context *, const void *data, size_t size, void *userdata)
{
    static_cast<Written *>(userdata)->bytes.append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// One tile coded by libheif: its hvcC property box (whole) and its coded
// bytes, taken from the single-picture file libheif writes.
bool codedTile(int edge, const QColor &color, QByteArray *hvcC, QByteArray *data)
{
    const std::unique_ptr<heif_context, void (*)(heif_context *)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *rawEncoder = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
        return false;
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> encoder(rawEncoder, heif_encoder_release);
    heif_image *rawImage = nullptr;
    if (heif_image_create(edge, edge, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage).code
        != heif_error_Ok)
        return false;
    const std::unique_ptr<heif_image, void (*)(const heif_image *)> picture(rawImage, heif_image_release);
    heif_image_add_plane(picture.get(), heif_channel_interleaved, edge, edge, 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            uint8_t *p = plane + qsizetype(y) * stride + x * 3;
            p[0] = uint8_t(color.red());
            p[1] = uint8_t(color.green());
            p[2] = uint8_t(color.blue());
        }
    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, nullptr).code
        != heif_error_Ok)
        return false;
    Written written;
    heif_writer writer{1, &appendTo};
    if (heif_context_write(context.get(), &writer, &written).code != heif_error_Ok)
        return false;
    // The only item's data is all of mdat.
    *data = findBox(written.bytes, "mdat");
    const QByteArray meta = findBox(written.bytes, "meta");
    const QByteArray ipco = findBox(findBox(meta, "iprp", 4), "ipco");
    const QByteArray config = findBox(ipco, "hvcC");
    *hvcC = box("hvcC", config);
    return !data->isEmpty() && !config.isEmpty();
}

} // namespace

QByteArray heicGrid(int columns, int rows, int tileEdge, const QColor &color, const QSize &canvas)
{
    QByteArray hvcC;
    QByteArray tile;
    if (!codedTile(tileEdge, color, &hvcC, &tile))
        return QByteArray();
    const int tiles = columns * rows;
    const int gridId = tiles + 1; // tiles are items 1..tiles

    const QByteArray ftyp = box("ftyp", QByteArray("heic") + be(0, 4) + "mif1heic");
    const QByteArray hdlr = fullBox("hdlr", 0, 0, be(0, 4) + "pict" + be(0, 12) + QByteArray(1, '\0'));
    const QByteArray pitm = fullBox("pitm", 0, 0, be(quint64(gridId), 2));
    QByteArray infos;
    for (int id = 1; id <= gridId; ++id)
        infos += fullBox("infe", 2, id == gridId ? 0 : 1,
                         be(quint64(id), 2) + be(0, 2) + (id == gridId ? "grid" : "hvc1") + QByteArray(1, '\0'));
    const QByteArray iinf = fullBox("iinf", 0, 0, be(quint64(gridId), 2) + infos);
    QByteArray references = be(quint64(gridId), 2) + be(quint64(tiles), 2);
    for (int id = 1; id <= tiles; ++id)
        references += be(quint64(id), 2);
    const QByteArray iref = fullBox("iref", 0, 0, box("dimg", references));
    const QByteArray ipco = box("ipco", hvcC + fullBox("ispe", 0, 0, be(quint64(tileEdge), 4) + be(quint64(tileEdge), 4))
                                            + fullBox("ispe", 0, 0, be(quint64(columns * tileEdge), 4)
                                                                    + be(quint64(rows * tileEdge), 4)));
    QByteArray associations = be(quint64(gridId), 4);
    for (int id = 1; id <= gridId; ++id)
        associations += id == gridId ? be(quint64(id), 2) + be(1, 1) + be(3, 1)
                                     : be(quint64(id), 2) + be(2, 1) + be(0x81, 1) + be(2, 1);
    const QByteArray iprp = box("iprp", ipco + fullBox("ipma", 0, 0, associations));
    // The grid's description: version, flags (16-bit sizes), rows and
    // columns less one, output size.
    const QSize output = canvas.isValid() ? canvas : QSize(columns * tileEdge, rows * tileEdge);
    const QByteArray grid = be(0, 1) + be(0, 1) + be(quint64(rows - 1), 1) + be(quint64(columns - 1), 1)
                            + be(quint64(output.width()), 2) + be(quint64(output.height()), 2);

    // iloc (version 0, 4-byte offsets and lengths): every tile item points
    // at the same coded bytes, the grid at its description; both in mdat,
    // whose place follows from the size of meta, which the offsets do not
    // change.
    const auto metaWith = [&](quint64 mdatData) {
        QByteArray locations = be(0x44, 1) + be(0, 1) + be(quint64(gridId), 2);
        for (int id = 1; id <= gridId; ++id) {
            const bool isGrid = id == gridId;
            locations += be(quint64(id), 2) + be(0, 2) + be(1, 2)
                         + be(isGrid ? mdatData : mdatData + quint64(grid.size()), 4)
                         + be(quint64(isGrid ? grid.size() : tile.size()), 4);
        }
        return fullBox("meta", 0, 0, hdlr + pitm + fullBox("iloc", 0, 0, locations) + iinf + iref + iprp);
    };
    const qsizetype metaSize = metaWith(0).size();
    const QByteArray meta = metaWith(quint64(ftyp.size() + metaSize + 8));
    return ftyp + meta + box("mdat", grid + tile);
}

} // namespace lf::test
