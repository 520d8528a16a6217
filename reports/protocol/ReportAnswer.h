#pragma once

#include "net/ResponseLines.h"

#include <QString>

class ReportGrid;

// The answer of the report script: line 0 exactly "Ok", line 1 the column
// count W, then the cells row by row, W lines to a row, the last row
// possibly short. Any other line 0 is a refusal whose message is line 1.
struct ReportAnswer {
    enum class Status { Loaded, Refused, Invalid };
    Status status = Status::Invalid;
    QString message; // what to show the operator when not loaded

    // The most columns an answer may announce; more is taken as a broken answer.
    static constexpr int kMaxColumns = 1000;

    // Loads an accepted answer into the grid. The row the answer carried last
    // is dropped (the server ends with a row of empty cells), but one row
    // always stays. A refused or broken answer leaves the grid as it was.
    static ReportAnswer load(const ResponseLines& lines, ReportGrid& grid);
};
