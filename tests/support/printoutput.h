#pragma once

// What the print tests need around the real CUPS queue: the queue's
// environment, the user's moves in the system print dialog, and reading back
// the PDF files that the queue writes.

#include "support/modaldriver.h"
#include "support/pdfprobe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>

namespace lf::test {

// Why printing tests cannot run here, or empty when the CUPS queue is up.
inline QString cupsUnavailableReason()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("LF_CUPS_QUEUE")
        || qEnvironmentVariableIsEmpty("LF_CUPS_PDF_DIR"))
        return QStringLiteral("no CUPS test queue (run through scripts/test)");
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return QStringLiteral("pdfinfo/pdftoppm missing");
    return QString();
}

// The newest job the test queue has taken, finished or not; 0 for none.
// Qt's print engine hands a document to the queue before print() returns, so
// a job that did not come by then is never coming.
inline int newestQueueJob()
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, qgetenv("LF_CUPS_QUEUE").constData(), 0,
                                   CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = qMax(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

// The system print dialog's state of a run saved with that queue, so that
// the Print Center's "Print now!" (and a colour target) prints there
// straight away.
// The jobs titled title that the test queue took after the job newestBefore:
// the suites print on the one queue side by side, so a run that must not
// have printed is looked for by its own title.
inline int jobsTitledSince(int newestBefore, const QString &title)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, qgetenv("LF_CUPS_QUEUE").constData(), 0,
                                   CUPS_WHICHJOBS_ALL);
    int titled = 0;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > newestBefore && jobs[i].title && QString::fromUtf8(jobs[i].title) == title)
            ++titled;
    cupsFreeJobs(count, jobs);
    return titled;
}

inline void savePrinterStateFor(QSettings &store, const QString &queue)
{
    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("model"), queue);
    store.setValue(QStringLiteral("color_mode"), int(QPrinter::Color));
    store.setValue(QStringLiteral("paper_source"), int(QPrinter::Auto));
    store.setValue(QStringLiteral("output_format"), int(QPrinter::NativeFormat));
    store.setValue(QStringLiteral("output_file_name"), QString());
    store.setValue(QStringLiteral("resolution"), 300);
    store.endGroup();
}

inline QSet<QString> pdfFiles()
{
    const QStringList names = QDir(cupsPdfDir()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// One printed file as poppler reads it.
struct PdfDocument
{
    QString path;
    int pages = 0;
    QList<QSize> pageSizes; // in points, rounded
};

inline PdfDocument readPdf(const QString &path)
{
    PdfDocument doc;
    doc.path = path;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1000"), path});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return doc;
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    static const QRegularExpression sizeLine(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption);
    if (const auto m = pagesLine.match(text); m.hasMatch())
        doc.pages = m.captured(1).toInt();
    for (auto it = sizeLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        doc.pageSizes.append(QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())));
    }
    return doc;
}

// The PDF files that appeared in the queue's folder since `before` and that
// cups-pdf has finished writing (pdfinfo can parse them).
inline QList<PdfDocument> newPdfs(const QSet<QString> &before)
{
    QList<PdfDocument> docs;
    const QSet<QString> now = pdfFiles();
    for (const QString &name : now) {
        if (before.contains(name))
            continue;
        const PdfDocument doc = readPdf(QDir(cupsPdfDir()).filePath(name));
        if (doc.pages > 0)
            docs.append(doc);
    }
    return docs;
}

// Waits up to timeoutMs for a new PDF that `matches` (other tests may print
// on the same queue meanwhile); an empty path when none came.
template<typename Match>
PdfDocument waitForPdf(const QSet<QString> &before, Match matches, int timeoutMs = 60000)
{
    // Each look reads every new file with poppler: a few looks a second.
    QElapsedTimer clock;
    clock.start();
    do {
        const QList<PdfDocument> docs = newPdfs(before);
        for (const PdfDocument &doc : docs)
            if (matches(doc))
                return doc;
        QTest::qWait(200);
    } while (clock.elapsed() < timeoutMs);
    return PdfDocument();
}

// The printing chain may round a paper size by a point.
inline bool aboutSize(const QSize &printed, const QSize &planned)
{
    return qAbs(printed.width() - planned.width()) <= 1 && qAbs(printed.height() - planned.height()) <= 1;
}

// Page `page` (from 1) of a PDF at 72 dpi: one pixel per point.
inline QImage rasterPage(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess ppm;
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                                           QStringLiteral("-l"), QString::number(page), pdf, prefix});
    if (!ppm.waitForFinished(60000) || ppm.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// In the system print dialog that is up (printDialog), opens Properties and
// chooses that paper as the user would, then comes back. Runs the nested
// properties dialog to its end before returning.
inline bool chooseSystemPaper(QWidget *printDialog, const QString &paperName)
{
    auto *properties = printDialog->findChild<QPushButton *>(QStringLiteral("properties"));
    if (!properties || !properties->isEnabled())
        return false;
    bool chosen = false;
    answerNextModal([&chosen, paperName](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        if (combo) {
            const int index = combo->findText(paperName);
            if (index >= 0) {
                combo->setCurrentIndex(index);
                chosen = true;
            }
        }
        if (dialog)
            dialog->accept();
    });
    properties->click();
    return chosen;
}

} // namespace lf::test
