/*
 * Shows each printer's name together with what is wrong with it.
 */
#include "ui/printing/printerlistdelegate.h"

QString PrinterListDelegate::shownText(const QModelIndex &index)
{
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString state = index.data(StateRole).toString();
    return state.isEmpty() ? name : tr("%1 — %2").arg(name, state);
}

void PrinterListDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call sets the text too, so the joined text must come after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(index);
}
