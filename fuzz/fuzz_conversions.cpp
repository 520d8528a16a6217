// The integer and short-date conversions the dialogs check their fields with.

#include "fuzz/FuzzTarget.h"

#include "util/Conversions.h"

#include <QDate>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));

    if (const std::optional<qint32> value = strToInt(text)) {
        // A value read back from its decimal writing is the same value.
        fuzz::check(strToInt(QString::number(*value)) == *value);
    }
    if (const std::optional<QDate> date = strToShortDate(text)) {
        fuzz::check(date->isValid());
        fuzz::check(strToShortDate(date->toString(u"dd/MM/yyyy")) == *date);
    }
    const QString trimmed = trimText(text);
    fuzz::check(trimmed.size() <= text.size());
    fuzz::check(trimmed.isEmpty() || (trimmed.front().unicode() > 32 && trimmed.back().unicode() > 32));
    fuzz::check(trimText(trimmed) == trimmed);
    return 0;
}
