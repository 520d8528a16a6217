#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// The lines of a response body (Windows-1252 bytes). A line ends at CR, at
// LF or at CR LF; the breaks are not kept; a break at the very end adds no
// empty line; an empty body gives no lines; a NUL byte ends the body.
QStringList splitResponseLines(QByteArrayView body);

// The same lines, the body taken over and emptied: its memory is given back
// while it is decoded, so a large answer is never held as bytes and as text
// at once.
QStringList takeResponseLines(QByteArray&& body);

// The same lines as the server's bytes, undecoded.
QList<QByteArray> splitResponseLineBytes(QByteArrayView body);
