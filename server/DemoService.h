#pragma once

#include "server/Answer.h"
#include "server/Packets.h"

#include <QString>

#include <memory>
#include <mutex>
#include <string_view>

namespace demo {

class SqlDb;

struct ServiceOptions {
    QString databaseFile;
    quint64 seed = 1;
    int scale = 1;
    QString packetFolder; // empty: the packet scripts refuse
};

// The server scripts under /QarnServer/, without the HTTP around them. Builds
// the sample database when its file is missing (into a temporary file renamed
// when complete, so an interrupted build never passes for a database).
// handle() may be called from several threads; requests are served one at a
// time.
class DemoService {
public:
    explicit DemoService(const ServiceOptions& options); // throws SqlError
    ~DemoService();

    // path: the request path without the query; rawQuery: the query string as
    // it came, still percent-encoded; cookieHeader: the Cookie header's value.
    Reply handle(std::string_view path, std::string_view rawQuery, std::string_view cookieHeader);

private:
    Reply script(const QString& name, std::string_view rawQuery, std::string_view cookieHeader);

    std::mutex mutex_;
    std::unique_ptr<SqlDb> db_;
    Packets packets_;
};

} // namespace demo
