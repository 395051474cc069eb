// Builds the user guide's PDF from its Markdown with Qt's own Markdown reader
// and PDF writer, so the guide needs nothing the program is not built with:
//   lf-guide-pdf <guide.md> <guide.pdf>
// The build runs it (docs/CMakeLists.txt); the first heading is the title.
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableFormat>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "lf-guide-pdf: " << message << "\n";
    return 1;
}

QString firstHeading(const QString &markdown)
{
    static const QRegularExpression heading(QStringLiteral("^#\\s+(.+?)\\s*$"), QRegularExpression::MultilineOption);
    return heading.match(markdown).captured(1);
}

// Qt's tables come with a double border and no padding, cramped on paper:
// every table across the page, single lines, a little air in each cell.
void styleTables(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderBrush(Qt::darkGray);
            format.setCellPadding(4);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            table->setFormat(format);
        }
        styleTables(child);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display to speak of; fonts come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: lf-guide-pdf <guide.md> <guide.pdf>"));

    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QString title = firstHeading(markdown);
    if (title.isEmpty())
        return fail(QStringLiteral("%1 has no heading to take the title from").arg(source.fileName()));

    QTextDocument document;
    QFont font(QStringLiteral("Sans Serif"), 10);
    font.setStyleHint(QFont::SansSerif);
    // Any letter spacing turns ligatures off, so that the PDF's text reads
    // "files" rather than "ﬁles" and a search in the viewer finds every word.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    document.setDefaultFont(font);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    styleTables(document.rootFrame());

    // Written whole or not at all: a build stopped half-way leaves no guide
    // that looks complete.
    QSaveFile target(args.at(2));
    if (!target.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(target.fileName(), target.errorString()));
    {
        QPdfWriter writer(&target);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("lf-guide-pdf"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        // Pages numbered at their foot, as QTextDocument prints them.
        document.print(&writer);
    }
    if (!target.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(target.fileName(), target.errorString()));
    return 0;
}
