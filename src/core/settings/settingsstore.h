#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

    // Not a key: why the stored password could not be read at start (the
    // keyring locked or away), empty when it was read or none is stored.
    // While it is set and no new password was entered, password is empty
    // and the stored entry is left as it is.
    QString passwordProblem;
    // Not a key: the clear password that the store holds, as last read or
    // written; unset while that is not known (a keyring password not read
    // yet, or one that could not be read). A write changes or deletes the
    // stored entry only when password differs from it, that is when the user
    // changed or cleared it.
    std::optional<QString> storedPassword = QString();
};

namespace lf {

// Reads groups "settings" and "printer" into the record. Absent keys take
// their defaults; values that do not convert give empty text, false or 0.
// The password is decoded from its protected form by codec (a plain value
// is taken as it is). The program's codec is PasswordVault, whose header has
// the overloads without one.
void readSettingsRecord(QSettings &store, SettingsRecord &record, PasswordCodec &codec);

// Reads only the members whose full keys ("settings/account_id",
// "printer/print_5x7", ...) are in keys, with the same conversions; the other
// members keep their values. Used after an import, which changes only what
// the file holds.
void readSettingsRecordKeys(QSettings &store, SettingsRecord &record, const QStringList &keys,
                            PasswordCodec &codec);

// The full keys of the record's members, in the store's order.
QStringList settingsRecordKeys();

// Writes every key of groups "settings" and "printer" in their fixed order,
// the password in protected form. The stored password entry is left as it
// is unless the password was changed or cleared since it was read (see
// storedPassword): a password not read yet, or one that could not be read,
// and not entered anew keeps its entry whether or not the keyring answers by
// now. A plain value is replaced by a protected one. Afterwards the record's
// storedPassword is what the store holds.
void writeSettingsRecord(QSettings &store, SettingsRecord &record, PasswordCodec &codec);

} // namespace lf
