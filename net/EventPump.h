#pragma once

#include <functional>

// What the socket layer runs between its polls while a wait lasts, so that
// windows paint and timers fire. The application sets it once at start-up
// (processing pending events without user input); without one the waits
// simply block. A pump may call Cancel() on the socket that waits.
namespace net {

void setEventPump(std::function<void()> pump);
bool hasEventPump();
void pumpEvents();

} // namespace net
