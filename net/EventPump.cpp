/*
 * Keeps one process-wide pump function in a function-local static; pumpEvents calls it only when
 * one is set and otherwise does nothing.
 */
#include "net/EventPump.h"

namespace net {
namespace {
std::function<void()>& pumpSlot()
{
    static std::function<void()> pump;
    return pump;
}
} // namespace

void setEventPump(std::function<void()> pump)
{
    pumpSlot() = std::move(pump);
}

bool hasEventPump()
{
    return static_cast<bool>(pumpSlot());
}

void pumpEvents()
{
    if (auto& pump = pumpSlot())
        pump();
}

} // namespace net
