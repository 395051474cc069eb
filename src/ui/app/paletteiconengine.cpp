// Built as a static plugin: application.cpp imports it.
#define QT_STATICPLUGIN

#include "ui/app/paletteiconengine.h"

#include "ui/app/resourceimage.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEnginePlugin>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

QString atTwoXName(const QString &fileName)
{
    // A dot before the last slash belongs to a folder, as in "a.b/icon". With neither dot nor
    // slash both searches give -1, which also counts as no suffix.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= fileName.lastIndexOf(QLatin1Char('/')))
        return QString();
    const QString base = fileName.left(dot);
    if (base.endsWith(QLatin1String("@2x")))
        return QString();
    return base + QStringLiteral("@2x") + fileName.mid(dot);
}

// Lookup order for a mode that has no image of its own: Qt's usual fallback.
QList<QIcon::Mode> modeFallbacks(QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Normal:
        return {QIcon::Normal, QIcon::Active};
    case QIcon::Active:
        return {QIcon::Active, QIcon::Normal};
    case QIcon::Disabled:
        return {QIcon::Disabled, QIcon::Normal, QIcon::Active};
    case QIcon::Selected:
        return {QIcon::Selected, QIcon::Normal, QIcon::Active};
    }
    // Reached only by a value outside the four modes, which then has no fallback.
    return {mode};
}

} // namespace

QColor PaletteIconEngine::artworkInk()
{
    return QColor(0x37, 0x47, 0x4f); // the ink of tools/icon-painter
}

// Reads the Active group whatever state the window is in, so icons don't change ink when it loses
// focus. Equal lightness counts as a light theme.
QColor PaletteIconEngine::inkFor(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    // A dark theme: text lighter than its background.
    if (text.lightness() > window.lightness())
        return text;
    return artworkInk();
}

// Works per pixel and keeps alpha. With a new ink of (240,240,240), the pixel (153,161,165), about
// halfway from old ink to paper, becomes (245,245,245).
QImage PaletteIconEngine::recolourInk(const QImage &source, const QColor &ink)
{
    const QColor from = artworkInk();
    if (ink == from)
        return source;
    // Ink is drawn on paper (near white) and blended towards it at the edges
    // of strokes: a pixel on the line from ink to paper moves to the same
    // place on the line from the new ink to paper. Other colours stay.
    const QColor paper(0xfa, 0xfa, 0xfa);
    const double ir = from.red(), ig = from.green(), ib = from.blue();
    const double dr = paper.red() - ir, dg = paper.green() - ig, db = paper.blue() - ib;
    const double len2 = dr * dr + dg * dg + db * db;
    auto mix = [](int a, int b, double t) { return int(std::lround(a + t * (b - a))); };
    // ARGB32 is not premultiplied, so a half-transparent stroke edge still shows its true colour
    // to the test below.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            if (qAlpha(px) == 0)
                continue;
            const double r = qRed(px), g = qGreen(px), b = qBlue(px);
            // Projects the pixel on the line from ink to paper: t is 0 at the ink and 1 at the
            // paper.
            const double t = ((r - ir) * dr + (g - ig) * dg + (b - ib) * db) / len2;
            // Pixels slightly darker than the ink still count as ink; those close to paper stay as
            // they are.
            if (t < -0.05 || t > 0.9)
                continue;
            // What is left after the projection is the distance from the line, compared squared
            // with 14 levels. Pure red (200,0,0) has t near 0.02, within range, but lies about 141
            // levels off in red alone, so it keeps its colour.
            const double er = r - (ir + t * dr), eg = g - (ig + t * dg), eb = b - (ib + t * db);
            if (er * er + eg * eg + eb * eb > 14 * 14)
                continue;
            // The tolerated negative t is clamped, or the mix would overshoot the new ink.
            const double u = qMax(0.0, t);
            line[x] = qRgba(mix(ink.red(), paper.red(), u), mix(ink.green(), paper.green(), u),
                            mix(ink.blue(), paper.blue(), u), qAlpha(px));
        }
    }
    return image;
}

