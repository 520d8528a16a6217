#pragma once

#include <QString>
#include <QStringList>

// Replaces every occurrence of pattern, ignoring the case of ASCII letters.
// The search starts again at the beginning after each replacement, so text
// brought together by a replacement can match again ("  " by "" leaves one
// blank of every odd run). When the replacement itself contains the pattern
// that rule would never end; then the text is scanned once, left to right,
// and the replacement is never searched again.
QString ReplaceText(const QString& source, const QString& pattern, const QString& replacement);

// The lines joined by commas; a line holding a blank, a control character, a
// double quote or a comma is put between double quotes with its inner double
// quotes doubled. One empty line gives two double quotes.
QString commaText(const QStringList& lines);
