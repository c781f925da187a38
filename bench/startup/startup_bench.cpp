// Start-up benchmark driver: runs the program's start-up probe and a bare Qt program interleaved, on the offscreen
// platform and under an Xvfb server of its own, and prints the time from starting the process to its first painted
// frame, the whole process time and the peak resident memory of each, side by side. A third probe is the bare
// program showing a line in each font the program's first frame shows: each font the window wears costs its own
// font engine, so this is as fast as any window with those fonts can start.
//
//   trovella_startup_bench [--runs N] [--platform offscreen|xvfb|both] [--display :N] [--trovella PATH] [--bare PATH]
//
// The bare program runs plain and with a `--font F` for each font that the program's probe lists with --fonts; a
// --bare or --trovella of another kind (an older build, say) should understand those options, or its row means
// nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver.h"

namespace {

using namespace bench;

constexpr double kTimeTarget = 1.10; // at most this times the bare program's median time to the first frame
constexpr double kMemoryTarget = 4;  // at most this many MiB more peak RSS than the bare program

struct TRun {
    double firstFrameMs;
    double wholeMs;
    double cpuMs;
    double peakRssMiB;
};

struct TProbe {
    std::string label;
    std::vector<std::string> command;
    std::vector<TRun> runs;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// One run of a probe; the probe itself prints the clock at its first finished frame.
TRun RunProbe(const std::vector<std::string>& command, std::vector<std::string>& env) {
    const TChildRun child = RunChild(command, env);
    const std::string key = "first-frame-ns ";
    const std::size_t at = child.output.find(key);
    if (at == std::string::npos)
        Fail(command[0] + " printed no first-frame time");
    const long long frameNs = std::atoll(child.output.c_str() + at + key.size());
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(child.start.time_since_epoch()).count();

    TRun run{};
    run.firstFrameMs = static_cast<double>(frameNs - startNs) / 1e6;
    run.wholeMs = std::chrono::duration<double, std::milli>(child.end - child.start).count();
    run.cpuMs = (Seconds(child.usage.ru_utime) + Seconds(child.usage.ru_stime)) * 1e3;
    run.peakRssMiB = static_cast<double>(child.usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

// The bare program with a line in each font that the program's first frame shows, as the program's probe lists them
// with --fonts; empty when that probe lists none.
std::vector<std::string> BareWithFonts(const TProbe& bare, const TProbe& trovella, std::vector<std::string>& env) {
    std::vector<std::string> listing = trovella.command;
    listing.emplace_back("--fonts");
    const std::string output = RunChild(listing, env).output;
    std::vector<std::string> command = bare.command;
    const std::string key = "font ";
    for (std::size_t at = 0; (at = output.find(key, at)) != std::string::npos;) {
        const std::size_t end = output.find('\n', at);
        command.emplace_back("--font");
        command.push_back(output.substr(at + key.size(), end - at - key.size()));
        at = end;
    }
    return command.size() > bare.command.size() ? command : std::vector<std::string>();
}

template <typename Field> std::vector<double> Column(const TProbe& probe, Field field) {
    std::vector<double> values;
    for (const TRun& run : probe.runs) {
        values.push_back(run.*field);
    }
    return values;
}

double MedianFirstFrame(const TProbe& probe) {
    return Percentile(Column(probe, &TRun::firstFrameMs), 0.5);
}

void PrintTable(const std::string& platform, const std::vector<TProbe>& probes) {
    const TProbe& bare = probes.front();
    const TProbe& trovella = probes.back();
    std::printf("\n%s, %zu runs each, interleaved\n\n", platform.c_str(), bare.runs.size());
    std::printf("| program | first frame median | first frame p90 | whole process median | CPU median | "
                "peak RSS median | peak RSS max |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const TProbe& probe : probes) {
        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.1f MiB | %.1f MiB |\n", probe.label.c_str(),
                    MedianFirstFrame(probe), Percentile(Column(probe, &TRun::firstFrameMs), 0.9),
                    Percentile(Column(probe, &TRun::wholeMs), 0.5), Percentile(Column(probe, &TRun::cpuMs), 0.5),
                    Percentile(Column(probe, &TRun::peakRssMiB), 0.5),
                    Percentile(Column(probe, &TRun::peakRssMiB), 1.0));
    }
    const double ratio = MedianFirstFrame(trovella) / MedianFirstFrame(bare);
    const double extra =
        Percentile(Column(trovella, &TRun::peakRssMiB), 0.5) - Percentile(Column(bare, &TRun::peakRssMiB), 0.5);
    std::printf("\nfirst frame, median: %.2fx the bare program (target at most %.2fx): %s\n", ratio, kTimeTarget,
                ratio <= kTimeTarget ? "met" : "MISSED");
    if (probes.size() == 3) {
        const TProbe& fonts = probes[1];
        std::printf("the same fonts alone: the bare program with them takes %.2fx the bare program, and the program "
                    "%.2fx that\n",
                    MedianFirstFrame(fonts) / MedianFirstFrame(bare),
                    MedianFirstFrame(trovella) / MedianFirstFrame(fonts));
    }
    std::printf("peak RSS, median: %+.1f MiB over the bare program (target at most %+.0f MiB): %s\n", extra,
                kMemoryTarget, extra <= kMemoryTarget ? "met" : "MISSED");
    std::fflush(stdout);
}

void Measure(const std::string& platform, std::vector<std::string> env, int runs, TProbe bare, TProbe trovella) {
    std::vector<TProbe> probes = {bare};
    if (std::vector<std::string> command = BareWithFonts(bare, trovella, env); !command.empty())
        probes.push_back({"bare Qt, the same " + std::to_string((command.size() - bare.command.size()) / 2) + " fonts",
                          command,
                          {}});
    else
        std::printf("\n%s lists no fonts (--fonts): no bare program with the same fonts\n",
                    trovella.command[0].c_str());
    probes.push_back(trovella);
    // Two rounds warm the page cache and the font caches; they are not counted.
    for (int i = 0; i < 2; ++i)
        for (const TProbe& probe : probes)
            RunProbe(probe.command, env);
    // Each round starts with the next probe, so that none always follows another.
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < probes.size(); ++k) {
            TProbe& probe = probes[(static_cast<std::size_t>(i) + k) % probes.size()];
            probe.runs.push_back(RunProbe(probe.command, env));
        }
    PrintTable(platform, probes);
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 30;
    std::string platform = "both";
    std::string display;
    std::string trovella = TROVELLA_STARTUP_PROBE;
    std::string bare = BARE_STARTUP_PROBE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            Fail("usage: trovella_startup_bench [--runs N] [--platform offscreen|xvfb|both] [--display :N] "
                 "[--trovella PATH] [--bare PATH]");
        if (arg == "--runs")
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--platform")
            platform = argv[++i];
        else if (arg == "--display")
            display = argv[++i];
        else if (arg == "--trovella")
            trovella = argv[++i];
        else if (arg == "--bare")
            bare = argv[++i];
        else
            Fail("unknown option " + arg);
    }
    if (platform != "offscreen" && platform != "xvfb" && platform != "both")
        Fail("--platform takes offscreen, xvfb or both");

    const TScratch scratch;
    std::printf("trovella: %s\nbare:     %s\n", trovella.c_str(), bare.c_str());
    const TProbe bareProbe{"bare Qt", {bare}, {}};
    const TProbe trovellaProbe{"Trovella", {trovella}, {}};
    if (platform != "xvfb")
        Measure("offscreen (1280 x 1024)", scratch.Offscreen(), runs, bareProbe, trovellaProbe);
    if (platform != "offscreen") {
        const TXvfb xvfb("1280x1024x24", display);
        Measure("Xvfb " + xvfb.display + " (1280 x 1024 x 24, no window manager)", scratch.X11(xvfb.display), runs,
                bareProbe, trovellaProbe);
    }
    return 0;
}
