/*
 * Converts file names between raw bytes and QString without losing bytes that are not UTF-8.
 * Decoding copies valid runs and maps each stray byte to a lone low surrogate; encoding reverses
 * that, and the canonical path goes through both. The display form is one-way: it must not be used
 * to open a file.
 */
#include "core/files/nativepath.h"

#include <cstdlib>
#include <memory>

namespace lf {

namespace {

constexpr char16_t kKeptByte = 0xDC00;

// The range starts at 0xDC80 because bytes below 0x80 are always valid on their own and are never
// kept this way.
bool isKeptByte(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The length of the valid UTF-8 sequence starting at data[i], or 0.
int validSequence(const uchar *data, qsizetype size, qsizetype i)
{
    const uchar b = data[i];
    if (b < 0x80)
        return 1;
    int length = 0;
    uint code = 0;
    // C0 and C1 could only start overlong forms, F5 and above only values past U+10FFFF, and 80 to
    // BF are continuation bytes, so all of these fall through to 0.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid; its bytes are then kept one by one.
    if (i + length > size)
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((data[i + k] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (data[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString pathFromNative(const QByteArray &native)
{
    const auto *data = reinterpret_cast<const uchar *>(native.constData());
    const qsizetype size = native.size();
    QString path;
    path.reserve(size);
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const int length = validSequence(data, size, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // The valid run before the stray byte is decoded first. For the bytes "caf" and E9 this
        // adds "caf", then U+DCE9.
        path += QString::fromUtf8(native.constData() + runStart, i - runStart);
        path += QChar(char16_t(kKeptByte + data[i]));
        runStart = ++i;
    }
    path += QString::fromUtf8(native.constData() + runStart, size - runStart);
    return path;
}

QByteArray nativePath(const QString &path)
{
    QByteArray native;
    native.reserve(path.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        // A low surrogate after a high one is half of a character.
        if (!isKeptByte(c) || (i > 0 && path.at(i - 1).isHighSurrogate()))
            continue;
        native += QStringView(path).mid(runStart, i - runStart).toUtf8();
        // U+DCE9 less 0xDC00 gives back the byte E9.
        native += char(c.unicode() - kKeptByte);
        runStart = i + 1;
    }
    native += QStringView(path).mid(runStart).toUtf8();
    return native;
}

QString canonicalPath(const QString &path)
{
    // Given a null buffer, realpath() allocates the result with malloc, so it must be released
    // with free.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(nativePath(path).constData(), nullptr),
                                                                &std::free);
    return resolved ? pathFromNative(QByteArray(resolved.get())) : QString();
}

QString displayPath(const QString &path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isKeptByte(shown.at(i)) && !(i > 0 && shown.at(i - 1).isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

} // namespace lf
