#pragma once

// What both print dialogs show beside their counts: the table of portraits
// and the resolutions expected for them, and the check of the four labels.

#include "core/printing/printresolution.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPalette>
#include <QSize>
#include <QStringList>
#include <QtTest>

namespace lf::test {

inline const char *const resolutionLabelNames[] = {"ppi_16_20_lbl", "ppi_11_14_lbl", "ppi_8_10_lbl",
                                                   "ppi_5_7_lbl"};

// Columns portrait, texts (16x20, 11x14, 8x10, 5x7) and soft.
inline void addResolutionRows()
{
    QTest::addColumn<QSize>("portrait");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("soft");
    QTest::newRow("1600 x 2000") << QSize(1600, 2000)
                                 << QStringList{"100 ppi", "142 ppi", "200 ppi", "285 ppi"}
                                 << QList<bool>{true, true, false, false};
    QTest::newRow("6000 x 7500") << QSize(6000, 7500)
                                 << QStringList{"375 ppi", "535 ppi", "750 ppi", "1071 ppi"}
                                 << QList<bool>{false, false, false, false};
}

// Each label shows its text, has a name, and below 150 ppi is bold, in the
// warning colour for its background, with a tool tip saying it prints soft.
inline void checkResolutionLabels(const QDialog *dialog, const QStringList &texts, const QList<bool> &soft)
{
    for (int i = 0; i < 4; ++i) {
        const auto *label = dialog->findChild<QLabel *>(QLatin1String(resolutionLabelNames[i]));
        QVERIFY(label);
        QCOMPARE(label->text(), texts.at(i));
        QVERIFY(!label->accessibleName().isEmpty());
        QCOMPARE(label->font().bold(), soft.at(i));
        QCOMPARE(label->palette().color(QPalette::WindowText)
                     == lf::warningTextColor(label->palette().color(QPalette::Window)),
                 soft.at(i));
        QCOMPARE(label->toolTip().contains(QStringLiteral("soft")), soft.at(i));
        QVERIFY(!label->toolTip().isEmpty());
    }
}

} // namespace lf::test
