#include "net/HttpSiteAccess.h"
#include "config/Settings.h"
#include "net/ResponseLines.h"
#include "net/Session.h"
#include "net/WaitIndicator.h"
#include "util/Messages.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the wait window up for the life of the scope, and closes it on any
// way out that does not close it first.
class WaitScope {
public:
    WaitScope(WaitIndicator* wait, std::function<void()> cancel)
        : m_wait(wait)
    {
        if (m_wait)
            m_wait->showWait(std::move(cancel));
    }
    ~WaitScope() { close(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    void close()
    {
        if (m_wait)
            m_wait->closeWait();
        m_wait = nullptr;
    }

private:
    WaitIndicator* m_wait;
};

} // namespace

HttpSiteAccess::HttpSiteAccess(Session& session, WaitIndicator* wait)
    : m_session(session)
    , m_wait(wait)
{
    // The probe has ten seconds in all, not ten seconds for each wait.
    NMHTTPTestaConeccao.TimeOut = 10000;
    NMHTTPTestaConeccao.TotalTimeOut = 10000;
    NMHTTPTestaConeccao.Port = 0;
    NMHTTPTestaConeccao.OnSuccess = [this](int cmd) { NMHTTPTestaConeccaoSuccess(cmd); };
    NMHTTPTestaConeccao.OnFailure = [this](int cmd) { NMHTTP1Failure(cmd); };
    NMHTTPTestaConeccao.OnConnectionFailed = [this] { NMHTTPTestaConeccaoConnectionFailed(); };

    // A report may take the server some minutes, but a script that never
    // answers must not hold the program (whose input waits meanwhile) for
    // good: ten minutes without a byte ends the request.
    NMHTTP1.TimeOut = kMainTimeOutMs;
    NMHTTP1.Port = 0;
    NMHTTP1.HeaderInfo.Cookie = u"CartaoC"_s;
    NMHTTP1.OnAboutToSend = [this] { NMHTTP1AboutToSend(); };
    NMHTTP1.OnFailure = [this](int cmd) { NMHTTP1Failure(cmd); };
}

QString HttpSiteAccess::UrlServidor()
{
    return u"http://"_s + settings::serverHost() + u"/QarnServer/"_s;
}

QString HttpSiteAccess::noConnectionMessage()
{
    return u"O Sistema não identificou a ligação do seu computador com a Internet. "_s + QChar(13) +
           u"Obs.:Para a utilizar o Qarn Sistema seu computador deve estar ligado a Internet. "
           u"Ligue-o a Internet e tente novamente."_s;
}

QString HttpSiteAccess::communicationMessage()
{
    return u"Problema de Comunicação. Entre em contato com a Qarn Consultoria Ltda."_s;
}

void HttpSiteAccess::NMHTTPTestaConeccaoSuccess(int Cmd)
{
    m_session.FalhaHttp = Cmd != TNMHTTP::kGet;
}

void HttpSiteAccess::NMHTTP1Failure(int Cmd)
{
    m_session.FalhaHttp = Cmd == TNMHTTP::kGet;
}

// The exception raised right after a failed connection sets the flag again.
void HttpSiteAccess::NMHTTPTestaConeccaoConnectionFailed()
{
    m_session.FalhaHttp = false;
}

void HttpSiteAccess::NMHTTP1AboutToSend() {}

void HttpSiteAccess::applyProxy()
{
    const settings::Proxy proxy = settings::proxy();
    for (TNMHTTP* client : {&NMHTTP1, &NMHTTPTestaConeccao}) {
        client->Proxy = proxy.enabled() ? proxy.host : QString();
        client->ProxyPort = proxy.enabled() ? quint16(proxy.port) : 0;
    }
}

bool HttpSiteAccess::GetSite(const QString& suffix, ResponseLines& lines)
{
    if (!fetch(suffix))
        return false;
    // The answer's lines keep the body itself: no copy of it is made.
    lines = ResponseLines(std::exchange(NMHTTP1.Body, QByteArray()));
    return true;
}

bool HttpSiteAccess::fetch(const QString& suffix)
{
    m_session.FalhaHttp = false;
    applyProxy();
    const QString base = UrlServidor();

    try {
        NMHTTPTestaConeccao.Get(base);
    } catch (...) {
        m_session.FalhaHttp = true;
    }
    m_session.Conectado = !m_session.FalhaHttp && NMHTTPTestaConeccao.Body == "conectado";
    if (!m_session.Conectado) {
        msg::information(noConnectionMessage());
        return false;
    }

    // The operator may give up waiting: the request then ends as a failure,
    // of which the operator, who chose it, is not told.
    bool canceled = false;
    WaitScope wait(m_wait, [this, &canceled] {
        canceled = true;
        NMHTTP1.Cancel();
    });
    m_session.FalhaHttp = false;
    NMHTTP1.HeaderInfo.Cookie = u"EdtCaopNumeroSenha="_s + m_session.CaopNumero + m_session.SenhaDigest;
    try {
        NMHTTP1.Get(base + suffix);
    } catch (...) {
        // Whatever the transport raised, the operator hears the same thing.
        m_session.FalhaHttp = true;
    }
    if (m_session.FalhaHttp) {
        wait.close();
        if (!canceled)
            msg::information(communicationMessage());
        return false;
    }
    wait.close();
    return true;
}
