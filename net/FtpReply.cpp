/*
 * Reads FTP replies line by line: readFtpReply cuts the buffer at line feeds and hands each line
 * to FtpReplyReader::addLine until the reader reports the reply complete. The reader keeps the
 * first line, its code and, for a multi-line reply, the three-digit prefix that ends it.
 */
#include "net/FtpReply.h"

#include <algorithm>
#include <limits>

namespace {

QByteArrayView withoutTerminator(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool hasCode(QByteArrayView line)
{
    return line.size() >= 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2]);
}

} // namespace

int ftpReplyCode(QByteArrayView line)
{
    qint64 number = 0;
    // Stopping at 10 digits keeps the qint64 below 10^10, so it cannot overflow; larger values
    // clamp to the int maximum, e.g. "9999999999 x" gives 2147483647.
    for (qsizetype i = 0; i < line.size() && i < 10 && isDigit(line[i]); ++i)
        number = number * 10 + (line[i] - '0');
    return int(std::min<qint64>(number, std::numeric_limits<int>::max()));
}

bool FtpReplyReader::addLine(QByteArrayView line)
{
    if (m_complete)
        return true;
    const QByteArrayView text = withoutTerminator(line);
    ++m_lines;
    if (m_lines == 1) {
        m_firstLine = text.toByteArray();
        m_code = ftpReplyCode(text);
        if (hasCode(text) && text.size() >= 4 && text[3] == '-')
            m_endPrefix = text.first(3).toByteArray();
        else
            m_complete = true;
        return m_complete;
    }
    // After "211-Features" the prefix is "211", so "211 End" or "211" completes the reply, while
    // "211-more" or "2110" do not.
    m_complete = text.startsWith(m_endPrefix) && (text.size() == 3 || text[3] == ' ');
    return m_complete;
}

qsizetype readFtpReply(QByteArrayView bytes, FtpReplyReader& reader)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', at);
        if (lf < 0)
            return 0;
        const bool done = reader.addLine(bytes.sliced(at, lf + 1 - at));
        at = lf + 1;
        if (done)
            return at;
    }
    return 0;
}
