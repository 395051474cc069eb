#pragma once

#include "core/printing/mediumchoice.h"
#include "core/printing/pagelayoutplanner.h"

#include "ui/printing/countspins.h"
#include "ui/printing/resolutionlabels.h"

#include <QDialog>
#include <QPixmap>

class MainWindow;

namespace Ui {
class SimplePrintDialog;
}

// The simple print dialog: only the four portrait counts; printer and paper
// come from the system print dialog on every Print, and the portraits are
// laid out on sheets of that paper, centred on each page.
class SimplePrintDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SimplePrintDialog(QWidget *parent = nullptr);
    ~SimplePrintDialog() override;

    // Lays the counts out on sheets of width x height points into pages; says
    // so and returns false when a portrait does not fit the paper. Returns
    // false without a word when no portrait is loaded.
    bool layoutPages(int width, int height);

    MainWindow *mainWindow = nullptr;
    PageList pages;
    // The portrait to print, cropped once: the crop frame cannot move while
    // this modal dialog is open. Null without a portrait. The main window's
    // picture itself, not a copy of it (PortraitScene::croppedImage).
    QImage image;
    // Where the crop's 11x14 and 5x7 trims sit, in image's pixels.
    lf::CropStrips strips;
    // 0 as described, 1 save paper (PrintLayout), kept with the printer profile.
    int layout = 0;
    // The paper the next run is expected on, centred sheets of it: the
    // default printer's until a run has taken the paper chosen in the system
    // print dialog.
    MediumChoice paper;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_help_btn_clicked();
    void on_print_btn_clicked();
    void on_layout_combo_currentIndexChanged(int index);
    void on_print_16_20_spin_valueChanged(int value);
    void on_print_11_14_spin_valueChanged(int value);
    void on_print_8_10_spin_valueChanged(int value);
    void on_print_5_7_spin_valueChanged(int value);

private:
    CountSpins countSpins() const;
    ResolutionLabels resolutionLabels() const;
    void showResolutions();
    bool hasPortrait() const;
    void applyPackage(const PortraitCounts &counts);
    void showPaperUsed();
    void showNothingToPrint();
    // Takes the main window's picture once its read has ended.
    void takePicture();

    bool fillingCounts = false;
    // The label's own text, shown again once a picture being read is taken.
    QString countsText;
    Ui::SimplePrintDialog *ui;
};