// Takes a ready-made pixmap. The ratio is reset on a copy, so size counts pixels and the caller's
// pixmap keeps its own ratio.
void PaletteIconEngine::addEntry(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state, const QString &fileName)
{
    if (pixmap.isNull())
        return;
    QPixmap pm = pixmap;
    pm.setDevicePixelRatio(1.0);
    const bool artwork = fileName.startsWith(QLatin1String(":/images/"));
    entries.append(Entry{pm, pm.size(), mode, state, fileName, artwork});
}

// Fills the mutable pixmap on first use. If the read fails it stays null, and the next call tries
// again.
const QPixmap &PaletteIconEngine::loaded(const Entry &entry)
{
    if (entry.pixmap.isNull() && !entry.fileName.isEmpty()) {
        entry.pixmap = QPixmap::fromImage(lf::readPng(entry.fileName));
        entry.pixmap.setDevicePixelRatio(1.0);
    }
    return entry.pixmap;
}

void PaletteIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    addEntry(pixmap, mode, state, QString());
}

// Registers the file and its "@2x" twin without decoding either. A repeat of the same file, mode
// and state adds nothing, even when the twin is later passed in by its own name.
void PaletteIconEngine::addFile(const QString &fileName, const QSize &, QIcon::Mode mode, QIcon::State state)
{
    for (const QString &name : {fileName, atTwoXName(fileName)}) {
        if (name.isEmpty() || !QFileInfo::exists(name))
            continue;
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry &e) {
            return e.fileName == name && e.mode == mode && e.state == state;
        });
        if (known)
            continue;
        // The header alone gives the size; the pixels wait for a paint.
        const QSize size = lf::pngSize(name);
        // A file whose header gives no PNG size is left out, so it can't win in bestEntry().
        if (size.isValid())
            entries.append(Entry{QPixmap(), size, mode, state, name, name.startsWith(QLatin1String(":/images/"))});
    }
}

// The returned pointer leads into entries and holds only until that list changes.
const PaletteIconEngine::Entry *PaletteIconEngine::bestEntry(const QSize &pixels, QIcon::Mode mode,
                                                             QIcon::State state) const
{
    const QIcon::State otherState = state == QIcon::On ? QIcon::Off : QIcon::On;
    // State outranks mode: a Disabled, On request takes a Normal, On image before a Disabled, Off
    // one.
    for (QIcon::State s : {state, otherState}) {
        for (QIcon::Mode m : modeFallbacks(mode)) {
            // The smallest image that covers the request, else the largest.
            const Entry *best = nullptr;
            for (const Entry &e : entries) {
                if (e.mode != m || e.state != s)
                    continue;
                if (!best) {
                    best = &e;
                    continue;
                }
                const QSize a = e.size, b = best->size;
                const bool aCovers = a.width() >= pixels.width() && a.height() >= pixels.height();
                const bool bCovers = b.width() >= pixels.width() && b.height() >= pixels.height();
                const qint64 areaA = qint64(a.width()) * a.height(), areaB = qint64(b.width()) * b.height();
                // An image that covers the request beats one that doesn't; between equals the area
                // decides. For 24x24 out of 16, 32 and 64, 32 replaces 16 and 64 is refused. For
                // 100x100 the 64 wins.
                if (aCovers != bCovers ? aCovers : (aCovers ? areaA < areaB : areaA > areaB))
                    best = &e;
            }
            if (best)
                return best;
        }
    }
    return nullptr;
}

// Shrinks to fit but never enlarges: a 64x32 image asked for at 48x48 gives 48x24, a 16x16 one
// stays 16x16.
QSize PaletteIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const Entry *e = bestEntry(size, mode, state);
    if (!e)
        return QSize();
    const QSize own = e->size;
    if (own.width() <= size.width() && own.height() <= size.height())
        return own;
    return own.scaled(size, Qt::KeepAspectRatio);
}

