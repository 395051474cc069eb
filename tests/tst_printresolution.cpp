// Print resolution: the pixels per inch that each size gets from the crop it
// prints (the whole crop, or the strip that 11x14 and 5x7 cut from it), the
// soft-print threshold, and a warning colour readable on light and dark
// backgrounds.
#include "support/testmain.h"

#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printresolution.h"

#include <QColor>
#include <QSize>

class TestPrintResolution : public QObject
{
    Q_OBJECT

private slots:
    void effectivePpi_data();
    void effectivePpi();
    void softBelowOneHundredFifty();
    void warningColourReadable_data();
    void warningColourReadable();
};

void TestPrintResolution::effectivePpi_data()
{
    QTest::addColumn<QSize>("crop");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<int>("ppi");

    // 1600 x 2000: 100 ppi at 16x20 (2000 pixels over 20 inches).
    QTest::newRow("1600x2000 16x20") << QSize(1600, 2000) << int(Size16x20) << 100;
    // The 11x14 strip: 1571 of 1600 columns over 11 inches, 2000 rows over 14.
    QTest::newRow("1600x2000 11x14") << QSize(1600, 2000) << int(Size11x14) << 142;
    QTest::newRow("1600x2000 8x10") << QSize(1600, 2000) << int(Size8x10) << 200;
    // The 5x7 strip: 1429 columns over 5 inches, 2000 rows over 7.
    QTest::newRow("1600x2000 5x7") << QSize(1600, 2000) << int(Size5x7) << 285;
    QTest::newRow("6000x7500 16x20") << QSize(6000, 7500) << int(Size16x20) << 375;
    QTest::newRow("6000x7500 11x14") << QSize(6000, 7500) << int(Size11x14) << 535;
    QTest::newRow("6000x7500 8x10") << QSize(6000, 7500) << int(Size8x10) << 750;
    QTest::newRow("6000x7500 5x7") << QSize(6000, 7500) << int(Size5x7) << 1071;
    // A crop a pixel off 4:5 is stretched to the cell: the thinner direction counts.
    QTest::newRow("narrow crop 16x20") << QSize(1599, 2000) << int(Size16x20) << 99;
    QTest::newRow("no crop") << QSize() << int(Size16x20) << 0;
    QTest::newRow("unknown size") << QSize(1600, 2000) << 4 << 0;
}

void TestPrintResolution::effectivePpi()
{
    QFETCH(QSize, crop);
    QFETCH(int, sizeIndex);
    QFETCH(int, ppi);
    QCOMPARE(lf::effectivePpi(crop, sizeIndex), ppi);
}

void TestPrintResolution::softBelowOneHundredFifty()
{
    QVERIFY(lf::isSoftPrint(149));
    QVERIFY(!lf::isSoftPrint(150));
    QVERIFY(lf::isSoftPrint(lf::effectivePpi(QSize(1600, 2000), Size16x20)));
    QVERIFY(!lf::isSoftPrint(lf::effectivePpi(QSize(1600, 2000), Size8x10)));
}

void TestPrintResolution::warningColourReadable_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("Fusion light") << QColor(0xef, 0xef, 0xef);
    QTest::newRow("Fusion dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("warm light") << QColor(0xf6, 0xf0, 0xe4);
    QTest::newRow("blue dark") << QColor(0x1e, 0x24, 0x33);
    for (int grey = 0; grey <= 80; grey += 16)
        QTest::addRow("grey %d", grey) << QColor(grey, grey, grey);
    for (int grey = 176; grey <= 255; grey += 16)
        QTest::addRow("grey %d", grey) << QColor(grey, grey, grey);
}

void TestPrintResolution::warningColourReadable()
{
    QFETCH(QColor, background);
    const QColor warning = lf::warningTextColor(background);
    QVERIFY2(lf::contrastRatio(warning, background) >= 4.5,
             qPrintable(QStringLiteral("%1 on %2: %3").arg(warning.name(), background.name())
                            .arg(lf::contrastRatio(warning, background))));
    // A warm warning hue, not plain black or white text.
    QVERIFY2(warning.hslHue() >= 0 && warning.hslHue() <= 40, qPrintable(warning.name()));
    QVERIFY2(warning.hslSaturation() > 150, qPrintable(warning.name()));
}

LF_TEST_MAIN(TestPrintResolution)
#include "tst_printresolution.moc"
