#pragma once

#include "core/printing/printrenderer.h"

#include <functional>

namespace lf::detail {

// paintPages with a hook run once painting has begun, before the first cell.
PaintOutcome paintPages(QPagedPaintDevice &printer, const PageList &pages, const PrintMedium &medium,
                        const QImage &image, bool frames, int *pagesSent,
                        const std::function<void()> &onBegun);

} // namespace lf::detail
