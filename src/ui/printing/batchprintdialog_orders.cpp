// The batch dialog's orders: an order list read in, the names of its rows,
// what it keeps for next time (counts until printed, its size and column
// widths) and the words for a plan that cannot be made.
#include "ui/printing/batchprintdialog.h"

#include "core/orders/keptorders.h"
#include "core/printing/paperusage.h"
#include "ui_batchprintdialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSpinBox>

namespace {

// The names under which the dialog's settings are stored. restoreKept() and keep() must use the
// same ones, and renaming one loses what was kept under it.
const QString groupName = QStringLiteral("batch_print");
const QString sizeKey = QStringLiteral("size");
const QString columnsKey = QStringLiteral("columns");
const QString ordersFolderKey = QStringLiteral("orders_folder");

// Far above the longest order list a day of school photography gives
// (3,000 lines are some 200 KB); anything larger is no order list, and is
// not read whole into memory.
constexpr qint64 MaxOrderFileBytes = 16 * 1024 * 1024;

// The problems listed in the message itself; all of them are in its details.
constexpr int ProblemsShown = 10;

} // namespace

// Static, so it can ask before a batch dialog exists. The folder is remembered as soon as a file
// is picked, whether or not its import succeeds later; after a cancel the former folder stays.
QString BatchPrintDialog::chooseOrderFile(QWidget *parent)
{
    QSettings store;
    store.beginGroup(groupName);
    const QString folder = store.value(ordersFolderKey, QDir::homePath()).toString();
    const QString path = QFileDialog::getOpenFileName(parent, tr("Import orders"), folder,
                                                      tr("Order lists (*.csv *.txt);;All files (*)"));
    if (!path.isEmpty())
        store.setValue(ordersFolderKey, QFileInfo(path).absolutePath());
    return path;
}

void BatchPrintDialog::on_import_btn_clicked()
{
    const QString path = chooseOrderFile(this);
    if (!path.isEmpty())
        importOrders(path);
}

// Checks the size, reads the lines and asks about problems before it touches the batch, so each
// return of false leaves the counts and names as they were.
bool BatchPrintDialog::importOrders(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Import orders"),
                             tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    if (file.size() > MaxOrderFileBytes) {
        QMessageBox::warning(this, tr("Import orders"),
                             tr("%1 is too large for an order list (more than %2 MB).")
                                 .arg(fileName)
                                 .arg(MaxOrderFileBytes / (1024 * 1024)));
        return false;
    }
    // Bounded like the test above, so that a file that grows in between still gives at most 16 MB.
    const QByteArray data = file.read(MaxOrderFileBytes);
    // In the order of portraits, because applyOrders() uses the portrait number of each order as
    // an index into them.
    QStringList names;
    names.reserve(qsizetype(portraits.size()));
    for (const Portrait &portrait : portraits)
        names.append(portrait.name);
    const OrderImport result = lf::readOrderList(data, names, packages);

    // A list without problems that gives at least one order is taken without a question.
    if (!result.problems.isEmpty() || result.orders.isEmpty()) {
        QStringList lines;
        for (const OrderProblem &problem : result.problems)
            lines.append(tr("Line %1: %2").arg(problem.line).arg(problem.reason));
        QStringList shown = lines.mid(0, ProblemsShown);
        // With 13 problems, 10 are shown and 3 are hidden; with 10 or fewer the number is zero or
        // negative and no extra line is added.
        const int hidden = int(lines.size()) - ProblemsShown;
        if (hidden > 0)
            shown.append(hidden == 1 ? tr("… and 1 more (see the details).")
                                     : tr("… and %n more (see the details).", nullptr, hidden));
        // Made without buttons, since they depend on whether there is an order to take: only Close
        // without one, else a choice.
        QMessageBox box(QMessageBox::Warning, tr("Import orders"), QString(), QMessageBox::NoButton, this);
        box.setInformativeText(shown.join(u'\n'));
        if (lines.size() > ProblemsShown)
            box.setDetailedText(lines.join(u'\n'));
        if (result.orders.isEmpty()) {
            box.setText(tr("%1 gives no order for the portraits of this folder.").arg(fileName));
            box.setStandardButtons(QMessageBox::Close);
            box.exec();
            return false;
        }
        const int unused = int(result.problems.size());
        const int taken = int(result.orders.size());
        box.setText((unused == 1 ? tr("1 line of %1 cannot be used.") : tr("%n lines of %1 cannot be used.", nullptr, unused))
                        .arg(fileName)
                    + u' '
                    + (taken == 1 ? tr("The batch can take the other order; nothing prints until you press Print.")
                                  : tr("The batch can take the other %n orders; nothing prints until you press Print.",
                                       nullptr, taken)));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // The button exists only once the standard buttons are set, so its text is changed after
        // that. Cancel is the default, so that pressing Enter does not replace the batch.
        box.button(QMessageBox::Ok)->setText(tr("&Fill the batch"));
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok)
            return false;
    }
    applyOrders(result.orders);
    const int taken = int(result.orders.size());
    ui->orders_lbl->setText(
        (taken == 1 ? tr("1 order from %1") : tr("%n orders from %1", nullptr, taken)).arg(fileName));
    return true;
}

