#include "settings/settingsstore.h"

#include "settings/passwordcodec.h"

#include <QSettings>

namespace lf {

namespace {

// The value to keep under settings/password (the store is in group
// "settings"). An unchanged password keeps its stored entry: a keyring that
// is locked or away this time reads as an empty password, and writing that
// back would delete the secret the user saved. A plain value is always
// replaced by a protected one.
QString protectedPassword(QSettings &store, const QString &clearPassword, PasswordCodec &codec)
{
    const QString stored = store.value(QStringLiteral("password")).toString();
    if ((stored.isEmpty() || codec.isProtected(stored)) && codec.reveal(stored) == clearPassword)
        return stored;
    return codec.protect(clearPassword);
}

} // namespace

void readSettingsRecord(QSettings &store, SettingsRecord &r, PasswordCodec &codec)
{
    store.beginGroup(QStringLiteral("settings"));
    r.account_id = store.value(QStringLiteral("account_id")).toString();
    r.password = codec.reveal(store.value(QStringLiteral("password")).toString());
    r.portrait_dir = store.value(QStringLiteral("portrait_dir"), QStringLiteral("./portraits")).toString();
    r.help_dir = store.value(QStringLiteral("help_dir"), QStringLiteral(".")).toString();
    r.show_menu = store.value(QStringLiteral("show_menu")).toBool();
    r.show_instructions = store.value(QStringLiteral("show_instructions")).toBool();
    r.integrated_calibration = store.value(QStringLiteral("integrated_calibration")).toBool();
    r.confirm_del = store.value(QStringLiteral("confirm_del")).toBool();
    r.show_crop_frame = store.value(QStringLiteral("show_crop_frame")).toBool();
    r.print_frames = store.value(QStringLiteral("print_frames")).toBool();
    r.advanced_print_dialog = store.value(QStringLiteral("advanced_print_dialog")).toBool();
    store.endGroup();

    store.beginGroup(QStringLiteral("printer"));
    r.print_16x20 = store.value(QStringLiteral("print_16x20")).toInt();
    r.print_11x14 = store.value(QStringLiteral("print_11x14")).toInt();
    r.print_8x10 = store.value(QStringLiteral("print_8x10")).toInt();
    r.print_5x7 = store.value(QStringLiteral("print_5x7")).toInt();
    store.endGroup();
}

void writeSettingsRecord(QSettings &store, const SettingsRecord &r, PasswordCodec &codec)
{
    store.beginGroup(QStringLiteral("settings"));
    store.setValue(QStringLiteral("account_id"), r.account_id);
    store.setValue(QStringLiteral("password"), protectedPassword(store, r.password, codec));
    store.setValue(QStringLiteral("portrait_dir"), r.portrait_dir);
    store.setValue(QStringLiteral("help_dir"), r.help_dir);
    store.setValue(QStringLiteral("show_menu"), r.show_menu);
    store.setValue(QStringLiteral("show_instructions"), r.show_instructions);
    store.setValue(QStringLiteral("integrated_calibration"), r.integrated_calibration);
    store.setValue(QStringLiteral("confirm_del"), r.confirm_del);
    store.setValue(QStringLiteral("show_crop_frame"), r.show_crop_frame);
    store.setValue(QStringLiteral("print_frames"), r.print_frames);
    store.setValue(QStringLiteral("advanced_print_dialog"), r.advanced_print_dialog);
    store.endGroup();

    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("print_16x20"), r.print_16x20);
    store.setValue(QStringLiteral("print_11x14"), r.print_11x14);
    store.setValue(QStringLiteral("print_8x10"), r.print_8x10);
    store.setValue(QStringLiteral("print_5x7"), r.print_5x7);
    store.endGroup();
}

} // namespace lf
