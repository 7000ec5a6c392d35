// The main of every benchmark program (`busplan_benchmark_main`, in place of Google
// Benchmark's own). Run one after another in one process, a benchmark starts from the heap
// its predecessors left: their freed blocks scattered over the arena, their top trimmed or
// not, so that the same benchmark gives another figure with a filter than without one.
// Each registered benchmark (a family: one function with its sizes, as far as the filter
// keeps them) therefore runs in a child process of its own, forked from the program as it
// stands after its start: every figure starts from the heap of a fresh start, whatever
// other benchmarks ran before it, and the command written beside a figure is the program
// alone, with or without a filter. The sizes of one family stay together, so that Google
// Benchmark's fit of their growth (`Complexity`) is still made.
//
// The children's lines make one table: the context (machine, caches, load) is written
// once, by the first, and every child lays its names out to the width of the longest name
// listed. A child that dies is named on the error output and the program ends with a
// failure after the others ran.
//
// A run that needs all benchmarks in one process runs as Google Benchmark alone runs it:
// `--benchmark_enable_random_interleaving` (the repetitions of different benchmarks mixed),
// `--benchmark_list_tests`, `--benchmark_out`, a `--benchmark_format` other than console,
// and `--benchmark_one_process` (this main's own switch) when the old way is wanted.
//
// Before each child starts (before the one process starts its benchmarks) the program is
// confined to the CPUs that run a walk through a core's cache within 1.25 times the
// fastest (`busplan/steady_cpus.h`), and says on the error output which CPUs it left out;
// `--benchmark_any_cpu` (this main's own switch) runs on every CPU the program was given.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "busplan/steady_cpus.h"

namespace {

constexpr std::string_view kOneProcess = "--benchmark_one_process";
constexpr std::string_view kAnyCpu = "--benchmark_any_cpu";

// The value of a flag given as --name ("true") or --name=value; none when `argument` is
// another flag.
std::optional<std::string_view> flagValue(std::string_view argument, std::string_view name)
{
    if (argument.substr(0, name.size()) != name) return std::nullopt;
    const std::string_view rest = argument.substr(name.size());
    if (rest.empty()) return "true";
    if (rest.front() != '=') return std::nullopt;
    return rest.substr(1);
}

// Google Benchmark's reading of a boolean flag's value: false only for the false words.
bool truthy(std::string_view value)
{
    std::string lower(value);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return !(lower == "0" || lower == "f" || lower == "n" || lower == "false" || lower == "no" || lower == "off");
}

// What the command line asks of the way the benchmarks are run, read before Google
// Benchmark takes its flags out of it. The last of a repeated flag wins, as there.
struct RunRequest {
    bool oneProcess = false;
    bool anyCpu = false;
    bool listOnly = false;
    bool colour = false;
    bool tabular = false;
};

RunRequest readRequest(int& argc, char** argv)
{
    RunRequest request;
    std::string colour = "auto";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kOneProcess) {
            request.oneProcess = true;
            continue; // ours: Google Benchmark would call it unknown
        }
        if (argument == kAnyCpu) {
            request.anyCpu = true;
            continue;
        }
        argv[kept++] = argv[i];
        if (const auto value = flagValue(argument, "--benchmark_enable_random_interleaving"); value && truthy(*value))
            request.oneProcess = true;
        if (const auto value = flagValue(argument, "--benchmark_list_tests")) {
            request.listOnly = truthy(*value); // a list only: no CPUs to choose
            if (request.listOnly) request.oneProcess = true;
        }
        if (const auto value = flagValue(argument, "--benchmark_out"); value && !value->empty() && *value != "true")
            request.oneProcess = true;
        if (const auto value = flagValue(argument, "--benchmark_format"); value && *value != "console")
            request.oneProcess = true;
        if (const auto value = flagValue(argument, "--benchmark_color")) colour = std::string(*value);
        if (const auto value = flagValue(argument, "--benchmark_counters_tabular")) request.tabular = truthy(*value);
    }
    argv[kept] = nullptr;
    argc = kept;
    if (colour == "auto") {
        const char* term = std::getenv("TERM");
        request.colour = ::isatty(STDOUT_FILENO) && term && std::strcmp(term, "dumb") != 0;
    } else {
        request.colour = truthy(colour);
    }
    return request;
}

