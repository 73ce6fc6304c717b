// Start-up figures: starts a program N times and measures, from fork to the mapping of its
// first top-level window (seen as a MapNotify on the root window), the time taken, then its
// resident memory once it has settled. Prints the median and spread of each.
//   usage: startup_bench RUNS PROGRAM [ARGS...]
#include <X11/Xlib.h>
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

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::vector<double> times;
    std::vector<double> rss;
    for (int run = 0; run < runs; ++run) {
        XSync(display, True);  // drop what earlier runs left
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[2], argv + 2);
            _exit(127);
        }
        bool mapped = false;
        while (!mapped) {
            XEvent event;
            XNextEvent(display, &event);
            // Qt maps a few helper windows of 1 x 1 pixels; the program's window is larger.
            if (event.type == MapNotify) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                    attributes.width > 100) {
                    mapped = true;
                }
            }
        }
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        rss.push_back(RssKiB(pid) / 1024.0);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::printf(
        "%-40s start-up to mapped window: median %.1f ms (min %.1f, max %.1f); "
        "resident memory: median %.1f MiB\n",
        argv[2], Median(times), *std::min_element(times.begin(), times.end()),
        *std::max_element(times.begin(), times.end()), Median(rss));
    XCloseDisplay(display);
    return 0;
}
