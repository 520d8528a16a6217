#pragma once

#include <QString>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace demo {

// Raised for every SQLite error; the service turns it into an error answer.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement. Binds are 1-based as in SQLite; columns 0-based.
// Text goes in and out as UTF-8.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(int index, const QString& text);
    SqlStatement& bind(int index, qint64 number);
    SqlStatement& bindNull(int index);
    // Binds by the parameter's name in the SQL text, e.g. ":prse".
    SqlStatement& bind(const char* name, const QString& text);
    SqlStatement& bind(const char* name, qint64 number);
    // True while a row is available; false once the statement is done.
    bool step();
    void reset();

    QString text(int column) const;
    qint64 integer(int column) const;
    bool isNull(int column) const;
    int columnCount() const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// An open SQLite database file, closed on destruction.
class SqlDb {
public:
    explicit SqlDb(const QString& path);
    ~SqlDb();
    SqlDb(const SqlDb&) = delete;
    SqlDb& operator=(const SqlDb&) = delete;

    void exec(const char* sql);
    SqlStatement prepare(const char* sql) { return SqlStatement(db_, sql); }
    // Value of column 0 of the first row, or 0 when there is no row.
    qint64 scalar(const char* sql);

private:
    sqlite3* db_ = nullptr;
};

} // namespace demo
