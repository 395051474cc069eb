#include "core/browser/changecoalescer.h"

#include <algorithm>

namespace lf {

ChangeCoalescer::ChangeCoalescer(qint64 quietMs, qint64 longestDelayMs)
    : quiet(quietMs)
    , longest(std::max(quietMs, longestDelayMs))
{
}

void ChangeCoalescer::notice(qint64 now)
{
    if (pendingSince < 0)
        pendingSince = now;
    lastNotice = std::max(lastNotice, now);
}

qint64 ChangeCoalescer::dueAt() const
{
    if (pendingSince < 0)
        return -1;
    return std::min(lastNotice + quiet, pendingSince + longest);
}

bool ChangeCoalescer::take(qint64 now)
{
    if (pendingSince < 0 || now < dueAt())
        return false;
    pendingSince = -1;
    lastNotice = -1;
    return true;
}

} // namespace lf
