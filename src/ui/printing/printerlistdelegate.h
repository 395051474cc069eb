#pragma once

#include <QStyledItemDelegate>

// The printer list of the Print Center: each item shows its printer's name
// and, for one that will not print now, what is wrong ("Photo24 — paused
// (out of paper)"). The item's text stays the name, which the dialog and
// the profile use.
class PrinterListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The item role holding what is wrong with the printer (empty: nothing).
    static constexpr int StateRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    // What the list shows for an item.
    static QString shownText(const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
