// The report answer: the body's lines loaded into the report grid.

#include "fuzz/FuzzTarget.h"

#include "net/ResponseLines.h"
#include "reports/protocol/ReportAnswer.h"
#include "reports/protocol/ReportGrid.h"
#include "util/Conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ResponseLines lines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ReportGrid grid;
    grid.setCell(0, 0, QStringLiteral("before"));
    const ReportAnswer answer = ReportAnswer::load(lines, grid);
    fuzz::check(grid.rowCount() >= 1 && grid.colCount() >= 1);
    if (answer.status != ReportAnswer::Status::Loaded) {
        // A refused or broken answer leaves the grid as it was.
        fuzz::check(grid.rowCount() == 1 && grid.colCount() == 1 && grid.cell(0, 0) == u"before");
        fuzz::check(!answer.message.isNull());
        return 0;
    }
    const int cols = grid.colCount();
    fuzz::check(strToInt(lines.at(1)) == cols);
    // Every cell sits where the row-major order puts it; the last row the
    // answer carried is gone.
    const qsizetype cells = lines.size() - 2;
    const qsizetype rowsCarried = std::max<qsizetype>(1, (cells + cols - 1) / cols);
    fuzz::check(grid.rowCount() == std::max<qsizetype>(1, rowsCarried - 1));
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const qsizetype at = 2 + qsizetype(r) * cols + c;
            fuzz::check(grid.cell(c, r) == (at < lines.size() ? lines.at(at) : QString()));
        }
    }
    fuzz::check(grid.cell(cols, 0).isEmpty() && grid.cell(0, grid.rowCount()).isEmpty());
    return 0;
}
