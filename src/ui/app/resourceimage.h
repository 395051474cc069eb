#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lf {

// The program's own pictures (icons, the crop-frame texture) are PNG files.
// These read them with Qt's built-in PNG reader and nothing else: left to
// recognise a file, QImageReader first loads every image-format plugin
// installed (and the libraries each pulls in) to ask it whether it reads
// PNG, which at start-up costs more than building the main window.
QImage readPng(const QString &fileName);
// The image's size from the file's header, without decoding the pixels.
QSize pngSize(const QString &fileName);

} // namespace lf
