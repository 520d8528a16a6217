#include "app/Startup.h"

#include "app/Artwork.h"
#include "app/FrmLoginOperador.h"
#include "app/FrmMenu.h"
#include "config/Settings.h"
#include "net/EventPump.h"
#include "net/WindowEventPump.h"
#include "reportengine/PreviewDialog.h"

#include <QApplication>

Startup::Startup() = default;
Startup::~Startup() = default;

bool Startup::run()
{
    // While a request waits, windows paint and timers fire, but no key or
    // click can start a second request.
    net::setEventPump(net::pumpWindowEvents);

    // The report preview remembers its folder and its panels in Qarn.ini.
    qre::PreviewDialog::setSettings(
        {[](const QString& key) { return settings::previewValue(key); },
         [](const QString& key, const QString& value) { settings::writePreviewValue(key, value); }});

    // Every window of the program, the wait window and the dialogs among
    // them, carries its icon.
    QApplication::setWindowIcon(artwork::programIcon());

    m_menu = std::make_unique<TFrmMenu>();
    auto* login = new TFrmLoginOperador(m_menu.get());
    if (login->exec() != QDialog::Accepted)
        return false;
    m_menu->show();
    return true;
}
