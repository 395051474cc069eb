#include "ui/about/aboutdialog.h"

#include "ui/about/contact.h"
#include "ui_aboutdialog.h"

#include <QCloseEvent>
#include <QSettings>

namespace {

QString link(const QString &href, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);

    using namespace lf::contact;
    const QString web = QString::fromUtf8(softwareUrl);
    const QString info = QString::fromUtf8(infoEmail);
    const QString support = QString::fromUtf8(supportEmail);
    // The links are shown as links only: nothing opens them.
    ui->label_3->setText(tr("Visit: %1").arg(link(web, web)));
    ui->label_4->setText(tr("General Information: %1").arg(link(QStringLiteral("mailto:") + info, info)));
    ui->label_5->setText(tr("Technical Support: %1").arg(link(QStringLiteral("mailto:") + support, support)));
    ui->label_6->setText(tr("Toll Free: %1").arg(QString::fromUtf8(tollFreePhone)));
    ui->label_7->setText(tr("Local: %1").arg(QString::fromUtf8(localPhone)));
    ui->label_8->setText(tr("Fax: %1").arg(QString::fromUtf8(fax)));
    ui->label_11->setText(tr("Copyright \u00a9 %1 %2. All rights reserved.")
                              .arg(QString::fromUtf8(copyrightYear), QString::fromUtf8(makerName)));

    QSettings store;
    store.beginGroup(QStringLiteral("about"));
    if (store.contains(QStringLiteral("size")))
        resize(store.value(QStringLiteral("size"), size()).toSize());
    if (store.contains(QStringLiteral("pos")))
        move(store.value(QStringLiteral("pos"), pos()).toPoint());
    store.endGroup();
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::closeEvent(QCloseEvent *event)
{
    QSettings store;
    store.beginGroup(QStringLiteral("about"));
    store.setValue(QStringLiteral("pos"), pos());
    store.setValue(QStringLiteral("size"), size());
    store.endGroup();
    event->accept();
}
