#pragma once

#include <QString>

#include <exception>

// The exceptions of the socket layer and the clients on it. Every kind
// carries its operator-facing text; what() gives the same text in UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A failure of the socket layer: lookup, connection, a socket call.
class ESockError : public Exception {
public:
    using Exception::Exception;

    // The error of a socket call: "<code>:<text>" from the table of socket
    // errors, or "Unknown Error No. <code>" for a code the table lacks.
    static ESockError fromCode(int code);
};

// A wait ended by the time-out or by a cancel request.
class EAbortError : public ESockError {
public:
    using ESockError::ESockError;
};

namespace sockerr {

// Codes of the socket errors as the table numbers them.
enum Code {
    kWouldBlock = 10035,
    kInProgress = 10036,
    kNotConnected = 10057,
    kConnectionRefused = 10061,
};

// The table's text for a code, or an empty string when the table lacks it.
QString tableText(int code);

// The message of ESockError::fromCode.
QString message(int code);

// Maps a platform error number (errno) to the table's code; a number
// without a counterpart maps to itself.
int fromErrno(int err);

} // namespace sockerr
