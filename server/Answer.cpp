#include "server/Answer.h"

#include "util/Cp1252.h"

using namespace Qt::Literals::StringLiterals;

namespace demo::answer {
namespace {

void appendLine(QByteArray &body, const QString &line)
{
    QString clean = line;
    clean.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(0), u' ');
    body += cp1252::encode(clean);
    body += QByteArrayLiteral("\r\n");
}

} // namespace

Reply lines(const QStringList &all)
{
    Reply reply;
    for (const QString &line : all)
        appendLine(reply.body, line);
    return reply;
}

Reply refusal(const QString &message)
{
    return lines({u"Erro"_s, message});
}

Reply report(int columns, const QList<QStringList> &rows)
{
    Reply reply;
    appendLine(reply.body, u"Ok"_s);
    appendLine(reply.body, QString::number(columns));
    for (const QStringList &row : rows) {
        Q_ASSERT(row.size() == columns);
        for (const QString &cell : row)
            appendLine(reply.body, cell);
    }
    for (int c = 0; c < columns; ++c)
        appendLine(reply.body, QString());
    return reply;
}

Reply failure(int status, const QString &message)
{
    Reply reply = lines({message});
    reply.status = status;
    return reply;
}

} // namespace demo::answer
