#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Puts every input control of the form back into its empty state, in the
// order the controls were created, except those whose object name is exactly
// one of keepNames. Grids keep their fixed rows and columns.
void ClearControls(QWidget* form, const QStringList& keepNames);

// Replaces every occurrence of pattern, ignoring the case of ASCII letters.
// The search starts again at the beginning after each replacement, so text
// brought together by a replacement can match again ("  " by "" leaves one
// blank of every odd run). When the replacement itself contains the pattern
// that rule would never end; then the text is scanned once, left to right,
// and the replacement is never searched again.
QString ReplaceText(const QString& source, const QString& pattern, const QString& replacement);

// The value of the form's control named `name` (letter case ignored) as the
// text of an SQL literal: a quoted string, an unquoted number or "null"; the
// empty text when there is no such control or it is of no known class. A
// single quote inside a quoted value is doubled.
QString ControlSqlValue(const QString& name, QWidget* form);

// The lines joined by commas; a line holding a blank, a control character, a
// double quote or a comma is put between double quotes with its inner double
// quotes doubled. One empty line gives two double quotes.
QString commaText(const QStringList& lines);
