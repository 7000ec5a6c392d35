// The benchmark programs' main: each benchmark from a fresh heap, in a process of its own,
// its lines in one table; one process again when asked.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "busplan/child_process.h"
#include "busplan/steady_cpus.h"

namespace {

struct Row {
    double earlier = -1;
    double blocks = -1;
    double cpus = -1;
};

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::map<std::string, Row> rows; // by benchmark name
    int headers = 0;                 // lines naming the table's columns
};

// A counter's value as the console writes it: 12, 1.5k, 3.25M.
double counterValue(const std::string& text)
{
    size_t used = 0;
    double value = std::stod(text, &used);
    const std::string suffix = text.substr(used);
    if (suffix == "k") value *= 1e3;
    if (suffix == "M") value *= 1e6;
    if (suffix == "G") value *= 1e9;
    return value;
}

// The check program run with `arguments` (both outputs read), its table parsed.
ProgramRun runCheck(const std::vector<std::string>& arguments, std::vector<std::string> environment = {})
{
    std::string command = "exec '" BUSPLAN_BENCHMARK_MAIN_CHECK "' --benchmark_color=false";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " 2>&1";
    for (std::string& setting : busplan::ChildProcess::inheritedEnvironment("BENCHMARK_MAIN_CHECK"))
        environment.push_back(setting);
    busplan::ChildProcess program({"/bin/sh", "-c", command}, environment);
    ProgramRun run;
    if (!program.started()) return run;
    for (std::string line = program.line(60000); !line.empty(); line = program.line(60000)) {
        run.lines.push_back(line);
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "Benchmark") ++run.headers;
        Row row;
        for (std::string word; words >> word;) {
            if (word.rfind("earlier=", 0) == 0) row.earlier = counterValue(word.substr(8));
            if (word.rfind("blocks=", 0) == 0) row.blocks = counterValue(word.substr(7));
            if (word.rfind("cpus=", 0) == 0) row.cpus = counterValue(word.substr(5));
        }
        if (row.earlier >= 0) run.rows[name] = row;
    }
    run.exitCode = program.exitCode();
    return run;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

const std::vector<std::string> kAll = {"LeavesTheHeapFragmented/iterations:1", "CountsTheHeap/1/iterations:1",
                                       "CountsTheHeap/2/iterations:1", "Dies/iterations:1",
                                       "Odd(name).+[1]/3/iterations:1"};

// A benchmark after one that fragmented the heap starts as it would alone: no other
// benchmark ran before it in its process and the heap holds what the start left. The
// sizes of one benchmark run together, one after the other, and their growth is fitted.
TEST(BenchmarkMain, EachBenchmarkStartsFromTheProgramsStart)
{
    const ProgramRun run = runCheck({});
    ASSERT_EQ(run.exitCode, 0) << joined(run.lines);
    EXPECT_EQ(run.headers, 1) << joined(run.lines);
    ASSERT_EQ(run.rows.size(), kAll.size()) << joined(run.lines);
    const double atStart = run.rows.at("CountsTheHeap/1/iterations:1").blocks;
    for (const std::string& name : kAll) {
        ASSERT_TRUE(run.rows.count(name)) << name << "\n" << joined(run.lines);
        const double sameFamilyBefore = name == "CountsTheHeap/2/iterations:1" ? 1 : 0;
        EXPECT_EQ(run.rows.at(name).earlier, sameFamilyBefore) << name;
    }
    // 20,000 blocks of 64 to 575 bytes, half kept: well over a megabyte had they stayed.
    EXPECT_LT(run.rows.at("CountsTheHeap/2/iterations:1").blocks, atStart + 256 * 1024) << joined(run.lines);
    EXPECT_NE(joined(run.lines).find("\nCountsTheHeap/iterations:1_BigO"), std::string::npos) << joined(run.lines);
}

// The old way, all in one process, when the command asks for it or needs it.
TEST(BenchmarkMain, OneProcessWhenAskedOrNeeded)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--benchmark_one_process"},
          std::vector<std::string>{"--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=1"}}) {
        const ProgramRun run = runCheck(arguments);
        ASSERT_EQ(run.exitCode, 0) << joined(run.lines);
        ASSERT_EQ(run.rows.size(), kAll.size()) << joined(run.lines);
        double mostEarlier = 0;
        for (const auto& [name, row] : run.rows) mostEarlier = std::max(mostEarlier, row.earlier);
        EXPECT_EQ(mostEarlier, double(kAll.size() - 1)) << arguments[0] << "\n" << joined(run.lines);
    }
}

