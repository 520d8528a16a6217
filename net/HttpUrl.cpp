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
    if (!ok || port < 0 || port > 65535)
        throw Exception(u"Invalid port number"_s);
    return port;
}

} // namespace

HttpUrl HttpUrl::parse(const QString& url)
{
    if (url.isEmpty())
        throw Exception(u"Empty URL"_s);
    HttpUrl out;
    out.url = url;

    const bool hasSlashes = url.contains(u"//"_s);
    const qsizetype pathStart = hasSlashes ? nthIndexOf(url, u'/', 3) : url.indexOf(u'/');
    if (pathStart >= 0)
        out.path = url.mid(pathStart, kMaxPath);

    const qsizetype colon = url.indexOf(u':');
    if (colon >= 0) {
        const QString scheme = url.left(colon).toLower();
        if (scheme == u"https")
            throw Exception(u"HTTP Secure Socket is not supported"_s);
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

    if (out.path.isEmpty()) {
        out.path = u"/"_s;
        out.url += u'/';
    }
    return out;
}
