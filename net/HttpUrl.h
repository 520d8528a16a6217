#pragma once

#include <QString>

// What one URL given to TNMHTTP::Get says about where to connect and what to
// ask for. Parsing never consults the network.
struct HttpUrl {
    QString url;   // the URL as requested: a host-only URL gains a final "/"
    QString path;  // from the first "/" after the host, at most 256 characters
    QString host;  // empty: the URL names no host and the previous one stays
    int port = -1; // -1: the URL chooses no port and the previous one stays

    static constexpr int kMaxPath = 256;

    // Raises Exception "Empty URL", "HTTP Secure Socket is not supported" or
    // "Invalid port number".
    static HttpUrl parse(const QString& url);
};
