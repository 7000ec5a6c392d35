// A project saved under a new name, closed and opened again through the Open command and
// the recent-file list: the same references and consumption (the exports equal), no
// catalogue-check message, and the file saved again of the same size. A whole network
// dragged into the tree is saved and opened again too.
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
    for (const char* text : {"n'a pas pu", "n'existe plus", "retir\xC3\xA9s du r\xC3\xA9seau"})
        EXPECT_FALSE(run.hasBox(text)) << text << "\n" << run.log;
    // The same references and consumption after each opening.
    const std::string refs = readFile(path("refs1.txt")), conso = readFile(path("conso1.txt"));
    ASSERT_FALSE(refs.empty());
    ASSERT_FALSE(conso.empty());
    for (const char* n : {"2", "3"}) {
        EXPECT_EQ(readFile(path(std::string("refs") + n + ".txt")), refs) << n;
        EXPECT_EQ(readFile(path(std::string("conso") + n + ".txt")), conso) << n;
    }
    // The project file saved again after each load has the same size. The bytes are not
    // compared yet: the sheet's records still carry the record store's run-time segment
    // handles, and the project's part still differs in a few words after a load.
    const std::string bytes = readFile(first);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(readFile(second).size(), bytes.size());
    EXPECT_EQ(readFile(third).size(), bytes.size());
}

// The navigator's picks in the store and the master, the supply and the five slaves dragged
// into the tree: saved, closed and opened again, the project opens and still holds its
// network (its slaves in the references, the A/B ones twice).
TEST_F(RoadTest, AWiredNetworkSavedClosedAndOpenedAgainOpens) {
    const std::string project = path("reseau.asi");
    const std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
                               saveAsAndClose(project, "reseau.asi") +
                               "menu 57601\n"
                               "file " + quoted(project) + "\n"
                               "wait caption reseau.asi\n" +
                               exportsOf(path("refs.txt"), path("conso.txt")) +
                               "menu 57602\n"
                               "gone caption reseau.asi\n"
                               "wait class CLASSASI\n"
                               "menu 57665\n";
    // The navigator's seven picks and seven drags take longer than the other roads.
    RunResult run = play("reseau_reopen", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    EXPECT_FALSE(run.hasBox("Unexpected file format")) << run.log;
    const std::string refs = readFile(path("refs.txt"));
    EXPECT_NE(refs.find("Z2-M30\t1\t"), std::string::npos) << refs;
    EXPECT_NE(refs.find("Z2-P4A\t1\t"), std::string::npos) << refs;
    EXPECT_NE(refs.find("Z2-S4I-AB\t2\t"), std::string::npos) << refs;
}

} // namespace
