/*
 * Splits a raw query string into name/value pairs and percent-decodes each part to bytes read as
 * Windows-1252. The Query's malformed flag is raised when any decoded byte is a control byte.
 */
#include "server/Query.h"

#include "util/Cp1252.h"

#include <QByteArray>

namespace demo {
namespace {

// Gives the value of one hexadecimal digit in either case, or -1 for any other character.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two hexadecimal digits is kept as it is. `control`
// is set when the text holds a control byte, encoded or not.
QString decode(std::string_view text, bool& control)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The escape must have two characters after the "%", so a "%4" at the very end stays as
        // two plain characters.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.append(text[i]);
    }
    // Runs over the decoded bytes, so both "%0A" and a raw line break set the flag; it is only
    // ever raised here.
    for (const char c : bytes)
        control = control || quint8(c) < 0x20 || quint8(c) == 0x7F;
    return cp1252::decode(bytes);
}

} // namespace

Query Query::parse(std::string_view raw)
{
    Query query;
    while (!raw.empty()) {
        const std::size_t amp = raw.find('&');
        const std::string_view pair = raw.substr(0, amp);
        raw = amp == std::string_view::npos ? std::string_view() : raw.substr(amp + 1);
        if (pair.empty())
            continue;
        const std::size_t eq = pair.find('=');
        // Name and value write into the same flag. A pair without "=" gets an empty value:
        // "a=1&&a=2&b" gives a = "1" and b empty.
        const QString name = decode(pair.substr(0, eq), query.malformed_);
        const QString value =
            eq == std::string_view::npos ? QString() : decode(pair.substr(eq + 1), query.malformed_);
        if (!query.values_.contains(name))
            query.values_.insert(name, value);
    }
    return query;
}

} // namespace demo
