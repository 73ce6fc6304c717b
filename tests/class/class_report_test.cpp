// The teacher's report over a real PostgreSQL server: who sees which class, and its figures.
#include "class/class_report.h"
#include "class/class_teacher.h"
#include "class/class_upload.h"
#include "class_cluster.h"
#include "class_runs.h"

namespace {

// Fills two classes with runs sent through the real upload, then reads the report and single
// learners' runs back under different roles. Each read opens a connection as the role under test,
// so what comes back depends on that login. Times are counted back from one fixed moment, which is
// also handed to the report, so its week does not move with the clock.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 86'400;

class ClassReportTest : public ClassStoreTest {
  protected:
    // The base class goes first, since the classes and members are made on what it sets up. Boris
    // gets no runs on purpose: he must still appear in the report.
    void SetUp() override {
        ClassStoreTest::SetUp();
        MakeClass("class_5a");
        MakeClass("class_5b");
        MakeMember("anna", "tappalundo_learner", "class_5a");
        MakeMember("boris", "tappalundo_learner", "class_5a");
        MakeMember("vera", "tappalundo_learner", "class_5b");
        MakeMember("ivanova", "tappalundo_teacher", "class_5a");
        MakeMember("petrov", "tappalundo_teacher", "class_5b");
        // Anna: two runs in the week before at 80, six this week at 100 … 150, the last an
        // English lesson with a weak ы.
        std::vector<OutgoingRun> anna;
        anna.push_back(LessonRun(1, kNow - 10 * kDay, 2, 80, 5));
        anna.push_back(LessonRun(2, kNow - 9 * kDay, 3, 80, 5));
        // From six days ago to yesterday, lessons 4 to 9 at speeds 100 to 150. The last one is
        // then moved to the English course, which leaves 8 as the furthest Russian lesson.
        for (int i = 0; i < 6; ++i) {
            anna.push_back(LessonRun(10 + i, kNow - (6 - i) * kDay, 4 + i, 100 + 10 * i, 1));
        }
        anna.back().run.source.course = "English";
        anna.back().run.source.lesson = 2;
        anna.back().figures[0].chars.push_back({0xFB, {10, 10, 3000, 9}, {}});
        ASSERT_EQ(ClassUpload(As("anna")).Send(anna).kind, UploadResult::Kind::kSent);
        ASSERT_EQ(ClassUpload(As("vera")).Send({LessonRun(30, kNow - kDay)}).kind,
                  UploadResult::Kind::kSent);
    }

    std::vector<ClassReportRow> ReportFor(const std::string& role) {
        ClassConnection connection(As(role));
        return ReadClassReport(connection, kNow);
    }
};

// The last five speeds, 110 to 150, average 130; against 80 in the week before, that is a trend of
// 50. Errors go from 5 to 1, hence -4. The key 0xFB comes first with 10 misses beside 10 hits,
// ahead of 0xE0 with 2 beside 40 in each run.
ClassReportRow Anna() {
    ClassReportRow row;
    row.classRole = "class_5a";
    row.learner = "anna";
    row.runs = 8;
    row.lastRunAt = kNow - kDay;
    row.msThisWeek = 6 * 60'000;
    row.runsThisWeek = 6;
    row.lessons = {{"English", 2}, {"Русский", 8}};
    row.lastFiveSpeed = 130;
    row.lastFiveErrorPercent = 1;
    row.speedTrend = 50;
    row.errorPercentTrend = -4;
    row.weakestKeys = {0xFB, 0xE0};
    return row;
}

ClassReportRow Idle(const std::string& cls, const std::string& learner) {
    ClassReportRow row;
    row.classRole = cls;
    row.learner = learner;
    return row;
}

TEST_F(ClassReportTest, ATeacherSeesTheirClassAndNoOther) {
    EXPECT_EQ(ReportFor("ivanova"),
              (std::vector<ClassReportRow>{Anna(), Idle("class_5a", "boris")}));
    const std::vector<ClassReportRow> other = ReportFor("petrov");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].learner, "vera");
    EXPECT_EQ(other[0].runs, 1);
}

// Rows come by class and then by learner, so Vera is last. A learner gets an empty report rather
// than an error.
TEST_F(ClassReportTest, TheOwnerSeesEveryClassALearnerNone) {
    const std::vector<ClassReportRow> all = ReportFor("postgres");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], Anna());
    EXPECT_EQ(all[2].learner, "vera");
    EXPECT_TRUE(ReportFor("anna").empty());
}

TEST_F(ClassReportTest, ATeacherOfTwoClassesSeesBoth) {
    admin_->Exec("GRANT class_5b TO ivanova");
    const std::vector<ClassReportRow> both = ReportFor("ivanova");
    // Taken back before the assertions: roles belong to the whole cluster, and a failed ASSERT
    // would leave the test with the grant still in place.
    admin_->Exec("REVOKE class_5b FROM ivanova");
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[2].classRole, "class_5b");
}

TEST_F(ClassReportTest, ATeacherReadsALearnersRunsAsSentButOnlyInTheirClass) {
    ClassConnection ivanova(As("ivanova"));
    const std::vector<OutgoingRun> anna = ReadLearnersRuns(ivanova, "anna");
    ASSERT_EQ(anna.size(), 8u);
    EXPECT_TRUE(SameRun(anna[0], LessonRun(1, kNow - 10 * kDay, 2, 80, 5)));
    EXPECT_EQ(anna.back().figures[0].chars.back().expected, 0xFB);
    EXPECT_TRUE(ReadLearnersRuns(ivanova, "vera").empty());
    // Boris shares Anna's class, which is not enough to read her runs.
    ClassConnection boris(As("boris"));
    EXPECT_TRUE(ReadLearnersRuns(boris, "anna").empty());
}

}  // namespace
