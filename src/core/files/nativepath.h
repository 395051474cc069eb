#pragma once

// File names as the file system holds them: bytes, usually but not always
// UTF-8. A camera card or a sync tool can leave a name in another encoding;
// such a file must still be shown, thumbnailed and deleted. Qt turns the
// bytes it cannot decode into U+FFFD, which no longer names the file, so the
// program keeps each such byte as a lone surrogate U+DC80..U+DCFF in its
// QString paths (no UTF-8 text decodes to one) and turns the path back into
// the very bytes with nativePath() wherever it opens, renames or removes.

#include <QByteArray>
#include <QString>

namespace lf {

// The bytes as a path: UTF-8 decoded, every byte outside a valid sequence
// kept as U+DC00 + byte.
QString pathFromNative(const QByteArray &native);

// The bytes pathFromNative() was given (for any other text: its UTF-8).
QByteArray nativePath(const QString &path);

// The absolute path with every link resolved, as QFileInfo's
// canonicalFilePath() gives it, for names of any bytes; empty when the path
// leads nowhere.
QString canonicalPath(const QString &path);

// The path for the eye: every kept byte shown as U+FFFD.
QString displayPath(const QString &path);

} // namespace lf
