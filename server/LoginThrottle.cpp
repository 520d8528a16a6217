/*
 * Counts failed logins per card under one mutex. Database cards live in a hash; other cards live
 * in a list kept latest failure first, with a hash of iterators into it, so moving to the front
 * and evicting the oldest need no scan. failed() raises a count and sets its lock end, locked()
 * only reads, and succeeded() drops the card.
 */
#include "server/LoginThrottle.h"

#include <algorithm>

namespace demo {

std::chrono::milliseconds LoginThrottle::lockAfter(int failures)
{
    if (failures < kFreeFailures)
        return std::chrono::milliseconds(0);
    // The shift is capped at 16 so many failures cannot overflow it, though kMaxLock binds sooner:
    // 3 failures give 250 ms, 4 give 500, 8 give 8000.
    const int doublings = std::min(failures - kFreeFailures, 16);
    return std::min(kMaxLock, kFirstLock * (1 << doublings));
}

std::chrono::milliseconds LoginThrottle::remaining(const Count& count, Clock::time_point now)
{
    if (count.until <= now)
        return std::chrono::milliseconds(0);
    // Rounded up, so a lock with 0.2 ms left reads 1 ms, never 0.
    return std::chrono::ceil<std::chrono::milliseconds>(count.until - now);
}

std::chrono::milliseconds LoginThrottle::locked(const QString& card, Clock::time_point now) const
{
    const std::lock_guard lock(mutex_);
    if (const auto known = known_.constFind(card); known != known_.cend())
        return remaining(*known, now);
    if (const auto madeUp = madeUpIndex_.constFind(card); madeUp != madeUpIndex_.cend())
        return remaining((*madeUp)->second, now);
    return std::chrono::milliseconds(0);
}

std::chrono::milliseconds LoginThrottle::failed(const QString& card, bool known, Clock::time_point now)
{
    const std::lock_guard lock(mutex_);
    Count* count = nullptr;
    if (known) {
        count = &known_[card];
    } else {
        if (const auto found = madeUpIndex_.find(card); found != madeUpIndex_.end()) {
            // splice keeps the element and its iterator, so the index stays valid.
            madeUp_.splice(madeUp_.begin(), madeUp_, *found);
        } else {
            madeUp_.emplace_front(card, Count{});
            madeUpIndex_.insert(card, madeUp_.begin());
            // The new card is at the front, so the one evicted is the least recently failed other
            // card.
            if (madeUp_.size() > std::size_t(kMadeUpCards)) {
                madeUpIndex_.remove(madeUp_.back().first);
                madeUp_.pop_back();
            }
        }
        count = &madeUp_.front().second;
    }
    ++count->failures;
    count->until = now + lockAfter(count->failures);
    return remaining(*count, now);
}

void LoginThrottle::succeeded(const QString& card)
{
    const std::lock_guard lock(mutex_);
    known_.remove(card);
    if (const auto madeUp = madeUpIndex_.find(card); madeUp != madeUpIndex_.end()) {
        madeUp_.erase(*madeUp);
        madeUpIndex_.erase(madeUp);
    }
}

} // namespace demo
