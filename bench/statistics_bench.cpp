// The statistics window over a history of 10,000 runs: the time from its construction to the
// first paint of the page in front, and of each other page from its tab's click to its paint.
// Offscreen; with a folder as its argument it also saves each page in a light and a dark
// palette there.
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "history/run_collector.h"
#include "history/sqlite_run_history.h"
#include "keyboard/layout.h"
#include "lessons/course.h"
#include "practice/week_summary.h"
#include "qt/statistics/keyboard_page.h"
#include "qt/statistics/lazy_page.h"
#include "qt/statistics/statistics_window.h"

namespace {

constexpr int kRuns = 10'000;
constexpr int kRunsPerDay = 20;
const std::string kProfile = "Анна.5e884898da";

// 54 lesson-like texts of 450 characters over the Russian letters, the space and punctuation.
std::vector<std::string> Lessons(std::mt19937& random) {
    std::string alphabet;
    for (int c = 0xE0; c <= 0xFF; ++c) alphabet += static_cast<char>(c);
    alphabet += "    .,-";
    std::vector<std::string> lessons(54);
    for (std::string& text : lessons) {
        while (text.size() < 450) text += alphabet[random() % alphabet.size()];
    }
    return lessons;
}

// A history like a year and a half of daily practice: mostly course lessons, some files and
// drills, one run in ten in the US layout, each run's keys missed 1 to 5 % of the time.
// Kept in the file STATISTICS_BENCH_HISTORY names, when it is set, and read from there when
// that file exists, so a profiler sees only the window.
std::unique_ptr<SqliteRunHistory> BigHistory() {
    const QString kept = qEnvironmentVariable("STATISTICS_BENCH_HISTORY");
    const bool reuse = !kept.isEmpty() && QFileInfo::exists(kept);
    auto history =
        std::make_unique<SqliteRunHistory>(kept.isEmpty() ? ":memory:" : kept.toStdString());
    if (reuse) return history;
    std::mt19937 random(7);
    const std::vector<std::string> lessons = Lessons(random);
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const std::int64_t start = now - static_cast<std::int64_t>(kRuns / kRunsPerDay) * 86'400;
    RunCollector collector;
    for (int i = 0; i < kRuns; ++i) {
        RunRecord run;
        run.finishedAt = start + static_cast<std::int64_t>(i) * 86'400 / kRunsPerDay;
        run.profileKey = kProfile;
        const double progress = static_cast<double>(i) / kRuns;
        const int lesson = 1 + static_cast<int>(random() % 54);
        const unsigned kind = random() % 20;
        if (kind < 16) {
            run.source = {SourceKind::kLesson, CourseAt(0).Name(), lesson, {}};
            run.outcome = random() % 3 == 0 ? RunOutcome::kFailed : RunOutcome::kPassed;
        } else if (kind < 19) {
            run.source = {SourceKind::kFile, {}, 0, "text" + std::to_string(random() % 9)};
            run.outcome = RunOutcome::kFinished;
        } else {
            run.source = {SourceKind::kDrill, {}, 0, {}};
            run.outcome = RunOutcome::kStopped;
        }
        run.layout = random() % 10 == 0 ? (*LayoutById("us")) : LayoutAt(0);
        run.speedCpm = 90 + 150 * progress + static_cast<double>(random() % 40);
        run.errorPercent = std::max(0.0, 5 - 3.5 * progress + (random() % 30) / 10.0 - 1.5);
        run.characters = 450;
        run.durationMs = static_cast<std::int64_t>(450 * 60'000 / run.speedCpm);
        run.errors = static_cast<int>(run.errorPercent * 4.5);

        collector.Reset();
        for (const char ch : lessons[static_cast<std::size_t>(lesson - 1)]) {
            const auto c = static_cast<unsigned char>(ch);
            // Later letters of the alphabet are missed more and typed slower, to give the map
            // its colours.
            if (random() % 1000 < 10 + (c - 0xC0) % 32 * 1.5) collector.Miss(c, c ^ 1);
            collector.Hit(c, 150 + random() % 400 + (c - 0xC0) % 32 * 4);
        }
        history->Record(run, collector.Figures());
    }
    return history;
}

// Runs the event loop until `target` has been painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* target) : target_(target) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void Wait() {
        while (!painted_) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == target_) painted_ = true;
        return false;
    }

  private:
    QWidget* target_;
    bool painted_ = false;
};

