#include "net/ResponseLines.h"
#include "net/EventPump.h"
#include "util/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Windows-1252 to UTF-16, every byte; the same mapping as cp1252::decode,
// held as a table so a line is decoded in one pass.
const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString text = cp1252::decode(all);
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = text.at(b).unicode();
        return t;
    }();
    return table;
}

const char* find(const char* from, const char* to, char c)
{
    const void* at = std::memchr(from, c, size_t(to - from));
    return at ? static_cast<const char*>(at) : to;
}

// Windows paint on between this many bytes of a large body.
constexpr qsizetype kPumpEvery = 4 * 1024 * 1024;

// Calls line(begin, end) for every line of the body, in order.
template <typename LineFn> void forEachLine(QByteArrayView body, LineFn line)
{
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body = body.first(nul);
    const char* p = body.data();
    const char* const end = p + body.size();
    while (p < end) {
        // Up to the next line feed, CRs break the text too; a CR right
        // before the line feed makes one break with it.
        const char* const lf = find(p, end, '\n');
        for (const char* cr = find(p, lf, '\r'); cr < lf; cr = find(p, lf, '\r')) {
            line(p, cr);
            p = cr + 1;
            if (p == lf && lf < end)
                ++p; // the CR LF pair is one break
            if (p > lf)
                break;
        }
        if (p > lf || p == end)
            continue;
        line(p, lf);
        p = lf < end ? lf + 1 : end;
    }
}

} // namespace

QStringList splitResponseLines(QByteArrayView body)
{
    const qsizetype nul = body.indexOf('\0');
    if (nul >= 0)
        body = body.first(nul);
    if (body.isEmpty())
        return {};
    // The whole body is decoded once into one buffer, every line break
    // written as a NUL; each line is a string sharing that buffer (no
    // allocation per line) and still ends in a NUL, as strings must.
    const auto& table = decodeTable();
    QString text(body.size(), Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    const char* const in = body.data();
    QStringList lines;
    lines.reserve(body.count('\n') + 1);
    qsizetype nextPump = kPumpEvery;
    forEachLine(body, [&](const char* begin, const char* end) {
        const qsizetype from = begin - in;
        const qsizetype length = end - begin;
        for (qsizetype i = 0; i < length; ++i)
            out[from + i] = table[static_cast<unsigned char>(begin[i])];
        if (end < in + body.size())
            out[from + length] = u'\0';
        QString::DataPointer line = text.data_ptr();
        line.ptr = out + from;
        line.size = length;
        lines.append(QString(std::move(line)));
        if (from >= nextPump) {
            net::pumpEvents();
            nextPump = from + kPumpEvery;
        }
    });
    return lines;
}

QList<QByteArray> splitResponseLineBytes(QByteArrayView body)
{
    QList<QByteArray> lines;
    forEachLine(body,
                [&](const char* begin, const char* end) { lines.append(QByteArray(begin, end - begin)); });
    return lines;
}
