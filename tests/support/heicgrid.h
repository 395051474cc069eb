#pragma once

// HEIC grid pictures as phones and hostile files make them: one tile coded
// with libheif's encoder, placed columns x rows times in a grid item.

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace lf::test {

// A HEIC file whose primary picture is a grid of columns x rows tiles of
// tileEdge pixels, each the same coded tile of one colour (so a grid of
// thousands of tiles stays small). Its grid data declares canvas as the
// size to decode onto, when given, instead of the tiles' own (its
// properties still claim the tiles' size, as a hostile file would). Empty
// when libheif has no HEVC encoder.
QByteArray heicGrid(int columns, int rows, int tileEdge, const QColor &color, const QSize &canvas = QSize());

} // namespace lf::test
