#include "tbx/tbx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Each test traces in a folder of its own, the current folder meanwhile.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) /
                 ("tbx_trace_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        DebugStartup();
    }
    void TearDown() override {
        EnableTextTrace(0, 0);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::string file() { return file(folder); }
    static std::string file(const std::filesystem::path& in_folder) {
        std::ifstream in(in_folder / "trace.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path folder, previous;
};

TEST_F(TraceTest, TheFileIsWrittenOnlyWhileItsSwitchIsOn) {
    std::ofstream(folder / "trace.txt") << "left by an earlier run\r\n";
    DebugStartup();
    EXPECT_EQ(file(), "left by an earlier run\r\n") << "starting the trace deletes nothing";
    TextTrace("off");
    EXPECT_EQ(file(), "left by an earlier run\r\n");
    EXPECT_EQ(EnableTextTrace(1, 0), 1);
    EXPECT_EQ(file(), "") << "a fresh trace starts with the switch";
    TextTrace(std::string(200, 'x').c_str());
    TextTrace("line\r\n");
    EXPECT_EQ(file(), std::string(125, 'x') + "\r\nline\r\n");
    EnableTextTrace(1, 0);
    EXPECT_EQ(file().size(), 127u + 6u) << "switching on again keeps the trace";
}

// The current folder's path is taken whole: cut, it named another folder.
TEST_F(TraceTest, TheFileLiesInTheCurrentFolderHoweverDeep) {
    std::filesystem::path deep = folder;
    while (deep.string().size() < 300) deep /= std::string(40, 'd');
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    EnableTextTrace(1, 0);
    TextTrace("deep");
    EXPECT_EQ(file(deep), "deep\r\n");
    EnableTextTrace(0, 0);
    std::filesystem::current_path(folder);
    EnableTextTrace(1, 0);
    TextTrace("back");
    EXPECT_EQ(file(), "back\r\n") << "the folder is taken again when the switch goes on";
    EXPECT_EQ(file(deep), "deep\r\n");
}

TEST_F(TraceTest, MemorySnapDumpsSixteenBytesALine) {
    EnableTextTrace(1, 0);
    unsigned char bytes[17];
    for (int i = 0; i < 17; ++i) bytes[i] = static_cast<unsigned char>(i == 1 ? 'A' : i * 16);
    MemorySnap("title", bytes, 0);
    MemorySnap("dump", bytes, 17);
    const std::string text = file();
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "title" + std::string(44, ' ') + " (ll=0)");
    EXPECT_EQ(lines[2].substr(0, 24), "0000  00412030 40506070 ") << "groups of four bytes";
    EXPECT_EQ(lines[2].substr(56, 16), ".A 0@P`p........");
    EXPECT_EQ(lines[3].substr(0, 8), "0010  00");
    EXPECT_EQ(lines[3].size(), 79u);
}

} // namespace
