#include "net/ResponseLines.h"
#include "net/EventPump.h"
#include "net/SocketApi.h"
#include "util/Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Decodes in[from, to) into out[from, to) and returns the number of line
// feeds there. Windows-1252 is Latin-1 but for 0x80 to 0x9F: the toolkit's
// fast Latin-1 decoding does the bulk, and only the words holding one of
// those bytes are looked up again in the table.
qsizetype decodeRange(const char* in, qsizetype from, qsizetype to, char16_t* out)
{
    QStringDecoder latin1(QStringConverter::Latin1);
    latin1.appendToBuffer(reinterpret_cast<QChar*>(out + from), QByteArrayView(in + from, to - from));
    const auto& table = decodeTable();
    qsizetype lineFeeds = 0;
    // Line feeds are counted a byte lane at a time: each lane of sum gains 1
    // per line feed and is added up before it can reach 32.
    quint64 sum = 0;
    int words = 0;
    qsizetype at = from;
    for (; at + 8 <= to; at += 8) {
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
    for (; at < to; ++at) {
        lineFeeds += in[at] == '\n';
        out[at] = table[static_cast<unsigned char>(in[at])];
    }
    return lineFeeds;
}

// Calls line(begin, end) for every line of [p, end), in order.
template <typename LineFn> void forEachLine(const char* p, const char* const end, LineFn line)
{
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

QByteArrayView upToNul(QByteArrayView body)
{
    const qsizetype nul = body.indexOf('\0');
    return nul < 0 ? body : body.first(nul);
}

// A buffer for the decoded body, which the caller fills.
QString decodedBuffer(qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    sockapi::preferLargePages(text.data(), size * qsizetype(sizeof(char16_t)));
    return text;
}

// Per 16-bit lane of a word: 0x8000 where the lane is zero, 0 where it is
// not (exact for every lane).
constexpr quint64 zeroLanes(quint64 word)
{
    constexpr quint64 low15 = 0x7FFF7FFF7FFF7FFFULL;
    return ~(((word & low15) + low15) | word) & ~low15;
}

// The first CR or LF of [p, end), or end; four characters a step (the lowest
// lane of a word is the first character in memory).
static_assert(std::endian::native == std::endian::little);
char16_t* nextBreak(char16_t* p, char16_t* const end)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi16(0x0A);
    const __m128i cr = _mm_set1_epi16(0x0D);
    for (; end - p >= 8; p += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chars, lf), _mm_cmpeq_epi16(chars, cr)));
        if (found)
            return p + (std::countr_zero(unsigned(found)) >> 1);
    }
#endif
    for (; end - p >= 4; p += 4) {
        quint64 word;
        std::memcpy(&word, p, sizeof word);
        const quint64 found =
            zeroLanes(word ^ 0x000A000A000A000AULL) | zeroLanes(word ^ 0x000D000D000D000DULL);
        if (found)
            return p + (std::countr_zero(found) >> 4);
    }
    while (p < end && *p != u'\n' && *p != u'\r')
        ++p;
    return p;
}

// The lines of the decoded body. A line ends at CR, at LF or at CR LF; every
// break is written as a NUL, and each line is a string sharing the text's
// buffer (no allocation per line) that still ends in a NUL, as strings must.
QStringList linesOf(QString& text, qsizetype lineFeeds)
{
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* const end = begin + text.size();
    QStringList lines;
    lines.reserve(lineFeeds + 1);
    const auto add = [&](char16_t* from, char16_t* to) {
        QString::DataPointer line = text.data_ptr();
        line.ptr = from;
        line.size = to - from;
        lines.append(QString(std::move(line)));
    };
    char16_t* nextPump = begin + std::min(kPumpEvery, text.size());
    for (char16_t* line = begin;;) {
        char16_t* const brk = nextBreak(line, end);
        if (brk == end) {
            if (line < end) // no break at the very end
                add(line, end);
            break;
        }
        const bool pair = *brk == u'\r' && brk + 1 < end && brk[1] == u'\n';
        *brk = u'\0';
        add(line, brk);
        line = brk + (pair ? 2 : 1);
        if (line >= nextPump) {
            net::pumpEvents();
            nextPump = line + std::min(kPumpEvery, qsizetype(end - line));
        }
    }
    return lines;
}

} // namespace

QStringList splitResponseLines(QByteArrayView body)
{
    body = upToNul(body);
    if (body.isEmpty())
        return {};
    QString text = decodedBuffer(body.size());
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    qsizetype lineFeeds = 0;
    for (qsizetype chunk = 0; chunk < body.size(); chunk += kPumpEvery) {
        lineFeeds += decodeRange(body.data(), chunk, std::min(body.size(), chunk + kPumpEvery), out);
        net::pumpEvents();
    }
    return linesOf(text, lineFeeds);
}

QStringList takeResponseLines(QByteArray&& body)
{
    body.truncate(upToNul(body).size());
    if (body.isEmpty() || !body.isDetached())
        return splitResponseLines(std::exchange(body, QByteArray()));
    // Decoded from the end, a piece at a time, the body given back to the
    // system behind each piece: the text's pages are filled as the body's
    // are released, so the two are never held whole at once.
    const qsizetype size = body.size();
    QString text = decodedBuffer(size);
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    qsizetype lineFeeds = 0;
    for (qsizetype chunkEnd = size; chunkEnd > 0;) {
        const qsizetype chunk = std::max<qsizetype>(0, chunkEnd - kPumpEvery);
        lineFeeds += decodeRange(body.constData(), chunk, chunkEnd, out);
        body.truncate(chunk);
        body.squeeze();
        chunkEnd = chunk;
        net::pumpEvents();
    }
    body = QByteArray();
    return linesOf(text, lineFeeds);
}

QList<QByteArray> splitResponseLineBytes(QByteArrayView body)
{
    body = upToNul(body);
    QList<QByteArray> lines;
    forEachLine(body.data(), body.data() + body.size(),
                [&](const char* begin, const char* end) { lines.append(QByteArray(begin, end - begin)); });
    return lines;
}
