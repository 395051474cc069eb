#include "ui/printing/resolutionlabels.h"

#include "core/printing/printresolution.h"

#include <QCoreApplication>
#include <QLabel>

namespace lf {

void showResolution(QLabel *label, const QString &text, const QString &toolTip, bool soft)
{
    label->setText(text);
    label->setToolTip(toolTip);
    // Back to what the dialog gives, then the warning on top: the colour is
    // chosen against the background the palette has now, dark or light.
    label->setPalette(QPalette());
    label->setFont(QFont());
    if (!soft)
        return;
    QPalette palette = label->palette();
    const QColor colour = warningTextColor(palette.color(QPalette::Active, QPalette::Window));
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
    // Not by colour alone.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void showResolutions(const ResolutionLabels &labels, const QSize &cropSize)
{
    for (int i = 0; i < PortraitSizeCount; ++i) {
        const int ppi = effectivePpi(cropSize, i);
        if (ppi <= 0) {
            showResolution(labels[i], QString(), QString(), false);
            continue;
        }
        const bool soft = isSoftPrint(ppi);
        showResolution(labels[i], QCoreApplication::translate("PrintResolution", "%1 ppi").arg(ppi),
                       soft ? QCoreApplication::translate(
                                  "PrintResolution",
                                  "Only %1 pixels of the portrait per inch of paper: this size will print soft. "
                                  "A sharp print needs %2 ppi or more; choose a smaller size or a picture with "
                                  "more pixels.")
                                  .arg(ppi)
                                  .arg(SoftPrintPpi)
                            : QCoreApplication::translate("PrintResolution",
                                                          "%1 pixels of the portrait per inch of paper at this size.")
                                  .arg(ppi),
                       soft);
    }
}

} // namespace lf
