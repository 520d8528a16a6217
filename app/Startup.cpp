#include "app/Startup.h"

#include "app/FrmLoginOperador.h"
#include "app/FrmMenu.h"
#include "app/InputGate.h"
#include "net/EventPump.h"

#include <QApplication>

Startup::Startup() = default;
Startup::~Startup() = default;

bool Startup::run()
{
    // While a request waits, windows paint and timers fire, but no key or
    // click can start a second request.
    net::setEventPump([] {
        const InputGate gate;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });

    m_menu = std::make_unique<TFrmMenu>();
    auto* login = new TFrmLoginOperador(m_menu.get());
    if (login->exec() != QDialog::Accepted)
        return false;
    m_menu->show();
    return true;
}
