/*
 * Parses integers and day/month/year dates, returning std::nullopt for any text that cannot be
 * read in full. The date parser trims with trimText first, while the integer parser skips only
 * leading spaces.
 */
#include "util/Conversions.h"

#include <QString>

namespace {

bool isBlankOrControl(QChar c)
{
    // Every code unit up to 32 counts, so tabs and line breaks are trimmed along with blanks.
    return c.unicode() <= 32;
}

std::optional<qint32> digitsValue(QStringView digits, int base, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        int d = -1;
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            d = u - u'0';
        else if (base == 16 && u >= u'a' && u <= u'f')
            d = u - u'a' + 10;
        else if (base == 16 && u >= u'A' && u <= u'F')
            d = u - u'A' + 10;
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Stopping once the value passes 2^32 keeps qint64 from overflowing on long input. The
        // exact int32 range differs by sign, so it is checked after the sign is applied:
        // "2147483648" passes only when negative.
        if (value > qint64(1) << 32)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < qint64(INT32_MIN) || value > qint64(INT32_MAX))
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

QString trimText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

std::optional<qint32> strToInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    QStringView rest = text.sliced(i);
    // The hex prefix comes after the sign, so "-$1F" gives -31, and no blank may follow the sign.
    if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        return digitsValue(rest.sliced(1), 16, negative);
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        return digitsValue(rest.sliced(2), 16, negative);
    return digitsValue(rest, 10, negative);
}

std::optional<QDate> strToShortDate(QStringView text)
{
    const QString t = trimText(text);
    const QList<QStringView> parts = QStringView(t).split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    int values[3] = {};
    for (int k = 0; k < 3; ++k) {
        const QStringView p = parts[k];
        if (p.isEmpty() || p.size() > (k == 2 ? 4 : 2))
            return std::nullopt;
        for (QChar c : p) {
            // isDigit also accepts non-ASCII digits, and the second test shuts those out.
            if (!c.isDigit() || c.unicode() > 127)
                return std::nullopt;
        }
        values[k] = p.toInt();
    }
    int year = values[2];
    if (parts[2].size() <= 2)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, values[1], values[0]);
    // A four-digit year of zero gets no century and is rejected here.
    if (!date.isValid() || year < 1)
        return std::nullopt;
    return date;
}
