#pragma once

#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

// CPU time (user and system, all threads, ended ones too) a process has used so far, in
// milliseconds: the utime + stime of /proc/PID/stat, read through the process's CPU clock,
// which counts in nanoseconds where the /proc figure counts in 10 ms ticks.
inline double ProcessCpuMs(pid_t pid) {
    clockid_t clock = 0;
    timespec now{};
    if (clock_getcpuclockid(pid, &clock) == 0 && clock_gettime(clock, &now) == 0) {
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    unsigned long utime = 0;
    unsigned long stime = 0;
    // After the name: state and 10 more fields, then utime and stime.
    if (std::sscanf(line.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu",
                    &utime, &stime) != 2) {
        return -1;
    }
    return static_cast<double>(utime + stime) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}
