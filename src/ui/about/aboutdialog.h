#pragma once

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The product name, its version and the maker's contact lines. Keeps its
// position and size in the settings store (group "about") between openings.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::AboutDialog *ui;
};