// Picks an entry, scales it, recolours the ink and lets the style derive a missing mode, keeping
// the result in the shared pixmap cache.
QPixmap PaletteIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const Entry *e = bestEntry(size, mode, state);
    if (!e)
        return QPixmap();
    // True when another mode's image stands in. Normal is exempt: an Active image used for it is
    // drawn as it is.
    const bool generatedMode = mode != QIcon::Normal && e->mode != mode;
    const QColor ink = e->artwork ? inkFor(QGuiApplication::palette()) : artworkInk();
    const QSize target = actualSize(size, mode, state);

    // The key holds whatever changes the result. The ink makes a theme switch miss the old pixmap;
    // the palette's own key is added only when the style draws from it. Using the target size lets
    // requests that end in the same size share one pixmap.
    const QString cacheKey = QStringLiteral("lf-icon:%1:%2x%3:%4:%5:%6")
                                 .arg(loaded(*e).cacheKey())
                                 .arg(target.width())
                                 .arg(target.height())
                                 .arg(int(generatedMode ? mode : e->mode))
                                 .arg(ink.rgba())
                                 .arg(generatedMode ? QGuiApplication::palette().cacheKey() : 0);
    QPixmap result;
    if (QPixmapCache::find(cacheKey, &result))
        return result;

    QImage image = loaded(*e).toImage();
    if (image.size() != target)
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (e->artwork)
        image = recolourInk(image, ink);
    // Recolouring is done by now, since a style's greying or tinting could move ink pixels off the
    // line recolourInk() looks for.
    result = QPixmap::fromImage(image);
    if (generatedMode) {
        // Disabled, active and selected looks come from the style, as for
        // every other icon.
        if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = app->style()->generatedIconPixmap(mode, result, &option);
        }
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
}

// Asks for device pixels and then marks the ratio: 16x16 at scale 1.5 fetches up to 24x24 pixels
// that draw as 16x16. The ratio is set on a copy, so the cached pixmap stays at 1.
QPixmap PaletteIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    const QSize pixels(qRound(size.width() * scale), qRound(size.height() * scale));
    QPixmap pm = pixmap(pixels, mode, state);
    pm.setDevicePixelRatio(scale);
    return pm;
}

// The ratio is read from the device at each paint, so the choice between plain and "@2x" images
// follows the screen.
void PaletteIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal dpr = painter->device()->devicePixelRatio();
    const QPixmap pm = scaledPixmap(rect.size(), mode, state, dpr);
    if (pm.isNull())
        return;
    // Back to logical units, so an image smaller than rect is centred in it and not stretched.
    const QSize logical = (QSizeF(pm.size()) / dpr).toSize();
    const QRect aligned = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, logical, rect);
    painter->drawPixmap(aligned, pm);
}

QString PaletteIconEngine::key() const
{
    return QStringLiteral("PaletteIconEngine");
}

// The copied list shares its data until one side changes it, so an image loaded through either
// engine until then serves both.
QIconEngine *PaletteIconEngine::clone() const
{
    auto *copy = new PaletteIconEngine;
    copy->entries = entries;
    return copy;
}

// Lists exact matches only, without the fallbacks of bestEntry(), in pixels and each size once.
// Sizes are known from the headers, so nothing is decoded.
QList<QSize> PaletteIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    for (const Entry &e : entries) {
        if (e.mode == mode && e.state == state && !sizes.contains(e.size))
            sizes.append(e.size);
    }
    return sizes;
}

// Entries count before their pixels are read, so an icon with undrawn files is not null.
bool PaletteIconEngine::isNull()
{
    return entries.isEmpty();
}

// QIcon asks this plugin for an engine for every file whose suffix it names;
// the engine starts empty and QIcon adds the file with its mode and state.
class PaletteIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QIconEngineFactoryInterface" FILE "paletteiconengine.json")

public:
    QIconEngine *create(const QString &) override { return new PaletteIconEngine; }
};

#include "paletteiconengine.moc"