// The widget painted last on a page: a chart's viewport, or the page itself.
QWidget* LastPainted(QWidget* page) {
    const auto views = page->findChildren<QChartView*>();
    return views.isEmpty() ? page : views.back()->viewport();
}

// Milliseconds of this thread's processor time: on a machine shared with other work it varies
// less than the wall clock, and the window does all its work on this thread.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Timing {
    double open = 0;
    double openCpu = 0;
    std::vector<double> tabs;
};

Timing OpenOnce(const RunQueries& history, const QString& shots, const QString& palette) {
    Timing timing;
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadCpuMs();
    StatisticsWindow window(history, kProfile, CourseAt(0), 200, 3, nullptr);
    {
        PaintWatch watch(LastPainted(window.page(0)));
        window.show();
        watch.Wait();
    }
    timing.open = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    timing.openCpu = ThreadCpuMs() - cpu;
    for (int tab = 0; tab < window.tabs()->count(); ++tab) {
        if (tab > 0) {
            QWidget* page = window.page(tab);
            PaintWatch watch(LastPainted(page));
            clock.restart();
            window.tabs()->setCurrentIndex(tab);
            watch.Wait();
            timing.tabs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        if (!shots.isEmpty()) {
            window.grab().save(
                QDir(shots).filePath(QString("statistics-%1-%2.png").arg(palette).arg(tab)));
            if (window.page(tab) == window.keyboard()) {
                window.keyboard()->speedButton()->click();
                QCoreApplication::processEvents();
                window.grab().save(QDir(shots).filePath(
                    QString("statistics-%1-%2-speed.png").arg(palette).arg(tab)));
                window.keyboard()->missesButton()->click();
            }
        }
    }
    return timing;
}

QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x2f, 0x2f, 0x2f));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Mid, QColor(0x5a, 0x5a, 0x5a));
    p.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb0));
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return p;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QElapsedTimer clock;
    clock.start();
    const auto history = BigHistory();
    std::printf("a history of %d runs made in %.1f s\n", kRuns,
                static_cast<double>(clock.elapsed()) / 1000);

    clock.restart();
    const std::size_t runs = history->Runs(kProfile, {}).size();
    std::printf("the %zu runs read in %.1f ms\n", runs,
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    clock.restart();
    const WeekSummary week = SummariseWeeks(*history, kProfile, QDateTime::currentSecsSinceEpoch());
    std::printf("this week against the last (%lld and %lld runs) in %.1f ms\n",
                static_cast<long long>(week.thisWeek.runs),
                static_cast<long long>(week.lastWeek.runs),
                static_cast<double>(clock.nsecsElapsed()) / 1e6);

    const char* const tabs[] = {"keyboard", "fingers and pairs", "course"};
    std::vector<Timing> timings;
    for (int i = 0; i < 7; ++i) timings.push_back(OpenOnce(*history, {}, {}));
    const auto later = [&](auto figure) {
        std::vector<double> v;
        for (std::size_t i = 1; i < timings.size(); ++i) v.push_back(figure(timings[i]));
        return Median(v);
    };
    std::printf(
        "open to first paint of the front page: first %.1f ms (%.1f ms of processor), "
        "median of the next %zu %.1f ms (%.1f ms of processor)\n",
        timings[0].open, timings[0].openCpu, timings.size() - 1,
        later([](const Timing& t) { return t.open; }),
        later([](const Timing& t) { return t.openCpu; }));
    for (std::size_t t = 0; t < 3; ++t) {
        std::vector<double> v;
        for (std::size_t i = 1; i < timings.size(); ++i) v.push_back(timings[i].tabs[t]);
        std::printf("  tab %-18s click to paint: first %.1f ms, median %.1f ms\n", tabs[t],
                    timings[0].tabs[t], Median(v));
    }

    if (!shots.isEmpty()) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        OpenOnce(*history, shots, "light");
        QApplication::setPalette(DarkPalette());
        OpenOnce(*history, shots, "dark");
        std::printf("pages saved in %s\n", qPrintable(shots));
    }
    return 0;
}
