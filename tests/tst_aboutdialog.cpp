// The About dialog: its form, the contact lines, links that open nothing,
// and the position and size it keeps in the settings store.
#include "support/modaldriver.h"
#include "support/testmain.h"
#include "support/urlcatcher.h"

#include "ui/about/aboutdialog.h"
#include "ui/about/contact.h"
#include "ui/browser/mainwindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextDocument>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { QSettings().clear(); }

    void form();
    void contactLines_data();
    void contactLines();
    void linksOpenNothing();
    void firstOpeningHasFormSize();
    void geometryIsKeptBetweenOpenings();
    void positionWithoutSize();
    void windowCloseSavesToo();
    void aboutActionRunsDialog();
};

namespace {

QLabel *label(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

QString plainText(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

void TestAboutDialog::form()
{
    AboutDialog dialog;
    QCOMPARE(dialog.objectName(), QString("AboutDialog"));
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QCOMPARE(label(&dialog, "label")->text(), QString("Lumenfold Printer"));
    QCOMPARE(label(&dialog, "label_2")->text(), QString("Version 2.0"));
    QCOMPARE(label(&dialog, "label")->font().pointSize(), 20);
    QCOMPARE(label(&dialog, "label_2")->font().pointSize(), 20);
    for (const char *name : {"label", "label_2", "label_3", "label_4", "label_5", "label_6", "label_7", "label_8",
                             "label_11"}) {
        QLabel *l = label(&dialog, name);
        QVERIFY2(l, name);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
        QCOMPARE(l->textFormat(), Qt::AutoText);
        QVERIFY(!l->openExternalLinks());
        QVERIFY(!l->text().isEmpty());
    }
    auto *column = dialog.findChild<QVBoxLayout *>("verticalLayout");
    QVERIFY(column);
    QStringList order;
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem *item = column->itemAt(i);
        order << (item->widget() ? item->widget()->objectName()
                                 : item->layout() ? item->layout()->objectName() : QString("spacer"));
    }
    QCOMPARE(order, QStringList({"label", "label_2", "spacer", "label_3", "label_4", "label_5", "label_6",
                                 "label_7", "label_8", "spacer", "label_11", "spacer", "horizontalLayout"}));
    auto *close = dialog.findChild<QPushButton *>("ok_btn");
    QVERIFY(close);
    QCOMPARE(close->text(), QString("&Close"));
    const QString notice = label(&dialog, "label_11")->text();
    QVERIFY(notice.contains(QString::fromUtf8(lf::contact::copyrightYear)));
    QVERIFY(notice.contains(QString::fromUtf8(lf::contact::makerName)));
}

void TestAboutDialog::contactLines_data()
{
    using namespace lf::contact;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("href"); // empty: no link
    QTest::newRow("web") << "label_3" << QString("Visit: ") + softwareUrl << QString(softwareUrl);
    QTest::newRow("info") << "label_4" << QString("General Information: ") + infoEmail
                          << QString("mailto:") + infoEmail;
    QTest::newRow("support") << "label_5" << QString("Technical Support: ") + supportEmail
                             << QString("mailto:") + supportEmail;
    QTest::newRow("toll free") << "label_6" << QString("Toll Free: ") + tollFreePhone << QString();
    QTest::newRow("local") << "label_7" << QString("Local: ") + localPhone << QString();
    QTest::newRow("fax") << "label_8" << QString("Fax: ") + fax << QString();
}

void TestAboutDialog::contactLines()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, href);
    AboutDialog dialog;
    const QString text = label(&dialog, name.toLatin1().constData())->text();
    QCOMPARE(plainText(text), shown);
    if (href.isEmpty()) {
        QVERIFY(!text.contains("<a"));
    } else {
        QVERIFY(text.contains(QString("<a href=\"%1\">").arg(href)));
        QVERIFY(Qt::mightBeRichText(text));
    }
    // Reserved example names and numbers only.
    QVERIFY(!text.contains(".com") && !text.contains(".net"));
}

void TestAboutDialog::linksOpenNothing()
{
    lf::test::UrlCatcher catcher({"https", "mailto"});

    AboutDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"label_3", "label_4", "label_5"}) {
        QLabel *l = label(&dialog, name);
        QSignalSpy activated(l, &QLabel::linkActivated);
        // Click in the middle of the link text, right of its caption.
        const QString all = plainText(l->text());
        const QString caption = all.left(all.indexOf(": ") + 2);
        const QFontMetrics metrics(l->font());
        const int width = metrics.horizontalAdvance(all);
        const int start = (l->width() - width) / 2;
        const int x = start + metrics.horizontalAdvance(caption) + (width - metrics.horizontalAdvance(caption)) / 2;
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(x, l->height() / 2));
        QCOMPARE(activated.count(), 1); // the click did reach the link...
    }
    QCOMPARE(catcher.urls, QList<QUrl>()); // ...and nothing opened it
}

void TestAboutDialog::firstOpeningHasFormSize()
{
    AboutDialog dialog;
    QCOMPARE(dialog.size(), QSize(742, 456));
    dialog.show();
    QCOMPARE(dialog.size(), QSize(742, 456));
    dialog.close();
    QSettings store;
    QCOMPARE(store.value("about/size").toSize(), QSize(742, 456));
    QVERIFY(store.contains("about/pos"));
}

void TestAboutDialog::geometryIsKeptBetweenOpenings()
{
    {
        AboutDialog dialog;
        dialog.show();
        dialog.move(123, 77);
        dialog.resize(800, 500);
        dialog.findChild<QPushButton *>("ok_btn")->click();
        QVERIFY(!dialog.isVisible());
    }
    QSettings store;
    QCOMPARE(store.value("about/pos").toPoint(), QPoint(123, 77));
    QCOMPARE(store.value("about/size").toSize(), QSize(800, 500));

    AboutDialog again;
    QCOMPARE(again.pos(), QPoint(123, 77));
    QCOMPARE(again.size(), QSize(800, 500));
}

void TestAboutDialog::positionWithoutSize()
{
    // Far outside every screen: still applied as stored.
    QSettings().setValue("about/pos", QPoint(-5000, 9000));
    AboutDialog dialog;
    QCOMPARE(dialog.pos(), QPoint(-5000, 9000));
    QCOMPARE(dialog.size(), QSize(742, 456));
}

void TestAboutDialog::windowCloseSavesToo()
{
    AboutDialog dialog;
    dialog.show();
    dialog.move(10, 20);
    dialog.resize(760, 470);
    QVERIFY(dialog.close()); // as from the window's close control
    QCOMPARE(QSettings().value("about/size").toSize(), QSize(760, 470));
    QCOMPARE(QSettings().value("about/pos").toPoint(), QPoint(10, 20));
}

void TestAboutDialog::aboutActionRunsDialog()
{
    MainWindow window;
    QWidget *seenParent = nullptr;
    bool wasAbout = false;
    lf::test::answerNextModal([&](QWidget *w) {
        wasAbout = qobject_cast<AboutDialog *>(w) != nullptr;
        seenParent = w->parentWidget();
        w->move(40, 50);
        if (auto *close = w->findChild<QPushButton *>("ok_btn"))
            close->click();
    });
    QMetaObject::invokeMethod(&window, "on_action_help_about_triggered");
    QVERIFY(wasAbout);
    QCOMPARE(seenParent, &window);
    QCOMPARE(QSettings().value("about/pos").toPoint(), QPoint(40, 50));
    QVERIFY(!window.findChild<AboutDialog *>()); // destroyed when the slot returns
}

LF_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