// A walk through one random cycle of indices filling 768 KB (Sattolo's shuffle), each step
// a load the step before names: its time is the latency of the core's own cache (1 MB
// here), which the host's work on the same core takes away.
class CacheWalk {
public:
    CacheWalk() : next_(kBytes / sizeof(std::uint32_t))
    {
        std::iota(next_.begin(), next_.end(), std::uint32_t(0));
        std::mt19937 random(1);
        for (size_t i = next_.size() - 1; i > 0; --i) std::swap(next_[i], next_[random() % i]);
    }

    // The best of three walks on `cpu`, in this thread's CPU time (another process taking
    // turns on the CPU does not count); negative when the thread cannot run there.
    double seconds(int cpu)
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (::sched_setaffinity(0, sizeof one, &one) != 0) return -1;
        double best = -1;
        std::uint32_t at = 0;
        for (int round = 0; round < 3; ++round) { // the first also brings the buffer in
            const double start = threadSeconds();
            for (int step = 0; step < kSteps; ++step) at = next_[at];
            const double took = threadSeconds() - start;
            if (best < 0 || took < best) best = took;
        }
        end_ = at;
        return best;
    }

private:
    static constexpr size_t kBytes = 768 * 1024;
    static constexpr int kSteps = 100000;

    static double threadSeconds()
    {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    std::vector<std::uint32_t> next_;
    volatile std::uint32_t end_ = 0;
};

// Confines the program, and the children it starts from now on, to the steady CPUs among
// those it was given (`given`); names the CPUs left out when they differ from the last
// time (`leftOut`). With one CPU given, or no walk taken, every CPU given stays.
void confineToSteadyCpus(const cpu_set_t& given, std::vector<int>& leftOut)
{
    if (CPU_COUNT(&given) < 2) return;
    static CacheWalk walk;
    std::vector<busplan::CpuWalk> walks;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &given)) walks.push_back({cpu, walk.seconds(cpu)});
    const std::vector<int> kept = busplan::steadyCpus(walks);
    cpu_set_t chosen = given;
    if (!kept.empty()) {
        CPU_ZERO(&chosen);
        for (int cpu : kept) CPU_SET(cpu, &chosen);
    }
    if (::sched_setaffinity(0, sizeof chosen, &chosen) != 0) ::sched_setaffinity(0, sizeof given, &given);
    std::vector<int> out;
    for (const busplan::CpuWalk& w : walks)
        if (!kept.empty() && !CPU_ISSET(w.cpu, &chosen)) out.push_back(w.cpu);
    if (out == leftOut) return;
    leftOut = out;
    if (out.empty()) return;
    std::string names;
    for (int cpu : out) names += (names.empty() ? "" : ", ") + std::to_string(cpu);
    std::fflush(stdout);
    std::fprintf(stderr, "(run off CPU %s: a walk through a core's cache there took over %.2f times the fastest)\n",
                 names.c_str(), busplan::kSteadyCpuTolerance);
}

// The names the program would run, in its order, each once (a family registered twice under
// one name runs whole in one child). Listed by a child: the listing goes to standard output.
bool listNames(char* program, std::vector<std::string>& names)
{
    int channel[2];
    if (::pipe(channel) != 0) return false;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (::dup2(channel[1], STDOUT_FILENO) < 0) ::_exit(1);
        ::close(channel[1]);
        // The flags already read stay; this only asks for the list.
        char listFlag[] = "--benchmark_list_tests=true";
        char* arguments[] = {program, listFlag, nullptr};
        int count = 2;
        benchmark::Initialize(&count, arguments);
        benchmark::RunSpecifiedBenchmarks();
        std::cout.flush();
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buffer, size_t(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::set<std::string> seen;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        if (!name.empty() && seen.insert(name).second) names.push_back(std::move(name));
        start = end + 1;
    }
    return true;
}

