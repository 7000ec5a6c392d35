// Whole exports through the exports of the library: the sections in order, the file in
// place only when complete, the private work folder, the warnings.
#include <dirent.h>

#include "cadxchg_fixture.h"

using namespace cadxchg_testing;

namespace {

const RECT kLimits = {0, 1000, 2000, 0};

int runExport(WORD zone, const std::string& path, DWORD mode = 0) {
    if (DXWM_IniSketchDxf(zone, 0, path.c_str(), mode) != 0) return 1;
    if (DXWM_SecHeader(zone, &kLimits) != 0) return 2;
    if (DXWM_SecTables(zone) != 0) return 3;
    if (DXWM_SecBlkEnt(zone) != 0) return 4;
    return 0;
}

TEST(Export, WritesACompleteFileThatAnIndependentReaderAccepts) {
    ScratchFolder folder;
    OpenDocument doc;
    ASSERT_NE(doc.zone(), 0);
    std::string path = folder.file("plan.dxf");
    ASSERT_EQ(runExport(doc.zone(), path), 0);
    std::vector<std::string> lines = dxfLines(path);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2], "0");
    EXPECT_EQ(lines.back(), "EOF");
    EXPECT_TRUE(passesAudit(path));
}

} // namespace
