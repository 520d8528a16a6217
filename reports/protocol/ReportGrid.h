#pragma once

#include "net/ResponseLines.h"

#include <QString>
#include <vector>

// The report grid (GrdRel): text cells indexed (column, row) from 0, never
// fewer than one row and one column. A cell never written reads as empty;
// so does a cell outside the grid. Data only; nothing shows it.
class ReportGrid {
public:
    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }
    // Counts below 1 give 1; cells beyond the new bounds are lost.
    void setColCount(int cols);
    void setRowCount(int rows);

    const QString& cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    // Empties every cell and leaves one row.
    void clear();

    // Loads the cells row-major, `cols` to a row, from `cells` starting at
    // `first`; the last row may be short. At least one row stays.
    void load(int cols, const ResponseLines& cells, qsizetype first);

private:
    int m_cols = 1;
    int m_rows = 1;
    std::vector<QString> m_cells = std::vector<QString>(1);
};
