// The sample installation's data in the language of the French user it is laid for, through
// X input: the navigator's "By function" tree, its first line (Commande) and the list's
// first model (the gateway master of the sample catalogue), whose model dialog names its
// characteristic and values as the catalogue writes them.
#include "road_fixture.h"

namespace {

using namespace e2e;

// A control's text as the dialog shows it, named in UTF-8 here.
std::string controlText(int id, const char* text) {
    return "wait text id " + std::to_string(id) + " " + quoted(w1252(text)) + "\n";
}

TEST_F(RoadTest, TheMastersModelDialogNamesItsCharacteristicAndValuesInFrench) {
    const std::string script = "limit 30000\n"
                               "wait caption Bienvenue\n"
                               "click id 1120\n"  // a new project, nothing asked for
                               "wait caption Projet1\n"
                               "input x\n"  // a person's hand, through the X server
                               "menu 32820\n"
                               "wait caption \"Catalogue Electronique*\"\n"
                               "menu 32771\n"  // by function
                               "click id 101 line 1\n"
                               "click id 129 point 30 28\n"
                               "key enter\n" +
                               std::string("wait caption ") + quoted(w1252("Maître AS-i")) + "\n" +
                               // The characteristic's label, then its three values.
                               controlText(2001, "Passerelle") + controlText(6000, "Bus de terrain") +
                               controlText(6001, "Ethernet") + controlText(6002, "Automate") +
                               "answer CANCEL\n" + leaveNavigatorScript() + "menu 57665\n";
    RunResult run = play("langue", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
}

} // namespace
