// Start-up time, peak memory and instructions of Kinlume against a bare Qt
// program.
//
// Both programs are started alternately, each in a fresh home of its own
// (runtime folder in memory as on a desktop, configuration folder, message
// log), with
// KINLUME_QUIT_AFTER_FIRST_PAINT set: each prints the monotonic clock when its
// main window has first been painted and quits. Start-up is the time from
// just before the process is spawned to that moment; peak memory is the
// child's maximum resident set size as reported by wait4().
//
// The bare program is also started with --with-text, which adds one line of
// text: what any window showing text pays for loading the system's font
// configuration and a font. Start-up time is held against that window, peak
// memory against the bare one.
//
// Given an instruction goal, Kinlume is also run a few times under valgrind's
// callgrind, which counts the instructions from the process's start to the
// moment it asks to quit, right after its first paint: unlike times, the
// counts hardly vary on a busy machine (by about 0.1 %). They are held
// against the floor of Kinlume's own first frame: the texts window, which
// draws the texts Kinlume recorded at its first paint in a start of its own,
// in the same fonts at the same places, with and without the window
// pictures. The window with one line of text is counted too, for reference.
//
// Usage: startup_bench <kinlume> <bare_window> <texts_window> [runs] [instruction goal]
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double startupMs = 0;
    double peakMb = 0;
    double instructions = 0;
};

// How a program is started: as it is, or under callgrind.
enum class Run { Timed, Counted };

// Callgrind runs a program some fifty times slower, and reads every
// library's symbols first.
constexpr int kCountedRuns = 3;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& errors = {}) {
    std::fprintf(stderr, "startup_bench: %s\n", what.c_str());
    if (!errors.empty()) {
        std::ifstream log(errors);
        std::fprintf(stderr, "%s", std::string(std::istreambuf_iterator<char>(log), {}).c_str());
    }
    std::exit(2);
}

// The instructions counted up to callgrind's first dump, from its file.
double CountedInstructions(const std::filesystem::path& dump) {
    std::ifstream file(dump);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("totals:", 0) == 0) return std::atof(line.c_str() + 7);
    Fail("callgrind wrote no count to " + dump.string());
}

