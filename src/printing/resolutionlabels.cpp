#include "printing/resolutionlabels.h"

#include "printing/printresolution.h"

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

} // namespace lf
