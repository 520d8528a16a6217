#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// What the client reads from the head of an HTTP answer. Plain parsing of
// bytes, with no socket, so every rule can be driven from a buffer.
struct HttpHead {
    int status = 0;
    std::optional<QByteArray> location; // absent: no Location header
    QList<QByteArray> cookies;          // the name=value pair of each Set-Cookie
    QByteArray lastSetCookie;           // the last Set-Cookie value, as sent
    qint64 contentLength = -1;          // -1: not given (or not a number)
    // Content-Length given more than once (in lines or as a list) with
    // different values; the same value repeated is that value.
    bool conflictingLengths = false;
    bool lengthGiven = false; // a Content-Length value has been read

    // The status code of a status line: "HTTP/" and a version, one or more
    // blanks, three digits, then a blank or the end. Nothing when the line is
    // not a status line.
    static std::optional<int> parseStatusLine(QByteArrayView line);

    // Takes one header line (its terminator may be present). Names match
    // without regard to case; the value is trimmed of blanks and tabs on
    // both sides, with or without a blank after the colon. Unknown headers
    // and lines without a colon are ignored.
    void addHeaderLine(QByteArrayView line);
};

// The bytes of a line without its LF or CR LF.
QByteArrayView withoutLineEnd(QByteArrayView line);
