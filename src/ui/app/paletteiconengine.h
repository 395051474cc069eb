#pragma once

#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QStringList>

// The icon engine of every QIcon made from a PNG file (the forms' icon sets,
// QIcon(":/images/...")), registered as a static icon engine plugin for the
// "png" suffix, so no window has to do anything for it.
//
// Two things Qt's own pixmap engine does not do:
//  - It always loads the "@2x" image beside a file, whatever the screens'
//    pixel density at the time the icon was made, so a window moved to (or
//    first shown on) a high-density screen draws sharp icons.
//  - The neutral "ink" of the program's own monochrome artwork (":/images/")
//    follows the palette: under a dark palette it takes the palette's text
//    colour, so icons stay readable; coloured parts keep their colours.
class PaletteIconEngine : public QIconEngine
{
public:
    PaletteIconEngine() = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;

    // The ink colour of the program's artwork, and what it becomes under
    // palette (unchanged under a light palette).
    static QColor artworkInk();
    static QColor inkFor(const QPalette &palette);
    // image with its ink (and the ink's blends towards paper) recoloured.
    static QImage recolourInk(const QImage &image, const QColor &ink);

private:
    // A file's image is read when it is first drawn: a form's icons are
    // made at start-up, most (menus, the @2x images) are never drawn.
    struct Entry
    {
        mutable QPixmap pixmap; // device pixel ratio 1: sizes are pixels
        QSize size;             // of the image, known before it is read
        QIcon::Mode mode;
        QIcon::State state;
        QString fileName;
        bool artwork;
    };
    const Entry *bestEntry(const QSize &pixels, QIcon::Mode mode, QIcon::State state) const;
    void addEntry(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state, const QString &fileName);
    static const QPixmap &loaded(const Entry &entry);

    QList<Entry> entries;
};
