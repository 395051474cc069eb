#pragma once

// The place kept when a list is rebuilt from the folder: the same entry when
// it is still there, otherwise the one that came after it (the one before
// it at the end), so that a row deleted or taken away by another program
// leaves the place next to where it was.

#include <QStringList>

namespace lf {

// The row in after (keys of the rebuilt list) for the entry at row of
// before: the same key, else the nearest key that followed it and is still
// there, else the nearest that preceded it, else row 0. -1 when after is
// empty; 0 when row is not a row of before.
int keptRow(const QStringList &before, int row, const QStringList &after);

} // namespace lf
