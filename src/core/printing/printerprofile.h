#pragma once

#include <QSize>
#include <QString>

class QSettings;

// What the Print Center remembers between runs, in settings group "printer".
// The printer-state keys (color_mode, paper_source, output_format,
// output_file_name, resolution) are read and written by the print run itself
// (printing/printrun.h); the order counts belong to the settings record.
struct PrinterProfile
{
    QSize size;                                // dialog window size (shared by both print dialogs)
    QString model;                             // printer name
    QString paperFormat = QStringLiteral("Letter"); // medium entry text, or "Custom size"
    int mediaWidth = 612;                      // points
    int mediaHeight = 792;                     // points
    int units = 0;                             // 0 points, 1 mm, 2 inch
    int roll = 0;                              // 0 sheets, 1 roll
    int horzAlignment = 0;                     // 0 left, 1 center, 2 right
    int vertAlignment = 0;                     // 0 top, 1 center, 2 bottom
    int layout = 0;                            // 0 as described, 1 save paper (PrintLayout)
};

namespace lf {

// Reads size, model, paper_format, media_width, media_height, units, roll,
// horz_alignment, vert_alignment, layout in this order; absent keys take the
// defaults above (size: defaultSize). Unit and alignment indexes outside 0 to
// 2 and a feed type or layout other than 1 read as 0.
PrinterProfile loadPrinterProfile(QSettings &store, const QSize &defaultSize);
PrinterProfile loadPrinterProfile(const QSize &defaultSize); // the application's store

// Writes the keys above in the same order, in one transaction of group "printer".
void savePrinterProfile(QSettings &store, const PrinterProfile &profile);
void savePrinterProfile(const PrinterProfile &profile);

// The layout choice alone, as the simple print dialog keeps it.
int loadPrintLayout(QSettings &store);
int loadPrintLayout();
void savePrintLayout(QSettings &store, int layout);
void savePrintLayout(int layout);

// The window size alone, as the simple print dialog keeps it.
QSize loadPrintDialogSize(QSettings &store, const QSize &defaultSize);
QSize loadPrintDialogSize(const QSize &defaultSize);
void savePrintDialogSize(QSettings &store, const QSize &size);
void savePrintDialogSize(const QSize &size);

} // namespace lf
