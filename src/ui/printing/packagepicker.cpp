#include "ui/printing/packagepicker.h"

#include "ui_packagepicker.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalBlocker>

PackagePicker::PackagePicker(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PackagePicker)
{
    ui->setupUi(this);
    list = lf::loadPrintPackages();
    fill(-1);
}

PackagePicker::~PackagePicker()
{
    delete ui;
}

int PackagePicker::chosen() const
{
    // Entry 0 stands for no package.
    return ui->package_combo->currentIndex() - 1;
}

void PackagePicker::fill(int chosenIndex)
{
    const QSignalBlocker blocker(ui->package_combo);
    ui->package_combo->clear();
    ui->package_combo->addItem(tr("No package"));
    for (const PrintPackage &package : std::as_const(list))
        ui->package_combo->addItem(PrintPackageText::describe(package));
    ui->package_combo->setCurrentIndex(chosenIndex + 1);
    updateButtons();
}

void PackagePicker::keep(int chosenIndex)
{
    lf::savePrintPackages(list);
    fill(chosenIndex);
}

void PackagePicker::updateButtons()
{
    const bool some = chosen() >= 0;
    ui->package_rename_btn->setEnabled(some);
    ui->package_remove_btn->setEnabled(some);
}

void PackagePicker::countsShown(const PortraitCounts &counts)
{
    const int index = chosen();
    if (index >= 0 && list[index].counts != counts) {
        const QSignalBlocker blocker(ui->package_combo);
        ui->package_combo->setCurrentIndex(0);
        updateButtons();
    }
}

void PackagePicker::on_package_combo_activated(int index)
{
    updateButtons();
    if (index >= 1 && index <= list.size())
        emit countsChosen(list[index - 1].counts);
}

void PackagePicker::on_package_new_btn_clicked()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("New package"),
                                               tr("Name of the package with the counts shown:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    PrintPackage package{name, currentCounts ? currentCounts() : PortraitCounts{}};
    int index = lf::findPrintPackage(list, name);
    if (index >= 0) {
        // A name already taken is the user updating that package.
        list[index] = package;
    } else {
        list.append(package);
        index = int(list.size()) - 1;
    }
    keep(index);
}

void PackagePicker::on_package_rename_btn_clicked()
{
    const int index = chosen();
    if (index < 0)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Rename package"), tr("New name of the package:"),
                                               QLineEdit::Normal, list[index].name, &ok)
                             .trimmed();
    if (!ok || name.isEmpty() || name == list[index].name)
        return;
    if (lf::findPrintPackage(list, name) >= 0) {
        QMessageBox::warning(this, tr("Rename package"), tr("There is a package of that name already."));
        return;
    }
    list[index].name = name;
    keep(index);
}

void PackagePicker::on_package_remove_btn_clicked()
{
    const int index = chosen();
    if (index < 0)
        return;
    list.removeAt(index);
    keep(-1);
}

void PackagePicker::setShownNameLength(int characters)
{
    ui->package_combo->setMinimumContentsLength(characters);
}
