/*
 * Sorts failures of the class server into kinds and words them for the learner. Failed connections
 * are told apart by their message text, failed statements by their SQLSTATE and by whether the
 * connection is still up. The kind then picks the message and, through FailureMayPass, whether
 * ClassUpload answers "try later" or "refused". The functions share no changing state.
 */
#include "class/connection_failure.h"

#include <array>
#include <utility>

#include "text/ui_text.h"

namespace {

// Substrings of libpq's and the server's messages, in English and as their Russian
// translations read: libpq and the server each speak their own locale's language.
// A sign is both its texts found (the second may be empty).
struct Sign {
    ClassFailure failure;
    std::string_view text;
    std::string_view also = {};
};
// The first match wins. The size must equal the number of entries: a spare one would have two
// empty texts, which are found in every message, and nothing would reach the kUnreachable
// fallback. The second text matters for the database signs: permission denied for database "x"
// names a database but lacks "does not exist", so it goes on to the last sign and counts as
// kAuthentication.
constexpr std::array<Sign, 18> kSigns{{
    {ClassFailure::kNoServer, "definition of service"},
    {ClassFailure::kNoServer, "определение службы"},
    {ClassFailure::kNoServer, "service file \""},
    {ClassFailure::kNoServer, "файл определений служб"},
    {ClassFailure::kNoServer, "invalid connection option"},
    {ClassFailure::kNoServer, "неверный параметр соединения"},
    {ClassFailure::kNoServer, "in connection info string"},
    {ClassFailure::kNoServer, "в строке соединения"},
    {ClassFailure::kNoServer, "invalid URI"},
    {ClassFailure::kAuthentication, "authentication failed"},
    {ClassFailure::kAuthentication, "проверку подлинности"},
    {ClassFailure::kAuthentication, "pg_hba.conf"},
    {ClassFailure::kAuthentication, "no password supplied"},
    {ClassFailure::kNoDatabase, "database \"", "does not exist"},
    {ClassFailure::kNoDatabase, "база данных \"", "не существует"},
    {ClassFailure::kAuthentication, "role \""},
    {ClassFailure::kAuthentication, "роль \""},
    {ClassFailure::kAuthentication, "permission denied"},
}};

// libpq's text on one line: its line breaks and the tabs that indent its hints become spaces.
std::string Trimmed(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n' || c == '\t') {
            // A run of breaks and tabs makes one space and leading ones make none: "a\n\tb\n"
            // becomes "a b" once the end is trimmed. Going byte by byte does not harm UTF-8, as
            // neither character occurs inside a longer sequence.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

ClassFailure ConnectionFailureOf(std::string_view libpqText, bool neededPassword) {
    // Checked before the text, so this answer holds in whatever language the message came.
    if (neededPassword) return ClassFailure::kAuthentication;
    for (const Sign& sign : kSigns) {
        // find gives 0 for an empty text, not npos, so a sign without a second text passes this
        // half of the test.
        if (libpqText.find(sign.text) != std::string_view::npos &&
            libpqText.find(sign.also) != std::string_view::npos) {
            return sign.failure;
        }
    }
    return ClassFailure::kUnreachable;
}

ClassFailure StatementFailureOf(std::string_view sqlState, bool connectionUp) {
    // A lost connection outweighs any SQLSTATE, even one that would otherwise mean a refusal.
    if (!connectionUp) return ClassFailure::kClosed;
    // An empty state is fine here: substr(0, 2) of it is empty, and it falls through to kFailed.
    const std::string_view cls = sqlState.substr(0, 2);
    // Class 08 is connection exceptions; the 57P codes are a server shutting down, crashing or not
    // yet accepting connections. They are compared whole because class 57 also holds 57014, a
    // cancelled statement, which must end as kFailed.
    if (cls == "08" || sqlState == "57P01" || sqlState == "57P02" || sqlState == "57P03") {
        return ClassFailure::kClosed;
    }
    // An undefined table or schema: the class store has not been set up in this database.
    if (sqlState == "42P01" || sqlState == "3F000") return ClassFailure::kNoSchema;
    // Rights (42501, row-level security among them), integrity constraints and broken values.
    if (sqlState == "42501" || cls == "23" || cls == "22") return ClassFailure::kRefused;
    return ClassFailure::kFailed;
}

// The same rows would be refused again, while the other kinds may clear up. A broken CHECK (23514)
// is class 23, so kRefused and false; a cancelled statement is kFailed, so true.
bool FailureMayPass(ClassFailure failure) { return failure != ClassFailure::kRefused; }

std::string ClassFailureMessage(ClassFailure failure, std::string_view libpqText) {
    std::string message;
    switch (failure) {
        case ClassFailure::kNoServer:
            message =
                Tr("ClassServer",
                   "Строка ClassServer не называет сервер класса: нужна строка подключения libpq "
                   "(host=… dbname=…) или service=ИМЯ из pg_service.conf.");
            break;
        case ClassFailure::kUnreachable:
            message =
                Tr("ClassServer", "Сервер класса недоступен: нет сети или сервер не запущен.");
            break;
        case ClassFailure::kAuthentication:
            message =
                Tr("ClassServer",
                   "Сервер класса не пустил вас: неверный пароль, нет такого пользователя или "
                   "вход с этого компьютера не разрешён.");
            break;
        case ClassFailure::kNoDatabase:
            message = Tr("ClassServer", "На сервере класса нет такой базы данных.");
            break;
        case ClassFailure::kClosed:
            message = Tr("ClassServer", "Соединение с сервером класса прервалось.");
            break;
        case ClassFailure::kNoSchema:
            message =
                Tr("ClassServer",
                   "В базе данных класса нет таблиц TAPPALUNDO: администратору нужно запустить "
                   "tappalundo --class-setup.");
            break;
        case ClassFailure::kRefused:
            message = Tr("ClassServer", "Сервер класса не принял результаты.");
            break;
        case ClassFailure::kFailed:
            message = Tr("ClassServer", "Сервер класса сообщил об ошибке.");
            break;
    }
    const std::string own = Trimmed(libpqText);
    // Tested after trimming, so a text of nothing but line breaks adds no empty "server's message"
    // sentence.
    if (!own.empty()) message += Arg(Tr("ClassServer", " Сообщение сервера: %1"), own);
    return message;
}