// One start of `program` in a home of its own; fails loudly when the program
// does not come up cleanly.
Sample RunOnce(const std::string& program, const std::vector<std::string>& arguments = {}, Run run = Run::Timed,
               const std::string& frameRecord = {}) {
    char pattern[] = "/tmp/kinlume-bench-XXXXXX";
    if (!mkdtemp(pattern)) Fail("cannot make a temporary folder");
    const std::filesystem::path home(pattern);
    // A desktop session's runtime folder is kept in memory (a tmpfs), so a
    // lock taken there costs no wait for the disk; where /dev/shm is one, the
    // runtime folder is made there.
    char runtimePattern[] = "/dev/shm/kinlume-bench-XXXXXX";
    const std::filesystem::path runtime = mkdtemp(runtimePattern) ? runtimePattern : home / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(home / "config");

    std::vector<std::string> env;
    const std::vector<std::string> replaced{"XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "KINLUME_MESSAGE_LOG=",
                                            "KINLUME_QUIT_AFTER_FIRST_PAINT=", "KINLUME_FIRST_FRAME_RECORD="};
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (std::none_of(replaced.begin(), replaced.end(),
                         [&text](const std::string& name) { return text.rfind(name, 0) == 0; }))
            env.push_back(text);
    }
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("KINLUME_MESSAGE_LOG=" + (home / "messages.log").string());
    env.push_back("KINLUME_QUIT_AFTER_FIRST_PAINT=1");
    if (!frameRecord.empty()) env.push_back("KINLUME_FIRST_FRAME_RECORD=" + frameRecord);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) Fail("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The platform's notes would drown the figures; they are shown on failure.
    const std::string errors = (home / "stderr.log").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Under callgrind the count is dumped when the program asks to quit,
    // which it does right after its first paint.
    const std::filesystem::path dump = home / "callgrind.out";
    std::vector<std::string> command;
    if (run == Run::Counted)
        command = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + dump.string(),
                   "--dump-before=QCoreApplication::quit()"};
    command.push_back(program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const long long started = MonotonicNs();
    const int spawnError = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawnError != 0) Fail("cannot start " + program + ": " + std::strerror(spawnError));

    // A start that says nothing for this long is stopped: Qt 6.4's Wayland
    // client now and then hangs in its own shutdown, after the first paint.
    // Before its first paint, a program under callgrind gets longer.
    constexpr int kQuietLimitMs = 10000;
    constexpr int kCountedStartLimitMs = 300000;
    std::string printed;
    char buffer[256];
    bool stopped = false;
    for (;;) {
        const bool painted = printed.find("first-paint ") != std::string::npos;
        pollfd ready{out[0], POLLIN, 0};
        const int polled = poll(&ready, 1, run == Run::Counted && !painted ? kCountedStartLimitMs : kQuietLimitMs);
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) {
            kill(pid, SIGKILL);
            stopped = true;
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0) {
            printed.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) Fail("wait4 failed");
    const bool paintedFirst = printed.find("first-paint ") != std::string::npos;
    if (stopped && paintedFirst)
        std::fprintf(stderr, "  note: %s hung while ending after its first paint and was stopped\n", program.c_str());
    else if (stopped || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(program + " did not exit cleanly", errors);

    const auto stamp = printed.find("first-paint ");
    if (stamp == std::string::npos) Fail(program + " printed no first-paint time: " + printed, errors);
    const long long painted = std::atoll(printed.c_str() + stamp + 12);
    std::ifstream messages(home / "messages.log");
    if (messages && messages.peek() != std::ifstream::traits_type::eof())
        Fail(program + " showed a message during start-up");
    Sample sample{static_cast<double>(painted - started) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
    if (run == Run::Counted) sample.instructions = CountedInstructions(dump.string() + ".1");
    std::filesystem::remove_all(runtime);
    std::filesystem::remove_all(home);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

bool Report(const char* figure, double value, const char* unit, double goal) {
    const bool pass = value <= goal;
    std::printf("  %-44s %8.3f%s  (goal <= %.2f%s)  %s\n", figure, value, unit, goal, unit, pass ? "PASS" : "FAIL");
    return pass;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) Fail("usage: startup_bench <kinlume> <bare_window> <texts_window> [runs] [instruction goal]");
    const std::string kinlume = argv[1];
    const std::string bare = argv[2];
    const std::string texts = argv[3];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 20;
    const double instructionGoal = argc > 5 ? std::atof(argv[5]) : 0;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::vector<std::string> withText{"--with-text"};

    // Two unmeasured starts each warm the disk cache and the font cache.
    for (int i = 0; i < 2; ++i) {
        RunOnce(kinlume);
        RunOnce(bare);
    }
    std::vector<double> kinlumeMs, bareMs, textMs, kinlumeMb, bareMb, textMb;
    for (int i = 0; i < runs; ++i) {
        // Alternate which of the two goes first in each pair.
        Sample k, b;
        if (i % 2 == 0) {
            k = RunOnce(kinlume);
            b = RunOnce(bare);
        } else {
            b = RunOnce(bare);
            k = RunOnce(kinlume);
        }
        const Sample t = RunOnce(bare, withText);
        kinlumeMs.push_back(k.startupMs);
        bareMs.push_back(b.startupMs);
        textMs.push_back(t.startupMs);
        kinlumeMb.push_back(k.peakMb);
        bareMb.push_back(b.peakMb);
        textMb.push_back(t.peakMb);
    }

    std::vector<double> kinlumeCount, textCount, floorCount, picturesCount;
    if (instructionGoal > 0) {
        // Kinlume's first frame on this display, as the texts window draws it.
        char folder[] = "/tmp/kinlume-frame-XXXXXX";
        if (!mkdtemp(folder)) Fail("cannot make a temporary folder");
        const std::string record = std::string(folder) + "/first-frame";
        RunOnce(kinlume, {}, Run::Timed, record);
        for (int i = 0; i < kCountedRuns; ++i) {
            kinlumeCount.push_back(RunOnce(kinlume, {}, Run::Counted).instructions);
            textCount.push_back(RunOnce(bare, withText, Run::Counted).instructions);
            floorCount.push_back(RunOnce(texts, {"--frame", record}, Run::Counted).instructions);
            picturesCount.push_back(RunOnce(texts, {"--frame", record, "--with-pictures"}, Run::Counted).instructions);
        }
        std::filesystem::remove_all(folder);
    }

    std::printf("Start-up, %d alternating runs each on the %s platform (process start to first paint):\n", runs,
                platform && *platform ? platform : "default");
    auto row = [](const char* name, const std::vector<double>& ms, const std::vector<double>& mb) {
        std::printf("  %-36s median %7.1f ms   min %7.1f ms   peak resident %6.1f MB\n", name, Median(ms),
                    *std::min_element(ms.begin(), ms.end()), Median(mb));
    };
    row("kinlume", kinlumeMs, kinlumeMb);
    row("bare window", bareMs, bareMb);
    row("bare window with one line of text", textMs, textMb);
    bool pass = Report("start-up time ratio, kinlume / one line of text", Median(kinlumeMs) / Median(textMs), "",
                       1.25);
    pass &= Report("peak memory ratio, kinlume / bare window", Median(kinlumeMb) / Median(bareMb), "", 1.2);
    if (instructionGoal > 0) {
        std::printf("Instructions to the first paint, median of %d runs under callgrind:\n", kCountedRuns);
        const double floor = Median(picturesCount);
        auto count = [floor](const char* name, const std::vector<double>& counted) {
            std::printf("  %-52s %7.1f M  (%.3f x the floor)\n", name, Median(counted) / 1e6, Median(counted) / floor);
        };
        count("kinlume", kinlumeCount);
        count("its first frame's texts alone", floorCount);
        count("its first frame's texts and pictures (the floor)", picturesCount);
        count("bare window with one line of text", textCount);
        pass &= Report("instructions ratio, kinlume / its frame's floor", Median(kinlumeCount) / floor, "",
                       instructionGoal);
    }
    return pass ? 0 : 1;
}
