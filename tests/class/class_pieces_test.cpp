// The class store's parts that need no server: what a failure was, the figures' JSON, the CSV.
#include <gtest/gtest.h>

#include <limits>

#include "class/class_report.h"
#include "class/connection_failure.h"
#include "class/figures_json.h"
#include "class_runs.h"
#include "fakes/layouts.h"

// Checks what can be settled in memory, with no server: libpq's connection texts and SQL states
// against the failure they must map to, the message built from a failure, the figures' JSON and
// the teacher's CSV. The first two tests run tables of cases. The JSON tests write figures, read
// them back and then feed in malformed text. The CSV test compares a whole report byte for byte,
// so a change in rounding, quoting or line ends shows up there.
TEST(ConnectionFailure, IsToldFromLibpqsTextInEitherLanguage) {
    struct Case {
        const char* text;
        bool neededPassword;
        ClassFailure failure;
    };
    // The noun decides as much as the verb: "does not exist" is a sign-in failure after a role but
    // a missing database after a database. The password flag is true only for the row whose text
    // says that no password was supplied.
    const Case cases[] = {
        {"definition of service \"tappalundo\" not found\n", false, ClassFailure::kNoServer},
        {"определение службы \"tappalundo\" не найдено\n", false, ClassFailure::kNoServer},
        {"service file \"/etc/x/pg_service.conf\" not found\n", false, ClassFailure::kNoServer},
        {"файл определений служб \"/etc/x/pg_service.conf\" не найден\n", false,
         ClassFailure::kNoServer},
        {"missing \"=\" after \"nonsense\" in connection info string\n", false,
         ClassFailure::kNoServer},
        {"invalid connection option \"colour\"\n", false, ClassFailure::kNoServer},
        {"connection to server on socket \"/tmp/x/.s.PGSQL.5432\" failed: No such file or "
         "directory\n\tIs the server running locally?\n",
         false, ClassFailure::kUnreachable},
        {"could not translate host name \"school.invalid\" to address: Name or service not known\n",
         false, ClassFailure::kUnreachable},
        {"connection to server at \"10.0.0.5\", port 5432 failed: FATAL:  password "
         "authentication failed for user \"anna\"\n",
         false, ClassFailure::kAuthentication},
        {"подключиться к серверу \"10.0.0.5\", порту 5432 не удалось: ВАЖНО:  пользователь "
         "\"anna\" не прошёл проверку подлинности (по паролю)\n",
         false, ClassFailure::kAuthentication},
        {"connection to server at \"x\" failed: fe_sendauth: no password supplied\n", true,
         ClassFailure::kAuthentication},
        {"FATAL:  no pg_hba.conf entry for host \"10.0.0.7\", user \"anna\"\n", false,
         ClassFailure::kAuthentication},
        {"FATAL:  role \"anna\" does not exist\n", false, ClassFailure::kAuthentication},
        {"ВАЖНО:  роль \"anna\" не существует\n", false, ClassFailure::kAuthentication},
        {"FATAL:  database \"school\" does not exist\n", false, ClassFailure::kNoDatabase},
        {"ВАЖНО:  база данных \"school\" не существует\n", false, ClassFailure::kNoDatabase},
        {"FATAL:  permission denied for database \"school\"\n", false,
         ClassFailure::kAuthentication},
    };
    // The text is printed on failure because the loop gives every row the same source line.
    for (const Case& c : cases) {
        EXPECT_EQ(ConnectionFailureOf(c.text, c.neededPassword), c.failure) << c.text;
    }
}

TEST(ConnectionFailure, StatementsAreToldBySqlState) {
    struct Case {
        const char* state;
        bool up;
        ClassFailure failure;
    };
    // The class of the state is not enough by itself: 42501 and 42P01 share class 42, yet the
    // first is a refusal and the second a missing schema. With the connection down and no state at
    // all, the answer is a closed connection; 57P01 and 08006 give the same answer even while it
    // still looks up.
    const Case cases[] = {
        {"", false, ClassFailure::kClosed},       {"57P01", true, ClassFailure::kClosed},
        {"08006", true, ClassFailure::kClosed},   {"42501", true, ClassFailure::kRefused},
        {"23505", true, ClassFailure::kRefused},  {"22P02", true, ClassFailure::kRefused},
        {"42P01", true, ClassFailure::kNoSchema}, {"3F000", true, ClassFailure::kNoSchema},
        {"53100", true, ClassFailure::kFailed},   {"40001", true, ClassFailure::kFailed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatementFailureOf(c.state, c.up), c.failure) << c.state;
    }
    // A refused statement will not pass by waiting, while a lost connection or a failed sign-in
    // may.
    EXPECT_FALSE(FailureMayPass(ClassFailure::kRefused));
    EXPECT_TRUE(FailureMayPass(ClassFailure::kClosed));
    EXPECT_TRUE(FailureMayPass(ClassFailure::kAuthentication));
}

// The final newline is dropped, and the newline and tab inside the second text shrink to one
// space. With no server text, as in the last case, the "Сообщение сервера" part is left out
// altogether.
TEST(ConnectionFailure, MessageIsRussianWithLibpqsTextOnOneLine) {
    EXPECT_EQ(ClassFailureMessage(ClassFailure::kNoDatabase,
                                  "FATAL:  database \"school\" does not exist\n"),
              "На сервере класса нет такой базы данных. Сообщение сервера: FATAL:  database "
              "\"school\" does not exist");
    EXPECT_EQ(ClassFailureMessage(ClassFailure::kUnreachable,
                                  "connection to server on socket \"/x\" failed: No such file or "
                                  "directory\n\tIs the server running locally?\n"),
              "Сервер класса недоступен: нет сети или сервер не запущен. Сообщение сервера: "
              "connection to server on socket \"/x\" failed: No such file or directory Is the "
              "server running locally?");
    EXPECT_EQ(ClassFailureMessage(ClassFailure::kClosed, ""),
              "Соединение с сервером класса прервалось.");
}

