#pragma once

class QWidget;

namespace qre {

// Which pages to save as PNG pictures (from 1), and how fine.
struct PngPages {
    int from = 1;
    int to = 1;
    int dpi = 150;
};

// Asks for the pages and the resolution, offering the page on screen; false
// when the operator cancels. `from` is never after `to`.
bool askPngPages(QWidget* parent, int pageCount, int currentPage, PngPages& pages);

} // namespace qre
