// The packages row of the print dialogs: a package made from the counts
// shown, chosen, renamed and removed, each change in the settings store at
// once, so the next dialog (or the next start) sees it.
#include "support/testmain.h"

#include "support/modaldriver.h"
#include "ui/printing/packagepicker.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Types a name into the next input dialog and accepts it.
void answerName(const QString &name)
{
    lf::test::answerNextModal([name](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>()->setText(name);
        dialog->accept();
    });
}

template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

} // namespace

class TestPackagePicker : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void makeChooseRenameRemove();
    void sameNameUpdatesTheCounts();
};

void TestPackagePicker::makeChooseRenameRemove()
{
    PortraitCounts shown{1, 0, 2, 4};
    PackagePicker picker;
    picker.currentCounts = [&] { return shown; };
    auto *combo = child<QComboBox>(&picker, "package_combo");
    auto *rename = child<QPushButton>(&picker, "package_rename_btn");
    QCOMPARE(combo->count(), 1); // only "No package"
    QVERIFY(!rename->isEnabled());

    answerName(QStringLiteral("  Package A "));
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    QCOMPARE(combo->currentText(), QStringLiteral("Package A: 1 × 16x20, 2 × 8x10, 4 × 5x7"));
    QVERIFY(rename->isEnabled());
    QCOMPARE(lf::loadPrintPackages(), (PrintPackages{{QStringLiteral("Package A"), {1, 0, 2, 4}}}));

    // A later dialog lists it; choosing it fills the counts.
    shown = {0, 0, 0, 8};
    answerName(QStringLiteral("Wallets"));
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    PackagePicker next;
    auto *nextCombo = child<QComboBox>(&next, "package_combo");
    QCOMPARE(nextCombo->count(), 3);
    QSignalSpy chosen(&next, &PackagePicker::countsChosen);
    nextCombo->setCurrentIndex(1);
    emit nextCombo->activated(1);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).value<PortraitCounts>(), (PortraitCounts{1, 0, 2, 4}));
    // Counts edited away from the package: no package is chosen any more.
    next.countsShown({1, 0, 2, 5});
    QCOMPARE(nextCombo->currentIndex(), 0);
    QVERIFY(!child<QPushButton>(&next, "package_remove_btn")->isEnabled());

    // Rename: to a name that is taken, refused; to a new one, kept.
    QCOMPARE(combo->currentIndex(), 2);
    answerName(QStringLiteral("Package A"));
    lf::test::pressNextMessageBoxButton(QMessageBox::Ok);
    QTest::mouseClick(rename, Qt::LeftButton);
    answerName(QStringLiteral("School wallets"));
    QTest::mouseClick(rename, Qt::LeftButton);
    QCOMPARE(lf::loadPrintPackages(),
             (PrintPackages{{QStringLiteral("Package A"), {1, 0, 2, 4}},
                            {QStringLiteral("School wallets"), {0, 0, 0, 8}}}));

    QTest::mouseClick(child<QPushButton>(&picker, "package_remove_btn"), Qt::LeftButton);
    QCOMPARE(lf::loadPrintPackages(), (PrintPackages{{QStringLiteral("Package A"), {1, 0, 2, 4}}}));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->count(), 2);
}

void TestPackagePicker::sameNameUpdatesTheCounts()
{
    PortraitCounts shown{0, 1, 0, 0};
    PackagePicker picker;
    picker.currentCounts = [&] { return shown; };
    answerName(QStringLiteral("Basic"));
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    shown = {0, 2, 0, 0};
    answerName(QStringLiteral("Basic"));
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    QCOMPARE(lf::loadPrintPackages(), (PrintPackages{{QStringLiteral("Basic"), {0, 2, 0, 0}}}));
    // Cancelled or empty: nothing is made.
    lf::test::rejectNextModal();
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    answerName(QStringLiteral("   "));
    QTest::mouseClick(child<QPushButton>(&picker, "package_new_btn"), Qt::LeftButton);
    QCOMPARE(lf::loadPrintPackages().size(), 1);
}

LF_TEST_MAIN(TestPackagePicker)
#include "tst_packagepicker.moc"
