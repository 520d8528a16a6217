/*
 * Builds reply bodies line by line. Each value is encoded to Windows-1252 and followed by CR LF,
 * and any CR, LF or NUL inside a value becomes a space. report() streams its rows through
 * ReportBody: "Ok", then the column count, then the cells row by row, then one row of empty cells
 * added by finish().
 */
#include "server/Answer.h"

#include "util/Cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace demo::answer {
namespace {

bool breaksLine(QChar c)
{
    // NUL counts as a break as well as CR and LF.
    return c == u'\r' || c == u'\n' || c.isNull();
}

void appendLine(QByteArray& body, const QString& line)
{
    // A copy of the line is made only when it has something to replace.
    if (std::any_of(line.cbegin(), line.cend(), breaksLine)) {
        QString clean = line;
        std::replace_if(clean.begin(), clean.end(), breaksLine, QChar(u' '));
        body += cp1252::encode(clean);
    } else {
        body += cp1252::encode(line);
    }
    body += "\r\n";
}

} // namespace

Reply lines(const QStringList& all)
{
    Reply reply;
    for (const QString& line : all)
        appendLine(reply.body, line);
    return reply;
}

Reply refusal(const QString& message)
{
    return lines({u"Erro"_s, message});
}

Reply report(int columns, const QList<QStringList>& rows)
{
    ReportBody body(columns);
    for (const QStringList& row : rows)
        body.append(row);
    return std::move(body).finish();
}

ReportBody::ReportBody(int columns)
    : columns_(columns)
{
    appendLine(reply_.body, u"Ok"_s);
    appendLine(reply_.body, QString::number(columns));
}

void ReportBody::append(const QStringList& row)
{
    // The size check comes before anything is written, so a rejected row leaves the body
    // unchanged.
    if (row.size() != columns_)
        throw std::logic_error("a report row of " + std::to_string(row.size()) + " cells in an answer of " +
                               std::to_string(columns_) + " columns");
    for (const QString& cell : row)
        appendLine(reply_.body, cell);
    ++rows_;
}

Reply ReportBody::finish() &&
{
    // For example, with 3 columns this adds three empty lines, each just CR LF.
    for (int c = 0; c < columns_; ++c)
        appendLine(reply_.body, QString());
    return std::move(reply_);
}

Reply failure(int status, const QString& message)
{
    Reply reply = lines({message});
    // The body is built with the default status first, and the given status is set afterwards.
    reply.status = status;
    return reply;
}

} // namespace demo::answer
