// An installation deep in the folder tree: its catalogue folder's path passes the lengths
// at which the catalogue task's folder used to be cut (120 characters, and 99 for the
// configuration's task folder), and a new project still finds the flat cable's and the
// console's models in it.
#include "road_fixture.h"

namespace {

using namespace e2e;

TEST_F(RoadTest, ANewProjectFindsItsModelsInADeepInstallation) {
    // The catalogue folder (installation + "/catalogues") about 200 characters long.
    const size_t depth = 200 - std::min<size_t>(folder.string().size() + 20, 180);
    const std::string under = std::string(depth, 'd') + "/";
    std::filesystem::create_directories(folder / under);
    freshWindowsFolder(under);
    ASSERT_GE(installation.size() + std::string("/catalogues").size(), 190u);
    RunResult run = play("deep", "limit 30000\n"
                                 "wait caption Bienvenue\n"
                                 "click id 1151\n"  // flat cable
                                 "click id 1152\n"  // addressing console
                                 "click id 1120\n"
                                 "answer OK\n"  // the flat cable's model dialog
                                 "answer OK\n"  // the console's
                                 "wait caption Projet1\n"
                                 "menu 57665\n");
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_TRUE(run.hasBox("dialog \"C\xE2" "ble plat AS-i\"")) << run.log;
    EXPECT_TRUE(run.hasBox("dialog \"Console d'adressage\"")) << run.log;
}

} // namespace
