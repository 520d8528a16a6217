#include "reports/ReportAnswer.h"

#include "reports/ReportGrid.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;

QString ReportAnswer::invalidMessage()
{
    return u"Resposta inválida do servidor."_s;
}

ReportAnswer ReportAnswer::load(const QStringList& lines, ReportGrid& grid)
{
    if (lines.size() < 2)
        return {Status::Invalid, invalidMessage()};
    if (lines[0] != u"Ok")
        return {Status::Refused, lines[1]};
    const std::optional<qint32> columns = strToInt(lines[1]);
    if (!columns || *columns < 1 || *columns > kMaxColumns)
        return {Status::Invalid, invalidMessage()};
    grid.load(*columns, lines, 2);
    // The grid's last loaded row is dropped from the count.
    grid.setRowCount(grid.rowCount() - 1);
    return {Status::Loaded, {}};
}
