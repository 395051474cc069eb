#include "core/settings/settingsstore.h"

#include "core/settings/passwordcodec.h"

#include <QSettings>

namespace lf {

namespace {

// Writes settings/password (the store is in group "settings"). The keyring
// is asked only when there is something to store or delete: a password left
// as it was read keeps its entry without a look at the keyring, which may be
// locked or away at this moment, or still answering the read at start.
void writePassword(QSettings &store, SettingsRecord &r, PasswordCodec &codec)
{
    const QString key = QStringLiteral("password");
    const QString stored = store.value(key).toString();
    const bool unchanged = r.storedPassword ? r.password == *r.storedPassword : r.password.isEmpty();
    // A plain value (an earlier version's) is never kept, nor an empty one
    // under a password to keep.
    const bool keptSafely = stored.isEmpty() ? r.password.isEmpty() : codec.isProtected(stored);
    if (unchanged && keptSafely) {
        store.setValue(key, stored);
        return;
    }
    const QString kept = codec.protect(r.password);
    store.setValue(key, kept);
    r.storedPassword = kept.isEmpty() ? QString() : r.password;
}

} // namespace

void readSettingsRecordKeys(QSettings &store, SettingsRecord &r, const QStringList &keys, PasswordCodec &codec)
{
    // wanted: whether this member is to be read; an empty filter reads all.
    const bool all = keys.isEmpty();
    QString group;
    auto wanted = [&](const char *key) { return all || keys.contains(group + QLatin1Char('/') + QLatin1String(key)); };

    group = QStringLiteral("settings");
    store.beginGroup(group);
    if (wanted("account_id"))
        r.account_id = store.value(QStringLiteral("account_id")).toString();
    if (wanted("password")) {
        r.password = codec.reveal(store.value(QStringLiteral("password")).toString(), &r.passwordProblem);
        r.storedPassword = r.passwordProblem.isEmpty() ? std::optional<QString>(r.password) : std::nullopt;
    }
    if (wanted("portrait_dir"))
        r.portrait_dir = store.value(QStringLiteral("portrait_dir"), QStringLiteral("./portraits")).toString();
    if (wanted("help_dir"))
        r.help_dir = store.value(QStringLiteral("help_dir"), QStringLiteral(".")).toString();
    if (wanted("show_menu"))
        r.show_menu = store.value(QStringLiteral("show_menu")).toBool();
    if (wanted("show_instructions"))
        r.show_instructions = store.value(QStringLiteral("show_instructions")).toBool();
    if (wanted("integrated_calibration"))
        r.integrated_calibration = store.value(QStringLiteral("integrated_calibration")).toBool();
    if (wanted("confirm_del"))
        r.confirm_del = store.value(QStringLiteral("confirm_del")).toBool();
    if (wanted("show_crop_frame"))
        r.show_crop_frame = store.value(QStringLiteral("show_crop_frame")).toBool();
    if (wanted("print_frames"))
        r.print_frames = store.value(QStringLiteral("print_frames")).toBool();
    if (wanted("advanced_print_dialog"))
        r.advanced_print_dialog = store.value(QStringLiteral("advanced_print_dialog")).toBool();
    store.endGroup();

    group = QStringLiteral("printer");
    store.beginGroup(group);
    if (wanted("print_16x20"))
        r.print_16x20 = store.value(QStringLiteral("print_16x20")).toInt();
    if (wanted("print_11x14"))
        r.print_11x14 = store.value(QStringLiteral("print_11x14")).toInt();
    if (wanted("print_8x10"))
        r.print_8x10 = store.value(QStringLiteral("print_8x10")).toInt();
    if (wanted("print_5x7"))
        r.print_5x7 = store.value(QStringLiteral("print_5x7")).toInt();
    store.endGroup();
}

void readSettingsRecord(QSettings &store, SettingsRecord &r, PasswordCodec &codec)
{
    readSettingsRecordKeys(store, r, QStringList(), codec);
}

QStringList settingsRecordKeys()
{
    return {QStringLiteral("settings/account_id"),
            QStringLiteral("settings/password"),
            QStringLiteral("settings/portrait_dir"),
            QStringLiteral("settings/help_dir"),
            QStringLiteral("settings/show_menu"),
            QStringLiteral("settings/show_instructions"),
            QStringLiteral("settings/integrated_calibration"),
            QStringLiteral("settings/confirm_del"),
            QStringLiteral("settings/show_crop_frame"),
            QStringLiteral("settings/print_frames"),
            QStringLiteral("settings/advanced_print_dialog"),
            QStringLiteral("printer/print_16x20"),
            QStringLiteral("printer/print_11x14"),
            QStringLiteral("printer/print_8x10"),
            QStringLiteral("printer/print_5x7")};
}

void writeSettingsRecord(QSettings &store, SettingsRecord &r, PasswordCodec &codec)
{
    store.beginGroup(QStringLiteral("settings"));
    store.setValue(QStringLiteral("account_id"), r.account_id);
    writePassword(store, r, codec);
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
