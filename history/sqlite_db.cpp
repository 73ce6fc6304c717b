/*
 * Wraps an SQLite connection, its cached statements and its write transactions, turning failed
 * calls into SqliteError with a message for the learner. SqliteDb owns the compiled statements and
 * finalizes them when it closes; a SqliteStatement only borrows one and resets it when it goes. So
 * a SqliteStatement must not outlive its SqliteDb, and the same SQL must not be prepared again
 * while an earlier use is still reading rows, since both would drive one cursor.
 */
#include "history/sqlite_db.h"

#include <sqlite3.h>

#include "text/ui_text.h"
#include "text/utf8_message.h"

namespace {

std::string Quoted(const std::string& path) { return "«" + FileNameUtf8(path) + "»"; }

// What a failure means to the learner and what they can do about it; SQLite's own words follow
// as a detail. `code` is an extended result code.
std::string Explain(int code, const std::string& path, const std::string& detail) {
    const std::string file = Quoted(path);
    std::string what;
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY is 1544, or
    // 6 * 256 + 8, and 1544 & 0xFF gives 8, SQLITE_READONLY. The full code is still needed below
    // to tell a read-only folder from a read-only file.
    switch (code & 0xFF) {
        case SQLITE_FULL:
            what = Arg(Tr("HistoryFile",
                          "Диск заполнен: в историю занятий (файл %1) ничего не записать. "
                          "Освободите место на диске."),
                       file);
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            what = Arg(Tr("HistoryFile",
                          "Файл истории %1 занят: в него долго пишет другая копия программы. "
                          "Закройте её или подождите."),
                       file);
            break;
        case SQLITE_READONLY:
            what = Arg(code == SQLITE_READONLY_DIRECTORY
                           ? Tr("HistoryFile",
                                "Папка файла истории %1 доступна только для чтения. "
                                "Разрешите запись в неё.")
                           : Tr("HistoryFile",
                                "Файл истории %1 (или файл рядом с ним) доступен только "
                                "для чтения. Разрешите запись в него."),
                       file);
            break;
        case SQLITE_CANTOPEN:
            what = Arg(Tr("HistoryFile",
                          "Не удалось открыть файл истории %1. Проверьте, что его папка есть "
                          "и в неё можно писать."),
                       file);
            break;
        case SQLITE_PERM:
        case SQLITE_AUTH:
            what = Arg(Tr("HistoryFile",
                          "Нет доступа к файлу истории %1. Проверьте права на файл и его папку."),
                       file);
            break;
        case SQLITE_IOERR:
            what = Arg(Tr("HistoryFile",
                          "Файл истории %1 не удалось прочитать или записать: ошибка диска. "
                          "Проверьте диск."),
                       file);
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            what = Arg(Tr("HistoryFile", "Файл истории %1 повреждён."), file);
            break;
        default:
            what = Arg(Tr("HistoryFile", "Ошибка файла истории %1."), file);
            break;
    }
    return what + Arg(Tr("HistoryFile", " Сообщение системы: %1."), detail);
}

// The connection keeps the details of its latest failure only, so this must run before another
// SQLite call on it replaces them. Without a connection, `code` alone supplies the text.
[[noreturn]] void Fail(sqlite3* db, int code) {
    const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    // An in-memory database has no file name, so the message gets a placeholder.
    const std::string path =
        file != nullptr && *file != '\0' ? file : Tr("HistoryFile", "(в памяти)");
    const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
    const char* detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code & 0xFF, Explain(extended, path, detail));
}

// Only SQLITE_OK passes. Step must sort out its codes itself, because SQLITE_ROW and SQLITE_DONE
// would count as failures here.
void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) Fail(db, code);
}

// Long enough for another copy to finish recording a run, short enough not to hang the window.

}  // namespace

// OpenRunHistory sets the file aside and begins a new one when this is true, so a passing trouble
// such as SQLITE_BUSY must not be counted.
bool SqliteError::damaged() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

