#pragma once

#include "net/HttpHead.h"
#include "net/Powersock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// An HTTP/1.0 client: one request per connection, the body read until the
// server closes or, when the answer gives its Content-Length, until that many
// bytes have arrived. Only GET is offered.
//
// Get() returns when the transaction is over. An answer from 400 on fires
// OnFailure(0) and leaves the error page in Body; transport failures raise
// (ESockError, EAbortError, Exception), after OnConnectionFailed where the
// connection could not be made. The connection is closed after every
// transaction, failed ones included.
//
// Bounds that keep a broken or hostile server from holding the client: at
// most kMaxRepeats redirects (then OnFailure), header lines of at
// most kMaxHeaderLine bytes, a header of at most kMaxHeader bytes, a body of
// at most kMaxBody bytes and a request target of at most
// HttpUrl::kMaxTarget bytes. An answer without a status line, a connection
// closed inside the header, or a body shorter than its Content-Length raises
// ESockError, as do more than kMaxInterim interim 1xx answers (fewer are
// skipped; the header bound counts them all) and an answer that gives two
// different Content-Length values.
//
// 2xx answers fire OnSuccess. Redirects (301, 302, 303, 307, 308, and 300 or
// an unknown 3xx with a Location) are followed with a GET to the Location
// resolved against the current URL; one without a usable Location, and 304,
// 305 and 306, fire OnFailure once, with no further request.
// HeaderInfo.Cookie goes only to the scheme, host and port of the URL given
// to Get; a cookie set by a redirect adds its name=value pair for requests to
// the origin that set it.
class TNMHTTP : public TPowersock {
public:
    struct THeaderInfo {
        QString Cookie; // sent as "Cookie: ..." when not empty
    };

    static constexpr int kGet = 0; // the command kind passed to the events
    static constexpr int kMaxRepeats = 10;
    static constexpr int kMaxInterim = 5;
    static constexpr qsizetype kMaxHeaderLine = 16 * 1024;
    static constexpr qsizetype kMaxHeader = 256 * 1024;
    static constexpr qint64 kMaxBody = qint64(1) << 30;

    // A bound on the whole of one Get, in milliseconds (0: none), besides
    // TimeOut's bound on each wait.
    int TotalTimeOut = 0;

    TNMHTTP();

    THeaderInfo HeaderInfo;
    QByteArray Body = QByteArrayLiteral("Default.htm"); // raw bytes after the blank line
    QByteArray Header = QByteArrayLiteral("Head.txt");  // status and header lines, with terminators

    std::function<void()> OnAboutToSend;
    std::function<void(int cmd)> OnSuccess;
    std::function<void(int cmd)> OnFailure;
    std::function<void(bool& handled)> OnRedirect;
    std::function<void()> OnAuthenticationNeeded;

    void Get(const QString& url);

    int StatusCode() const { return m_status; }
    const QString& Url() const { return m_url; }
    const QString& Location() const { return m_location; }
    const QString& CookieReceived() const { return m_cookieReceived; }

private:
    // The request of the current URL, byte for byte (known after the URL is
    // parsed).
    QByteArray requestBytes() const;
    // One connection: send, read the header and the body. Closes the
    // connection on every way out.
    void transact();
    // Reads status lines and header lines up to the blank line of the
    // final (non-1xx) answer.
    void readHeader();
    // One answer's head into Header; false for an interim answer.
    // `earlierBytes` is what the interim answers before it took.
    bool readHeadOnce(qsizetype earlierBytes);
    // Whether a 3xx answer is followed to its Location.
    static bool followsLocation(int status);
    // "http://host:port" of where the next request goes.
    QString origin() const;
    void keepRedirectCookies();

    QString m_url;
    QString m_path;
    QString m_location;
    QString m_cookieReceived;
    qint64 m_contentLength = -1;
    int m_status = 0;
    HttpHead m_head;
    QString m_cookieOrigin;                      // where HeaderInfo.Cookie may go
    QList<std::pair<QString, QByteArray>> m_jar; // origin, name=value: cookies set by redirects
};