TEST(FiguresJson, ReadsBackWhatItWrote) {
    OutgoingRun run = LessonRun(1, 1'800'000'000);
    RunFigures us;
    us.layout = UsLayout();
    // The largest 64-bit value shows that tallies are not read through a double, which holds only
    // 53 bits exactly.
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    // 4'294'967'295 is the most a 32-bit count can hold; the refusal test below sends one more.
    us.chars.push_back({'q', {kMost, kMost, kMost, kMost}, {{'w', 4'294'967'295u}, {'a', 1}}});
    us.pairs.push_back({'q', 'u', {0, 0, 0, 0}});
    us.switches = {3, 0, 2'100, 2};
    run.figures.push_back(us);
    const std::string json = FiguresJson(run.figures);
    const auto back = FiguresFromJson(json);
    ASSERT_TRUE(back);
    // Comparing the text written again covers every written field at once; the checks after it
    // name the part that differs.
    EXPECT_EQ(FiguresJson(*back), json);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].chars, us.chars);
    EXPECT_EQ((*back)[1].pairs, us.pairs);
    EXPECT_EQ((*back)[1].switches, us.switches);
    EXPECT_EQ((*back)[0].switches, KeyTally{});
    // A run without a change of language is written as before switches were kept, so that an
    // older copy on another machine still reads it.
    EXPECT_EQ(FiguresJson({run.figures[0]}),
              "[[\"ru\",[[224,40,2,9000,39,[[238,2]]],[238,38,0,8000,38,[]]],"
              "[[224,238,10,0,2000,10]]]]");
    // Switches are a fourth element that closes the layout's entry, written here because they are
    // not all zero.
    EXPECT_NE(json.find(",[3,0,2100,2]]"), std::string::npos) << json;
    EXPECT_EQ((*back)[0].chars, run.figures[0].chars);
    // As jsonb gives it back: spaces after the commas.
    EXPECT_TRUE(
        FiguresFromJson("[[\"ru\", [[224, 1, 2, 3, 4, [[238, 2]]]], [[224, 238, 1, 0, 5, 1]]]]"));
    EXPECT_TRUE(FiguresFromJson("[ ]"));
}

TEST(FiguresJson, RefusesOtherShapes) {
    // Each text breaks one rule: an unknown layout, a missing bracket, a code above 255, a short
    // or negative tally, a count of 2^32, deep nesting, text after the end, or switches of the
    // wrong shape. The escaped layout name is refused even though it would decode to "ru".
    for (const char* json :
         {"", "{}", "[[\"xx\", [], []]]", "[[\"ru\", [], []]",
          "[[\"ru\", [[256, 1, 2, 3, 4, []]], []]]", "[[\"ru\", [[1, 2, 3]], []]]",
          "[[\"ru\", [], [[1, 2, 3, 4, 5, -6]]]]",
          "[[\"ru\", [[1, 2, 3, 4, 5, [[1, 4294967296]]]], []]]", "[[[[[[[[[[[]]]]]]]]]]]",
          "[[\"r\\u0075\", [], []]]", "[] 1", "[[\"ru\", [], [], [1, 2, 3]]]",
          "[[\"ru\", [], [], 5]]", "[[\"ru\", [], [], [1, 2, 3, 4], []]]"}) {
        EXPECT_FALSE(FiguresFromJson(json)) << json;
    }
}

TEST(ClassReportCsv, QuotesHostileNamesAndLeavesMissingFiguresEmpty) {
    ClassReportRow hostile;
    // Both a quote and a comma, so the field must be quoted and its inner quotes doubled.
    hostile.classRole = "5\"А\", вторая смена";
    hostile.learner = "'); DROP TABLE runs; --\nи \\ ещё";
    hostile.runs = 7;
    // Written as UTC in ISO form, 2027-01-15T08:00:00Z; the 90'000 ms below come out as 1.5
    // minutes.
    hostile.lastRunAt = 1'800'000'000;
    hostile.msThisWeek = 90'000;
    hostile.runsThisWeek = 2;
    hostile.lessons = {{"English", 4}, {"Русский", 12}};
    hostile.lastFiveSpeed = 151.25;
    hostile.lastFiveErrorPercent = 2.0;
    // Rounds to zero and must lose its sign: 0.0, not -0.0.
    hostile.speedTrend = -0.04;
    hostile.errorPercentTrend = 0.55;
    // The space is written as a word so that it can be seen, and the comma forces quotes around
    // the whole field.
    hostile.weakestKeys = {0xE0, ' ', ','};
    ClassReportRow idle;
    idle.classRole = "5А";
    idle.learner = "борис";
    // The learner who never ran keeps zeros for the counts and minutes, but the last run, lessons,
    // speeds, trends and keys stay empty, so no result is not mistaken for a result of zero.
    EXPECT_EQ(ClassReportCsv({hostile, idle}),
              std::string(kClassReportHeader) +
                  "\r\n\"5\"\"А\"\", вторая смена\",\"'); DROP TABLE runs; --\nи \\ ещё\",7,"
                  "2027-01-15T08:00:00Z,1.5,2,English: 4; Русский: 12,151.2,2.0,0.0,0.6,"
                  "\"а пробел ,\"\r\n"
                  "5А,борис,0,,0.0,0,,,,,,\r\n");
}
