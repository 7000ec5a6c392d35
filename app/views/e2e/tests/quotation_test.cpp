// The hand-over to the second quotation program (command 5172) with a fake program, a shell
// script the test writes: it records its folder and arguments and removes the list file, as
// the real program does when its quotation is done. The project lands as "1.asi" in the
// program's data folder beside the bill of materials, the main window closes once the list
// file has gone, and the program opens "1.asi" again.
#include "road_fixture.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

using namespace e2e;

class QuotationRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        if (IsSkipped()) return;
        data = path("devis");
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(path("sq"));
        writeFile(path("sq.ini"), "[PARMS]\nINSTALLDIR=" + path("sq") + "\n");
        const std::string program = path("sq") + "/devis2.sh";
        writeFile(program, "#!/bin/sh\n"
                           "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + path("args.tmp") + "'\n"
                           "mv '" + path("args.tmp") + "' '" + path("args.txt") + "'\n"
                           "rm -f '" + data + "/1.lst'\n");
        ::chmod(program.c_str(), 0700);
        // The program's own list, there while it works on the quotation.
        writeFile(data + "/1.lst", "liste\n");
        // The second quotation program in the profile, with a delay of one second.
        std::ofstream(windows + "/busplan.ini", std::ios::app)
            << "\n[Swiftquote]\nSQMODE=1\nNOM_INI=" << path("sq.ini") << "\nNOM_PROG=devis2.sh\nPARAM_PROG=/P %s\n"
            << "FIC_INTERFACE=" << path("echange.ini") << "\ndata=" << data << "\n"
            << "[EXPORT]\nFILE_BOM=bom.txt\n[TIMEOUT]\nDT=1\n";
    }
    std::string data;
};

TEST_F(QuotationRoadTest, TheProjectAndItsBillGoToTheProgramAndTheWindowClosesWhenItIsDone) {
    // No step after the command: the program ends when the list file has gone.
    RunResult run = play("devis", newProjectScript() + "menu 5172\n");
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    EXPECT_FALSE(std::filesystem::exists(data + "/1.lst"));
    // The program started in its folder with its command line.
    std::istringstream args(readFile(path("args.txt")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(args, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << run.log;
    EXPECT_EQ(lines[0], std::filesystem::canonical(path("sq")).string());
    EXPECT_EQ(lines[1], "/P");
    EXPECT_EQ(lines[2], path("echange.ini"));
    // The bill of materials: two header lines, then "quantity TAB part number TAB label".
    std::istringstream bill(readFile(data + "/bom.txt"));
    std::vector<std::string> rows;
    // Text lines of the system: each ends in CR LF.
    for (std::string row; std::getline(bill, row);) {
        EXPECT_FALSE(row.empty() || row.back() != '\r') << row;
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(row);
    }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], ";Busplan export bom");
    EXPECT_EQ(rows[1], ";export reference file");
    for (size_t i = 2; i < rows.size(); ++i) EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), '\t'), 2) << rows[i];
    // The project, opened again by the program (the welcome dialog's Open): no message.
    const std::string project = data + "/1.asi";
    ASSERT_TRUE(std::filesystem::exists(project));
    RunResult again = play("rouvrir", "limit 30000\n"
                                      "wait caption Bienvenue\n"
                                      "click id 1121\n"
                                      "file " + quoted(project) + "\n"
                                      "wait caption 1.asi\n"
                                      "menu 57665\n");
    EXPECT_TRUE(again.ended && again.played()) << again.log;
    EXPECT_FALSE(again.hasBox("== ")) << again.log;
}

} // namespace
