#pragma once

#include <QImage>

namespace lf {

// Lets go of image, handing a large picture's memory back to the system in
// steps that never hold up the process's other threads.
//
// Freeing a block of tens of megabytes unmaps it in one go, and while the
// kernel takes those pages back, every other thread that maps memory (a
// decoder allocating its picture, the painter its buffers) waits for it:
// a 24-megapixel picture freed beside a scaled-down decode slowed that
// decode by a fifth. Given back a few megabytes at a time first, the block
// unmaps at once when freed.
//
// Only the last holder of image's pixels gives them back; an image sharing
// them with others, or whose pixels are another's (read-only, as
// lf::imageRegion makes them), is simply dropped. An image made over a
// writable buffer it does not own cannot be told from one owning its
// pixels: never hand one in (the program makes none). image is null after.
// Meant for a worker thread: it takes as long as freeing does.
void releasePicture(QImage &image);

// Pictures below this many bytes are simply freed.
constexpr qsizetype releasedInStepsFrom = qsizetype(32) * 1024 * 1024;

} // namespace lf
