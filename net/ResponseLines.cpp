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

void appendLine(QStringList& lines, const char* begin, const char* end,
                const std::array<char16_t, 256>& table)
{
    QString line(end - begin, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(line.data());
    for (const char* p = begin; p < end; ++p)
        *dst++ = table[static_cast<unsigned char>(*p)];
    lines.append(std::move(line));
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
    const char* nextPump = p + kPumpEvery;
    while (p < end) {
        if (p >= nextPump) {
            net::pumpEvents();
            nextPump = p + kPumpEvery;
        }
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
    const auto& table = decodeTable();
    QStringList lines;
    lines.reserve(body.count('\n') + 1);
    forEachLine(body, [&](const char* begin, const char* end) { appendLine(lines, begin, end, table); });
    return lines;
}

QList<QByteArray> splitResponseLineBytes(QByteArrayView body)
{
    QList<QByteArray> lines;
    forEachLine(body,
                [&](const char* begin, const char* end) { lines.append(QByteArray(begin, end - begin)); });
    return lines;
}
