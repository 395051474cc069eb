#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// Reads printed PDF files back with poppler-utils (pdfinfo, pdfimages,
// pdftoppm), so tests check what a printer would really be given.
namespace lf::test {

// Page sizes in points, in page order; empty when the file is not a PDF.
QList<QSizeF> pdfPageSizes(const QString &pdfPath);

struct PdfImage
{
    int page = 0;
    int width = 0;   // pixels of the embedded image
    int height = 0;
    int object = 0;  // PDF object number: one per embedded copy
    QString encoding; // "image" (Flate, lossless), "jpeg", ...
};
// Every image drawn, one entry per use (the same object may be used often).
QList<PdfImage> pdfImages(const QString &pdfPath);

// One page rasterised at dpi dots per inch (page is 1-based); null on error.
QImage pdfPageImage(const QString &pdfPath, int page, int dpi);

// The colour at a point given in PDF points, on a page rasterised at dpi.
QColor colorAtPoint(const QImage &page, double xPoints, double yPoints, int dpi);

// True when both colours are within tolerance on every channel.
bool similarColor(const QColor &a, const QColor &b, int tolerance = 60);

// The queue of the private CUPS server that scripts/test starts, and where
// its cups-pdf writes; empty when none runs (tests skip then).
QString cupsQueue();
QString cupsPdfDir();

// Waits for the PDF that cups-pdf writes for a job whose title contains
// title, until it is complete (pdfinfo reads it); empty after timeoutMs.
QString waitForCupsPdf(const QString &title, int timeoutMs = 60000);

// A run sent as several jobs ("<title> (part 2 of 3)"): waits for the PDF
// of every part and returns them in part order; what came when fewer did
// come within timeoutMs.
QStringList waitForCupsPdfParts(const QString &title, int parts, int timeoutMs = 60000);

} // namespace lf::test
