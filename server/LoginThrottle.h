#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <list>
#include <mutex>

namespace demo {

// Failed logins counted per card. After kFreeFailures failures in a row a
// card is locked for a while, twice as long after each further failure (up
// to kMaxLock); while it is locked its logins are refused at once, without
// looking at the password, so no one holds a worker by waiting and no
// password can be tried. A right login ends the count.
//
// Cards of the database are counted apart from made-up ones. Those, which
// anyone can make up by the million, are kept in a table of at most
// kMadeUpCards, where the card that failed least recently makes room: they
// can never push a real card's count out. They are counted at all so that a
// made-up card is locked as a real one is, and a lock tells nothing of
// whether a card exists. Safe to use from several threads.
class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kFreeFailures = 3;
    static constexpr std::chrono::milliseconds kFirstLock{250};
    static constexpr std::chrono::milliseconds kMaxLock{8000};
    static constexpr qsizetype kMadeUpCards = 10000;

    // How long a card is locked after that many failures in a row.
    static std::chrono::milliseconds lockAfter(int failures);

    // How much longer the card is locked (zero: it may log in).
    std::chrono::milliseconds locked(const QString& card, Clock::time_point now) const;
    // Counts a failed login; known: the card is one of the database's. Gives
    // how long the card is now locked.
    std::chrono::milliseconds failed(const QString& card, bool known, Clock::time_point now);
    void succeeded(const QString& card);

private:
    struct Count {
        int failures = 0;
        Clock::time_point until;
    };
    using MadeUp = std::list<std::pair<QString, Count>>; // the latest failure first

    static std::chrono::milliseconds remaining(const Count& count, Clock::time_point now);

    mutable std::mutex mutex_;
    QHash<QString, Count> known_;
    MadeUp madeUp_;
    QHash<QString, MadeUp::iterator> madeUpIndex_;
};

} // namespace demo
