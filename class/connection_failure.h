#pragma once

#include <string>
#include <string_view>

// Why the class server could not be used, as far as the learner can act on it.
enum class ClassFailure {
    kNoServer,        // the connection string names no server (or no known service)
    kUnreachable,     // no answer: no network, no server running, a name that does not resolve
    kAuthentication,  // the server would not let the role in: a wrong password, no such role
    kNoDatabase,      // the server has no such database
    kClosed,          // the connection broke off during a statement
    kNoSchema,        // the database has no class tables: --class-setup has not been run
    kRefused,         // the server will not take a statement: rights, a broken value
    kFailed,          // anything else the server reported
};

// What a failed connection attempt was, from libpq's text (in English or in the Russian of
// libpq's and the server's translations) and whether libpq found it needed a password.
ClassFailure ConnectionFailureOf(std::string_view libpqText, bool neededPassword);

// What a failed statement was, from its SQLSTATE (five characters, "" when the server sent none)
// and whether the connection is still up afterwards.
ClassFailure StatementFailureOf(std::string_view sqlState, bool connectionUp);

// Whether a failure may pass by itself (so the runs wait and go later), rather than needing
// someone to change the server or the runs.
bool FailureMayPass(ClassFailure failure);

// The message for the learner (Russian, UTF-8), with libpq's own text after it.
std::string ClassFailureMessage(ClassFailure failure, std::string_view libpqText);
