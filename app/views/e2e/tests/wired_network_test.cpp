// A wired network in the running program: the products the navigator put in the store
// dragged with the mouse from the store's lines into the network tree, the master first,
// then the supply and the slaves; the slave list, the consumption report and the
// references text written through the menus show their addresses, cycle times, currents
// and part numbers.
#include "road_fixture.h"

#include <algorithm>

namespace {

using namespace e2e;

// The tree's yellow flat cable line, as the page paints it.
constexpr long kYellowCable = 0xFFFF00;

TEST_F(RoadTest, ProductsDraggedIntoTheTreeGetTheirAddressesCycleTimesCurrentsAndReferences) {
    const std::string tree = path("arbre.png"), slaves = path("esclaves.txt"), conso = path("conso.txt"),
                      refs = path("refs.txt"), project = path("reseau.asi");
    std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript();
    // The wired network is a change of the project: an exit asks to save it first, and
    // Cancel keeps the program and the project open.
    script += "menu 57665\n"
              "answer CANCEL\n"
              "wait caption Projet1\n"
              "capture " + quoted(tree) + "\n"
              "menu 5177\n"  // the slave list (the store holds the flat cable and the console)
              "file " + quoted(slaves) + "\n"
              "wait file " + quoted(slaves) + "\n"
              "menu 32813\n"  // the consumption page and its report
              "menu 32830\n"
              "file " + quoted(conso) + "\n"
              "wait file " + quoted(conso) + "\n"
              "answer OK\n"
              "menu 5082\n"  // the references text
              "file " + quoted(refs) + "\n"
              "wait file " + quoted(refs) + "\n"
              "answer OK\n"
              "menu 57604\n"  // saved, so that the program ends without a question
              "file " + quoted(project) + "\n"
              "wait file " + quoted(project) + "\n"
              "menu 57665\n";
    // The navigator's seven picks and seven drags take longer than the other roads.
    RunResult run = play("reseau", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;

    // The slave list, by address: the standard slaves take 1 to 3 and a 936 us cycle, the
    // A/B ones the two halves of 4 and twice the cycle.
    const std::vector<std::string> list = textLines(readFile(slaves));
    ASSERT_EQ(list.size(), 5u) << readFile(slaves);
    const RoadSlave* expected = kRoadSlaves;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& line = list[i];
        // Address, part numbers (joined by "+"), profile, name, an empty column, cycle in us:
        // each slave orders its one part number once.
        const size_t part = line.find('\t') + 1;
        EXPECT_EQ(line.substr(0, part), expected[i].address + std::string("\t")) << line;
        EXPECT_EQ(line.substr(part, line.find('\t', part) - part), expected[i].part) << line;
        EXPECT_NE(line.find(std::string("\t") + expected[i].profile + "\t"), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.rfind('\t') + 1), std::to_string(expected[i].cycleUs) + ".000000") << line;
    }

    // The consumption report: the supply's capacity, the segment's full current and its
    // weighted demand (a fixed part plus half the rest), and each element's current on the
    // yellow cable in the order of the tree; lines end in CR LF.
    const std::string report = readFile(conso);
    for (const char* value : {"(A) : 4.000\r\n", "Courant total (A) : 0.490\r\n", " (A) : 0.248\r\n",
                              "1\tMa\xEEtre AS-i A/B\tZ2-M30\tjaune\t0.250\r\n", "2\tEsclave standard\tZ2-S4I\tjaune\t0.045\r\n",
                              "3\tEsclave standard\tZ2-S4O-M8\tjaune\t0.060\r\n", "4\tEsclave standard\tZ2-S4I-BK\tjaune\t0.045\r\n",
                              "5\tEsclave A/B\tZ2-S4I-AB\tjaune\t0.045\r\n", "6\tEsclave A/B\tZ2-S4I-AB\tjaune\t0.045\r\n"})
        EXPECT_NE(report.find(value), std::string::npos) << value << "\n" << report;

    // The references text, one row a part number with the quantity the network holds: one
    // master, one supply, the three standard slaves and two A/B slaves.
    const std::string references = readFile(refs);
    const std::vector<std::string> rows = textLines(references);
    const std::pair<const char*, const char*> ordered[] = {{"Z2-M30", "1"},    {"Z2-P4A", "1"},    {"Z2-S4I", "1"},
                                                           {"Z2-S4O-M8", "1"}, {"Z2-S4I-BK", "1"}, {"Z2-S4I-AB", "2"}};
    for (const auto& [part, quantity] : ordered) {
        const std::string lead = part + std::string("\t");  // a lambda may not name a binding
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const std::string& r) { return r.rfind(lead, 0) == 0; });
        ASSERT_NE(row, rows.end()) << part << "\n" << references;
        EXPECT_EQ(row->substr(0, row->find('\t', std::string(part).size() + 1)), part + std::string("\t") + quantity)
            << references;
    }

    // The tree's page: the flat cable's yellow line joins the items.
    EXPECT_GT(countColour(tree, kYellowCable, 15, 100, 700, 730), 500);
}

} // namespace