// Resetting alone keeps the old bindings. InsertRun binds only the columns its source kind has, so
// without the clearing a drill recorded after a lesson would be stored with that lesson's course
// and number.
SqliteStatement::~SqliteStatement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_db_handle(statement_), sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_db_handle(statement_), sqlite3_bind_double(statement_, index, value));
    return *this;
}

// SQLITE_TRANSIENT has SQLite copy the bytes during the call, so a caller may pass a temporary.
SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob, not NULL, for an empty string.
    Check(sqlite3_db_handle(statement_),
          sqlite3_bind_blob64(statement_, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                              SQLITE_TRANSIENT));
    return *this;
}

// A view whose pointer is null binds NULL here, unlike in BindBlob.
SqliteStatement& SqliteStatement::BindText(int index, std::string_view utf8) {
    Check(sqlite3_db_handle(statement_),
          sqlite3_bind_text64(statement_, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    Check(sqlite3_db_handle(statement_), sqlite3_bind_null(statement_, index));
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(sqlite3_db_handle(statement_), code);
}

void SqliteStatement::Reset() { sqlite3_reset(statement_); }

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(statement_, column);
}

// The blob is asked for before its size, since fetching it may convert the value and change the
// length. NULL and zero-length values both give an empty string; IsNull tells them apart.
std::string SqliteStatement::Bytes(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr ? std::string() : std::string(static_cast<const char*>(data), size);
}

// The bytes belong to SQLite and also go when the statement is reset, so a view must not outlive
// this object.
std::string_view SqliteStatement::View(int column) const {
    const void* data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data == nullptr
               ? std::string_view()
               : std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

SqliteDb::SqliteDb(const std::string& path) {
    const int code =
        sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still leaves a handle that holds the error. It must be closed
        // here, as no destructor runs after a constructor throws, and the text is copied first
        // because closing frees it.
        const std::string detail = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
        sqlite3_close(db_);
        throw SqliteError(code & 0xFF, Explain(extended, path, detail));
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteDb::~SqliteDb() {
    // sqlite3_close refuses to close a connection that still has unfinalized statements.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

SqliteStatement SqliteDb::Prepare(const char* sql) {
    // The key is the pointer, not the text: a buffer refilled with other SQL would get the
    // statement compiled for its former contents.
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(db_,
              sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        found = statements_.emplace(sql, statement).first;
    }
    return SqliteStatement(found->second);
}

void SqliteDb::Exec(const char* sql) {
    Check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void SqliteDb::ExecWaitingForWriters(const char* sql) {
    constexpr int kPauseMs = 10;
    // Only the pauses are counted, not the time inside SQLite: at 10 ms each, up to 500 pauses and
    // 501 tries before the busy error is thrown.
    for (int waitedMs = 0;; waitedMs += kPauseMs) {
        const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_BUSY || waitedMs >= kBusyTimeoutMs) return Check(db_, code);
        sqlite3_sleep(kPauseMs);
    }
}

// No row and a NULL value both give 0.
std::int64_t SqliteDb::QueryInt(const char* sql) {
    SqliteStatement statement = Prepare(sql);
    return statement.Step() ? statement.Int(0) : 0;
}

std::string SqliteDb::QueryText(const char* sql) {
    SqliteStatement statement = Prepare(sql);
    return statement.Step() ? statement.Bytes(0) : std::string();
}

std::int64_t SqliteDb::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

// If BEGIN throws, the destructor does not run, so no ROLLBACK is sent for a transaction that
// never started.
SqliteWriteTransaction::SqliteWriteTransaction(SqliteDb& db) : db_(db) {
    db_.Exec("BEGIN IMMEDIATE");
}

SqliteWriteTransaction::~SqliteWriteTransaction() {
    // The result is ignored: a destructor must not throw while an exception unwinds, and SQLite
    // may have rolled back already after some errors.
    if (open_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteWriteTransaction::Commit() {
    db_.Exec("COMMIT");
    // Cleared only once COMMIT has succeeded, so a failed one is still rolled back by the
    // destructor.
    open_ = false;
}
