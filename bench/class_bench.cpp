// The class server under a school's load, on a private PostgreSQL cluster (its socket folder
// the first argument; scripts/bench.sh starts one with tests/class/with_cluster.sh):
//   load    30 learners' processes each send 200 runs at once; all 6,000 must arrive once
//   report  the teacher's report over a class of 30 learners with 1,000 runs each
// Prints one line of name=value pairs for each.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "class/class_report.h"
#include "class/class_schema.h"
#include "class/class_upload.h"
#include "class/figures_json.h"
#include "keyboard/layout.h"

namespace {

// Times the class store from both ends on a real server and checks that the stored data adds up.
// Load forks one process per learner, releases them together and counts what arrived; Report fills
// a table in one statement and times the teacher's query. Each rebuilds its own database through
// MakeSchool, so either can run alone. main must set socketFolder before the first Conninfo. Load
// and Report return 0 or 1, which main combines into the exit status.
constexpr int kLearners = 30;
constexpr int kRunsEach = 200;
// The INSERT in Report also has this number written out, in the finishing time (1000 - n), so
// change both together.
constexpr int kReportRuns = 1'000;
constexpr int kReportTimes = 5;
// A fixed present, used for the runs' times and for the report alike, so the result does not
// depend on the day of the benchmark.
constexpr std::int64_t kNow = 1'800'000'000;

std::string socketFolder;

// A host that is a folder path makes libpq connect through the Unix socket in it.
std::string Conninfo(const std::string& database, const std::string& role) {
    return "host=" + socketFolder + " dbname=" + database + " user=" + role;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A lesson run's figures as the program records them: 33 letters and space, 150 pairs.
std::vector<RunFigures> LessonFigures(int seed) {
    RunFigures figures;
    figures.layout = *LayoutById("ru");
    // The 32 codes from 0xE0 to 0xFF and the space added below give 33 entries.
    for (int c = 0xE0; c <= 0xFF; ++c) {
        // Spreads the misses over 0 to 4: for c = 0xE0 (224) and seed 1, 1569 % 5 gives 4.
        const std::uint64_t misses = static_cast<std::uint64_t>((c * 7 + seed) % 5);
        figures.chars.push_back({static_cast<unsigned char>(c),
                                 {12, misses, 12 * 180, 11},
                                 {{static_cast<unsigned char>(0xE0 + (c + 1) % 32), 1}}});
    }
    figures.chars.push_back({' ', {80, 1, 80 * 150, 79}, {}});
    for (int i = 0; i < 150; ++i) {
        figures.pairs.push_back({static_cast<unsigned char>(0xE0 + i % 32),
                                 static_cast<unsigned char>(0xE0 + (i * 5) % 32),
                                 {3, static_cast<std::uint64_t>(i % 2), 540, 3}});
    }
    return {figures};
}

// Everything follows from learner and n, so the processes need not agree on anything to send
// distinct runs. Learner 3 with n = 10 gets the id 00000000-0000-4000-0003-00000000000a, which is
// 36 characters and fits the buffer with its ending zero.
OutgoingRun Run(int learner, int n) {
    OutgoingRun out;
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-%04x-%012x", learner, n);
    out.id = id;
    // Runs lie a minute apart: n = 0 ends 12,000 seconds before kNow, n = 199 ends 60 seconds
    // before it.
    out.run.finishedAt = kNow - (kRunsEach - n) * 60;
    out.run.profileKey = "bench." + std::to_string(learner);
    out.run.source = {SourceKind::kLesson, "Русский", 1 + n % 50, ""};
    out.run.characters = 450;
    out.run.errors = n % 9;
    out.run.durationMs = 180'000;
    out.run.speedCpm = 150 + n % 40;
    out.run.errorPercent = (n % 9) * 100.0 / 450;
    out.run.outcome = RunOutcome::kPassed;
    out.figures = LessonFigures(n);
    return out;
}

// PostgreSQL cannot drop the database a session is connected to, so this goes through a connection
// to another one. The name is put into the SQL unquoted and must be a plain lower-case identifier.
void MakeSchool(ClassConnection& postgres, const std::string& database) {
    postgres.Exec("DROP DATABASE IF EXISTS " + database);
    postgres.Exec("CREATE DATABASE " + database);
    ClassConnection admin(Conninfo(database, "postgres"));
    SetUpClassStore(admin);
    // Roles belong to the whole cluster and outlive a dropped database, so the second school finds
    // them already made. The tappalundo roles named here must exist by now. The 30 in the loop has
    // to match kLearners.
    admin.Exec(
        "DO $$ BEGIN "
        "IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'bench_class') THEN "
        "  CREATE ROLE bench_class NOLOGIN IN ROLE tappalundo_class; "
        "  CREATE ROLE bench_teacher LOGIN IN ROLE tappalundo_teacher, bench_class; "
        "  FOR i IN 1..30 LOOP "
        "    EXECUTE format('CREATE ROLE %I LOGIN IN ROLE tappalundo_learner, bench_class', "
        "                   'bench_learner_' || i); "
        "  END LOOP; "
        "END IF; END $$");
}

// Each learner's process connects, waits for the start, sends its 200 runs in one go.
int Load(ClassConnection& postgres) {
    MakeSchool(postgres, "bench_load");
    // The pipe is the starting signal. Nothing is ever written to it: a child's read returns only
    // when the last write end is closed, which is why each child closes its own copy first.
    int start[2];
    if (::pipe(start) != 0) return 1;
    std::vector<pid_t> children;
    for (int learner = 1; learner <= kLearners; ++learner) {
        const pid_t pid = ::fork();
        // The child ends with _exit, so it neither destroys objects copied from the parent, such
        // as the postgres connection, nor writes out buffered output a second time.
        if (pid == 0) {
            ::close(start[1]);
            // Built before the wait, so that making the runs is not part of the measured time.
            std::vector<OutgoingRun> runs;
            for (int n = 0; n < kRunsEach; ++n) runs.push_back(Run(learner, n));
            ClassUpload upload(Conninfo("bench_load", "bench_learner_" + std::to_string(learner)));
            UploadResult warm;
            upload.LearnersRuns(warm);  // connected before the start
            char go = 0;
            // End of file gives 0 and is the expected start; only a negative result is an error.
            if (::read(start[0], &go, 1) < 0) ::_exit(3);
            const UploadResult sent = upload.Send(runs);
            if (sent.kind != UploadResult::Kind::kSent) {
                std::fprintf(stderr, "learner %d: %s\n", learner, sent.message.c_str());
                ::_exit(2);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::usleep(500'000);  // every child connected and waiting
    const auto began = std::chrono::steady_clock::now();
    ::close(start[1]);
    int failed = 0;
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child killed by a signal counts as failed too, not only one with a non-zero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    // Taken before the counting query, so the check is not timed.
    const double ms = MsSince(began);
    ClassConnection admin(Conninfo("bench_load", "postgres"));
    const ClassRows counted = admin.Exec(
        "SELECT count(*), count(DISTINCT id), count(DISTINCT learner) FROM tappalundo.runs");
    // A lost run lowers the total below 6,000, a run stored twice makes the total exceed the
    // distinct ids, and a learner without runs shows in the third count.
    const bool once = counted.Text(0, 0) == std::to_string(kLearners * kRunsEach) &&
                      counted.Text(0, 1) == counted.Text(0, 0) &&
                      counted.Text(0, 2) == std::to_string(kLearners);
    std::printf(
        "name=load processes=%d runs_each=%d failed=%d stored=%s distinct=%s learners=%s "
        "once=%s ms=%.0f runs_per_s=%.0f\n",
        kLearners, kRunsEach, failed, counted.Text(0, 0).c_str(), counted.Text(0, 1).c_str(),
        counted.Text(0, 2).c_str(), once ? "yes" : "no", ms, kLearners * kRunsEach / (ms / 1000.0));
    return failed == 0 && once ? 0 : 1;
}

// 30 learners' 1,000 runs each, stored by the owner in one statement, then the report read
// by the teacher several times.
int Report(ClassConnection& postgres) {
    MakeSchool(postgres, "bench_report");
    ClassConnection admin(Conninfo("bench_report", "postgres"));
    // Finishing times are half an hour apart, so 1,000 runs reach back 999 * 1,800 seconds, nearly
    // 21 days. Dividing the errors by 4.5 gives their percentage of 450 characters: 9 would be 2%.
    // Each row gets the same figures.
    admin.Exec(
        "INSERT INTO tappalundo.runs (id, learner, profile_key, source_kind, course, lesson, "
        "  file_name, finished_at, characters, errors, duration_ms, speed_cpm, error_percent, "
        "  outcome, layout, figures) "
        "SELECT gen_random_uuid(), 'bench_learner_' || l, 'bench', 'lesson', "
        "  CASE WHEN n % 3 = 0 THEN 'English' ELSE 'Русский' END, 1 + n % 50, '', "
        "  to_timestamp($1::bigint - (1000 - n) * 1800), 450, n % 9, 180000, 150 + n % 40, "
        "  (n % 9) / 4.5, 'passed', 'ru', $2::jsonb "
        "FROM generate_series(1, 30) l, generate_series(1, $3::integer) n",
        {Text(std::to_string(kNow)), Text(FiguresJson(LessonFigures(1))),
         Text(std::to_string(kReportRuns))});
    // Gives the planner statistics on the new rows at once; otherwise the timings could depend on
    // when autovacuum gets to the table.
    admin.Exec("ANALYZE tappalundo.runs");
    ClassConnection teacher(Conninfo("bench_report", "bench_teacher"));
    std::vector<double> times;
    std::size_t rows = 0;
    int runs = 0;
    for (int i = 0; i < kReportTimes; ++i) {
        const auto began = std::chrono::steady_clock::now();
        const std::vector<ClassReportRow> report = ReadClassReport(teacher, kNow);
        times.push_back(MsSince(began));
        rows = report.size();
        // Started afresh each time, so the check below sees the last report and not the sum of
        // five.
        runs = 0;
        for (const ClassReportRow& row : report) runs += row.runs;
    }
    // Saved before the sort, which would put the fastest time in front. The first reading may
    // include costs that later ones are spared.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("name=report learners=%zu runs=%d first_ms=%.1f median_ms=%.1f max_ms=%.1f\n", rows,
                runs, first, times[times.size() / 2], times.back());
    return rows == kLearners && runs == kLearners * kReportRuns ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: class_bench SOCKET_FOLDER [load|report]\n");
        return 2;
    }
    socketFolder = argv[1];
    const std::string only = argc > 2 ? argv[2] : "";
    try {
        ClassConnection postgres(Conninfo("postgres", "postgres"));
        // Statuses are combined, so the report still runs after a failed load and the exit code
        // keeps the failure.
        int status = 0;
        if (only.empty() || only == "load") status |= Load(postgres);
        if (only.empty() || only == "report") status |= Report(postgres);
        return status;
    } catch (const ClassError& e) {
        std::fprintf(stderr, "class_bench: %s\n", e.what());
        return 1;
    }
}
