#include "net/NMHTTP.h"
#include "net/HttpHead.h"
#include "net/HttpUrl.h"
#include "net/SockError.h"
#include "util/Cp1252.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name of a cookie pair (before "=").
QByteArrayView cookieName(const QByteArray& pair)
{
    return QByteArrayView(pair).first(pair.indexOf('='));
}

} // namespace

TNMHTTP::TNMHTTP() = default;

QString TNMHTTP::origin() const
{
    return u"http://"_s + Host.toLower() + u':' + QString::number(Port);
}

QByteArray TNMHTTP::requestBytes() const
{
    const QByteArray target = HttpUrl::encodeTarget(cp1252::encode(Proxy.isEmpty() ? m_path : m_url));
    if (target.size() > HttpUrl::kMaxTarget)
        throw Exception(u"Request target too long"_s);
    QList<QByteArray> cookies;
    const QString here = origin();
    if (here == m_cookieOrigin && !HeaderInfo.Cookie.isEmpty())
        cookies << cp1252::encode(HeaderInfo.Cookie);
    for (const auto& [where, pair] : m_jar) {
        if (where == here)
            cookies << pair;
    }

    QByteArray r;
    r += "GET " + target + " HTTP/1.0\r\n";
    if (!Proxy.isEmpty())
        r += "Proxy-Connection: Keep-Alive\r\n";
    r += "Host: " + cp1252::encode(Host) + "\r\n";
    r += "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n";
    r += "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
    if (!cookies.isEmpty())
        r += "Cookie: " + cookies.join("; ") + "\r\n";
    r += "Content-type: application/x-www-form-urlencoded\r\n";
    r += "\r\n";
    return r;
}

void TNMHTTP::keepRedirectCookies()
{
    const QString here = origin();
    for (const QByteArray& pair : m_head.cookies) {
        const QByteArrayView name = cookieName(pair);
        m_jar.removeIf(
            [&](const auto& kept) { return kept.first == here && cookieName(kept.second) == name; });
        m_jar.append({here, pair});
    }
}

void TNMHTTP::Get(const QString& url)
{
    m_url = url;
    m_jar.clear();
    m_cookieOrigin.clear();
    OverallBound bound(*this, TotalTimeOut);
    for (int repeats = 0;; ++repeats) {
        if (repeats > kMaxRepeats) {
            if (OnFailure)
                OnFailure(kGet);
            return;
        }
        if (Port == 0)
            Port = 80;
        const HttpUrl parsed = HttpUrl::parse(m_url);
        m_url = parsed.url;
        m_path = parsed.path;
        if (parsed.port >= 0)
            Port = parsed.port;
        if (!parsed.host.isEmpty())
            Host = parsed.host;
        if (repeats == 0)
            m_cookieOrigin = origin();

        if (OnAboutToSend)
            OnAboutToSend();
        transact();

        if (m_status < 300) {
            if (OnSuccess)
                OnSuccess(kGet);
            return;
        }
        if (m_status > 399) {
            if (OnFailure)
                OnFailure(kGet);
            if (m_status == 401 && OnAuthenticationNeeded)
                OnAuthenticationNeeded();
            return;
        }
        // A redirect: one GET to where the Location says (RFC 9110, 15.4).
        // Not Modified answers a conditional request we never make, Use Proxy
        // and 306 are not to be followed, and without a Location there is
        // nowhere to go: each is a failure, never a request to a guessed place.
        if (!followsLocation(m_status) || m_location.trimmed().isEmpty()) {
            if (OnFailure)
                OnFailure(kGet);
            return;
        }
        m_url = HttpUrl::resolve(m_url, m_location);
        keepRedirectCookies();
        bool handled = false;
        if (OnRedirect)
            OnRedirect(handled);
        if (handled)
            return;
    }
}

bool TNMHTTP::followsLocation(int status)
{
    // 301, 302, 303, 307 and 308 redirect; 300 may name its preferred
    // choice; an unknown 3xx counts as 300.
    return status != 304 && status != 305 && status != 306;
}

void TNMHTTP::transact()
{
    m_status = 0;
    m_location.clear();
    m_cookieReceived.clear();
    m_contentLength = -1;
    // Built first: a request that cannot be sent opens no connection.
    const QByteArray request = requestBytes();
    try {
        Connect();
        SendBuffer(request.constData(), request.size());
        readHeader();
        if (m_contentLength > kMaxBody)
            throw ESockError(u"Response body too large"_s);
        CaptureToText(Body, m_contentLength, kMaxBody);
        if (m_contentLength >= 0 && Body.size() < m_contentLength)
            throw ESockError(u"Response body shorter than its Content-Length"_s);
    } catch (...) {
        try {
            Disconnect();
        } catch (const Exception&) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
    Disconnect();
}

void TNMHTTP::readHeader()
{
    Header.clear();
    Body.clear();
    qsizetype interimBytes = 0;
    int interim = 0;
    while (!readHeadOnce(interimBytes)) {
        // A server that keeps sending interim answers never gets to the
        // real one: a handful is all the client waits through.
        if (++interim > kMaxInterim)
            throw ESockError(u"Too many interim responses"_s);
        interimBytes += Header.size();
    }
}

bool TNMHTTP::readHeadOnce(qsizetype earlierBytes)
{
    const QByteArray status = ReadLn(kMaxHeaderLine);
    if (status.isEmpty())
        throw ESockError(u"Connection closed before the response"_s);
    const std::optional<int> code = HttpHead::parseStatusLine(status);
    if (!code)
        throw ESockError(u"The response has no status line"_s);
    m_head = HttpHead{};
    m_status = *code;
    Header = status;
    for (;;) {
        const QByteArray line = ReadLn(kMaxHeaderLine);
        if (line.isEmpty())
            throw ESockError(u"Connection closed inside the response header"_s);
        Header += line;
        if (earlierBytes + Header.size() > kMaxHeader)
            throw ESockError(u"Response header too large"_s);
        if (line == "\n" || line == "\r\n")
            break;
        m_head.addHeaderLine(line);
    }
    // An interim answer (100 Continue and the like) comes before the real one.
    if (m_status >= 100 && m_status <= 199)
        return false;
    // Two lengths leave the end of the body in doubt (RFC 9112, 6.3).
    if (m_head.conflictingLengths)
        throw ESockError(u"Conflicting Content-Length values"_s);
    m_location = m_head.location ? cp1252::decode(*m_head.location) : QString();
    m_cookieReceived = cp1252::decode(m_head.lastSetCookie);
    m_contentLength = m_head.contentLength;
    return true;
}
