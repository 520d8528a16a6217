#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The payroll answer's cells as the server's bytes (Windows-1252, never
// decoded), indexed (column, row) from 0; at least one row and one column.
// A cell outside the grid reads as empty.
class PayrollGrid {
public:
    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }
    const QByteArray& cell(int col, int row) const;

    // Loads the cells row-major, `cols` to a row, from lines[first] on, then
    // drops the last row (the server ends with a row of empty cells); one
    // row always stays.
    void load(int cols, const QList<QByteArray>& lines, qsizetype first);

private:
    int m_cols = 1;
    int m_rows = 1;
    QList<QByteArray> m_cells = QList<QByteArray>(1);
};

// The answer of the report script as bytes: line 0 exactly "Ok", line 1 the
// column count, then the cells. Any other line 0 is a refusal whose message
// is line 1.
struct PayrollAnswer {
    enum class Status { Loaded, Refused, Invalid };
    Status status = Status::Invalid;
    QString message; // what to show the operator when not loaded

    // Loads an accepted answer into the grid; a refused or broken one leaves
    // the grid as it was.
    static PayrollAnswer load(const QList<QByteArray>& lines, PayrollGrid& grid);
};
