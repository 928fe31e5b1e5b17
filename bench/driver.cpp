// Runs every benchmark program, ours and its baseline alternately, and
// prints one Markdown table: each figure of ours beside its baseline from
// the same run, medians of the repeats, with the target and whether it is
// met. Needs a display (scripts/bench.sh starts Xvfb and a window manager).
// Usage: zelk_bench BIN_DIR [REPEATS]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The current environment, handed to each spawned benchmark so it inherits the display and locale
// settings.
extern char** environ;

namespace {

// Nanoseconds on the monotonic clock, which wall-clock changes do not move; the start-up figures
// subtract this from the child's reported "painted_ns".
std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// One benchmark program's run: when it was started, the "name value" figures it printed, and its
// peak resident size in kilobytes as wait4 reports it.
struct Run {
    std::int64_t startNs = 0;
    std::map<std::string, double> values;
    long peakKb = 0;
};

// Starts the program, collects its "name value" lines and its peak resident
// size; a program that fails ends the benchmark.
Run run(const std::vector<std::string>& argv) {
    // The child's standard output goes into this pipe, and the whole of it is read before the
    // child is reaped.
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes to the pipe's write end as its stdout and closes its copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Run result;
    pid_t pid = 0;
    // Taken just before the spawn, so a start-up figure includes process creation.
    result.startNs = monotonicNs();
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", args[0]);
        std::exit(1);
    }
    // The parent's write end must be closed here, or read would never see end-of-file and the loop
    // below would block after the child exits.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Reads until end-of-file (0) or an error (-1); output is gathered in 4 KiB chunks.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    // wait4 both reaps the child and fills its resource usage; ru_maxrss is the child's peak
    // resident set, in kilobytes on Linux.
    wait4(pid, &status, 0, &usage);
    // A non-zero exit or death by a signal stops the whole benchmark with status 1, and no table
    // is printed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", args[0], status);
        std::exit(1);
    }
    result.peakKb = usage.ru_maxrss;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    // Whitespace-separated pairs; parsing stops at the first value that is not a number, and a
    // repeated name keeps its last value.
    while (lines >> name >> value)
        result.values[name] = value;
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    // {3,1,2} sorts to {1,2,3} and gives 2; {4,1,3,2} gives (2+3)/2 = 2.5; an empty list gives 0.
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// One table row, already formatted; met decides "yes" or "NO" and the exit status.
struct Row {
    std::string what;
    std::string ours;
    std::string baseline;
    std::string ratio;
    std::string target;
    bool met;
};

