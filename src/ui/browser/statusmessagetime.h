#pragma once

namespace lf {

namespace detail {
inline double statusMessageScale = 1.0;
}

// How long a status-bar message of the main window stays, for a message
// described to stay describedMs.
inline int statusMessageMs(int describedMs)
{
    return int(describedMs * detail::statusMessageScale);
}

// For tests only: every status-bar message shown afterwards stays scale times
// its described time, so a test that watches one go need not wait seconds.
inline void setStatusMessageScaleForTesting(double scale)
{
    detail::statusMessageScale = scale;
}

} // namespace lf
