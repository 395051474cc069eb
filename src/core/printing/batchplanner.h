#pragma once

#include "core/printing/paperpacker.h"
#include "core/printing/printplan.h"

#include <QList>

namespace lf {

// Plans the orders of all portraits (index = portrait) on one medium with
// one layout. Without labels every cell of the batch is laid out together,
// and the cells are handed to the portraits in layout order, so that a
// portrait's cells lie together where the layout allows. With labels (on a
// roll only) each portrait's cells are laid out on their own, behind a strip
// of BatchLabelHeight, and the blocks follow one another down the roll.
// With a nameStrip every cell has room below it for a strip of that many
// points naming its portrait (plan.nameStrips). False when a portrait fits
// no page (the plan is then not for printing).
bool planBatch(const QList<PortraitCounts> &orders, PrintLayout layout, int mediaWidth, int mediaHeight, bool roll,
               bool labels, PrintPlan &plan, int nameStrip = 0);

} // namespace lf
