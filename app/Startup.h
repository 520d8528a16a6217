#pragma once

#include <memory>

class TFrmMenu;

// The program's start: the long-lived windows, the operator's login, then
// the main window.
class Startup {
public:
    Startup();
    ~Startup();

    // False when the login dialog closed without a login: the program ends
    // without the main window ever serving a command.
    bool run();

private:
    std::unique_ptr<TFrmMenu> m_menu;
};