// Sorts the orders by portrait first, then writes every row once. The pointers refer to the
// caller's list and are used only during this call. Where two orders name the same portrait the
// later one wins, and a number out of range is dropped.
void BatchPrintDialog::applyOrders(const QList<PortraitOrder> &imported)
{
    std::vector<const PortraitOrder *> orderOf(portraits.size(), nullptr);
    for (const PortraitOrder &order : imported) {
        if (order.portrait >= 0 && std::size_t(order.portrait) < portraits.size())
            orderOf[std::size_t(order.portrait)] = &order;
    }
    {
        // The list is the whole batch: a portrait it does not name prints nothing.
        QScopedValueRollback<bool> guard(filling, true);
        for (std::size_t row = 0; row < portraits.size(); ++row) {
            const PortraitOrder *order = orderOf[row];
            portraits[row].orderName = order ? order->name : QString();
            portraits[row].orderId = order ? order->orderId : QString();
            lf::showCounts(spins[row], order ? order->counts : PortraitCounts{});
            showRowName(int(row));
        }
    }
    // The imported counts have not been printed, so keep() has to save them even when the former
    // ones went out. The guard has ended by now, and replan() runs.
    countsPrinted = false;
    replan();
}

// Only the last extension is dropped: class.3b.jpg is named class.3b.
QString BatchPrintDialog::rowName(int portrait) const
{
    const Portrait &p = portraits[std::size_t(portrait)];
    return p.orderName.isEmpty() ? QFileInfo(p.name).completeBaseName() : p.orderName;
}

// Writes the name and the tip from the portrait as it is now, so it has to be called again after
// orderName or orderId changes.
void BatchPrintDialog::showRowName(int row)
{
    QTableWidgetItem *item = ui->portrait_table->item(row, 0);
    if (!item)
        return;
    const Portrait &portrait = portraits[std::size_t(row)];
    // An order's name first, the file it prints under it.
    item->setText(portrait.orderName.isEmpty() ? portrait.name : portrait.orderName + u'\n' + portrait.name);
    item->setToolTip(portrait.orderId.isEmpty() ? portrait.name
                                                : tr("%1, order %2").arg(portrait.name, portrait.orderId));
}

