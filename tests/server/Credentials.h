#pragma once

#include "util/Cp1252.h"

#include <QCryptographicHash>
#include <QString>

// What the client sends for an operator: the password's MD5 digest, and the
// login cookie of card and digest.
inline QString digestOf(const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(cp1252::encode(password), QCryptographicHash::Md5).toHex());
}

inline QString cookieFor(const QString& card, const QString& password)
{
    return QStringLiteral("EdtCaopNumeroSenha=") + card + digestOf(password);
}
