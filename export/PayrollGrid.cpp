/*
 * Holds the payroll answer as the server's raw bytes in one flat row-major list and checks the
 * answer's two header lines before loading it.
 */
#include "export/PayrollGrid.h"

#include "reports/protocol/ReportAnswer.h"
#include "util/Conversions.h"
#include "util/Cp1252.h"
#include "util/Messages.h"

#include <algorithm>

namespace {
const QByteArray kEmpty;
}

const QByteArray& PayrollGrid::cell(int col, int row) const
{
    // A cell outside the grid is a reference to one shared empty array, so callers need no bounds
    // check.
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return kEmpty;
    return m_cells[qsizetype(row) * m_cols + col];
}

void PayrollGrid::load(int cols, const QList<QByteArray>& lines, qsizetype first)
{
    m_cols = std::max(1, cols);
    const qsizetype count = std::max<qsizetype>(0, lines.size() - first);
    // The row count rounds up, then load drops one more row. With 3 columns and 7 cells, rows is 3
    // and the last two cells stay empty; then m_rows becomes 2 and 6 cells remain. With no cells,
    // one empty row is left.
    const qsizetype rows = std::max<qsizetype>(1, (count + m_cols - 1) / m_cols);
    m_cells = QList<QByteArray>(rows * m_cols);
    for (qsizetype i = 0; i < count; ++i)
        m_cells[i] = lines[first + i];
    m_rows = int(std::max<qsizetype>(1, rows - 1));
    m_cells.resize(qsizetype(m_rows) * m_cols);
}

PayrollAnswer PayrollAnswer::load(const QList<QByteArray>& lines, PayrollGrid& grid)
{
    if (lines.size() < 2)
        return {Status::Invalid, msg::invalidAnswerText()};
    if (lines[0] != "Ok")
        return {Status::Refused, cp1252::decode(lines[1])};
    const std::optional<qint32> columns = strToInt(cp1252::decode(lines[1]));
    if (!columns || *columns < 1 || *columns > ReportAnswer::kMaxColumns)
        return {Status::Invalid, msg::invalidAnswerText()};
    grid.load(*columns, lines, 2);
    return {Status::Loaded, {}};
}