// A filter keeps its meaning, names with the expressions' own characters included.
TEST(BenchmarkMain, FilterChoosesWhatRuns)
{
    struct Case {
        std::string filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"CountsTheHeap/2", {"CountsTheHeap/2/iterations:1"}},
        {"Odd", {"Odd(name).+[1]/3/iterations:1"}},
        {"-Dies|Odd|Leaves", {"CountsTheHeap/1/iterations:1", "CountsTheHeap/2/iterations:1"}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runCheck({"--benchmark_filter=" + c.filter});
        ASSERT_EQ(run.exitCode, 0) << c.filter << "\n" << joined(run.lines);
        ASSERT_EQ(run.rows.size(), c.expected.size()) << c.filter << "\n" << joined(run.lines);
        for (const std::string& name : c.expected) EXPECT_TRUE(run.rows.count(name)) << c.filter << ": " << name;
    }
    const ProgramRun none = runCheck({"--benchmark_filter=NoSuchBenchmark"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_NE(joined(none.lines).find("NoSuchBenchmark"), std::string::npos) << joined(none.lines);
}

// A benchmark that dies is named, the others still run, and the program fails.
TEST(BenchmarkMain, ADeadBenchmarkFailsTheRunAfterTheOthers)
{
    const ProgramRun run = runCheck({}, {"BENCHMARK_MAIN_CHECK_DIES=1"});
    EXPECT_NE(run.exitCode, 0) << joined(run.lines);
    EXPECT_EQ(run.rows.size(), kAll.size() - 1) << joined(run.lines);
    EXPECT_FALSE(run.rows.count("Dies/iterations:1"));
    EXPECT_TRUE(run.rows.count("Odd(name).+[1]/3/iterations:1")) << joined(run.lines);
    EXPECT_NE(joined(run.lines).find("Dies/iterations:1: ended by signal"), std::string::npos) << joined(run.lines);
}

// The CPUs kept are those within the tolerance of the fastest walk; CPUs where no walk
// was taken are left out, and with no walk at all none is chosen (every CPU stays).
TEST(BenchmarkMain, SteadyCpusAreThoseNearTheFastest)
{
    using busplan::CpuWalk;
    struct Case {
        const char* what;
        std::vector<CpuWalk> walks;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"all alike", {{0, 2.0}, {1, 2.1}, {2, 1.9}}, {0, 1, 2}},
        {"two slow", {{0, 2.8}, {1, 2.7}, {2, 2.9}, {3, 4.6}, {4, 2.8}, {7, 4.3}}, {0, 1, 2, 4}},
        {"at the tolerance", {{0, 2.0}, {1, 2.5}, {2, 2.51}}, {0, 1}},
        {"the fastest last", {{5, 4.0}, {6, 3.0}, {9, 1.0}}, {9}},
        {"one not measured", {{0, -1}, {1, 3.0}, {2, 3.1}}, {1, 2}},
        {"none measured", {{0, -1}, {1, -1}}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(busplan::steadyCpus(c.walks, 1.25), c.kept) << c.what;
}

// Every benchmark runs on some of the CPUs the program was given; all of them when asked.
TEST(BenchmarkMain, BenchmarksRunOnTheSteadyCpusOrOnAllWhenAsked)
{
    cpu_set_t given;
    CPU_ZERO(&given);
    ASSERT_EQ(sched_getaffinity(0, sizeof given, &given), 0);
    const double all = CPU_COUNT(&given);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"--benchmark_one_process"}}) {
        const ProgramRun run = runCheck(arguments);
        ASSERT_EQ(run.exitCode, 0) << joined(run.lines);
        ASSERT_EQ(run.rows.size(), kAll.size()) << joined(run.lines);
        for (const auto& [name, row] : run.rows) {
            EXPECT_GE(row.cpus, 1) << name << "\n" << joined(run.lines);
            EXPECT_LE(row.cpus, all) << name << "\n" << joined(run.lines);
        }
        std::vector<std::string> anyCpu = arguments;
        anyCpu.push_back("--benchmark_any_cpu");
        const ProgramRun everywhere = runCheck(anyCpu);
        ASSERT_EQ(everywhere.exitCode, 0) << joined(everywhere.lines);
        ASSERT_EQ(everywhere.rows.size(), kAll.size()) << joined(everywhere.lines);
        for (const auto& [name, row] : everywhere.rows) EXPECT_EQ(row.cpus, all) << name;
    }
}

} // namespace
