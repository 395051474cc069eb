#include "core/settings/previewpreferences.h"

#include <QSettings>

namespace lf {

PreviewPreferences readPreviewPreferences(QSettings &store)
{
    const PreviewPreferences defaults;
    PreviewPreferences p;
    store.beginGroup(QStringLiteral("preview"));
    p.landscape_frames = store.value(QStringLiteral("landscape_frames"), defaults.landscape_frames).toBool();
    p.dim_outside = store.value(QStringLiteral("dim_outside"), defaults.dim_outside).toBool();
    p.show_trims = store.value(QStringLiteral("show_trims"), defaults.show_trims).toBool();
    store.endGroup();
    return p;
}

void writePreviewPreferences(QSettings &store, const PreviewPreferences &p)
{
    store.beginGroup(QStringLiteral("preview"));
    store.setValue(QStringLiteral("landscape_frames"), p.landscape_frames);
    store.setValue(QStringLiteral("dim_outside"), p.dim_outside);
    store.setValue(QStringLiteral("show_trims"), p.show_trims);
    store.endGroup();
}

} // namespace lf
