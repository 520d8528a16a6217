#include "net/ResponseLines.h"
#include "net/EventPump.h"
#include "net/SocketApi.h"
#include "util/Cp1252.h"

#include <QStringDecoder>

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

// Per byte of a word: 0x80 where the byte is not zero, 0 where it is (exact
// for every byte, no carry between them).
constexpr quint64 nonZeroBytes(quint64 word)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    return (((word & low7) + low7) | word) & ~low7;
}

constexpr quint64 everyByte(unsigned char b)
{
    return 0x0101010101010101ULL * b;
}

// Decodes the body into out (body.size() characters) and returns the number
// of line feeds in it. Windows-1252 is Latin-1 but for 0x80 to 0x9F: the
// toolkit's fast Latin-1 decoding does the bulk, and only the stretches
// holding one of those bytes are looked up again in the table.
qsizetype decodeBody(QByteArrayView body, char16_t* out)
{
    QStringDecoder latin1(QStringConverter::Latin1);
    const auto& table = decodeTable();
    const char* const in = body.data();
    qsizetype lineFeeds = 0;
    for (qsizetype chunk = 0; chunk < body.size(); chunk += kPumpEvery) {
        const qsizetype chunkEnd = std::min(body.size(), chunk + kPumpEvery);
        latin1.appendToBuffer(reinterpret_cast<QChar*>(out + chunk), body.sliced(chunk, chunkEnd - chunk));
        // Line feeds are counted a byte lane at a time: each lane of sum
        // gains 1 per line feed and is added up before it can reach 32.
        quint64 sum = 0;
        int words = 0;
        qsizetype at = chunk;
        for (; at + 8 <= chunkEnd; at += 8) {
            quint64 word;
            std::memcpy(&word, in + at, sizeof word);
            sum += (~nonZeroBytes(word ^ everyByte('\n')) & ~0x7F7F7F7F7F7F7F7FULL) >> 7;
            if (++words == 31) {
                lineFeeds += qsizetype((sum * everyByte(1)) >> 56);
                sum = 0;
                words = 0;
            }
            if (nonZeroBytes((word & everyByte(0xE0)) ^ everyByte(0x80)) != ~0x7F7F7F7F7F7F7F7FULL) {
                for (int i = 0; i < 8; ++i)
                    out[at + i] = table[static_cast<unsigned char>(in[at + i])];
            }
        }
        lineFeeds += qsizetype((sum * everyByte(1)) >> 56);
        for (; at < chunkEnd; ++at) {
            lineFeeds += in[at] == '\n';
            out[at] = table[static_cast<unsigned char>(in[at])];
        }
        if (chunkEnd < body.size())
            net::pumpEvents();
    }
    return lineFeeds;
}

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
    QString text(body.size(), Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    sockapi::preferLargePages(out, body.size() * qsizetype(sizeof(char16_t)));
    const char* const in = body.data();
    const qsizetype lineBreaks = decodeBody(body, out);
    QStringList lines;
    lines.reserve(lineBreaks + 1);
    qsizetype nextPump = kPumpEvery;
    forEachLine(body, [&](const char* begin, const char* end) {
        const qsizetype from = begin - in;
        const qsizetype length = end - begin;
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
