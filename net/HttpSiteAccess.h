#pragma once

#include "net/NMHTTP.h"
#include "net/SiteAccess.h"

#include <QString>

struct Session;
class WaitIndicator;

// Site access over HTTP: a probe of the base URL that must answer exactly
// "conectado", then the request for the base URL followed by the caller's
// suffix, with the login identity in a cookie, while the wait window is up.
// Every failure ends in one of two messages to the operator and a false
// result, except a request the operator cancelled, which ends silently; no
// exception leaves GetSite.
class HttpSiteAccess : public SiteAccess {
public:
    // `session` gives CaopNumero and SenhaDigest and receives Conectado and
    // FalhaHttp; `wait` may be null. Both must outlive this object.
    HttpSiteAccess(Session& session, WaitIndicator* wait);
    HttpSiteAccess(const HttpSiteAccess&) = delete;
    HttpSiteAccess& operator=(const HttpSiteAccess&) = delete;

    bool GetSite(const QString& suffix, ResponseLines& lines) override;

    // "http://" + the server host of Qarn.ini + "/QarnServer/".
    static QString UrlServidor();

    static QString noConnectionMessage();
    static QString communicationMessage();

    static constexpr int kMainTimeOutMs = 600000;

    TNMHTTP NMHTTP1;             // the request itself; 10 minutes per wait
    TNMHTTP NMHTTPTestaConeccao; // the probe; 10 000 ms per wait

    void NMHTTPTestaConeccaoSuccess(int Cmd);
    void NMHTTP1Failure(int Cmd);
    void NMHTTPTestaConeccaoConnectionFailed();
    void NMHTTP1AboutToSend();

private:
    void applyProxy();
    // The probe and the request; on true the answer's body is in NMHTTP1.Body.
    bool fetch(const QString& suffix);

    Session& m_session;
    WaitIndicator* m_wait;
};
