#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "history/run_history.h"

struct sqlite3;
struct sqlite3_stmt;

// An SQLite failure: what() is for the user (UTF-8), code() the primary result code.
class SqliteError : public HistoryError {
  public:
    SqliteError(int code, const std::string& message) : HistoryError(message), code_(code) {}
    int code() const { return code_; }
    // The file is not a database, or a damaged one.
    bool damaged() const;

  private:
    int code_;
};

// A prepared statement in use: bindings from 1, columns from 0. Reset when it goes, so a
// query read only in part holds no read transaction open.
class SqliteStatement {
  public:
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    SqliteStatement& BindText(int index, std::string_view utf8);
    SqliteStatement& BindNull(int index);

    // Runs to the next row: true when there is one, false when done; throws SqliteError.
    bool Step();
    // Runs a statement that returns no rows.
    void Run() {
        while (Step()) {
        }
    }

    // Ends the statement's use early, releasing its read snapshot.
    void Reset();

    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Double(int column) const;
    std::string Bytes(int column) const;  // text or blob
    // The same without a copy, valid until the statement steps on.
    std::string_view View(int column) const;

  private:
    sqlite3_stmt* statement_;
};

// How long a connection waits for another copy's lock before it gives up.
inline constexpr int kBusyTimeoutMs = 5000;

// A connection to one database file with its prepared statements, each made once. It is used
// by one thread at a time (the window's, or the outbox sender's own), so SQLite takes no lock
// of its own around each call.
class SqliteDb {
  public:
    // Opens (making it when missing) the file, or ":memory:"; throws SqliteError.
    explicit SqliteDb(const std::string& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // `sql` must live as long as the connection: statements are kept by its address.
    SqliteStatement Prepare(const char* sql);
    // Runs one or more statements that return no rows.
    void Exec(const char* sql);
    // Exec for a statement that reads the file and then asks for its write lock (switching the
    // journal mode): there SQLite gives up at once when another copy is writing, rather than
    // risk a deadlock, so this waits and tries again, as long as the busy timeout.
    void ExecWaitingForWriters(const char* sql);
    // The first column of the first row of a query.
    std::int64_t QueryInt(const char* sql);
    std::string QueryText(const char* sql);

    std::int64_t LastInsertRowId() const;
    sqlite3* handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// BEGIN IMMEDIATE (the write lock at once, waiting for the busy timeout) and COMMIT, or
// ROLLBACK when left by an exception.
class SqliteWriteTransaction {
  public:
    explicit SqliteWriteTransaction(SqliteDb& db);
    ~SqliteWriteTransaction();
    SqliteWriteTransaction(const SqliteWriteTransaction&) = delete;
    SqliteWriteTransaction& operator=(const SqliteWriteTransaction&) = delete;
    void Commit();

  private:
    SqliteDb& db_;
    bool open_ = true;
};
