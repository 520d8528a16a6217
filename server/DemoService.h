#pragma once

#include "server/Answer.h"
#include "server/LoginThrottle.h"
#include "server/Packets.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace demo {

class SqlDb;

struct ServiceOptions {
    QString databaseFile;
    quint64 seed = 1;
    int scale = 1;
    QString packetFolder; // empty: the packet scripts refuse
    // Called with the script's name while a reading script is being served,
    // its database connection and read transaction held (tests hold a
    // request there).
    std::function<void(const QString&)> whileReading;
};

// The server scripts under /QarnServer/, without the HTTP around them. Builds
// the sample database when its file is missing (into a temporary file renamed
// when complete, so an interrupted build never passes for a database).
// handle() may be called from several threads. Each request being served
// reads through a database connection of its own, inside one read
// transaction, so a long report holds no other request back; the scripts that
// write (the packets) are served one at a time.
//
// Logins are throttled per card (LoginThrottle): after kFreeLoginFailures
// failures in a row the card is locked for a while that doubles with each
// further failure (up to kMaxLoginLock, each lock logged); while locked, its
// logins are refused at once with the time to wait, without holding a worker.
// A right login ends the count. The other cards are not slowed.
class DemoService {
public:
    explicit DemoService(const ServiceOptions& options); // throws SqlError
    ~DemoService();

    // path: the request path without the query; rawQuery: the query string as
    // it came, still percent-encoded; cookieHeader: the Cookie header's value.
    Reply handle(std::string_view path, std::string_view rawQuery, std::string_view cookieHeader);

    static constexpr int kFreeLoginFailures = LoginThrottle::kFreeFailures;
    static constexpr std::chrono::milliseconds kMaxLoginLock = LoginThrottle::kMaxLock;
    // How long a card is locked after that many failed logins in a row.
    static std::chrono::milliseconds loginLock(int failures) { return LoginThrottle::lockAfter(failures); }

private:
    Reply login(const QString& name, std::string_view rawQuery, std::string_view cookieHeader);

    Reply script(SqlDb& db, const QString& name, std::string_view rawQuery, std::string_view cookieHeader);
    // script() with a connection of the pool; refusals and internal errors
    // become answers.
    Reply serve(const QString& name, std::string_view rawQuery, std::string_view cookieHeader);

    // A connection of the pool for one request, given back when done.
    class Lease;
    std::unique_ptr<SqlDb> openConnection() const;

    QString databaseFile_;
    std::function<void(const QString&)> whileReading_;
    // Connections kept open between requests.
    static constexpr std::size_t kIdleConnections = 4;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<SqlDb>> idle_;
    std::mutex writeMutex_;
    LoginThrottle logins_; // by card digits
    Packets packets_;
};

} // namespace demo
