#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reading of FTP replies, apart from any socket, so it can be driven by any
// bytes. A reply is one line, or several when its first line begins with a
// three-digit code followed by "-": then it ends at the first later line that
// begins with the same code followed by a blank (or by the end of the line).
// Lines in between may begin with anything, other codes and blanks included.
class FtpReplyReader {
public:
    // Takes the next line, with or without its CR LF or LF. True once the
    // reply is complete; later lines belong to the next reply and must not
    // be given to this reader.
    bool addLine(QByteArrayView line);

    bool complete() const { return m_complete; }
    // The first line's leading decimal number (at most 10 digits), 0 when it
    // begins with no digit.
    int code() const { return m_code; }
    // The first line without its terminator: the reply's text as a message.
    const QByteArray& firstLine() const { return m_firstLine; }
    int lineCount() const { return m_lines; }

    void reset() { *this = FtpReplyReader(); }

private:
    QByteArray m_firstLine;
    QByteArray m_endPrefix; // "ddd" of a multi-line reply; empty for one line
    int m_code = 0;
    int m_lines = 0;
    bool m_complete = false;
};

// The leading decimal number of a reply line (at most 10 digits), 0 without one.
int ftpReplyCode(QByteArrayView line);

// Reads the reply at the start of `bytes` into `reader` (which starts empty).
// Returns the number of bytes the reply takes, through the line feed of its
// last line, or 0 when the bytes hold no complete reply yet.
qsizetype readFtpReply(QByteArrayView bytes, FtpReplyReader& reader);
