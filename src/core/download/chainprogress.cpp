#include "core/download/chainprogress.h"

namespace lf {

namespace {

// Before this much of the chain has run its pace says little: the login's
// connection is reused, the first bytes come in a burst.
constexpr qint64 leastElapsedMs = 1000;

} // namespace

int chainProgressSteps(const ChainProgress &progress, int steps)
{
    if (progress.bytesExpected <= 0 || progress.bytesReceived <= 0)
        return 0;
    if (progress.bytesReceived >= progress.bytesExpected)
        return steps;
    // In floating point: bytes times steps can pass 64 bits only for
    // chains of exabytes, but the quotient is all that matters.
    return int(double(progress.bytesReceived) / double(progress.bytesExpected) * steps);
}

qint64 chainTimeLeftMs(const ChainProgress &progress)
{
    if (progress.elapsedMs < leastElapsedMs || progress.bytesReceived <= 0)
        return -1;
    const qint64 left = progress.bytesExpected - progress.bytesReceived;
    if (left <= 0)
        return 0;
    return qint64(double(left) * double(progress.elapsedMs) / double(progress.bytesReceived) + 0.5);
}

} // namespace lf
