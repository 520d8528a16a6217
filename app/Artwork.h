#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's own pictures, drawn at run time.
namespace artwork {

// The main window's background, 997 x 612.
QPixmap background();
// The cash button's glyph, 37 x 38.
QPixmap cashGlyph();
// The program's icon, the picture of packaging/qarn-cliente.svg, drawn in
// the sizes title bars and task bars ask for.
QIcon programIcon();
// The same picture drawn at `size` x `size` (the Windows icon file's sizes).
QImage programIconImage(int size);

} // namespace artwork
