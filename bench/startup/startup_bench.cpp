// Start-up benchmark driver: runs the program's start-up probe and a bare Qt program interleaved, on the offscreen
// platform and under an Xvfb server of its own, and prints the time from starting the process to its first painted
// frame, the whole process time and the peak resident memory of each, side by side.
//
//   trovella_startup_bench [--runs N] [--platform offscreen|xvfb|both] [--trovella PATH] [--bare PATH]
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
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTimeTarget = 1.25; // at most this times the bare program's median time to the first frame
constexpr double kMemoryTarget = 4;  // at most this many MiB more peak RSS than the bare program

struct TRun {
    double firstFrameMs;
    double wholeMs;
    double cpuMs;
    double peakRssMiB;
};

struct TProbe {
    const char* label;
    std::string path;
    std::vector<TRun> runs;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "trovella_startup_bench: %s\n", message.c_str());
    std::exit(1);
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Environment of a probe: ours, with the platform variables replaced.
std::vector<std::string> ProbeEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) {
            return o.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!replaced && name != "QT_QPA_PLATFORM" && name != "DISPLAY" && name != "WAYLAND_DISPLAY") {
            env.push_back(entry);
        }
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// One run of a probe: the clock is read just before the process is created and when it has been reaped; the probe
// itself prints the clock at its first finished frame.
TRun RunProbe(const std::string& path, std::vector<std::string>& env) {
    int out[2];
    if (pipe(out) != 0) {
        Fail("pipe: " + std::string(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};
    std::vector<char*> envp = Pointers(env);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        Fail("cannot start " + path + ": " + std::strerror(spawned));
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            Fail("wait4: " + std::string(std::strerror(errno)));
        }
    }
    const Clock::time_point end = Clock::now();

    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(path + " did not end normally (status " + std::to_string(status) + "); run it by hand to see why");
    }
    const std::string key = "first-frame-ns ";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) {
        Fail(path + " printed no first-frame time");
    }
    const long long frameNs = std::atoll(output.c_str() + at + key.size());
    const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();

    TRun run{};
    run.firstFrameMs = static_cast<double>(frameNs - startNs) / 1e6;
    run.wholeMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = (Seconds(usage.ru_utime) + Seconds(usage.ru_stime)) * 1e3;
    run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

template <typename Field> std::vector<double> Column(const TProbe& probe, Field field) {
    std::vector<double> values;
    for (const TRun& run : probe.runs) {
        values.push_back(run.*field);
    }
    return values;
}

void PrintTable(const std::string& platform, const TProbe& bare, const TProbe& trovella) {
    std::printf("\n%s, %zu runs each, interleaved\n\n", platform.c_str(), bare.runs.size());
    std::printf("| program | first frame median | first frame p90 | whole process median | CPU median | "
                "peak RSS median | peak RSS max |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const TProbe* probe : {&bare, &trovella}) {
        std::printf(
            "| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.1f MiB | %.1f MiB |\n", probe->label,
            Percentile(Column(*probe, &TRun::firstFrameMs), 0.5), Percentile(Column(*probe, &TRun::firstFrameMs), 0.9),
            Percentile(Column(*probe, &TRun::wholeMs), 0.5), Percentile(Column(*probe, &TRun::cpuMs), 0.5),
            Percentile(Column(*probe, &TRun::peakRssMiB), 0.5), Percentile(Column(*probe, &TRun::peakRssMiB), 1.0));
    }
    const double ratio =
        Percentile(Column(trovella, &TRun::firstFrameMs), 0.5) / Percentile(Column(bare, &TRun::firstFrameMs), 0.5);
    const double extra =
        Percentile(Column(trovella, &TRun::peakRssMiB), 0.5) - Percentile(Column(bare, &TRun::peakRssMiB), 0.5);
    std::printf("\nfirst frame, median: %.2fx the bare program (target at most %.2fx): %s\n", ratio, kTimeTarget,
                ratio <= kTimeTarget ? "met" : "MISSED");
    std::printf("peak RSS, median: %+.1f MiB over the bare program (target at most %+.0f MiB): %s\n", extra,
                kMemoryTarget, extra <= kMemoryTarget ? "met" : "MISSED");
    std::fflush(stdout);
}

