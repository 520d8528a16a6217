#include "net/NMHTTP.h"
#include "net/HttpUrl.h"
#include "net/SockError.h"
#include "util/Cp1252.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray withoutTerminator(const QByteArray& line)
{
    qsizetype end = line.size();
    if (end > 0 && line.at(end - 1) == '\n')
        --end;
    if (end > 0 && line.at(end - 1) == '\r')
        --end;
    return line.left(end);
}

// The decimal number of a whole field, or 0.
int fieldNumber(QByteArrayView field)
{
    bool ok = false;
    const int n = field.toByteArray().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TNMHTTP::TNMHTTP() = default;

QByteArray TNMHTTP::requestBytes() const
{
    QByteArray r;
    r += "GET " + cp1252::encode(Proxy.isEmpty() ? m_path : m_url) + " HTTP/1.0\r\n";
    if (!Proxy.isEmpty())
        r += "Proxy-Connection: Keep-Alive\r\n";
    r += "Host: " + cp1252::encode(Host) + "\r\n";
    r += "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n";
    r += "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
    if (!HeaderInfo.Cookie.isEmpty())
        r += "Cookie: " + cp1252::encode(HeaderInfo.Cookie) + "\r\n";
    r += "Content-type: application/x-www-form-urlencoded\r\n";
    r += "\r\n";
    return r;
}

void TNMHTTP::Get(const QString& url)
{
    m_url = url;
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

        if (OnAboutToSend)
            OnAboutToSend();
        transact();

        if (m_status < 299) {
            if (OnSuccess)
                OnSuccess(kGet);
        } else if (m_status >= 300 && m_status <= 302) {
            m_url = m_location;
        } else if (m_status > 399) {
            if (OnFailure)
                OnFailure(kGet);
        }
        if (m_status >= 300 && m_status <= 398) {
            if (!m_cookieReceived.isEmpty())
                HeaderInfo.Cookie = m_cookieReceived;
            bool handled = false;
            if (OnRedirect)
                OnRedirect(handled);
            if (handled)
                return;
            if (!m_url.contains(u'/'))
                m_url = u"http://"_s + Host + u'/' + m_url;
        }
        if (m_status == 401 && OnAuthenticationNeeded)
            OnAuthenticationNeeded();
        if (m_status < 299 || m_status > 399)
            return;
    }
}

void TNMHTTP::transact()
{
    m_status = 0;
    m_location.clear();
    m_cookieReceived.clear();
    m_contentLength = -1;
    try {
        Connect();
        const QByteArray request = requestBytes();
        SendBuffer(request.constData(), request.size());
        readHeader();
        CaptureToText(Body);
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
    const QByteArray status = ReadLn(kMaxHeaderLine);
    if (status.isEmpty())
        throw ESockError(u"Connection closed before the response"_s);
    const QList<QByteArray> fields = withoutTerminator(status).split(' ');
    m_status = fields.size() > 1 ? fieldNumber(fields.at(1)) : 0;
    Header += status;
    for (;;) {
        const QByteArray line = ReadLn(kMaxHeaderLine);
        if (line.isEmpty())
            throw ESockError(u"Connection closed inside the response header"_s);
        Header += line;
        if (Header.size() > kMaxHeader)
            throw ESockError(u"Response header too large"_s);
        if (line == "\n" || line == "\r\n")
            return;
        noteHeaderLine(line);
    }
}

void TNMHTTP::noteHeaderLine(const QByteArray& line)
{
    const QByteArray text = withoutTerminator(line);
    const qsizetype blank = text.indexOf(' ');
    const QByteArray name = (blank < 0 ? text : text.left(blank)).toUpper();
    // The value follows the name and one blank.
    const QByteArray value = blank < 0 ? QByteArray() : text.mid(blank + 1);
    if (name == "SET-COOKIE:")
        m_cookieReceived = cp1252::decode(value.left(256));
    else if (name == "LOCATION:")
        m_location = cp1252::decode(value.left(256));
    else if (name == "CONTENT-LENGTH:") {
        bool ok = false;
        const qint64 length = value.trimmed().toLongLong(&ok);
        m_contentLength = ok && length >= 0 ? length : -1;
    }
}
