/*
 * Wraps the SQLite C API. SqlDb owns one connection, opened read-write (creating the file if
 * needed) in serialized mode with a 5-second busy wait. prepare() returns a SqlStatement that owns
 * one compiled statement and finalizes it on destruction. Callers bind parameters, then call
 * step() until it returns false, reading columns after each true. Every SQLite failure is thrown
 * as SqlError. A statement keeps the raw connection pointer, so it must not outlive its SqlDb.
 * Copying is deleted and no move is declared, so statements are only returned by value straight
 * from prepare.
 */
#include "server/SqlDb.h"

#include <sqlite3.h>

namespace demo {

SqlStatement::SqlStatement(sqlite3* db, const char* sql)
    : db_(db)
{
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        throw SqlError(std::string("SQL: ") + sqlite3_errmsg(db_) + " in: " + sql);
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(stmt_);
}

SqlStatement& SqlStatement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this method returns.
    sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::bind(int index, qint64 number)
{
    sqlite3_bind_int64(stmt_, index, number);
    return *this;
}

SqlStatement& SqlStatement::bindNull(int index)
{
    sqlite3_bind_null(stmt_, index);
    return *this;
}

SqlStatement& SqlStatement::bind(const char* name, const QString& text)
{
    // An index of 0 means the name is absent from the SQL, and that is thrown as an error instead
    // of being silently skipped.
    const int index = sqlite3_bind_parameter_index(stmt_, name);
    if (index == 0)
        throw SqlError(std::string("no SQL parameter ") + name);
    return bind(index, text);
}

SqlStatement& SqlStatement::bind(const char* name, qint64 number)
{
    const int index = sqlite3_bind_parameter_index(stmt_, name);
    if (index == 0)
        throw SqlError(std::string("no SQL parameter ") + name);
    return bind(index, number);
}

bool SqlStatement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw SqlError(std::string("SQL: ") + sqlite3_errmsg(db_));
}

void SqlStatement::reset()
{
    sqlite3_reset(stmt_);
    // Bindings are cleared along with the reset, so every parameter must be bound again before the
    // next step; an unbound parameter reads as NULL.
    sqlite3_clear_bindings(stmt_);
}

QString SqlStatement::text(int column) const
{
    // A NULL column gives a null QString. The byte count is read after the text so that it matches
    // the converted UTF-8 text.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!data)
        return QString();
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

qint64 SqlStatement::integer(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

bool SqlStatement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int SqlStatement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

SqlDb::SqlDb(const QString& path)
{
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which is closed before throwing. A null handle
        // is reported as out of memory.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("cannot open " + name.toStdString() + ": " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
}

SqlDb::~SqlDb()
{
    sqlite3_close(db_);
}

void SqlDb::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw SqlError("SQL: " + message);
    }
}

qint64 SqlDb::scalar(const char* sql)
{
    SqlStatement statement = prepare(sql);
    // A missing row and a stored 0 both return 0 and cannot be told apart.
    return statement.step() ? statement.integer(0) : 0;
}

} // namespace demo
