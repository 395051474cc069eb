#pragma once

#include "core/printing/printpackages.h"

#include <QWidget>

#include <functional>

namespace Ui {
class PackagePicker;
}

// The packages row of a print dialog: choosing a package fills the dialog's
// counts; New… keeps the counts shown under a name, Rename… and Remove change
// the chosen one. Every change is written to the settings store at once.
class PackagePicker : public QWidget
{
    Q_OBJECT

public:
    explicit PackagePicker(QWidget *parent = nullptr);
    ~PackagePicker() override;

    // What New… keeps: the counts the dialog shows.
    std::function<PortraitCounts()> currentCounts;

    const PrintPackages &packages() const { return list; }
    // The chosen package's index in packages(), or -1.
    int chosen() const;

    // The dialog's counts changed: a chosen package whose counts these are
    // no longer is unchosen.
    void countsShown(const PortraitCounts &counts);

    // The least number of characters of a package's name kept in view: a
    // dialog with room to spare shows the whole "No package".
    void setShownNameLength(int characters);

signals:
    void countsChosen(const PortraitCounts &counts);

private slots:
    void on_package_combo_activated(int index);
    void on_package_new_btn_clicked();
    void on_package_rename_btn_clicked();
    void on_package_remove_btn_clicked();

private:
    void fill(int chosenIndex);
    void keep(int chosenIndex);
    void updateButtons();

    PrintPackages list;
    Ui::PackagePicker *ui;
};
