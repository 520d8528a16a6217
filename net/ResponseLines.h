#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The lines of a response body, kept as the server sent them (Windows-1252
// bytes). One buffer holds the body, taken over without a copy; beside it,
// where each line begins and ends (8 bytes a line). A line is handed out as a
// view of its bytes, or decoded to text for a caller that keeps it: nothing
// is decoded or copied before a caller asks, and every byte comes back as
// the server sent it.
//
// A line ends at CR, at LF or at CR LF; the breaks are not kept; a break at
// the very end adds no empty line; an empty body gives no lines; a NUL byte
// ends the body. Bodies are at most 1 GiB (the HTTP client's ceiling), so
// offsets fit in 32 bits.
class ResponseLines {
public:
    ResponseLines() = default;
    explicit ResponseLines(QByteArray body);
    // Lines given as text, encoded to Windows-1252 (scripted answers).
    static ResponseLines fromText(const QStringList& lines);

    qsizetype size() const { return qsizetype(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }

    // The bytes of line i; the view lives as long as this list is unchanged.
    QByteArrayView bytes(qsizetype i) const;
    // Line i decoded from Windows-1252.
    QString at(qsizetype i) const;
    // Line i, or an empty text past the last line.
    QString value(qsizetype i) const;
    // Lines from `from` on, decoded.
    QStringList mid(qsizetype from) const;
    QStringList toStringList() const { return mid(0); }

    // Forgets the answer and gives its memory back.
    void clear();

private:
    struct Span {
        quint32 begin;
        quint32 end;
    };
    QByteArray m_body;
    std::vector<Span> m_lines;
};
