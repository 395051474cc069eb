#pragma once

#include "preview/portraitscene.h"
#include "settings/settingsstore.h"

#include <QMainWindow>
#include <QPixmap>

class QListWidgetItem;

namespace Ui {
class MainWindow;
}

// Roles of the portrait list's items.
enum PortraitListRole {
    CanonicalPathRole = Qt::UserRole,     // the path to preview (links resolved)
    AbsolutePathRole = Qt::UserRole + 1,  // the directory entry itself, to delete
};

// The program's only top-level window: the portrait list, the preview and
// the commands that open every dialog. It owns the settings record, which the
// dialogs read and change through their parent pointer.
class MainWindow : public QMainWindow, public SettingsRecord
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    PortraitScene scene;
    QPixmap pixmap; // the picture last loaded for the preview; null: nothing to print

    // Rebuilds the portrait list from the portrait directory; row 0 becomes current.
    void rescanPortraits();
    // True when the list holds an item whose text is exactly fileName.
    bool isFileListed(const QString &fileName) const;
    // Opens a file of the help directory with the desktop's handler.
    void openHelpFile(const QByteArray &fileName);

    void loadSettings();
    void saveSettings();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_action_settings_triggered();
    void on_settings_btn_clicked();
    void on_print_btn_clicked();
    void on_action_print_triggered();
    void on_exit_btn_clicked();
    void on_action_help_help_triggered();
    void on_action_help_about_triggered();
    void on_download_btn_clicked();
    void on_action_download_Center_triggered();
    void on_job_list_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_action_open_triggered();
    void on_open_btn_clicked();
    void on_delete_btn_clicked();
    void on_action_delete_triggered();

private:
    // Copies or links pictures chosen by the user into the portrait directory.
    void addPictures();
    // Deletes the selected portraits, after a confirmation when asked for.
    void deleteSelectedPortraits();

    Ui::MainWindow *ui;
};
