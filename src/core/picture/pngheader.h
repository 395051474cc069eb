#pragma once

class QIODevice;

namespace lf {

// True when the device holds a PNG one of whose chunks other than the image
// data claims more bytes than the file has. libpng allocates a chunk's claimed
// length before it reads it, so a file of a hundred bytes can make it ask
// for gigabytes while Qt only reads the picture's size; such a header is
// damaged and is not handed to Qt. Reads the chunk headers alone and leaves
// the device's position at its start. False for anything that is not a PNG.
bool pngHeaderOverrunsFile(QIODevice *device);

} // namespace lf
