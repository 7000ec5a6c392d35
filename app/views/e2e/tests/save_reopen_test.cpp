// A project saved under a new name, closed and opened again through the Open command and
// the recent-file list: the same references and consumption (the exports equal), no
// catalogue-check message, and the file saved again byte for byte. A whole network
// dragged into the tree, its configured variants among it, is saved and opened again too.
#include "road_fixture.h"

namespace {

using namespace e2e;

// The references text and the consumption report of the project shown, into these files.
std::string exportsOf(const std::string& refs, const std::string& conso) {
    return "menu 5082\n"
           "file " + quoted(refs) + "\n"
           "wait file " + quoted(refs) + "\n"
           "answer OK\n"
           "menu 32830\n"
           "file " + quoted(conso) + "\n"
           "wait file " + quoted(conso) + "\n"
           "answer OK\n";
}

// Save As under the path, then the project window closed; the main frame is current again.
std::string saveAsAndClose(const std::string& file, const std::string& name) {
    return "menu 57604\n"
           "file " + quoted(file) + "\n"
           "wait file " + quoted(file) + "\n"
           "wait caption " + quoted(name) + "\n"
           "menu 57602\n"
           "gone caption " + quoted(name) + "\n"
           "wait class CLASSASI\n";
}

TEST_F(RoadTest, AProjectSavedClosedAndOpenedAgainIsTheSameProject) {
    const std::string first = path("essai.asi"), second = path("deux.asi"), third = path("trois.asi");
    const std::string script = newProjectScript() + exportsOf(path("refs1.txt"), path("conso1.txt")) +
                               saveAsAndClose(first, "essai.asi") +
                               // Open, through the file dialog.
                               "menu 57601\n"
                               "file " + quoted(first) + "\n"
                               "wait caption essai.asi\n" +
                               exportsOf(path("refs2.txt"), path("conso2.txt")) + saveAsAndClose(second, "deux.asi") +
                               // Open again, through the recent-file list: the project just
                               // saved is its first entry.
                               "menu 57616\n"
                               "wait caption deux.asi\n" +
                               exportsOf(path("refs3.txt"), path("conso3.txt")) + saveAsAndClose(third, "trois.asi") +
                               "menu 57665\n";
    RunResult run = play("reopen", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    // Nothing failed and the catalogue check found nothing to say.
    for (const char* text : kOpeningComplaints)
        EXPECT_FALSE(run.hasBox(text)) << text << "\n" << run.log;
    // The same references and consumption after each opening.
    const std::string refs = readFile(path("refs1.txt")), conso = readFile(path("conso1.txt"));
    ASSERT_FALSE(refs.empty());
    ASSERT_FALSE(conso.empty());
    for (const char* n : {"2", "3"}) {
        EXPECT_EQ(readFile(path(std::string("refs") + n + ".txt")), refs) << n;
        EXPECT_EQ(readFile(path(std::string("conso") + n + ".txt")), conso) << n;
    }
    // The project file saved again after each load is the file it was opened from.
    const std::string bytes = readFile(first);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_TRUE(readFile(second) == bytes) << "saved again after the first opening";
    EXPECT_TRUE(readFile(third) == bytes) << "saved again after the second opening";
}

// The navigator's picks in the store and the master, the supply and the five slaves dragged
// into the tree: saved, closed and opened again, the project holds the same network (the
// exports equal those written before the save: each configured slave keeps its own part
// number and current), and saved again without a change it is the same file.
TEST_F(RoadTest, AWiredNetworkSavedClosedAndOpenedAgainIsTheSameNetwork) {
    const std::string project = path("reseau.asi"), again = path("encore.asi");
    const std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
                               exportsOf(path("refs1.txt"), path("conso1.txt")) +
                               saveAsAndClose(project, "reseau.asi") +
                               "menu 57601\n"
                               "file " + quoted(project) + "\n"
                               "wait caption reseau.asi\n" +
                               exportsOf(path("refs2.txt"), path("conso2.txt")) +
                               saveAsAndClose(again, "encore.asi") +
                               "menu 57665\n";
    // The navigator's seven picks and seven drags take longer than the other roads.
    RunResult run = play("reseau_reopen", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    EXPECT_FALSE(run.hasBox("Unexpected file format")) << run.log;
    // Before the save: one row a part number, the configured variants apart.
    const std::string refs = readFile(path("refs1.txt")), conso = readFile(path("conso1.txt"));
    for (const char* row : {"Z2-M30\t1\t", "Z2-P4A\t1\t", "Z2-S4I\t1\t", "Z2-S4O-M8\t1\t", "Z2-S4I-BK\t1\t",
                            "Z2-S4I-AB\t2\t"})
        EXPECT_NE(refs.find(row), std::string::npos) << row << "\n" << refs;
    EXPECT_NE(conso.find(" (A) : 0.248\r\n"), std::string::npos) << conso;
    // Opened again: the same exports, and the same bytes saved again.
    EXPECT_EQ(readFile(path("refs2.txt")), refs);
    EXPECT_EQ(readFile(path("conso2.txt")), conso);
    const std::string bytes = readFile(project);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(readFile(again).size(), bytes.size());
    EXPECT_TRUE(readFile(again) == bytes) << "the project saved again differs from its file";
}

} // namespace
