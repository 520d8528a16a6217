#include "reports/protocol/ReportAnswer.h"
#include "util/Messages.h"

#include "reports/protocol/ReportGrid.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;

ReportAnswer ReportAnswer::load(const ResponseLines& lines, ReportGrid& grid)
{
    if (lines.size() < 2)
        return {Status::Invalid, msg::invalidAnswerText()};
    if (lines.bytes(0) != "Ok")
        return {Status::Refused, lines.at(1)};
    const std::optional<qint32> columns = strToInt(lines.at(1));
    if (!columns || *columns < 1 || *columns > kMaxColumns)
        return {Status::Invalid, msg::invalidAnswerText()};
    grid.load(*columns, lines, 2);
    // setRowCount keeps at least one row. With 7 cells and W = 3, load makes 3 rows and this
    // leaves 2.
    grid.setRowCount(grid.rowCount() - 1);
    return {Status::Loaded, {}};
}
