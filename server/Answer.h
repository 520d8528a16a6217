#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

// One reply of a script: an HTTP status and a Windows-1252 body.
struct Reply {
    int status = 200;
    QByteArray body;
};

// Builders of the answer bodies. Every line ends with CR LF; text is encoded
// to Windows-1252 (a character outside it becomes '?'). A line break inside
// a value would split a record or a cell, so it is turned into a blank.
namespace answer {

Reply lines(const QStringList& lines);
// Line 0 "Erro", line 1 the message a person can act on.
Reply refusal(const QString& message);
// Line 0 "Ok", line 1 the column count, then the cells row by row and one
// last row of empty cells, which the client drops when it loads the grid.
// Every row must hold exactly columns cells.
Reply report(int columns, const QList<QStringList>& rows);
// Status other than 200 with a one-line message, for scripts whose answer
// has no status line.
Reply failure(int status, const QString& message);

// A report answer written row by row as the rows are read, so a large answer
// exists once, as its body, and never also as a list of cells.
class ReportBody {
public:
    explicit ReportBody(int columns); // line 0 "Ok", line 1 the column count
    // Throws std::logic_error when the row does not hold exactly columns cells.
    void append(const QStringList& row);
    bool isEmpty() const { return rows_ == 0; }
    int columns() const { return columns_; }
    // Adds the last row of empty cells.
    Reply finish() &&;

private:
    int columns_;
    qsizetype rows_ = 0;
    Reply reply_;
};

} // namespace answer
} // namespace demo
