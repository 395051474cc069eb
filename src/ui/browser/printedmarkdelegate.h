#pragma once

#include <QStyledItemDelegate>

// Draws a portrait row as usual, with a small mark at its right end when the
// print history holds a print of it: a tick for printed, a cross when its
// last run failed (PrintedMarkRole). The words are the row's tooltip and
// accessible description.
class PrintedMarkDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
