/*
 * Builds a query string by appending percent-encoded parameters to a script name. add writes "?"
 * before the first parameter and "&" before every later one, with m_first tracking which case
 * applies. encodeValue turns the value's Windows-1252 bytes into kept characters or %XX.
 */
#include "net/QueryBuilder.h"
#include "util/Cp1252.h"

QueryBuilder::QueryBuilder(QString script)
    : m_text(std::move(script))
{
}

QueryBuilder& QueryBuilder::add(QStringView name, QStringView value)
{
    m_text += m_first ? u'?' : u'&';
    m_first = false;
    m_text += name;
    m_text += u'=';
    m_text += encodeValue(value);
    return *this;
}

QueryBuilder& QueryBuilder::addIfNotEmpty(QStringView name, QStringView value)
{
    return value.isEmpty() ? *this : add(name, value);
}

QString QueryBuilder::encodeValue(QStringView value)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    QString out;
    out.reserve(value.size());
    for (const char b : cp1252::encode(value)) {
        const auto u = static_cast<unsigned char>(b);
        const bool kept = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '-' || u == '.' || u == '_' || u == '~' || u == '/';
        if (kept) {
            out += QChar(char16_t(u));
        } else {
            out += u'%';
            // Each byte becomes two hex digits, high nibble first: a blank (0x20) gives %20 and
            // "&" (0x26) gives %26.
            out += QChar(kHex[u >> 4]);
            out += QChar(kHex[u & 0xF]);
        }
    }
    return out;
}
