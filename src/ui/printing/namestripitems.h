#pragma once

#include "core/printing/printplan.h"

#include <QPoint>
#include <QStringList>

class QGraphicsScene;

namespace lf {

// A print preview's name strips: each strip's caption as it prints (small
// type, centred, shortened to fit), shifted by offset.
void addNameStripItems(QGraphicsScene &scene, const QList<NameStrip> &strips, const QStringList &captions,
                       const QPoint &offset);

} // namespace lf
