// Start-up figures: starts each of a few programs RUNS times, taking turns start by start so
// that a busy moment of the machine falls on all of them alike, and measures, from fork to the
// mapping of its first top-level window (seen as a MapNotify on the root window), the time
// taken, then its resident memory once it has settled. Prints one line of name=value pairs per
// program: the median and spread of the time, the median memory.
//   usage: startup_bench RUNS NAME=PROGRAM [NAME=PROGRAM...]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

long RssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Program {
    std::string name;
    std::string path;
    std::vector<double> times;
    std::vector<double> rss;
    int failures = 0;
};

// Starts the program once and waits for its window; false when none came within 30 s.
bool StartOnce(Display* display, Program& program) {
    XSync(display, True);  // drop what earlier runs left
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    while (!mapped && std::chrono::steady_clock::now() < deadline) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        // Qt maps a few helper windows of 1 x 1 pixels; the program's window is larger.
        XWindowAttributes attributes;
        mapped = event.type == MapNotify &&
                 XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                 attributes.width > 100;
    }
    const auto end = std::chrono::steady_clock::now();
    if (mapped) {
        program.times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        program.rss.push_back(RssKiB(pid) / 1024.0);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return mapped;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM [NAME=PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        programs.push_back(
            {arg.substr(0, eq), eq == std::string::npos ? arg : arg.substr(eq + 1), {}, {}});
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            // A program that twice showed no window is not started again.
            if (program.failures < 2 && !StartOnce(display, program)) {
                ++program.failures;
                std::fprintf(stderr, "%s: no window within 30 s\n", program.name.c_str());
            }
        }
    }
    for (const Program& program : programs) {
        if (program.times.empty()) {
            std::printf("name=%s status=timeout\n", program.name.c_str());
            continue;
        }
        std::printf(
            "name=%s status=ok starts=%zu median_ms=%.1f min_ms=%.1f max_ms=%.1f rss_mib=%.1f\n",
            program.name.c_str(), program.times.size(), Median(program.times),
            *std::min_element(program.times.begin(), program.times.end()),
            *std::max_element(program.times.begin(), program.times.end()), Median(program.rss));
    }
    XCloseDisplay(display);
    return 0;
}
