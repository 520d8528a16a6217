#pragma once

#include <QString>

// What one URL given to TNMHTTP::Get says about where to connect and what to
// ask for. Parsing never consults the network.
struct HttpUrl {
    QString url;   // the URL as requested: a host-only URL gains a final "/"
    QString path;  // from the first "/" after the host
    QString host;  // empty: the URL names no host and the previous one stays
    int port = -1; // -1: the URL chooses no port and the previous one stays

    // The longest request target sent, in bytes; a longer one is refused
    // rather than cut.
    static constexpr qsizetype kMaxTarget = 8 * 1024;

    // Raises Exception "Empty URL", "HTTP Secure Socket is not supported" or
    // "Invalid port number".
    static HttpUrl parse(const QString& url);

    // A redirect's Location resolved against the URL it answered, as the web
    // resolves references: an absolute URL stands alone; "//host/p" keeps
    // the scheme; "/p" keeps scheme, host and port; "p", "../p" and "?q"
    // are taken relative to the base's path; "." and ".." segments are
    // removed; a fragment is dropped.
    static QString resolve(const QString& base, const QString& reference);

    // The target bytes with every byte a request line may not carry as it is
    // (controls, blanks, bytes above 126, and " < > \ ^ ` { | }) written as
    // %XX. An existing "%" stays, so encoded text is not encoded again.
    static QByteArray encodeTarget(QByteArrayView target);
};
