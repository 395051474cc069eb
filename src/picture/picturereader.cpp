#include "picture/picturereader.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>

PictureRead PictureReader::read(const QString &path, const QSize &fitInto)
{
    PictureRead result;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Four bytes a pixel, in MiB.
    QImageReader::setAllocationLimit(int(maxPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead()) {
        result.failure = QFileInfo::exists(path) ? PictureFailure::NotAPicture : PictureFailure::Unreadable;
        return result;
    }
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) {
        result.failure = PictureFailure::TooLarge;
        return result;
    }
    if (fitInto.isValid() && size.isValid()
        && (size.width() > fitInto.width() || size.height() > fitInto.height()))
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) {
        result.failure = reader.error() == QImageReader::UnsupportedFormatError ? PictureFailure::UnsupportedFormat
                                                                               : PictureFailure::Unreadable;
        return result;
    }
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    result.image = image;
    return result;
}

QString PictureReader::failureText(PictureFailure failure)
{
    switch (failure) {
    case PictureFailure::None:
        return QString();
    case PictureFailure::NotAPicture:
        return tr("it is not a picture");
    case PictureFailure::UnsupportedFormat:
        return tr("its picture format is not supported");
    case PictureFailure::TooLarge:
        return tr("it is too large for memory");
    case PictureFailure::Unreadable:
        return tr("it cannot be read");
    }
    return QString();
}

QString PictureReader::cannotShowMessage(const QString &fileName, PictureFailure failure)
{
    return tr("Cannot show %1: %2.").arg(fileName, failureText(failure));
}

QStringList PictureReader::nameFilters()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.bmp"), QStringLiteral("*.tif"), QStringLiteral("*.tiff"),
            QStringLiteral("*.webp"), QStringLiteral("*.heic"), QStringLiteral("*.heif")};
}