// fixed(12.345, 1, " ms") gives "12.3 ms"; output longer than 63 characters is cut off.
std::string fixed(double v, int decimals, const char* unit = "") {
    char s[64];
    std::snprintf(s, sizeof s, "%.*f%s", decimals, v, unit);
    return s;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelk_bench BIN_DIR [REPEATS]\n");
        return 1;
    }
    const std::string bin = std::string(argv[1]) + "/";
    // 11 repeats by default; a non-numeric or zero argument becomes 1.
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    std::vector<Row> rows;

    // Start-up: our menu painted, against one empty window painted.
    {
        std::vector<double> ours, german, bare, label;
        // Takes the Run by value because the map's operator[] is not const; the result is
        // milliseconds from spawn to the reported paint.
        const auto painted = [](Run r) {
            return (r.values["painted_ns"] - double(r.startNs)) / 1e6;
        };
        // Each round runs all four programs in turn, so a slow moment of the machine affects every
        // series alike.
        for (int r = 0; r < repeats; ++r) {
            bare.push_back(painted(run({bin + "bench_bare_window"})));
            label.push_back(painted(run({bin + "bench_bare_window", "label"})));
            ours.push_back(painted(run({bin + "bench_zelk_startup"})));
            german.push_back(painted(run({bin + "bench_zelk_startup", "de_DE"})));
        }
        // For example ours 120 ms against bare 110 ms gives 1.09, within 1.2.
        const double ratio = median(ours) / median(bare);
        rows.push_back({"Start-up to main menu painted", fixed(median(ours), 1, " ms"),
                        fixed(median(bare), 1, " ms") + " (one empty window)", fixed(ratio, 2, "x"),
                        "at most 1.2x", ratio <= 1.2});
        // For reference, no target: the bare window with one line of text,
        // which pays for loading the fonts as every window with text does.
        const double labelRatio = median(ours) / median(label);
        rows.push_back({"Start-up, reference", fixed(median(ours), 1, " ms"),
                        fixed(median(label), 1, " ms") + " (bare window with one label)",
                        fixed(labelRatio, 2, "x"), "-", true});
        // The translator's cost: the same start-up in German against English.
        const double germanRatio = median(german) / median(ours);
        rows.push_back({"Start-up in German (program's and Qt's translations)",
                        fixed(median(german), 1, " ms"),
                        fixed(median(ours), 1, " ms") + " (in English)", fixed(germanRatio, 2, "x"),
                        "-", true});
    }

    // Peak memory: every screen open and a report printed, against one QTextEdit.
    {
        std::vector<double> ours, bare, buffers;
        double windows = 0;
        // Fewer runs than for start-up but at least three: 11 repeats give 5 runs, 1 repeat gives
        // 3.
        for (int r = 0; r < std::max(3, repeats / 2); ++r) {
            // Kilobytes divided by 1024 give MiB.
            bare.push_back(double(run({bin + "bench_bare_text_edit"}).peakKb) / 1024.0);
            Run o = run({bin + "bench_zelk_memory"});
            ours.push_back(double(o.peakKb) / 1024.0);
            buffers.push_back(o.values["window_buffers_mib"]);
            // Only the last run's window count is kept, not a median.
            windows = o.values["windows"];
        }
        const double ratio = median(ours) / median(bare);
        rows.push_back({"Peak memory, every screen open and a report printed",
                        fixed(median(ours), 1, " MiB") + " (" + fixed(windows, 0) +
                            " windows, their pixel buffers " + fixed(median(buffers), 1, " MiB") +
                            ")",
                        fixed(median(bare), 1, " MiB") + " (one QTextEdit)", fixed(ratio, 2, "x"),
                        "at most 1.3x", ratio <= 1.3});
    }

    // Opening each screen, repeated inside one process.
    {
        // A single run; the program repeats each screen itself and prints medians.
        Run s = run({bin + "bench_zelk_inproc", "screens", std::to_string(repeats)});
        // The map is ordered, so the rows come out sorted by key; rfind at position 0 tests for
        // the "screen_" prefix.
        for (const auto& [key, ms] : s.values) {
            if (key.rfind("screen_", 0) != 0)
                continue;
            // Seven characters strip "screen_", leaving the screen's name, which also keys its
            // "build_" and "blank_" figures.
            const std::string name = key.substr(7);
            const double blank = s.values["blank_" + name];
            rows.push_back({"Open " + name + " (create, load, show, paint)",
                            fixed(ms, 1, " ms") + " (" +
                                fixed(s.values["build_" + name], 1, " ms") + " to create and load)",
                            fixed(blank, 1, " ms") + " (empty window of its size)",
                            fixed(ms / blank, 2, "x"), "under 15 ms", ms < 15.0});
        }
    }

    // The catch test chart repainted with all 18 bars.
    {
        // Twenty repaints per repeat, 220 with the default 11.
        const Run c = run({bin + "bench_chart_repaint", std::to_string(repeats * 20)});
        // at() throws if the figure is missing, which ends the driver instead of printing a row of
        // zeros.
        const double ms = c.values.at("chart_repaint");
        rows.push_back({"Catch chart repaint, 18 bars", fixed(ms, 2, " ms"),
                        fixed(c.values.at("chart_render"), 2, " ms") + " (rendered to an image)",
                        "-", "under 2 ms", ms < 2.0});
    }

    // The editor with a 10 MB file.
    {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
        char dir[] = "/tmp/zelk-bench-XXXXXX";
        if (!mkdtemp(dir))
            return 1;
        // Three repeats here whatever REPEATS is, since each one handles a 10 MB file.
        Run e = run({bin + "bench_zelk_inproc", "editor", dir, "3"});
        // rmdir removes the folder only when it is empty.
        rmdir(dir);
        const char* names[][2] = {
            {"open", "Open"}, {"find", "Find near the end"}, {"save", "Save"}};
        for (const auto& n : names) {
            // The target holds when ours is at most 1.5 times plain: plain 400 ms allows ours up
            // to 600 ms.
            const double ours = e.values[std::string("editor_") + n[0]];
            const double plain = e.values[std::string("plain_") + n[0]];
            rows.push_back({std::string("Editor, 10 MB file: ") + n[1], fixed(ours, 0, " ms"),
                            fixed(plain, 0, " ms") + " (QFile + QTextEdit)",
                            fixed(ours / plain, 2, "x"), "at most 1.5x", ours <= 1.5 * plain});
        }
        // The same Find once the document is laid out: the search of the
        // plain text and the caret's move, without Qt's first layout.
        const double ours = e.values["editor_find_laid_out"];
        const double plain = e.values["plain_find_laid_out"];
        rows.push_back({"Editor, 10 MB file: Find near the end, laid out", fixed(ours, 1, " ms"),
                        fixed(plain, 1, " ms") + " (QTextEdit::find)", fixed(ours / plain, 2, "x"),
                        "under 50 ms", ours < 50.0});
    }

    // "Print Report" 1,000 and 2,000 times into one document.
    {
        std::vector<double> thousand, twoThousand;
        // Always three runs of each count, whatever REPEATS is.
        for (int r = 0; r < 3; ++r) {
            thousand.push_back(
                run({bin + "bench_zelk_inproc", "report", "1000"}).values["report_total"]);
            twoThousand.push_back(
                run({bin + "bench_zelk_inproc", "report", "2000"}).values["report_total"]);
        }
        const double one = median(thousand), two = median(twoThousand);
        rows.push_back({"Print Report x1000 into one document", fixed(one, 0, " ms"), "-", "-",
                        "under 2000 ms", one < 2000.0});
        // Checks that the time grows about in proportion: 800 ms for x1000 allows at most 1760 ms
        // for x2000.
        rows.push_back({"Print Report x2000 into one document", fixed(two, 0, " ms"),
                        fixed(one, 0, " ms") + " (x1000)", fixed(two / one, 2, "x"), "at most 2.2x",
                        two <= 2.2 * one});
    }

    // A full job kept in a file, three screens open.
    {
        char dir[] = "/tmp/zelk-bench-XXXXXX";
        if (!mkdtemp(dir))
            return 1;
        Run j = run({bin + "bench_zelk_inproc", "job", dir, std::to_string(repeats)});
        rmdir(dir);
        const double byHand = j.values["job_by_hand"];
        const std::string hand = fixed(byHand, 1, " ms") + " (the three screens shown by hand)";
        // Rows with target "-" are marked met, so they never change the exit status.
        rows.push_back({"Save Job, full job, three screens open",
                        fixed(j.values["job_save"], 1, " ms"), hand,
                        fixed(j.values["job_save"] / byHand, 2, "x"), "-", true});
        rows.push_back({"Open Job, full job, until its three screens are painted",
                        fixed(j.values["job_open"], 1, " ms"), hand,
                        fixed(j.values["job_open"] / byHand, 2, "x"), "-", true});
        // Read and write times are in microseconds, the size in bytes.
        rows.push_back({"Job file read alone (" + fixed(j.values["job_bytes"], 0) + " bytes)",
                        fixed(j.values["job_read_us"], 0, " us"),
                        fixed(j.values["job_write_us"], 0, " us") + " (written)", "-", "-", true});
    }

    std::printf("| Measure | Ours | Baseline | Ratio | Target | Met |\n");
    // The three figure columns are right-aligned in Markdown.
    std::printf("|---|---:|---:|---:|---|---|\n");
    bool all = true;
    for (const Row& r : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.what.c_str(), r.ours.c_str(),
                    r.baseline.c_str(), r.ratio.c_str(), r.target.c_str(), r.met ? "yes" : "NO");
        all = all && r.met;
    }
    // 0 when every target is met, 3 otherwise; 1 means a program could not run.
    return all ? 0 : 3;
}
