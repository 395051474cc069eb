#pragma once

#include "core/colour/colourengine.h"
#include "core/printing/printercolour.h"

#include <QList>
#include <QWidget>

class QPrinter;

namespace Ui {
class PrinterColourRow;
}

// The Print Center's colour row: the printer's paper profile (None, the
// RGB output profiles of the ICC folders, or any file picked with
// "Other…"), the rendering intent, black point compensation, and the soft
// proof and gamut warning of the preview.
class PrinterColourRow : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterColourRow(QWidget *parent = nullptr);
    ~PrinterColourRow() override;

    // Shows a printer's saved choice; a profile file that has gone shows
    // None and says so.
    void showChoice(const PrinterColourChoice &choice);
    // What to save for the printer: the choice as shown.
    PrinterColourChoice choice() const;
    // What to print with: the profile opened (unmanaged for None).
    lf::PrinterColour colour() const { return resolved; }
    bool softProof() const;
    bool gamutWarning() const;
    QString problem() const;

    // What the dialogs without a colour row print with: the paper profile
    // kept for printer when it prints to a queue (a PDF file gets none); a
    // kept profile that cannot be used is said over parent and prints as
    // None.
    static lf::PrinterColour savedColourFor(const QPrinter &printer, QWidget *parent);

    // The picker behind "Other…" (tests put their own in).
    std::function<QString(QWidget *)> pickProfileFile;

signals:
    // The choice, the soft proof or the gamut warning changed.
    void colourChanged();

private slots:
    void on_colour_profile_combo_activated(int index);
    void on_rendering_intent_combo_currentIndexChanged(int index);
    void on_black_point_check_toggled(bool checked);
    void on_soft_proof_check_toggled(bool checked);
    void on_gamut_warning_check_toggled(bool checked);

private:
    void fillProfiles(const QString &current);
    void resolve();
    QString shownPath() const;

    QList<lf::ProfileFile> found;
    lf::PrinterColour resolved;
    QString problemText;
    int lastIndex = 0;
    bool updating = false;

    Ui::PrinterColourRow *ui;
};
