/*
 * Turns a URL given to the HTTP client into host, port and path, resolves a redirect's Location
 * against the URL it answered, and percent-encodes request targets. resolve splits both URLs into
 * scheme, authority, path and query, merges the parts and removes dot segments before joining them
 * again. parse works on the raw text by slash positions and raises Exception for an empty URL,
 * "https" or a bad port.
 */
#include "net/HttpUrl.h"
#include "net/SockError.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Index of the n-th (1-based) occurrence of `c`, or -1.
qsizetype nthIndexOf(const QString& text, QChar c, int n)
{
    qsizetype at = -1;
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(c, at + 1);
        if (at < 0)
            return -1;
    }
    return at;
}

int parsePort(QStringView text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    // An empty or non-numeric port also fails toInt, so "h:" raises as well.
    if (!ok || port < 0 || port > 65535)
        throw Exception(u"Invalid port number"_s);
    return port;
}

struct Parts {
    QString scheme; // without ":"
    bool hasAuthority = false;
    QString authority;
    QString path;
    bool hasQuery = false;
    QString query;
};

Parts split(QString text)
{
    Parts p;
    const qsizetype hash = text.indexOf(u'#');
    if (hash >= 0)
        text.truncate(hash);
    // A scheme is a letter followed by letters, digits, "+", "-" or ".", then ":".
    qsizetype i = 0;
    while (i < text.size() &&
           (text[i].isLetterOrNumber() || text[i] == u'+' || text[i] == u'-' || text[i] == u'.'))
        ++i;
    if (i > 0 && i < text.size() && text[i] == u':' && text[0].isLetter() && text[0].unicode() < 128) {
        p.scheme = text.left(i).toLower();
        text.remove(0, i + 1);
    }
    if (text.startsWith(u"//"_s)) {
        p.hasAuthority = true;
        qsizetype end = 2;
        // The authority ends at the first "/" or "?", so "//h:81?q" gives authority "h:81" and
        // leaves "?q".
        while (end < text.size() && text[end] != u'/' && text[end] != u'?')
            ++end;
        p.authority = text.mid(2, end - 2);
        text.remove(0, end);
    }
    const qsizetype question = text.indexOf(u'?');
    if (question >= 0) {
        p.hasQuery = true;
        p.query = text.mid(question + 1);
        text.truncate(question);
    }
    p.path = text;
    return p;
}

QString removeDotSegments(QString input)
{
    QString output;
    while (!input.isEmpty()) {
        if (input.startsWith(u"../"_s))
            input.remove(0, 3);
        else if (input.startsWith(u"./"_s))
            input.remove(0, 2);
        else if (input.startsWith(u"/./"_s))
            input.remove(0, 2);
        else if (input == u"/.")
            input = u"/"_s;
        else if (input.startsWith(u"/../"_s) || input == u"/..") {
            // Drops the last output segment: output "/a/b" with input "/../c" becomes output "/a"
            // and input "/c", giving "/a/c".
            input = u'/' + input.mid(input == u"/.." ? 3 : 4);
            const qsizetype last = output.lastIndexOf(u'/');
            output.truncate(last < 0 ? 0 : last);
        } else if (input == u"." || input == u"..") {
            input.clear();
        } else {
            // Searching from 1 after a leading "/" moves one whole segment, slash included, per
            // pass.
            qsizetype next = input.indexOf(u'/', input.startsWith(u'/') ? 1 : 0);
            if (next < 0)
                next = input.size();
            output += input.left(next);
            input.remove(0, next);
        }
    }
    return output;
}

} // namespace

QString HttpUrl::resolve(const QString& base, const QString& reference)
{
    const Parts b = split(base);
    const Parts r = split(reference);
    Parts t;
    if (!r.scheme.isEmpty()) {
        t = r;
        t.path = removeDotSegments(r.path);
    } else {
        t.scheme = b.scheme;
        if (r.hasAuthority) {
            t.hasAuthority = true;
            t.authority = r.authority;
            t.path = removeDotSegments(r.path);
            t.hasQuery = r.hasQuery;
            t.query = r.query;
        } else {
            t.hasAuthority = b.hasAuthority;
            t.authority = b.authority;
            // An empty reference path keeps the base path and takes the reference's query only
            // when it has one.
            if (r.path.isEmpty()) {
                t.path = b.path;
                t.hasQuery = r.hasQuery || b.hasQuery;
                t.query = r.hasQuery ? r.query : b.query;
            } else {
                if (r.path.startsWith(u'/')) {
                    t.path = removeDotSegments(r.path);
                } else {
                    const qsizetype slash = b.path.lastIndexOf(u'/');
                    const QString merged = b.hasAuthority && b.path.isEmpty()
                                               ? QString(u'/' + r.path)
                                               : QString(b.path.left(slash + 1) + r.path);
                    t.path = removeDotSegments(merged);
                }
                t.hasQuery = r.hasQuery;
                t.query = r.query;
            }
        }
    }
    QString out;
    if (!t.scheme.isEmpty())
        out += t.scheme + u':';
    if (t.hasAuthority)
        out += u"//"_s + t.authority;
    // A URL with a host but no path is written with "/".
    out += t.hasAuthority && t.path.isEmpty() ? u"/"_s : t.path;
    if (t.hasQuery)
        out += u'?' + t.query;
    return out;
}

QByteArray HttpUrl::encodeTarget(QByteArrayView target)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(target.size());
    for (const char ch : target) {
        const auto c = static_cast<unsigned char>(ch);
        // "%" (37) counts as plain, so existing escapes stay; a space (32) becomes "%20".
        const bool plain = c > 32 && c < 127 && !QByteArrayView("\"<>\\^`{|}").contains(char(c));
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

HttpUrl HttpUrl::parse(const QString& url)
{
    if (url.isEmpty())
        throw Exception(u"Empty URL"_s);
    HttpUrl out;
    out.url = url;

    const bool hasSlashes = url.contains(u"//"_s);
    const qsizetype pathStart = hasSlashes ? nthIndexOf(url, u'/', 3) : url.indexOf(u'/');
    if (pathStart >= 0)
        out.path = url.mid(pathStart);

    const qsizetype colon = url.indexOf(u':');
    if (colon >= 0) {
        const QString scheme = url.left(colon).toLower();
        if (scheme == u"https")
            throw Exception(u"HTTP Secure Socket is not supported"_s);
        // Any text before the first ":" chooses the default port; "h:8080/x" first gets 80 from
        // "h", and the host part then sets 8080.
        out.port = scheme == u"gopher" ? 70 : scheme == u"ftp" ? 21 : 80;
    }

    QString host;
    if (hasSlashes)
        host = url.section(u'/', 2, 2);
    else if (!url.startsWith(u'/'))
        host = url.section(u'/', 0, 0);
    const qsizetype hostColon = host.indexOf(u':');
    if (hostColon >= 0) {
        out.port = parsePort(QStringView(host).mid(hostColon + 1));
        host.truncate(hostColon);
    }
    out.host = host;

    // The URL gains the "/" too, so Url() matches the path sent.
    if (out.path.isEmpty()) {
        out.path = u"/"_s;
        out.url += u'/';
    }
    return out;
}
