#include "core/picture/picturerelease.h"

#include <algorithm>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace lf {

namespace {

// Each step gives back this much: short enough for a waiting thread not to
// notice, long enough to cost no more than one unmap in all.
constexpr std::uintptr_t kStepBytes = 2 * 1024 * 1024;

} // namespace

void releasePicture(QImage &image)
{
#ifdef __linux__
    if (image.sizeInBytes() >= releasedInStepsFrom && image.isDetached()) {
        // bits() would copy pixels that are not the image's own to write
        // them (read-only pixels, as a region of another picture has): the
        // same address means these are the image's own, which nobody else
        // reads.
        const uchar *pixels = image.constBits();
        if (image.bits() == pixels) {
            // Only whole pages inside the pixels: the allocator's own words
            // around them stay as they are.
            const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
            std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(pixels) + page - 1) & ~(page - 1);
            const std::uintptr_t to =
                (reinterpret_cast<std::uintptr_t>(pixels) + std::uintptr_t(image.sizeInBytes())) & ~(page - 1);
            for (; from < to; from += kStepBytes)
                madvise(reinterpret_cast<void *>(from), std::min(kStepBytes, to - from), MADV_DONTNEED);
        }
    }
#endif
    image = QImage();
}

} // namespace lf
