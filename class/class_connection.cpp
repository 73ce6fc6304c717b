#include "class/class_connection.h"

#include <libpq-fe.h>

ClassRows::ClassRows(pg_result* result) : result_(result) {}

void ClassRows::Free::operator()(pg_result* result) const { PQclear(result); }

int ClassRows::Count() const { return PQntuples(result_.get()); }

std::optional<std::string> ClassRows::Value(int row, int column) const {
    if (PQgetisnull(result_.get(), row, column)) return std::nullopt;
    return std::string(PQgetvalue(result_.get(), row, column),
                       static_cast<std::size_t>(PQgetlength(result_.get(), row, column)));
}

std::string ClassRows::Text(int row, int column) const {
    return Value(row, column).value_or(std::string());
}

ClassConnection::ClassConnection(const std::string& conninfo) {
    // A string libpq cannot read names no server; libpq's own text says where it went wrong.
    char* parseError = nullptr;
    if (PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &parseError)) {
        PQconninfoFree(options);
    } else {
        const std::string text = parseError != nullptr ? parseError : "";
        PQfreemem(parseError);
        throw ClassError(ClassFailure::kNoServer,
                         ClassFailureMessage(ClassFailure::kNoServer, text));
    }
    // libpq waits forever by default: a sender should learn within seconds that the network is
    // gone, at the connection and in a statement. The string's own settings (and its
    // service's) come after these and win.
    const char* keys[] = {"connect_timeout",
                          "keepalives_idle",
                          "keepalives_interval",
                          "keepalives_count",
                          "tcp_user_timeout",
                          "dbname",
                          nullptr};
    const char* values[] = {"10", "30", "10", "3", "30000", conninfo.c_str(), nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (conn_ == nullptr) {
        throw ClassError(ClassFailure::kFailed, ClassFailureMessage(ClassFailure::kFailed, ""));
    }
    if (PQstatus(conn_) != CONNECTION_OK) {
        const std::string text = PQerrorMessage(conn_);
        const ClassFailure failure =
            ConnectionFailureOf(text, PQconnectionNeedsPassword(conn_) != 0);
        PQfinish(conn_);
        conn_ = nullptr;
        throw ClassError(failure, ClassFailureMessage(failure, text));
    }
    // The server's notices ("… does not exist, skipping") are for a console, not a learner.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    // Every text we send and read is UTF-8, whatever the machine's locale says.
    if (PQsetClientEncoding(conn_, "UTF8") != 0) {
        const std::string text = PQerrorMessage(conn_);
        PQfinish(conn_);
        conn_ = nullptr;
        throw ClassError(ClassFailure::kFailed, ClassFailureMessage(ClassFailure::kFailed, text));
    }
    cancel_ = PQgetCancel(conn_);
}

ClassConnection::~ClassConnection() {
    PQfreeCancel(cancel_);
    PQfinish(conn_);
}

void ClassConnection::Cancel() const {
    char error[256];
    if (cancel_ != nullptr) PQcancel(cancel_, error, sizeof error);
}

bool ClassConnection::Up() const { return PQstatus(conn_) == CONNECTION_OK; }

ClassRows ClassConnection::Exec(const std::string& statement, const std::vector<Param>& params) {
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Param& param : params) {
        values.push_back(param.value ? param.value->data() : nullptr);
        lengths.push_back(param.value ? static_cast<int>(param.value->size()) : 0);
        formats.push_back(param.binary ? 1 : 0);
    }
    const int count = static_cast<int>(params.size());
    PGresult* result = PQexecParams(conn_, statement.c_str(), count, nullptr, values.data(),
                                    lengths.data(), formats.data(), 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return ClassRows(result);
    // A result the server sent carries its SQLSTATE; a broken connection leaves only libpq's text.
    const char* state = result != nullptr ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string sqlState = state != nullptr ? state : "";
    const char* own = result != nullptr ? PQresultErrorMessage(result) : "";
    const std::string text = own != nullptr && *own != '\0' ? own : PQerrorMessage(conn_);
    PQclear(result);
    const ClassFailure failure = StatementFailureOf(sqlState, Up());
    throw ClassError(failure, ClassFailureMessage(failure, text), sqlState);
}

std::string ClassConnection::Setting(const std::string& keyword) const {
    std::string value;
    if (PQconninfoOption* options = PQconninfo(conn_)) {
        for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
            if (keyword == o->keyword && o->val != nullptr) value = o->val;
        }
        PQconninfoFree(options);
    }
    return value;
}

std::string ClassConnection::Role() { return Exec("SELECT current_user").Text(0, 0); }

void RollBack(ClassConnection& connection) {
    if (!connection.Up()) return;
    try {
        connection.Exec("ROLLBACK");
    } catch (const ClassError&) {
    }
}
