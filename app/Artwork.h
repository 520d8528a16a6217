#pragma once

#include <QPixmap>

// The program's own pictures, drawn at run time.
namespace artwork {

// The main window's background, 997 x 612.
QPixmap background();
// The cash button's glyph, 37 x 38.
QPixmap cashGlyph();

} // namespace artwork
