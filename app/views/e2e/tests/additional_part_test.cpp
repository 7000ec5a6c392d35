// A part number of the user's own made through the X server as a French user makes it:
// Projet > Produits AS-i d'autres fabricants..., Modifier..., the references' Créer..., and
// the part number typed at once into the form, which takes it.
#include "road_fixture.h"

namespace {

using namespace e2e;

TEST_F(RoadTest, APartNumberTypedAsTheFormOpensIsTaken) {
    const std::string script =
        newProjectScript() + "input x\n" + menuPath({"Projet", "Produits AS-i d'autres fabricants..."}) +
        "wait caption " + quoted(w1252("Sélection de références")) + "\n"
        "click id 1200\n"  // Modifier...
        "wait caption " + quoted(w1252("Gestion des références")) + "\n"
        "click id 1209\n"  // the references' Créer...
        "wait caption " + quoted(w1252("Référence")) + "\n"
        "text \"MONART-1\"\n"
        "answer OK\n"
        "wait caption " + quoted(w1252("Gestion des références")) + "\n"
        "click id 1\n"  // Quitter
        "wait caption " + quoted(w1252("Sélection de références")) + "\n"
        "click id 2\n"
        "wait caption Projet1\n"
        "menu 57665\n";
    RunResult run = play("reference_perso", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    // The form kept what was typed: no complaint of a part number missing.
    EXPECT_FALSE(run.hasBox("Part numero code required")) << run.log;
    EXPECT_FALSE(run.hasBox("obligatoire")) << run.log;
}

// The form's complaints speak French: a part number left empty, then one already there.
TEST_F(RoadTest, ThePartNumberFormsComplaintsSpeakFrench) {
    const std::string form = "click id 1209\n"  // the references' Créer...
                             "wait caption " + quoted(w1252("Référence")) + "\n";
    const std::string script =
        newProjectScript() + "input x\n" + menuPath({"Projet", "Produits AS-i d'autres fabricants..."}) +
        "wait caption " + quoted(w1252("Sélection de références")) + "\n"
        "click id 1200\n"  // Modifier...
        "wait caption " + quoted(w1252("Gestion des références")) + "\n" + form +
        "answer OK\n"      // nothing typed
        "answer OK\n"      // the complaint
        "answer CANCEL\n"  // the form
        "wait caption " + quoted(w1252("Gestion des références")) + "\n" + form +
        "text \"MONART-2\"\n"
        "answer OK\n"
        "wait caption " + quoted(w1252("Gestion des références")) + "\n" + form +
        "text \"MONART-2\"\n"
        "answer OK\n"      // the same part number again
        "answer OK\n"      // the complaint
        "answer CANCEL\n"
        "wait caption " + quoted(w1252("Gestion des références")) + "\n"
        "click id 1\n"
        "wait caption " + quoted(w1252("Sélection de références")) + "\n"
        "click id 2\n"
        "wait caption Projet1\n"
        "menu 57665\n";
    RunResult run = play("reference_plaintes", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_TRUE(run.hasBox(w1252("La référence est obligatoire"))) << run.log;
    EXPECT_TRUE(run.hasBox(w1252("Cette référence existe déjà !"))) << run.log;
    EXPECT_FALSE(run.hasBox("Part n")) << run.log;
}

} // namespace
