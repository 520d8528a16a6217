#pragma once

#include <QByteArray>
#include <QString>

// The 16-byte MD5 digest (RFC 1321) of the text's Windows-1252 bytes, exactly
// as typed: nothing trimmed, added or changed. The working state is wiped
// before returning.
QByteArray Md5Texto(const QString& text);

// The 32-character lower-case hexadecimal text of a digest, high nibble first.
QString Md5Hex(const QByteArray& digest);

// The MD5 digest of raw bytes.
QByteArray md5Bytes(QByteArrayView bytes);
