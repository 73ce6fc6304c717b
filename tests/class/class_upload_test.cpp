// Sending runs to a real PostgreSQL server and reading them back, as a learner.
#include <libpq-fe.h>

#include <chrono>
#include <clocale>
#include <fstream>
#include <thread>

#include "class/class_upload.h"
#include "class_cluster.h"
#include "class_runs.h"
#include "fakes/layouts.h"

namespace {

// Sends runs as a learner to a live server and checks both the result returned and what the table
// then holds. The tests go from faithful round trips and repeated sends to refusals, hostile
// names, passwords, broken or interrupted connections and connection strings that lead nowhere.
// Most sign in as a member made for the purpose, while the admin connection changes roles and
// server settings. Some of those settings outlast a single connection, so the tests that change
// them put them back at the end.
class ClassUploadTest : public ClassStoreTest {
  protected:
    void SetUp() override {
        ClassStoreTest::SetUp();
        MakeClass("class_5a");
        MakeMember("anna", "tappalundo_learner", "class_5a");
    }
    // Counts the runs of all learners, so a row stored under the wrong name is noticed too.
    int Stored() { return Count("SELECT count(*) FROM tappalundo.runs"); }

    // The server's messages in the language of `locale`, once a new connection sees it.
    void ServerSpeaks(const std::string& locale) {
        // ALTER SYSTEM takes no bound parameters, so the server first builds the statement with
        // the value quoted by %L, and the text it returns is then run as a statement of its own.
        admin_->Exec(admin_
                         ->Exec("SELECT format('ALTER SYSTEM SET lc_messages = %L', $1::text)",
                                {Text(locale)})
                         .Text(0, 0));
        // ALTER SYSTEM only writes the setting to a file; running sessions and new ones see it
        // after a reload.
        admin_->Exec("SELECT pg_reload_conf()");
        // The reload is only signalled and takes effect a little later, so a fresh connection asks
        // every 10 ms, up to 500 times.
        for (int tries = 0; tries < 500; ++tries) {
            if (ClassConnection(As("postgres")).Exec("SHOW lc_messages").Text(0, 0) == locale)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // FAIL returns from this helper only; the calling test goes on.
        FAIL() << "the server never took lc_messages = " << locale;
    }
};

// Every kind of run there is, with the values that travel worst.
std::vector<OutgoingRun> EveryKindOfRun() {
    std::vector<OutgoingRun> runs;
    // NextRun counts up before use, so the first id ends in 101, and each run finishes a second
    // after the one before. That keeps this list in the order in which the runs are read back.
    long long n = 100;
    for (const RunOutcome outcome :
         {RunOutcome::kPassed, RunOutcome::kFailed, RunOutcome::kStopped, RunOutcome::kErrorLimit,
          RunOutcome::kPacer, RunOutcome::kFinished, RunOutcome::kImported}) {
        OutgoingRun run = NextRun(n);
        run.run.outcome = outcome;
        runs.push_back(run);
    }
    // Neither 0.1 nor a third has an exact binary form, so they come back equal only if enough
    // digits travel.
    OutgoingRun file = NextRun(n, 0, 0.1, 1.0 / 3.0);
    // The name is not valid UTF-8 and ends in a control byte. The length of 11 counts six letters,
    // four characters of ".txt" and that byte.
    file.run.source = {SourceKind::kFile, "", 0,
                       std::string("\xcf\xf0\xe8\xe2\xe5\xf2.txt\x01", 11)};
    file.run.layout = UsLayout();
    // A run with no figures must come back with none.
    file.figures.clear();
    runs.push_back(file);
    OutgoingRun drill = NextRun(n, 0, 1e-300, 99.99999999999999);
    drill.run.source = {SourceKind::kDrill, "", 0, ""};
    // Far beyond 32 bits, so a narrower column or variable on the way would show.
    drill.run.durationMs = 9'000'000'000'000;
    runs.push_back(drill);
    OutgoingRun mixed = NextRun(n);  // a text of two languages: its switches travel too
    mixed.figures[0].switches = {4, 1, 3'250, 3};
    RunFigures us;
    us.layout = UsLayout();
    us.chars.push_back({'f', {3, 0, 900, 3}, {}});
    us.switches = {3, 0, 2'700, 3};
    mixed.figures.push_back(us);
    runs.push_back(mixed);
    // The time given here is removed on the next line: a run without a date must not come back as
    // one dated zero. The imported run made in the loop above keeps its date, so both forms are
    // sent.
    OutgoingRun imported = LessonRun(++n, 0);
    imported.run.finishedAt.reset();
    imported.run.outcome = RunOutcome::kImported;
    runs.insert(runs.begin(), imported);  // undated runs come back first
    return runs;
}

// Order counts as well as content. The size check comes first and leaves the helper, so the loop
// cannot index past the shorter list.
void ExpectSameRuns(const std::vector<OutgoingRun>& got, const std::vector<OutgoingRun>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(SameRun(got[i], want[i])) << "run " << i << " " << want[i].id;
    }
}

TEST_F(ClassUploadTest, RunsComeBackExactlyAsSent) {
    ClassUpload upload(As("anna"));
    const std::vector<OutgoingRun> runs = EveryKindOfRun();
    const UploadResult sent = upload.Send(runs);
    ASSERT_EQ(sent.kind, UploadResult::Kind::kSent) << sent.message;
    EXPECT_EQ(sent.message, "");
    // Filled by LearnersRuns with the outcome, since its return value is the runs themselves; an
    // empty list alone would not tell a failure from a learner with no runs.
    UploadResult read;
    ExpectSameRuns(upload.LearnersRuns(read), runs);
    EXPECT_EQ(read.kind, UploadResult::Kind::kSent) << read.message;
    // The runs sent carry a profile key but not the role's name, so the learner column has to come
    // from the login.
    EXPECT_EQ(Count("SELECT count(*) FROM tappalundo.runs WHERE learner = 'anna'"),
              static_cast<int>(runs.size()));
}

TEST_F(ClassUploadTest, ARunSentTwiceIsStoredOnce) {
    ClassUpload upload(As("anna"));
    const std::vector<OutgoingRun> first = {LessonRun(1, 1'800'000'001),
                                            LessonRun(2, 1'800'000'002)};
    ASSERT_EQ(upload.Send(first).kind, UploadResult::Kind::kSent);
    // Sent again, as after a reply lost on the way, and beside a new one, from another copy.
    ClassUpload again(As("anna"));
    // One run already stored beside one new: the known one must neither fail the send nor hold
    // back the other.
    const std::vector<OutgoingRun> second = {LessonRun(2, 1'800'000'002),
                                             LessonRun(3, 1'800'000'003)};
    ASSERT_EQ(again.Send(second).kind, UploadResult::Kind::kSent);
    ASSERT_EQ(again.Send(second).kind, UploadResult::Kind::kSent);
    // Six runs were sent in three sends, and three different ids remain.
    EXPECT_EQ(Stored(), 3);
    UploadResult read;
    ExpectSameRuns(
        upload.LearnersRuns(read),
        {LessonRun(1, 1'800'000'001), LessonRun(2, 1'800'000'002), LessonRun(3, 1'800'000'003)});
}

TEST_F(ClassUploadTest, ABrokenRunRefusesTheWholeSendAndStoresNothing) {
    ClassUpload upload(As("anna"));
    OutgoingRun broken = LessonRun(2, 1'800'000'002);
    broken.id = "not-a-uuid";
    // The sound run goes first, so if runs were kept one by one, the count below would be 1
    // instead of 0.
    const UploadResult sent = upload.Send({LessonRun(1, 1'800'000'001), broken});
    EXPECT_EQ(sent.kind, UploadResult::Kind::kRefused);
    // rfind with position 0 matches only at the very start, so this asks whether the message
    // begins with the text.
    EXPECT_EQ(sent.message.rfind("Сервер класса не принял результаты. Сообщение сервера: ", 0), 0u)
        << sent.message;
    EXPECT_EQ(Stored(), 0);
    // The connection is still good for the next send.
    EXPECT_EQ(upload.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kSent);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(ClassUploadTest, ALearnerReadsBackOnlyTheirOwnRuns) {
    MakeMember("boris", "tappalundo_learner", "class_5a");
    ClassUpload anna(As("anna"));
    ClassUpload boris(As("boris"));
    ASSERT_EQ(anna.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kSent);
    ASSERT_EQ(boris.Send({LessonRun(2, 1'800'000'002)}).kind, UploadResult::Kind::kSent);
    UploadResult read;
    ExpectSameRuns(boris.LearnersRuns(read), {LessonRun(2, 1'800'000'002)});
    // Boris sending Anna's run id again stores nothing in his name, nor changes hers.
    ASSERT_EQ(boris.Send({LessonRun(1, 1'900'000'000)}).kind, UploadResult::Kind::kSent);
    // The repeated id carried a later time, 1'900'000'000, so an overwritten run would show in
    // Anna's list below. Boris is still told that the send succeeded, just as for a repeat of his
    // own run.
    ExpectSameRuns(boris.LearnersRuns(read), {LessonRun(2, 1'800'000'002)});
    ExpectSameRuns(anna.LearnersRuns(read), {LessonRun(1, 1'800'000'001)});
}

// A teacher can sign in and belongs to the class, so the refusal comes from the store's rights and
// not from the connection.
TEST_F(ClassUploadTest, ARoleThatIsNoLearnerIsRefused) {
    MakeMember("ivanova", "tappalundo_teacher", "class_5a");
    ClassUpload teacher(As("ivanova"));
    const UploadResult sent = teacher.Send({LessonRun(1, 1'800'000'001)});
    EXPECT_EQ(sent.kind, UploadResult::Kind::kRefused) << sent.message;
    EXPECT_EQ(Stored(), 0);
}

// Names and values an attacker or an accident might bring: quotes, backslashes, a statement,
// 10,000 characters. Role names are cut by the server at 63 bytes; values are not.
TEST_F(ClassUploadTest, HostileNamesAndValuesTravelAsData) {
    const std::string longText(10'000, 'x');
    // Besides quotes and statements, the last name holds %s and $1, which would go wrong if a name
    // were used as a format or as part of the SQL text.
    const std::string hostile[] = {"o'brien", "back\\slash", "'); DROP TABLE runs; --",
                                   "\"quoted\" ; DROP TABLE tappalundo.runs; --",
                                   "Анна \\' \" %s $1"};
    MakeClass("5\"А\"'); DROP TABLE runs; --");
    long long n = 0;
    for (const std::string& name : hostile) {
        SCOPED_TRACE(name);
        MakeMember(name, "tappalundo_learner", "5\"А\"'); DROP TABLE runs; --");
        ClassUpload upload(As(name));
        OutgoingRun run = NextRun(n);
        // The name followed by 10,000 characters goes into a plain value, while the role itself
        // stays short enough for the server's limit.
        run.run.profileKey = name + longText;
        run.run.source.course = name;
        OutgoingRun file = NextRun(n);
        file.run.source = {SourceKind::kFile, "", 0, name + longText};
        const UploadResult sent = upload.Send({run, file});
        ASSERT_EQ(sent.kind, UploadResult::Kind::kSent) << sent.message;
        UploadResult read;
        ExpectSameRuns(upload.LearnersRuns(read), {run, file});
        // The name is bound as a parameter here too; pasted into the text, these very names would
        // break the query.
        EXPECT_EQ(Count("SELECT count(*) FROM tappalundo.runs WHERE learner = $1", {name}), 2);
    }
    EXPECT_EQ(Stored(), 2 * static_cast<int>(std::size(hostile)));
    // A role of 1,000 characters is no role, and one of 10,000 does not fit the server's first
    // message: the server says so, and nothing is sent.
    ClassUpload nobody(As(std::string(1'000, 'x')));
    const UploadResult refused = nobody.Send({LessonRun(99, 1'800'000'099)});
    EXPECT_EQ(refused.kind, UploadResult::Kind::kTryLater);
    EXPECT_EQ(refused.message.rfind("Сервер класса не пустил вас", 0), 0u) << refused.message;
    // Only the presence of the server's own words is checked here, not which failure it was taken
    // for.
    ClassUpload huge(As(longText));
    const UploadResult cut = huge.Send({LessonRun(99, 1'800'000'099)});
    EXPECT_EQ(cut.kind, UploadResult::Kind::kTryLater);
    EXPECT_NE(cut.message.find("Сообщение сервера: "), std::string::npos) << cut.message;
    // Still two runs for each of the five names, so neither of the last two sends stored anything.
    EXPECT_EQ(Stored(), 2 * static_cast<int>(std::size(hostile)));
}

TEST_F(ClassUploadTest, AWrongPasswordWaitsAndIsNeverShown) {
    MakeMember("pw_learner", "tappalundo_learner", "class_5a");
    admin_->Exec("ALTER ROLE pw_learner PASSWORD 'right horse battery'");
    // That role alone signs in with a password.
    const std::string hba = ClusterFolder() + "/data/pg_hba.conf";
    std::string rest;
    {
        // Read in a scope of its own so that the file is closed before it is written again.
        std::ifstream in(hba);
        rest.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The new line goes on top because the server uses the first line of pg_hba.conf that matches.
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the reload.
    std::ofstream(hba) << "local all pw_learner scram-sha-256\n" << rest;
    admin_->Exec("SELECT pg_reload_conf()");

    ClassUpload wrong(As("pw_learner") + " password='wrong staple'");
    const UploadResult refused = wrong.Send({LessonRun(1, 1'800'000'001)});
    EXPECT_EQ(refused.kind, UploadResult::Kind::kTryLater);
    EXPECT_EQ(refused.message.rfind("Сервер класса не пустил вас: неверный пароль", 0), 0u)
        << refused.message;
    EXPECT_NE(refused.message.find("Сообщение сервера: "), std::string::npos);
    EXPECT_NE(refused.message.find("pw_learner"), std::string::npos) << refused.message;
    // The message may name the role but must not repeat the password from the connection string.
    EXPECT_EQ(refused.message.find("staple"), std::string::npos);
    // With no password in the string, the sign-in fails in libpq itself instead of being turned
    // down by the server; the sender gets the same kind of result.
    ClassUpload none(As("pw_learner"));
    EXPECT_EQ(none.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kTryLater);
    ClassUpload right(As("pw_learner") + " password='right horse battery'");
    EXPECT_EQ(right.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kSent);
    EXPECT_EQ(Stored(), 1);
    // Puts back the lines read at the start. The checks above are EXPECTs, so one that fails does
    // not skip this.
    std::ofstream(hba) << rest;
    admin_->Exec("SELECT pg_reload_conf()");
}

TEST_F(ClassUploadTest, AConnectionClosedMidStatementLosesNothingAndSendsAgain) {
    ClassUpload upload(As("anna"));
    // Opens the connection that is cut later, so the next send fails in its insert and not while
    // connecting.
    ASSERT_EQ(upload.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kSent);
    // The table held by another session: the learner's insert waits inside the statement,
    // and its server process is ended there.
    ClassConnection holder(As("postgres"));
    holder.Exec("BEGIN");
    // ACCESS EXCLUSIVE conflicts with every other lock mode, so the insert has to wait until this
    // transaction ends.
    holder.Exec("LOCK TABLE tappalundo.runs IN ACCESS EXCLUSIVE MODE");
    UploadResult cut;
    // Send blocks until the server answers, so it runs on a thread of its own while this one looks
    // for the waiting session.
    std::thread sender([&] {
        cut = upload.Send({LessonRun(2, 1'800'000'002), LessonRun(3, 1'800'000'003)});
    });
    int ended = 0;
    for (int tries = 0; tries < 3000 && ended == 0; ++tries) {
        // Only a session waiting on a lock is ended, which proves that the insert had already
        // begun. The count is of the sessions signalled; it stays 0, and the loop tries again,
        // until the insert is there.
        ended =
            std::stoi(admin_
                          ->Exec("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                 "WHERE usename = 'anna' AND wait_event_type = 'Lock'")
                          .Text(0, 0));
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After the join, cut can be read without a race. The lock is released only then, so the
    // insert cannot succeed in the meantime.
    sender.join();
    holder.Exec("ROLLBACK");
    // Checked only after the join, because an ASSERT that returned earlier would destroy a running
    // std::thread and end the program.
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(cut.kind, UploadResult::Kind::kTryLater);
    EXPECT_EQ(cut.message.rfind("Соединение с сервером класса прервалось. Сообщение сервера: ", 0),
              0u)
        << cut.message;
    // Neither run of the cut send was stored; only the one from before is there.
    EXPECT_EQ(Stored(), 1);
    // The next send opens a new connection.
    EXPECT_EQ(upload.Send({LessonRun(2, 1'800'000'002), LessonRun(3, 1'800'000'003)}).kind,
              UploadResult::Kind::kSent);
    EXPECT_EQ(Stored(), 3);
}

// The program ending interrupts an insert that waits on the server: it fails at once, nothing is
// stored, and the next send goes through.
TEST_F(ClassUploadTest, AnInterruptEndsASendThatWaitsOnTheServer) {
    ClassUpload upload(As("anna"));
    ASSERT_EQ(upload.Send({LessonRun(1, 1'800'000'001)}).kind, UploadResult::Kind::kSent);
    ClassConnection holder(As("postgres"));
    holder.Exec("BEGIN");
    holder.Exec("LOCK TABLE tappalundo.runs IN ACCESS EXCLUSIVE MODE");
    UploadResult cut;
    std::thread sender([&] { cut = upload.Send({LessonRun(2, 1'800'000'002)}); });
    int waiting = 0;
    for (int tries = 0; tries < 3000 && waiting == 0; ++tries) {
        // This loop only watches, unlike the one in the test before: the session is left alive, so
        // whatever ends the send is the interrupt.
        waiting = Count(
            "SELECT count(*) FROM pg_stat_activity WHERE usename = 'anna' "
            "AND wait_event_type = 'Lock'");
        if (waiting == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Called from this thread while Send is still blocked on the other.
    upload.Interrupt();
    sender.join();
    // The lock is held until the sender has returned, so the send cannot have ended because the
    // table became free.
    holder.Exec("ROLLBACK");
    ASSERT_EQ(waiting, 1);
    EXPECT_EQ(cut.kind, UploadResult::Kind::kTryLater) << cut.message;
    EXPECT_EQ(Stored(), 1);
    // The interrupt does not stick: the same object sends the same run again, and this time it is
    // stored.
    EXPECT_EQ(upload.Send({LessonRun(2, 1'800'000'002)}).kind, UploadResult::Kind::kSent);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(ClassUploadTest, ANetworkGoneIsNoticedWithinSecondsUnlessTheStringSaysOtherwise) {
    const ClassConnection plain(As("anna"));
    // The connection string names none of these three, so they are defaults added to it.
    // connect_timeout and keepalives_idle are in seconds, tcp_user_timeout in milliseconds.
    EXPECT_EQ(plain.Setting("connect_timeout"), "10");
    EXPECT_EQ(plain.Setting("tcp_user_timeout"), "30000");
    EXPECT_EQ(plain.Setting("keepalives_idle"), "30");
    // Values in the string win over the defaults, and the rest of the string, such as the user, is
    // kept.
    const ClassConnection own(As("anna") + " connect_timeout=3 keepalives_idle=5");
    EXPECT_EQ(own.Setting("connect_timeout"), "3");
    EXPECT_EQ(own.Setting("keepalives_idle"), "5");
    EXPECT_EQ(own.Setting("user"), "anna");
    const std::string services = ClusterFolder() + "/timeout_service.conf";
    std::ofstream(services) << "[slow]\nhost=" << ClusterFolder() << "\ndbname=" << database_
                            << "\nuser=anna\n";
    // libpq looks up the service file while connecting, so the variable is needed only for the
    // next line and is removed right after it.
    setenv("PGSERVICEFILE", services.c_str(), 1);
    const ClassConnection service("service=slow");
    unsetenv("PGSERVICEFILE");
    EXPECT_EQ(service.Setting("dbname"), database_);
    // The defaults also reach a connection whose string names nothing but a service.
    EXPECT_EQ(service.Setting("connect_timeout"), "10");
}

TEST_F(ClassUploadTest, AStoreNotSetUpSaysWhatToRun) {
    // CREATE DATABASE takes no bound parameters either, so the server builds the statement and
    // quotes the name with %I. The new database has no store in it, though the role can sign in to
    // it.
    Do(*admin_, "SELECT format('CREATE DATABASE %I', $1::text)", {database_ + "_bare"});
    ClassUpload upload(Conninfo(database_ + "_bare", "anna"));
    const UploadResult sent = upload.Send({LessonRun(1, 1'800'000'001)});
    EXPECT_EQ(sent.kind, UploadResult::Kind::kTryLater);
    EXPECT_NE(sent.message.find("tappalundo --class-setup"), std::string::npos) << sent.message;
}

TEST_F(ClassUploadTest, AServerStringThatLeadsNowhereIsTold) {
    // The file exists but holds only another service, so "service=tappalundo" fails on the missing
    // entry and not on a missing file.
    const std::string services = ClusterFolder() + "/pg_service.conf";
    std::ofstream(services) << "[other]\nhost=/nonexistent\n";
    setenv("PGSERVICEFILE", services.c_str(), 1);
    struct Case {
        std::string conninfo;
        ClassFailure failure;
        const char* start;
    };
    // The rows run from strings libpq cannot use, through hosts that cannot be reached, to a
    // working server that lacks the database or the role. Names under .invalid are reserved and
    // never resolve, so that row does not depend on the network.
    const Case cases[] = {
        {"это не строка подключения", ClassFailure::kNoServer, "Строка ClassServer не называет"},
        {"service=tappalundo", ClassFailure::kNoServer, "Строка ClassServer не называет"},
        {"colour=blue", ClassFailure::kNoServer, "Строка ClassServer не называет"},
        {"postgresql://[::1", ClassFailure::kNoServer, "Строка ClassServer не называет"},
        {"host=/nonexistent-folder dbname=school", ClassFailure::kUnreachable,
         "Сервер класса недоступен"},
        {"host=school.invalid connect_timeout=5", ClassFailure::kUnreachable,
         "Сервер класса недоступен"},
        {Conninfo("no_such_school", "anna"), ClassFailure::kNoDatabase,
         "На сервере класса нет такой базы данных"},
        {Conninfo(database_, "no_such_learner"), ClassFailure::kAuthentication,
         "Сервер класса не пустил вас"},
    };
    // libpq speaks the program's locale, the server its own: both in English, then in Russian.
    for (const char* locale : {"C", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Null would mean that the locale is not installed, and the Russian round would then
        // quietly test English texts again.
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
        ServerSpeaks(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.conninfo);
            try {
                ClassConnection connection(c.conninfo);
                ADD_FAILURE() << "connected";
            } catch (const ClassError& e) {
                EXPECT_EQ(e.Failure(), c.failure) << e.what();
                // The start of the message is the same Russian text in both rounds; only the
                // server's part after it changes language.
                EXPECT_EQ(std::string(e.what()).rfind(c.start, 0), 0u) << e.what();
                EXPECT_NE(std::string(e.what()).find(" Сообщение сервера: "), std::string::npos);
            }
            // The same string gives no exception here: ClassUpload is built without complaint, and
            // the failure comes back as a result from Send and LearnersRuns.
            ClassUpload upload(c.conninfo);
            EXPECT_EQ(upload.Send({LessonRun(1, 1'800'000'001)}).kind,
                      UploadResult::Kind::kTryLater);
            UploadResult read;
            EXPECT_TRUE(upload.LearnersRuns(read).empty());
            EXPECT_EQ(read.kind, UploadResult::Kind::kTryLater);
        }
    }
    // The locale belongs to the whole process and lc_messages to the whole server, so both are set
    // back to C for whatever runs next.
    std::setlocale(LC_ALL, "C");
    ServerSpeaks("C");
    unsetenv("PGSERVICEFILE");
}

}  // namespace
