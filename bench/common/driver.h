// What the benchmark drivers share: starting a probe process and reading what it printed, an Xvfb server of their
// own, and medians. POSIX only.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::exit(1);
}

// Environment of a probe: ours, with the platform variables replaced.
inline std::vector<std::string> ProbeEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) {
            return o.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced && name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct TChildRun {
    std::string output;
    Clock::time_point start;
    Clock::time_point end;
    rusage usage{};
};

// Runs a probe to its end: the clock is read just before the process is created and when it has been reaped. Its
// standard output is collected, its errors thrown away; a probe that does not end normally stops the driver.
inline TChildRun RunChild(std::vector<std::string> args, std::vector<std::string>& env) {
    int out[2];
    if (pipe(out) != 0)
        Fail("pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Pointers(args);
    std::vector<char*> envp = Pointers(env);

    TChildRun run;
    pid_t pid = 0;
    run.start = Clock::now();
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        Fail("cannot start " + args[0] + ": " + std::strerror(spawned));
    // Read while the probe runs, so that a probe printing more than a pipe holds is not blocked.
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    while (wait4(pid, &status, 0, &run.usage) < 0)
        if (errno != EINTR)
            Fail("wait4: " + std::string(std::strerror(errno)));
    run.end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(args[0] + " did not end normally (status " + std::to_string(status) + "); run it by hand to see why");
    return run;
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

// An Xvfb server of our own: on the display asked for, or else on the first free one; either way it is used once it
// tells us it accepts clients.
struct TXvfb {
    pid_t pid = 0;
    std::string display;

    TXvfb(const std::string& screen, const std::string& wanted) {
        int ready[2];
        if (pipe(ready) != 0)
            Fail("pipe: " + std::string(std::strerror(errno)));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {"Xvfb"};
        if (!wanted.empty())
            args.push_back(wanted);
        args.insert(args.end(),
                    {"-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
        std::vector<char*> argv = Pointers(args);
        const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0)
            Fail("cannot start Xvfb: " + std::string(std::strerror(spawned)) + " (Debian package xvfb)");
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (number.empty())
            Fail("Xvfb did not start" + (wanted.empty() ? std::string() : " on " + wanted));
        display = ":" + number;
    }
    ~TXvfb() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;
};

// A scratch folder for a run: a runtime folder of its own, so that no probe complains about a missing one, and the
// offscreen platform's screen description, a desktop wider than 800 pixels so that the window opens at its designed
// size.
struct TScratch {
    std::string folder;
    std::string screens;

    TScratch() {
        char name[] = "/tmp/trovella-bench-XXXXXX";
        if (mkdtemp(name) == nullptr)
            Fail("mkdtemp: " + std::string(std::strerror(errno)));
        folder = name;
        screens = folder + "/screens.json";
        if (FILE* file = std::fopen(screens.c_str(), "w")) {
            std::fputs(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                       R"("logicalDpi": 96, "dpr": 1}]})",
                       file);
            std::fclose(file);
        } else {
            Fail("cannot write " + screens);
        }
    }
    ~TScratch() {
        std::remove(screens.c_str());
        rmdir(folder.c_str());
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    std::vector<std::string> Offscreen() const {
        return ProbeEnvironment({"QT_QPA_PLATFORM=offscreen:configfile=" + screens, "XDG_RUNTIME_DIR=" + folder});
    }
    std::vector<std::string> X11(const std::string& display) const {
        return ProbeEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display, "XDG_RUNTIME_DIR=" + folder});
    }
};

} // namespace bench
