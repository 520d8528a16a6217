#pragma once

#include <QString>

// The FTP upload's own failures, which reach the operator in the packet
// submission's message. The socket layer's long-standing English texts
// ("Connection Failed", "10061:Connection refused", ...) stay as they always
// were: they are in net/SockError.cpp and at their throws.
namespace net::texts {

using namespace Qt::Literals::StringLiterals;

inline QString replyTooLong()
{
    return u"O servidor FTP mandou uma resposta longa demais"_s;
}
inline QString lineTooLong()
{
    return u"O servidor mandou uma linha longa demais"_s;
}
inline QString closedByServer()
{
    return u"O servidor fechou a conexão"_s;
}
inline QString invalidFtpCharacter()
{
    return u"Caractere inválido num comando FTP"_s;
}
inline QString uploadInProgress()
{
    return u"Já há um envio de arquivo em andamento"_s;
}
// `reason` in the operator's words (fileErrorReason).
inline QString cannotOpenFile(const QString& file, const QString& reason)
{
    return u"Não foi possível abrir o arquivo \"%1\": %2"_s.arg(file, reason);
}
inline QString cannotReadFile(const QString& file, const QString& reason)
{
    return u"Não foi possível ler o arquivo \"%1\": %2"_s.arg(file, reason);
}

} // namespace net::texts
