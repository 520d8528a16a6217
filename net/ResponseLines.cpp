#include "net/ResponseLines.h"

#include "net/EventPump.h"
#include "util/Cp1252.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Windows paint on between this many bytes of a large body.
constexpr qsizetype kPumpEvery = 16 * 1024 * 1024;

// Per byte of a word: 0x80 where the byte is zero, 0 where it is not (exact
// for every byte, no carry between them).
constexpr quint64 zeroBytes(quint64 word)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & low7) + low7) | word) & ~low7;
}

// The first CR or LF of [p, end), or end: sixteen bytes a step where the
// processor has SSE2, else eight.
static_assert(std::endian::native == std::endian::little);
const char* nextBreak(const char* p, const char* const end)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (found)
            return p + std::countr_zero(unsigned(found));
    }
#endif
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, sizeof word);
        const quint64 found =
            zeroBytes(word ^ 0x0A0A0A0A0A0A0A0AULL) | zeroBytes(word ^ 0x0D0D0D0D0D0D0D0DULL);
        if (found)
            return p + (std::countr_zero(found) >> 3);
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// At least the number of lines of [p, end): every CR and every LF, plus one.
qsizetype lineBound(const char* p, const char* const end)
{
    qsizetype breaks = 1;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        breaks += std::popcount(
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)))));
    }
#endif
    for (; p < end; ++p)
        breaks += *p == '\n' || *p == '\r';
    return breaks;
}

} // namespace

ResponseLines::ResponseLines(QByteArray body)
    : m_body(std::move(body))
{
    const qsizetype nul = m_body.indexOf('\0');
    if (nul >= 0)
        m_body.truncate(nul);
    const char* const begin = m_body.constData();
    const char* const end = begin + m_body.size();
    // Room for every line at once, so the list is never copied as it grows;
    // what a CR LF body leaves unused of it is never touched, so it takes
    // no memory.
    m_lines.reserve(size_t(lineBound(begin, end)));
    const char* nextPump = begin + std::min(kPumpEvery, m_body.size());
    for (const char* line = begin; line < end;) {
        const char* const brk = nextBreak(line, end);
        m_lines.push_back({quint32(line - begin), quint32(brk - begin)});
        if (brk == end)
            break; // no break at the very end
        const bool pair = *brk == '\r' && brk + 1 < end && brk[1] == '\n';
        line = brk + (pair ? 2 : 1);
        if (line >= nextPump) {
            net::pumpEvents();
            nextPump = line + std::min(kPumpEvery, qsizetype(end - line));
        }
    }
}

ResponseLines ResponseLines::fromText(const QStringList& lines)
{
    QByteArray body;
    for (const QString& line : lines)
        body += cp1252::encode(line) + "\r\n";
    return ResponseLines(std::move(body));
}

QByteArrayView ResponseLines::bytes(qsizetype i) const
{
    const Span& span = m_lines.at(size_t(i));
    return QByteArrayView(m_body.constData() + span.begin, span.end - span.begin);
}

QString ResponseLines::at(qsizetype i) const
{
    return cp1252::decode(bytes(i));
}

QString ResponseLines::value(qsizetype i) const
{
    return i >= 0 && i < size() ? at(i) : QString();
}

QStringList ResponseLines::mid(qsizetype from) const
{
    QStringList out;
    for (qsizetype i = std::max<qsizetype>(0, from); i < size(); ++i)
        out.append(at(i));
    return out;
}

void ResponseLines::clear()
{
    m_body = QByteArray();
    m_lines = std::vector<Span>();
}