// Plans a single print of each size to learn which sizes fit, then looks for the portraits that
// ask for one that does not. The first is named and the others are counted: if the second, fourth
// and fifth portraits do not fit, the text names the second and adds 2 more.
QString BatchPrintDialog::misfitText(const QList<PortraitCounts> &all) const
{
    // Whether one print of each size fits the medium at all, as the plan
    // would lay it out.
    const PrintLayout layout = PrintLayout(ui->layout_combo->currentIndex() == 1 ? 1 : 0);
    const bool roll = media.roll == 1;
    std::array<bool, PortraitSizeCount> fits{};
    for (int s = 0; s < PortraitSizeCount; ++s) {
        PortraitCounts one{};
        one[std::size_t(s)] = 1;
        // A plan of its own for each trial, so that the dialog's plan is left alone.
        PrintPlan probe;
        fits[std::size_t(s)] =
            lf::planBatch({one}, layout, media.width, media.planHeight(), roll, ui->label_check->isChecked(), probe);
    }
    const QString mediumName = roll ? PaperUsage::rollName(media.width) : media.sheetName();
    QString first;
    int more = 0;
    for (int p = 0; p < int(all.size()); ++p) {
        for (int s = 0; s < PortraitSizeCount; ++s) {
            // A size that does not fit matters only where it was ordered.
            if (all.at(p)[std::size_t(s)] <= 0 || fits[std::size_t(s)])
                continue;
            if (first.isEmpty()) {
                const QString size = QLatin1String(PortraitSizes[s].name);
                first = tr("%1: %2 does not fit %3; choose a %2 medium or remove it").arg(rowName(p), size, mediumName);
            } else {
                ++more;
            }
            break; // one size names the row
        }
    }
    // Reached when each ordered size fits by itself and yet the whole batch could not be planned.
    if (first.isEmpty())
        return tr("Media size is too small to fit the largest portrait.");
    if (more > 0)
        first += u' '
                 + (more == 1 ? tr("(and 1 more portrait with a size that does not fit)")
                              : tr("(and %n more portraits with a size that does not fit)", nullptr, more));
    return first;
}

// Needs the rows of fillTable(), and leaves the planning to the constructor: the guard below lasts
// until the return.
void BatchPrintDialog::restoreKept()
{
    QSettings store;
    store.beginGroup(groupName);
    const QSize kept = store.value(sizeKey, size()).toSize();
    const QByteArray columns = store.value(columnsKey).toByteArray();
    // The kept orders are read outside the group, just as keep() writes them; inside it they would
    // be looked for under other keys.
    store.endGroup();
    if (kept.isValid())
        resize(kept);
    // Applied after fillTable() has set up the columns, so that the widths the user chose replace
    // the ones fitted to the contents.
    if (!columns.isEmpty())
        ui->portrait_table->horizontalHeader()->restoreState(columns);

    const KeptOrders orders = lf::loadKeptOrders(store);
    QScopedValueRollback<bool> guard(filling, true);
    for (std::size_t row = 0; row < portraits.size(); ++row) {
        const auto order = orders.constFind(portraits[row].path);
        if (order == orders.cend())
            continue;
        portraits[row].orderName = order->name;
        portraits[row].orderId = order->orderId;
        lf::showCounts(spins[row], order->counts);
        showRowName(int(row));
    }
}

// Updates the stored orders instead of replacing them, since they hold those of other folders as
// well.
void BatchPrintDialog::keep()
{
    QSettings store;
    store.beginGroup(groupName);
    store.setValue(sizeKey, size());
    store.setValue(columnsKey, ui->portrait_table->horizontalHeader()->saveState());
    store.endGroup();

    // Orders of other folders stay for when their folder is shown again;
    // those of pictures that are gone go.
    KeptOrders orders = lf::loadKeptOrders(store);
    // Erasing makes the iterator invalid, so the loop goes on from the one erase() returns and
    // steps forward only past entries that stay.
    for (auto it = orders.begin(); it != orders.end();) {
        if (QFileInfo::exists(it.key()))
            ++it;
        else
            it = orders.erase(it);
    }
    for (std::size_t row = 0; row < portraits.size(); ++row) {
        // Printed counts are taken as zeros, so the row's entry is removed below together with its
        // order name and id.
        const PortraitCounts counts = countsPrinted ? PortraitCounts{} : lf::spinCounts(spins[row]);
        bool any = false;
        for (int count : counts)
            any = any || count > 0;
        if (any)
            orders.insert(portraits[row].path, {portraits[row].orderName, portraits[row].orderId, counts});
        else
            orders.remove(portraits[row].path);
    }
    lf::saveKeptOrders(store, orders);
}

// Accepting, rejecting and closing the dialog all end here, so the counts and the layout of the
// window are kept whichever way the user leaves.
void BatchPrintDialog::done(int result)
{
    keep();
    QDialog::done(result);
}
