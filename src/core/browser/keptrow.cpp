#include "core/browser/keptrow.h"

#include <QSet>

namespace lf {

int keptRow(const QStringList &before, int row, const QStringList &after)
{
    if (after.isEmpty())
        return -1;
    if (row < 0 || row >= before.size())
        return 0;
    const qsizetype same = after.indexOf(before.at(row));
    if (same >= 0)
        return int(same);
    // Only when the entry itself is gone: the neighbours, nearest first.
    const QSet<QString> remaining(after.cbegin(), after.cend());
    for (qsizetype i = row + 1; i < before.size(); ++i)
        if (remaining.contains(before.at(i)))
            return int(after.indexOf(before.at(i)));
    for (qsizetype i = row - 1; i >= 0; --i)
        if (remaining.contains(before.at(i)))
            return int(after.indexOf(before.at(i)));
    return 0;
}

} // namespace lf
