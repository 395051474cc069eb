#pragma once

#include <QString>

class PasswordCodec;
class QSettings;

// The application settings that the main window holds for the whole run and
// that the dialogs read and change in memory. Members are named after their
// keys in the settings store and declared in the store's order.
struct SettingsRecord
{
    QString account_id;
    QString password; // clear form; only ever stored protected
    QString portrait_dir;
    QString help_dir;
    bool show_menu = false;
    bool show_instructions = false;
    bool integrated_calibration = false;
    bool confirm_del = false;
    bool show_crop_frame = false;
    bool print_frames = false;
    bool advanced_print_dialog = false;
    qint32 print_16x20 = 0;
    qint32 print_11x14 = 0;
    qint32 print_8x10 = 0;
    qint32 print_5x7 = 0;
};

namespace lf {

// Reads groups "settings" and "printer" into the record. Absent keys take
// their defaults; values that do not convert give empty text, false or 0.
// The password is decoded from its protected form by codec (a plain value
// is taken as it is). The program's codec is PasswordVault, whose header has
// the overloads without one.
void readSettingsRecord(QSettings &store, SettingsRecord &record, PasswordCodec &codec);

// Writes every key of groups "settings" and "printer" in their fixed order,
// the password in protected form.
void writeSettingsRecord(QSettings &store, const SettingsRecord &record, PasswordCodec &codec);

} // namespace lf
