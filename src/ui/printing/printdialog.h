#pragma once

#include "core/printing/jobstate.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/paperpacker.h"
#include "core/printing/printrenderer.h"

#include "core/printing/mediumchoice.h"
#include "core/printing/outputquality.h"
#include "ui/printing/countspins.h"
#include "ui/printing/mediumfields.h"
#include "core/printing/previewpixmaps.h"
#include "ui/printing/resolutionlabels.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPrinterInfo>
#include <QRect>
#include <QString>

#include <memory>

class MainWindow;
class QGraphicsScene;

namespace Ui {
class PrintDialog;
}

// The Print Center: printer, medium (a page size of the printer, or a custom
// size on sheets or a roll), alignment and the four portrait counts, with a
// page-by-page preview of the layout and the two print buttons.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrintDialog(QWidget *parent = nullptr);
    ~PrintDialog() override;

    void selectPrinter(int index);
    void selectNearestPageSize();
    void updateMediaFields();
    void relayout();
    void showMediaError();
    void updatePageLabel();
    void drawPreview();
    void loadPrinterProfile();
    void savePrinterProfile();
    void printPages(bool showDialog);

    MainWindow *mainWindow = nullptr;
    QList<QPrinterInfo> printers;
    int printerIndex = -1;
    QString printerName;
    QString paperFormat;
    PageList pages;
    int currentPage = 0;
    QGraphicsScene *previewScene = nullptr;
    // The medium chosen; the members below are its fields under their
    // own names.
    MediumChoice media;
    int &mediaWidth = media.width;
    int &mediaHeight = media.height;
    int &unit = media.unit;
    int &roll = media.roll;
    int &horzAlignment = media.horzAlignment;
    int &vertAlignment = media.vertAlignment;
    int layout = 0; // PrintLayout: 0 as described, 1 save paper
    bool updating = false;
    bool errorShown = false;
    // Set while a package fills the counts: their slots then wait for it.
    bool fillingCounts = false;

    // False after a layout that did not fit: nothing may print or preview the
    // partial page list until a layout succeeds again.
    bool layoutValid = false;
    // The main window was still reading the picture when the dialog opened.
    bool readingPicture = false;
    // The portrait to print, cropped once: the crop frame cannot move while
    // this modal dialog is open. The main window's picture itself, not a copy
    // of it (PortraitScene::croppedImage).
    QImage image;
    // Where the crop's 11x14 and 5x7 trims sit, in image's pixels.
    lf::CropStrips strips;
    // The same portrait scaled down to what a screen can show, for the
    // preview, with its cells' pixmaps scaled once for all cells alike.
    QImage previewImage;
    std::unique_ptr<lf::PreviewPixmaps> previewPixmaps;
    // The length a roll is planned on: the printer's longest page when that
    // is shorter than the planner's roll.
    int &rollLength = media.rollLength;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_printer_combo_currentIndexChanged(int index);
    void on_media_name_combo_currentIndexChanged(int index);
    void on_media_unit_combo_currentIndexChanged(int index);
    void on_media_width_spin_valueChanged(double value);
    void on_media_height_spin_valueChanged(double value);
    void on_feed_type_combo_currentIndexChanged(int index);
    void on_horiz_alignment_combo_currentIndexChanged(int index);
    void on_vert_alignment_combo_currentIndexChanged(int index);
    void on_print_16_20_spin_textChanged(const QString &text);
    void on_print_11_14_spin_textChanged(const QString &text);
    void on_print_8_10_spin_textChanged(const QString &text);
    void on_print_5_7_spin_textChanged(const QString &text);
    void on_layout_combo_currentIndexChanged(int index);
    void on_next_page_btn_clicked();
    void on_prev_page_btn_clicked();
    void on_print_now_btn_clicked();
    void on_print_dialog_btn_clicked();
    void on_print_guide_btn_clicked();
    void on_help_btn_clicked();
    void on_colour_row_colourChanged();
    void on_colour_target_btn_clicked();
    void on_high_detail_check_toggled(bool checked);
    void on_sharpening_combo_currentIndexChanged(int index);
    void on_sharpening_paper_combo_currentIndexChanged(int index);
    void on_borderless_check_toggled(bool checked);

private:
    CountSpins countSpins() const;
    MediumFields mediumFields() const;
    bool takePrinter(int index);
    ResolutionLabels resolutionLabels() const;
    void showResolutions();
    void showNoPrinter();
    void showSavedPrinterGone(const QString &name);
    void askPrinterStates();
    void showPrinterStates(const QList<lf::PrinterStatus> &states);
    void showRollLimit();
    void showMediumFields();
    bool hasPortrait() const;
    void applyMediaEntry(int index);
    void applyFeedType(int index);
    void setPrintingEnabled(bool enabled);
    // Whether a printer of the list is chosen: what "Print now!" prints on.
    bool printerUsable() const;
    void showPrintNowState();
    // Why "Print now!" waits for a printer; empty when one is chosen.
    QString noPrinterReason() const;
    // Shows the printer a run went to (a queue name) when the system print
    // dialog chose another than the one shown, on the medium it printed.
    void showPrinterUsed(const QString &queue);
    // The medium entry for the current medium on the printer shown: its page
    // size of exactly that size, else "Custom size".
    int mediumEntry() const;
    void showNothingToPrint();
    // While the main window still reads the picture: the dialog works, and
    // says so where the preview goes.
    void showReadingPicture();
    // Takes the main window's picture once its read has ended.
    void takePicture();
    PrintMedium medium() const;
    void applyPackage(const PortraitCounts &counts);
    void showPaperUsed();
    void showPreviewColour();

    // The printer's resolution and output choices (printdialog_output.cpp).
    void takePrinterOutput();
    void showOutputChoice();
    void saveOutputChoice();
    // Asks the printer for the margins of the medium when printer or medium
    // changed since last asked, and shows the printable area.
    void askPrintableArea();
    void showPrintableArea();
    void drawPrintableArea(const QSize &pageSize);
    int printerDpi = 0;
    lf::PrinterOutputChoice output;
    QString marginsAskedFor; // printer and medium size of the margins held

    bool savedPrinterGone = false;
    QString goneName; // the profile's printer when it is not installed

    Ui::PrintDialog *ui;
};
