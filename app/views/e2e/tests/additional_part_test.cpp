// A part number of the user's own made through the X server as a French user makes it:
// Projet > Produits AS-i d'autres fabricants..., Modifier..., the references' Créer..., and
// the part number typed at once into the form, which takes it; the form's complaints (a part
// number missing, one already there) in French.
#include "road_fixture.h"

namespace {

using namespace e2e;

// The part-number manager, opened from a new project through its menus.
std::string openManager() {
    return newProjectScript() + "input x\n" + menuPath({"Projet", "Produits AS-i d'autres fabricants..."}) +
           "wait caption " + quoted(w1252("Sélection de références")) + "\n"
           "click id 1200\n"  // Modifier...
           "wait caption " + quoted(w1252("Gestion des références")) + "\n";
}

// The references' Créer..., its form open.
std::string newPartForm() {
    return "click id 1209\n"
           "wait caption " + quoted(w1252("Référence")) + "\n";
}

// Back in the manager: Quitter, the selection cancelled, the program quit.
std::string closeManager() {
    return "wait caption " + quoted(w1252("Gestion des références")) + "\n"
           "click id 1\n"
           "wait caption " + quoted(w1252("Sélection de références")) + "\n"
           "click id 2\n"
           "wait caption Projet1\n"
           "menu 57665\n";
}

TEST_F(RoadTest, APartNumberTypedAsTheFormOpensIsTaken) {
    const std::string script = openManager() + newPartForm() +
                               "text \"MONART-1\"\n"
                               "answer OK\n" +
                               closeManager();
    RunResult run = play("reference_perso", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    // The form kept what was typed: no complaint of a part number missing.
    EXPECT_FALSE(run.hasBox("Part numero code required")) << run.log;
    EXPECT_FALSE(run.hasBox("obligatoire")) << run.log;
}

TEST_F(RoadTest, ThePartNumberFormsComplaintsSpeakFrench) {
    const std::string manager = "wait caption " + quoted(w1252("Gestion des références")) + "\n";
    const std::string script = openManager() + newPartForm() +
                               "answer OK\n"      // nothing typed
                               "answer OK\n"      // the complaint
                               "answer CANCEL\n" +  // the form
                               manager + newPartForm() +
                               "text \"MONART-2\"\n"
                               "answer OK\n" +
                               manager + newPartForm() +
                               "text \"MONART-2\"\n"
                               "answer OK\n"  // the same part number again
                               "answer OK\n"  // the complaint
                               "answer CANCEL\n" +
                               closeManager();
    RunResult run = play("reference_plaintes", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_TRUE(run.hasBox(w1252("La référence est obligatoire"))) << run.log;
    EXPECT_TRUE(run.hasBox(w1252("Cette référence existe déjà !"))) << run.log;
    EXPECT_FALSE(run.hasBox("Part n")) << run.log;
}

} // namespace
