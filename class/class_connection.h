#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "class/class_error.h"

struct pg_cancel;
struct pg_conn;
struct pg_result;

// The rows a statement returned, as text; a NULL reads as nothing.
class ClassRows {
  public:
    explicit ClassRows(pg_result* result);

    int Count() const;
    std::optional<std::string> Value(int row, int column) const;
    // The value, "" for a NULL.
    std::string Text(int row, int column) const;

  private:
    struct Free {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Free> result_;
};

// One connection to the class server through libpq. A value in a statement always travels as
// a parameter ($1, $2 …), never inside the statement's text. Every failure is a ClassError
// whose message the learner can read; the connection string is never kept once used, nor shown,
// as it may carry a password.
class ClassConnection {
  public:
    // Connects with a libpq connection string or "service=NAME"; throws ClassError.
    explicit ClassConnection(const std::string& conninfo);
    ~ClassConnection();
    ClassConnection(const ClassConnection&) = delete;
    ClassConnection& operator=(const ClassConnection&) = delete;

    // A parameter: text, or bytes sent as they are (binary).
    struct Param {
        std::optional<std::string> value;  // none: NULL
        bool binary = false;
    };
    // Runs one statement; throws ClassError.
    ClassRows Exec(const std::string& statement, const std::vector<Param>& params = {});

    // Whether the connection is still up (false once the server has closed it).
    bool Up() const;
    // A connection setting as libpq uses it ("connect_timeout", "host" …); "" when unset.
    std::string Setting(const std::string& keyword) const;
    // The role the server knows this connection as.
    std::string Role();
    // Asks the server to end the statement running on this connection, which then fails.
    // Safe from another thread while the connection is in use.
    void Cancel() const;

  private:
    pg_conn* conn_ = nullptr;
    pg_cancel* cancel_ = nullptr;
};

// Ends the transaction under way, when the connection still stands; what the server says to
// that is of no further use.
void RollBack(ClassConnection& connection);

// A text parameter.
inline ClassConnection::Param Text(std::string value) { return {std::move(value), false}; }