// `name` with its regular-expression characters escaped (a closing bracket or brace alone
// is a plain character, and escaping it is an error).
std::string escaped(const std::string& name)
{
    std::string text;
    for (char c : name) {
        if (std::strchr("\\^$.|?*+()[{", c)) text += '\\';
        text += c;
    }
    return text;
}

// A filter that matches exactly the names given.
std::string exactFilter(const std::vector<std::string>& names)
{
    std::string filter = "^(";
    for (size_t i = 0; i < names.size(); ++i) filter += (i ? "|" : "") + escaped(names[i]);
    return filter + ")$";
}

// The listed names grouped by their registered benchmark (the name before the first '/'),
// in the order each first appears.
std::vector<std::vector<std::string>> families(const std::vector<std::string>& names)
{
    std::vector<std::vector<std::string>> groups;
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        const std::string key = name.substr(0, name.find('/'));
        const auto known = std::find(keys.begin(), keys.end(), key);
        if (known == keys.end()) {
            keys.push_back(key);
            groups.push_back({name});
        } else {
            groups[size_t(known - keys.begin())].push_back(name);
        }
    }
    return groups;
}

// The console table continued across processes: the context only from the first child, the
// names laid out to one width, the table's header written once (again only where the
// counters' columns change, as in one process).
class ContinuedTable : public benchmark::ConsoleReporter {
public:
    ContinuedTable(OutputOptions options, size_t nameWidth, bool first)
        : ConsoleReporter(options), nameWidth_(nameWidth), first_(first)
    {
    }

    bool ReportContext(const Context& context) override
    {
        Context wide = context;
        wide.name_field_width = std::max(context.name_field_width, nameWidth_);
        if (first_) return ConsoleReporter::ReportContext(wide);
        name_field_width_ = wide.name_field_width;
        printed_header_ = true;
        return true;
    }

private:
    size_t nameWidth_;
    bool first_;
};

// Runs the benchmarks `names` (one family) in a child; false when the child did not end
// normally.
bool runInChild(const std::vector<std::string>& names, const RunRequest& request, size_t nameWidth, bool first)
{
    const std::string& name = names.front();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::fprintf(stderr, "%s: cannot start a process for it: %s\n", name.c_str(), std::strerror(errno));
        return false;
    }
    if (child == 0) {
        int options = benchmark::ConsoleReporter::OO_None;
        if (request.colour) options |= benchmark::ConsoleReporter::OO_Color;
        if (request.tabular) options |= benchmark::ConsoleReporter::OO_Tabular;
        ContinuedTable table(benchmark::ConsoleReporter::OutputOptions(options), nameWidth, first);
        const size_t ran = benchmark::RunSpecifiedBenchmarks(&table, exactFilter(names));
        benchmark::Shutdown();
        std::cout.flush();
        // A normal end: the child's own statics (its scratch folders) go with it. Names
        // its filter did not find are runs that did not happen, not a success.
        std::exit(ran >= names.size() ? 0 : 2);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "%s: ended by signal %d (%s)\n", name.c_str(), WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    else
        std::fprintf(stderr, "%s: ended with status %d\n", name.c_str(), WEXITSTATUS(status));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const RunRequest request = readRequest(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    cpu_set_t given;
    CPU_ZERO(&given);
    const bool confine = !request.anyCpu && !request.listOnly && ::sched_getaffinity(0, sizeof given, &given) == 0;
    std::vector<int> leftOut;
    if (request.oneProcess) {
        if (confine) confineToSteadyCpus(given, leftOut);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    std::vector<std::string> names;
    if (!listNames(argv[0], names)) {
        std::fprintf(stderr, "%s: cannot list the benchmarks\n", argv[0]);
        return 1;
    }
    if (names.empty()) { // nothing matched: Google Benchmark says so
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    size_t nameWidth = 10;
    for (const std::string& name : names) nameWidth = std::max(nameWidth, name.size());
    bool allEnded = true;
    const std::vector<std::vector<std::string>> groups = families(names);
    for (size_t i = 0; i < groups.size(); ++i) {
        if (confine) confineToSteadyCpus(given, leftOut);
        allEnded = runInChild(groups[i], request, nameWidth, i == 0) && allEnded;
    }
    benchmark::Shutdown();
    return allEnded ? 0 : 1;
}
