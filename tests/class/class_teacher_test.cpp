// The teacher's side over a real PostgreSQL server: who teaches, and a learner's runs read by
// their teacher and nobody else.
#include <string>
#include <string_view>

#include "class/class_teacher.h"
#include "class/class_upload.h"
#include "class/learner_history.h"
#include "class/server_class_reader.h"
#include "class_cluster.h"
#include "class_runs.h"
#include "fakes/layouts.h"
#include "profiles/profile_key.h"

namespace {

class ClassTeacherTest : public ClassStoreTest {
  protected:
    void SetUp() override {
        ClassStoreTest::SetUp();
        MakeClass("class_5a");
        MakeClass("class_5b");
        MakeMember("anna", "tappalundo_learner", "class_5a");
        MakeMember("vera", "tappalundo_learner", "class_5b");
        MakeMember("ivanova", "tappalundo_teacher", "class_5a");
        MakeMember("petrov", "tappalundo_teacher", "class_5b");
        // A teacher who has been given no class yet.
        Do(*admin_,
           "SELECT CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = $1) THEN 'SELECT 1' "
           "ELSE format('CREATE ROLE %I LOGIN IN ROLE tappalundo_teacher', $1::text) END",
           {"sidorova"});
        long long n = 0;
        for (int i = 0; i < 3; ++i) anna_.push_back(NextRun(n, 3 + i));
        anna_.back().run.source = {SourceKind::kFile, "", 0, "\xcf\xf0\xe8\xe2\xe5\xf2.txt"};
        OutgoingRun imported = LessonRun(++n, 0, 2, 90, 4);
        imported.run.finishedAt.reset();
        imported.run.outcome = RunOutcome::kImported;
        anna_.insert(anna_.begin(), imported);  // undated runs come back first
        ASSERT_EQ(ClassUpload(As("anna")).Send(anna_).kind, UploadResult::Kind::kSent);
        ASSERT_EQ(ClassUpload(As("vera")).Send({NextRun(n)}).kind, UploadResult::Kind::kSent);
    }

    std::vector<OutgoingRun> anna_;
};

void ExpectSameRuns(const std::vector<OutgoingRun>& got, const std::vector<OutgoingRun>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(SameRun(got[i], want[i])) << "run " << i << " " << want[i].id;
    }
}

TEST_F(ClassTeacherTest, OnlyATeacherGivenAClassTeaches) {
    const struct {
        const char* role;
        bool teaches;
    } cases[] = {
        {"ivanova", true},    // a teacher of class_5a
        {"petrov", true},     // of class_5b
        {"anna", false},      // a learner, though a member of a class
        {"sidorova", false},  // a teacher with no class
    };
    for (const auto& c : cases) {
        ClassConnection connection(As(c.role));
        EXPECT_EQ(TeachesClass(connection), c.teaches) << c.role;
    }
}

TEST_F(ClassTeacherTest, AServerWithoutTheStoreHasNoTeacher) {
    ClassConnection bare(Conninfo("postgres", "ivanova"));
    admin_->Exec("REVOKE tappalundo_teacher FROM ivanova");
    EXPECT_FALSE(TeachesClass(bare));
    admin_->Exec("GRANT tappalundo_teacher TO ivanova");
    EXPECT_TRUE(TeachesClass(bare));
}

TEST_F(ClassTeacherTest, ATeacherReadsTheirLearnersRunsAsSent) {
    ServerClassReader ivanova(As("ivanova"));
    ExpectSameRuns(ivanova.LearnersRuns("anna"), anna_);
    // Another class's learner, and a learner asking for another's runs, find nothing.
    EXPECT_TRUE(ivanova.LearnersRuns("vera").empty());
    EXPECT_TRUE(ServerClassReader(As("vera")).LearnersRuns("anna").empty());
    EXPECT_TRUE(ServerClassReader(As("petrov")).LearnersRuns("anna").empty());
}

TEST_F(ClassTeacherTest, ALearnersNameTravelsAsData) {
    ServerClassReader ivanova(As("ivanova"));
    for (const std::string name :
         {"anna' OR true --", "'); DROP TABLE tappalundo.runs; --", "anna\\", "%"}) {
        EXPECT_TRUE(ivanova.LearnersRuns(name).empty()) << name;
    }
    EXPECT_EQ(Count("SELECT count(*) FROM tappalundo.runs"), 5);
}

TEST_F(ClassTeacherTest, TheReaderAnswersTheReportAndComesBackAfterABrokenConnection) {
    ServerClassReader ivanova(As("ivanova"));
    ASSERT_TRUE(ivanova.TeachesClass());
    admin_->Exec(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = 'ivanova'");
    EXPECT_THROW(ivanova.Report(1'800'000'100), ClassError);
    // The class's roles are the cluster's: other tests may have put more learners in it.
    int annasRuns = -1;
    for (const ClassReportRow& row : ivanova.Report(1'800'000'100)) {
        EXPECT_EQ(row.classRole, "class_5a");
        if (row.learner == "anna") annasRuns = row.runs;
    }
    EXPECT_EQ(annasRuns, 4);
}

// The runs a teacher read become a history the statistics window reads as a profile's: every
// run under one key, the imported result among the course's lessons, the keys' figures summed.
TEST_F(ClassTeacherTest, ALearnersRunsMakeAHistoryOfTheirOwn) {
    const std::string key = LearnerProfileKey("anna");
    const auto history = LearnerHistory(ServerClassReader(As("ivanova")).LearnersRuns("anna"), key);
    const std::vector<RunRecord> runs = history->Runs(key, RunFilter{});
    ASSERT_EQ(runs.size(), anna_.size());
    EXPECT_EQ(runs[0].outcome, RunOutcome::kImported);
    EXPECT_EQ(runs[3].source.fileName, anna_[3].run.source.fileName);
    EXPECT_EQ(runs[3].finishedAt, anna_[3].run.finishedAt);
    const std::vector<CourseRow> lessons = history->CourseTable(key, "Русский");
    ASSERT_EQ(lessons.size(), 3u);  // 2 (imported), 3 and 4
    EXPECT_EQ(lessons[0].lesson, 2);
    const std::vector<KeyStats> keys = history->KeyStatistics(key, RuLayout(), std::nullopt);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys[0].ch, 0xE0);
    EXPECT_EQ(keys[0].tally.hits, 3u * 40u);
}

TEST_F(ClassTeacherTest, ALearnersKeyShowsTheirWholeName) {
    for (const std::string name : {"anna", "ivan.petrov", "5a.ivanov.a", "Анна"}) {
        const std::string key = LearnerProfileKey(name);
        // The look-alike dot back to a full stop, built up rather than replaced in place (g++ 12
        // warns of an overlap that replace() cannot have).
        const std::string displayed = DisplayName(key);
        const std::string_view dot = "\xE2\x80\xA4";
        std::string shown;
        for (std::size_t from = 0;;) {
            const std::size_t at = displayed.find(dot, from);
            shown.append(displayed, from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos) break;
            shown.push_back('.');
            from = at + dot.size();
        }
        EXPECT_EQ(shown, name);
    }
}

}  // namespace
