// The additional catalogue's dialogs as a French user reaches them, through the X server:
// Projet > Produits AS-i d'autres fabricants... shows the part selection, whose Modifier...
// opens the part list management; Projet > Echange du catalogue additionnel... exports
// through its file dialog. The library's dialogs carry English texts of their own; the
// installation's caption file gives them French ones, which every one of them shows.
#include "road_fixture.h"

namespace {

using namespace e2e;

// A control's text as the dialog shows it, named in UTF-8 here.
std::string controlText(int id, const char* text) {
    return "wait text id " + std::to_string(id) + " " + quoted(w1252(text)) + "\n";
}

TEST_F(RoadTest, TheAdditionalCataloguesDialogsSpeakFrench) {
    const std::string script =
        newProjectScript() + "input x\n" + menuPath({"Projet", "Produits AS-i d'autres fabricants..."}) +
        "wait caption " + quoted(w1252("Sélection de références")) + "\n" +
        controlText(1054, "Sommaire") + controlText(1055, "Références") + controlText(1100, "Quantité") +
        controlText(1050, "Fabricant") + controlText(1051, "Groupe") + controlText(1052, "Répertoire") +
        controlText(1200, "Modifier...") + controlText(2, "Annuler") +
        "click id 1200\n"
        "wait caption " + quoted(w1252("Gestion des références")) + "\n" +
        controlText(1050, "Sommaire") + controlText(1051, "Références") + controlText(1200, "Créer...") +
        controlText(1, "Quitter") +
        "click id 1\n"
        "wait caption " + quoted(w1252("Sélection de références")) + "\n"
        "click id 2\n"
        "wait caption Projet1\n" +
        menuPath({"Projet", "Echange du catalogue additionnel..."}) +
        "wait caption " + quoted(w1252("Échange de références")) + "\n"
        "click caption \"Exporter le catalogue additionnel\"\n"
        "wait caption \"Export du catalogue\"\n" +
        controlText(1200, "Format d'export...") +
        "answer CANCEL\n"
        "wait caption " + quoted(w1252("Échange de références")) + "\n"
        "click caption Fermer\n"
        "wait caption Projet1\n"
        "menu 57665\n";
    RunResult run = play("catalogue_additionnel", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

} // namespace
