#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Puts every input control of the form back into its empty state, in the
// order the controls were created, except those whose object name is exactly
// one of keepNames. Grids keep their fixed rows and columns.
void ClearControls(QWidget* form, const QStringList& keepNames);

// The value of the form's control named `name` (letter case ignored) as the
// text of an SQL literal: a quoted string, an unquoted number or "null"; the
// empty text when there is no such control or it is of no known class. A
// single quote inside a quoted value is doubled.
QString ControlSqlValue(const QString& name, QWidget* form);
