// Helps the end-to-end tests:
//   lesson_text N                   prints lesson N's text in UTF-8, for the tests to type;
//   lesson_text --record INI KEY    records a finished file run of profile KEY in the history
//                                   that belongs to settings file INI, as another copy would.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "history/sqlite_run_history.h"
#include "lessons/course.h"
#include "profiles/settings_path.h"
#include "text/cp1251.h"

namespace {

int RecordRun(const std::string& settingsPath, const std::string& profileKey) {
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    OpenedHistory opened = OpenRunHistory(HistoryPathFor(settingsPath), now);
    if (!opened.history) {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return 1;
    }
    RunRecord run;
    run.finishedAt = now;
    run.profileKey = profileKey;
    run.source = {SourceKind::kFile, {}, 0, "other-copy.txt"};
    run.characters = 100;
    run.durationMs = 60'000;
    run.speedCpm = 100;
    run.outcome = RunOutcome::kFinished;
    opened.history->Record(run, {});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--record") return RecordRun(argv[2], argv[3]);
    const int lesson = argc > 1 ? std::atoi(argv[1]) : 0;
    const std::string text = Cp1251ToUtf8(CourseAt(0).Text(lesson));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
}
