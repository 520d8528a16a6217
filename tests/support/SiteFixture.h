#pragma once

#include "config/Settings.h"
#include "net/HttpSiteAccess.h"
#include "net/Session.h"
#include "net/WaitIndicator.h"
#include "support/TestPlaces.h"

#include <QStringList>
#include <QTemporaryDir>

// Records what site access does with the wait window.
class WaitLog : public WaitIndicator {
public:
    void showWait(std::function<void()> cancelRequest) override
    {
        calls << QStringLiteral("show");
        cancel = std::move(cancelRequest);
        if (onShow)
            onShow(*this);
    }
    void closeWait() override { calls << QStringLiteral("close"); }
    QStringList calls;
    std::function<void()> cancel;
    std::function<void(WaitLog&)> onShow;
};

// A private Qarn.ini (its folder a temporary one), a logged-in
// session and site access over it with short time-outs.
struct SiteFixture {
    SiteFixture()
    {
        qputenv(places::kConfigHome, dir.path().toUtf8());
        session.CaopNumero = QStringLiteral("123.456.789.012");
        session.SenhaDigest = QStringLiteral("0123456789abcdef0123456789abcdef");
        access.NMHTTPTestaConeccao.TimeOut = 2000;
    }
    void setHost(const QString& host) const
    {
        settings::iniFile().write(QStringLiteral("Servidor"), QStringLiteral("Host"), host);
    }

    QTemporaryDir dir;
    Session session;
    WaitLog wait;
    HttpSiteAccess access{session, &wait};
};
