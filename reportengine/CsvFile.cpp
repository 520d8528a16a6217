/*
 * Encodes rows as spreadsheet bytes: each cell passes through csvCell, unchanged or quoted, and a
 * row's cells are joined by ';', turned into UTF-8 and ended by CR LF.
 */
#include "reportengine/CsvFile.h"

using namespace Qt::Literals::StringLiterals;

namespace qre {

namespace {

QString csvCell(const QString& cell)
{
    const bool quote = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n') ||
                       cell.contains(u'\r') ||
                       (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
    if (!quote)
        return cell;
    QString quoted = cell;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray encodeCsv(const QList<QStringList>& rows)
{
    // No rows still gives the three mark bytes; an empty row gives just CR LF.
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells.append(csvCell(cell));
        out.append(cells.join(u';').toUtf8());
        out.append("\r\n");
    }
    return out;
}

} // namespace qre
