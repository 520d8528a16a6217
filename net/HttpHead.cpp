/*
 * Parses an HTTP answer's head from bytes: parseStatusLine checks a status line and reads its
 * code, and addHeaderLine, called once per header line, fills HttpHead's fields from Location,
 * Set-Cookie and Content-Length. Both strip the line end first with withoutLineEnd.
 */
#include "net/HttpHead.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimBlanks(QByteArrayView v)
{
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A Content-Length value: decimal digits only; -1 when it is not one.
qint64 parseLength(QByteArrayView text)
{
    // Digits are checked first because toLongLong accepts a sign and surrounding blanks; the ok
    // flag then catches values too large for qint64, which also give -1.
    for (char c : text) {
        if (!isDigit(c))
            return -1;
    }
    bool ok = false;
    const qint64 length = text.toByteArray().toLongLong(&ok);
    return ok ? length : -1;
}

} // namespace

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

std::optional<int> HttpHead::parseStatusLine(QByteArrayView line)
{
    line = withoutLineEnd(line);
    if (!line.startsWith("HTTP/"))
        return std::nullopt;
    qsizetype i = 5;
    while (i < line.size() && !isBlank(line[i]))
        ++i;
    const qsizetype versionEnd = i;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    // At least one blank must follow the version, with room for three digits: "HTTP/1.1 200"
    // passes, while "HTTP/1.1200" fails because i still equals versionEnd.
    if (i == versionEnd || i + 3 > line.size())
        return std::nullopt;
    if (!isDigit(line[i]) || !isDigit(line[i + 1]) || !isDigit(line[i + 2]))
        return std::nullopt;
    if (i + 3 < line.size() && !isBlank(line[i + 3]))
        return std::nullopt;
    return (line[i] - '0') * 100 + (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
}

void HttpHead::addHeaderLine(QByteArrayView line)
{
    line = withoutLineEnd(line);
    const qsizetype colon = line.indexOf(':');
    // Rejects lines with no colon and lines that begin with one, whose name would be empty.
    if (colon <= 0)
        return;
    const QByteArray name = trimBlanks(line.first(colon)).toByteArray().toLower();
    const QByteArrayView value = trimBlanks(line.sliced(colon + 1));
    if (name == "location") {
        location = value.toByteArray();
    } else if (name == "set-cookie") {
        lastSetCookie = value.toByteArray();
        // Only the pair before the attributes ("; Path=/", ...) is kept.
        const qsizetype semicolon = value.indexOf(';');
        const QByteArrayView pair = trimBlanks(semicolon < 0 ? value : value.first(semicolon));
        // A pair is kept only with a non-empty name, so "=x" and "abc" are dropped, though
        // lastSetCookie still records them.
        if (pair.indexOf('=') > 0)
            cookies.append(pair.toByteArray());
    } else if (name == "content-length") {
        // A list ("5, 5") holds one value per member; empty members do not count.
        for (const QByteArrayView member : value.toByteArray().split(',')) {
            const QByteArrayView number = trimBlanks(member);
            if (number.isEmpty())
                continue;
            const qint64 length = parseLength(number);
            // With "5, 5" the length stays 5 with no conflict; "5, 6" flags a conflict and keeps
            // 6, the last value. A member that is not a number counts as -1.
            if (lengthGiven && length != contentLength)
                conflictingLengths = true;
            lengthGiven = true;
            contentLength = length;
        }
    }
}
