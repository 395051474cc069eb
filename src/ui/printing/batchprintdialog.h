#pragma once

#include "core/orders/orderlist.h"
#include "core/printing/batchplanner.h"
#include "core/printing/jobstate.h"
#include "core/printing/mediumchoice.h"
#include "core/printing/previewpixmaps.h"
#include "core/printing/printerprofile.h"
#include "core/printing/printpackages.h"
#include "ui/printing/countspins.h"
#include "ui/printing/mediumfields.h"
#include "ui/printing/printrun.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class MainWindow;
class QComboBox;
class QGraphicsScene;
class QPrinter;
class QSpinBox;

namespace Ui {
class BatchPrintDialog;
}

// Prints many portraits in one run: the portraits of the folder, each with
// its counts (or a package), planned together with the layout of choice on
// a medium chosen as in the Print Center (starting from the one its profile
// keeps), previewed page by page and sent as one run. Each portrait prints from its own crop: the frame kept for it, else
// its initial frame.
class BatchPrintDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BatchPrintDialog(QWidget *parent = nullptr);
    ~BatchPrintDialog() override;

    struct Portrait
    {
        QString name; // the file name, printed on its label
        QString path; // canonical: the key of its kept frame
        QString orderName; // the subject's name an order list gave, else empty
        QString orderId;
        QPixmap thumbnail;
        QImage crop; // read on first use
        QRect frame; // the part of the picture crop is
        lf::CropStrips strips; // where its crop's trims sit, read with it
        bool turned = false; // a 5:4 crop
        std::unique_ptr<lf::PreviewPixmaps> preview;
    };

    // The orders of the portraits, in list order.
    QList<PortraitCounts> orders() const;
    // Sets one portrait's counts as the user would.
    void setCounts(int portrait, const PortraitCounts &counts);
    // Reads the order list at path into the counts of the portraits it names
    // (every other portrait's counts to 0). The lines it cannot use are
    // listed first, and the batch takes the others only when the user
    // confirms. True when the batch took them.
    bool importOrders(const QString &path);
    // Asks for an order list to import (empty when the user cancels).
    static QString chooseOrderFile(QWidget *parent);
    // How the batch's texts name a portrait: its order's name, else its file
    // name without the extension.
    QString rowName(int portrait) const;
    // The part of a portrait's picture that its cells print.
    const QImage &portraitCrop(int portrait);
    // Prints that portrait from frame (in its picture's pixels, as the print
    // history recorded it) instead of its own crop; a frame the picture no
    // longer holds is ignored.
    void useFrame(int portrait, const QRect &frame);
    // Paints the plan on a printer made ready (the system print dialog
    // already run): one job per run of pages of one size on a queue, each
    // looked up there; a part the queue refuses ends the run (Refused).
    // submission, when given, receives what went out.
    PrintRunStatus printOn(QPrinter &printer, QString *failedTarget = nullptr, PrintSubmission *submission = nullptr);

    MainWindow *mainWindow = nullptr;
    std::vector<Portrait> portraits;
    PrinterProfile profile;
    // The medium, chosen as in the Print Center: a page size of the
    // profile's printer, or a custom size on sheets or a roll.
    MediumChoice media;
    PrintMedium medium() const { return media.medium(); }
    PrintPlan plan;
    bool planValid = false;
    int currentPage = 0;

protected:
    void done(int result) override;

private slots:
    void on_import_btn_clicked();
    void on_prev_page_btn_clicked();
    void on_next_page_btn_clicked();
    void on_layout_combo_currentIndexChanged(int index);
    void on_label_check_toggled(bool checked);
    void on_media_name_combo_currentIndexChanged(int index);
    void on_feed_type_combo_currentIndexChanged(int index);
    void on_media_width_spin_valueChanged(double value);
    void on_media_height_spin_valueChanged(double value);
    void on_print_btn_clicked();
    void on_help_btn_clicked();

private:
    void fillTable();
    void replan();
    void drawPreview();
    void updatePageLabel();
    QString paperUsed() const;
    // Why the plan failed: the first portrait with a size the medium cannot
    // take, and what to do.
    QString misfitText(const QList<PortraitCounts> &all) const;
    void showRowName(int row);
    void applyOrders(const QList<PortraitOrder> &imported);
    // The counts, names, size and column widths of the last time.
    void restoreKept();
    void keep();
    MediumFields mediumFields() const;
    void showMediumFields();

    PrintPackages packages;
    std::vector<CountSpins> spins; // per portrait
    std::vector<QComboBox *> packageCombos;
    bool filling = false;
    // The counts shown went out in a run and have not changed since: they are
    // not kept for next time.
    bool countsPrinted = false;
    QGraphicsScene *previewScene = nullptr;
    Ui::BatchPrintDialog *ui;
};
