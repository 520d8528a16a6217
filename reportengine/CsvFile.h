#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace qre {

// Rows as a spreadsheet reads them: UTF-8 with a byte-order mark (so that
// accents survive), one line per row ended by CR LF, cells separated by ';'
// (the list separator where a comma is the decimal mark) and quoted, with
// inner quotes doubled, when they hold a separator, a quote, a line break or
// blanks at either end.
QByteArray encodeCsv(const QList<QStringList>& rows);

} // namespace qre