void Measure(const std::string& platform, std::vector<std::string> env, int runs, TProbe bare, TProbe trovella) {
    // Two runs each warm the page cache and the font caches; they are not counted.
    for (int i = 0; i < 2; ++i) {
        RunProbe(bare.path, env);
        RunProbe(trovella.path, env);
    }
    // Alternate which goes first, so that neither always follows the other.
    for (int i = 0; i < runs; ++i) {
        TProbe& first = i % 2 == 0 ? bare : trovella;
        TProbe& second = i % 2 == 0 ? trovella : bare;
        first.runs.push_back(RunProbe(first.path, env));
        second.runs.push_back(RunProbe(second.path, env));
    }
    PrintTable(platform, bare, trovella);
}

// An Xvfb server of our own, on the first free display number; it tells us the number once it accepts clients.
struct TXvfb {
    pid_t pid = 0;
    std::string display;

    explicit TXvfb(const std::string& screen) {
        int ready[2];
        if (pipe(ready) != 0) {
            Fail("pipe: " + std::string(std::strerror(errno)));
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {
            "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        std::vector<char*> argv = Pointers(args);
        const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        if (spawned != 0) {
            Fail("cannot start Xvfb: " + std::string(std::strerror(spawned)) + " (Debian package xvfb)");
        }
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(ready[0]);
        if (number.empty()) {
            Fail("Xvfb did not start");
        }
        display = ":" + number;
    }
    ~TXvfb() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;
};

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    std::string platform = "both";
    std::string trovella = TROVELLA_STARTUP_PROBE;
    std::string bare = BARE_STARTUP_PROBE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            Fail("usage: trovella_startup_bench [--runs N] [--platform offscreen|xvfb|both] [--trovella PATH] "
                 "[--bare PATH]");
        }
        if (arg == "--runs") {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--platform") {
            platform = argv[++i];
        } else if (arg == "--trovella") {
            trovella = argv[++i];
        } else if (arg == "--bare") {
            bare = argv[++i];
        } else {
            Fail("unknown option " + arg);
        }
    }
    if (platform != "offscreen" && platform != "xvfb" && platform != "both") {
        Fail("--platform takes offscreen, xvfb or both");
    }

    // A desktop wider than 800 pixels, so that both windows open at their designed size; a runtime folder of our
    // own, so that no probe complains about a missing one.
    char scratch[] = "/tmp/trovella-startup-XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        Fail("mkdtemp: " + std::string(std::strerror(errno)));
    }
    const std::string screens = std::string(scratch) + "/screens.json";
    std::ofstream(screens) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
                           << R"("logicalDpi": 96, "dpr": 1}]})";
    const std::string runtime = "XDG_RUNTIME_DIR=" + std::string(scratch);

    std::printf("trovella: %s\nbare:     %s\n", trovella.c_str(), bare.c_str());
    const TProbe bareProbe{"bare Qt", bare, {}};
    const TProbe trovellaProbe{"Trovella", trovella, {}};
    if (platform != "xvfb") {
        Measure("offscreen (1280 x 1024)",
                ProbeEnvironment({"QT_QPA_PLATFORM=offscreen:configfile=" + screens, runtime}), runs, bareProbe,
                trovellaProbe);
    }
    if (platform != "offscreen") {
        const TXvfb xvfb("1280x1024x24");
        Measure("Xvfb " + xvfb.display + " (1280 x 1024 x 24, no window manager)",
                ProbeEnvironment({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.display, runtime}), runs, bareProbe,
                trovellaProbe);
    }
    std::remove(screens.c_str());
    rmdir(scratch);
    return 0;
}
