#pragma once

#include "core/printing/mediumchoice.h"
#include "core/printing/printerprofile.h"
#include "core/printing/printplan.h"
#include "ui/printing/mediumfields.h"
#include "ui/printing/printrun.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

class MainWindow;
class QPrinter;

namespace Ui {
class ProofSheetDialog;
}

// "Print proofs…": portraits small on a contact sheet, a chosen number
// across, each with its name under it (and "PROOF" across it when asked),
// on a medium chosen as in the batch dialog, sent and followed as every run
// is. The pictures are read no larger than their cells need.
class ProofSheetDialog : public QDialog
{
    Q_OBJECT

public:
    // The portraits of paths (canonical), in this order; the main window,
    // when parent is one, gives their frames.
    explicit ProofSheetDialog(const QStringList &paths, QWidget *parent = nullptr);
    ~ProofSheetDialog() override;

    // The picture a proof cell shows: the portrait's print frame, read at
    // about neededHeight pixels high (a current large thumbnail of the
    // desktop's cache when that is enough, else a decode scaled to fit),
    // never more than the picture has. Null when the file is no picture.
    static QImage proofPicture(const QString &path, int neededHeight, const MainWindow *frames);
    // The part of a picture of size full (upright) that a portrait prints:
    // its print frame in frames, else its initial frame.
    static QRect frameOf(const QString &path, const QSize &full, const MainWindow *frames);
    // The read itself, of a picture whose size and frame are known.
    static QImage readProof(const QString &path, const QSize &full, const QRect &frame, int neededHeight);
    // Every portrait's proof picture, read side by side.
    QList<QImage> proofPictures() const;

    // Paints the plan on a printer made ready (the system print dialog
    // already run), as the batch does.
    PrintRunStatus printOn(QPrinter &printer, QString *failedTarget = nullptr, PrintSubmission *submission = nullptr);

    MainWindow *mainWindow = nullptr;
    QStringList paths;
    // Under each cell: the name an order list gave the portrait, else its
    // file name.
    QStringList captions;
    PrinterProfile profile;
    MediumChoice media;
    PrintPlan plan;
    bool planValid = false;

private slots:
    void on_across_spin_valueChanged(int value);
    void on_marks_check_toggled(bool checked);
    void on_media_name_combo_currentIndexChanged(int index);
    void on_feed_type_combo_currentIndexChanged(int index);
    void on_media_width_spin_valueChanged(double value);
    void on_media_height_spin_valueChanged(double value);
    void on_print_btn_clicked();

private:
    // The medium as the plan uses it: from its top left corner, the sheet
    // laid out by the plan itself.
    PrintMedium medium() const;
    MediumFields mediumFields() const;
    void showMediumFields();
    void replan();

    bool filling = false;
    Ui::ProofSheetDialog *ui;
};
