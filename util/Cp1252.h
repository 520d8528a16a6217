#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the server's code page. Decoding maps every byte (the five
// bytes the code page leaves undefined become U+0081, U+008D, U+008F, U+0090,
// U+009D), so decode then encode gives the bytes back unchanged. Encoding
// turns a character outside the code page into '?'.
namespace cp1252 {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace cp1252
