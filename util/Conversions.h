#pragma once

#include <QDate>
#include <QStringView>
#include <optional>

// The integer conversion the dialogs check their fields with: leading blanks,
// an optional sign, decimal digits or a hexadecimal number after "$", "x",
// "X", "0x" or "0X"; nothing after the digits (a trailing blank fails); the
// value must fit a signed 32-bit integer.
std::optional<qint32> strToInt(QStringView text);

// A date typed as dd/mm/yyyy (surrounding blanks allowed; a year of one or two
// digits is taken in 2000-2049 or 1950-1999). Fails on an incomplete date or an
// impossible day or month.
std::optional<QDate> strToShortDate(QStringView text);

// Trimming as the dialogs do it: characters of code 32 or less at both ends.
QString trimText(QStringView text);
