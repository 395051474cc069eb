#include "browser/mainwindow.h"

#include "app/help.h"
#include "picture/picturereader.h"
#include "settings/passwordvault.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , scene(this)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    loadSettings();
    if (!passwordProblem.isEmpty())
        statusBar()->showMessage(passwordProblem, 10000);
    ui->menubar->setVisible(show_menu);
    ui->graphics_view->setScene(&scene);
    rescanPortraits();
    setWindowIcon(QIcon(QStringLiteral(":/images/lflogo.png")));
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::loadSettings()
{
    QSettings store;
    store.beginGroup(QStringLiteral("main_window"));
    resize(store.value(QStringLiteral("size"), size()).toSize());
    move(store.value(QStringLiteral("pos"), pos()).toPoint());
    ui->splitter->restoreState(store.value(QStringLiteral("split")).toByteArray());
    store.endGroup();
    lf::readSettingsRecord(store, *this);
}

void MainWindow::saveSettings()
{
    QSettings store;
    store.beginGroup(QStringLiteral("main_window"));
    store.setValue(QStringLiteral("pos"), pos());
    store.setValue(QStringLiteral("size"), size());
    store.setValue(QStringLiteral("split"), ui->splitter->saveState());
    store.endGroup();
    lf::writeSettingsRecord(store, *this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept();
}

void MainWindow::openHelpFile(const QByteArray &fileName)
{
    // The help directory may be relative; it is taken against the working
    // directory, so the default "." finds the guide beside the program's run.
    const QString dir = QDir::current().absoluteFilePath(help_dir);
    const QString path = QDir::cleanPath(dir + QLatin1Char('/') + QString::fromUtf8(fileName));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::on_exit_btn_clicked()
{
    close();
}

void MainWindow::on_action_help_help_triggered()
{
    lf::openHelpPage();
}

void MainWindow::on_job_list_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    if (!current) {
        scene.clear();
        return;
    }
    const PictureRead picture = PictureReader::read(current->data(CanonicalPathRole).toString());
    if (picture.failure != PictureFailure::None) {
        pixmap = QPixmap();
        scene.clear();
        statusBar()->showMessage(PictureReader::cannotShowMessage(current->text(), picture.failure), 5000);
        return;
    }
    pixmap = QPixmap::fromImage(picture.image);
    scene.showPortrait(pixmap);
    ui->graphics_view->fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    ui->graphics_view->show();
}
