/*
 * Keeps the cells in one row-major vector whose size stays m_rows × m_cols, with both counts at
 * least 1.
 */
#include "reports/protocol/ReportGrid.h"

namespace {
// A shared empty string, so that cell() can return a reference even for coordinates outside the
// grid.
const QString kEmpty;
}

void ReportGrid::setColCount(int cols)
{
    cols = std::max(1, cols);
    if (cols == m_cols)
        return;
    // A new width moves every cell's row-major index, so the vector is rebuilt. Going from 3 to 4
    // columns, cell (c, r) moves from r*3+c to r*4+c, and the new fourth column starts empty.
    std::vector<QString> cells(std::size_t(cols) * std::size_t(m_rows));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < std::min(cols, m_cols); ++c)
            cells[std::size_t(r) * cols + c] = std::move(m_cells[std::size_t(r) * m_cols + c]);
    }
    m_cells = std::move(cells);
    m_cols = cols;
}

void ReportGrid::setRowCount(int rows)
{
    m_rows = std::max(1, rows);
    // Resizing at the end of a row-major vector adds or drops whole rows at the bottom.
    m_cells.resize(std::size_t(m_rows) * m_cols);
}

const QString& ReportGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return kEmpty;
    return m_cells[std::size_t(row) * m_cols + col];
}

void ReportGrid::setCell(int col, int row, const QString& text)
{
    if (col >= 0 && row >= 0 && col < m_cols && row < m_rows)
        m_cells[std::size_t(row) * m_cols + col] = text;
}

void ReportGrid::clear()
{
    // Keeps the column count and leaves one empty row.
    m_cells.assign(std::size_t(m_cols), QString());
    m_rows = 1;
}

void ReportGrid::load(int cols, const ResponseLines& cells, qsizetype first)
{
    m_cols = std::max(1, cols);
    const qsizetype count = std::max<qsizetype>(0, cells.size() - first);
    // Ceiling division. With 7 cells and 3 columns this gives 3 rows, and the last row holds one
    // loaded cell and two empty ones.
    const qsizetype rows = std::max<qsizetype>(1, (count + m_cols - 1) / m_cols);
    m_rows = int(rows);
    m_cells.assign(std::size_t(rows) * m_cols, QString());
    for (qsizetype i = 0; i < count; ++i)
        m_cells[std::size_t(i)] = cells.at(first + i);
}
