#include "net/ResponseLines.h"
#include "util/Cp1252.h"

namespace {

// Bytes 0x80 to 0x9F are where Windows-1252 differs from Latin-1, whose
// conversion is the fast one.
QString decodeLine(const char* begin, const char* end)
{
    for (const char* p = begin; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x80 && b < 0xA0)
            return cp1252::decode(QByteArrayView(begin, end));
    }
    return QString::fromLatin1(begin, end - begin);
}

} // namespace

QStringList splitResponseLines(QByteArrayView body)
{
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body = body.first(nul);
    QStringList lines;
    const char* p = body.data();
    const char* const end = p + body.size();
    const char* lineStart = p;
    while (p < end) {
        const char c = *p;
        if (c != '\n' && c != '\r') {
            ++p;
            continue;
        }
        lines.append(decodeLine(lineStart, p));
        ++p;
        if (c == '\r' && p < end && *p == '\n')
            ++p;
        lineStart = p;
    }
    if (lineStart < end)
        lines.append(decodeLine(lineStart, end));
    return lines;
}
