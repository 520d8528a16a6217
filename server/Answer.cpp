#include "server/Answer.h"

#include "util/Cp1252.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace demo::answer {
namespace {

bool breaksLine(QChar c)
{
    return c == u'\r' || c == u'\n' || c.isNull();
}

void appendLine(QByteArray& body, const QString& line)
{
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
    Reply reply;
    appendLine(reply.body, u"Ok"_s);
    appendLine(reply.body, QString::number(columns));
    for (const QStringList& row : rows) {
        Q_ASSERT(row.size() == columns);
        for (const QString& cell : row)
            appendLine(reply.body, cell);
    }
    for (int c = 0; c < columns; ++c)
        appendLine(reply.body, QString());
    return reply;
}

Reply failure(int status, const QString& message)
{
    Reply reply = lines({message});
    reply.status = status;
    return reply;
}

} // namespace demo::answer
