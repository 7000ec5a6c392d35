// The topology page drawn on, printed and exported (on a new project whose store holds the
// welcome's flat cable and console): the topology palette's two cable tools
// and its rectangle tool used on the sheet through the window (each a palette command, then
// clicks or a drag on the page), the page captured, printed to the PDF printer with "print
// the page" and exported as an enhanced metafile that emf2svg-conv converts: the SVG parses
// and shows both cable colours; the slave list (of a network without slaves) is written. The
// palettes show with the page; the sheet zoomed on a box scrolls by its scroll bar.
#include "road_fixture.h"

#include "busplan/outside_reader.h"

namespace {

using namespace e2e;

// The cable colours of the sheet as the screen and the metafile show them: the flat cable's
// (pen colour 125 of the sheet's palette) and the auxiliary cable's (pen colour 10).
constexpr long kFlatCable = 0xFFBF00;
constexpr long kAuxiliaryCable = 0x000000;
constexpr long kTopologyProductIcon = 0xA00000;

// Two clicks of the current window's client area: a cable from the first to the second.
std::string cable(const std::string& tool, int y) {
    return "menu " + tool + "\n"
           "click point 100 " + std::to_string(y) + "\n"
           "click point 500 " + std::to_string(y) + "\n"
           "key escape\n";
}

TEST_F(RoadTest, CablesAndARectangleDrawnOnTheTopologyArePrintedAndExported) {
    const std::string png = path("topologie.png"), emf = path("topologie.emf"), pdf = path("topologie.pdf"),
                      store = path("magasin.png"), slaves = path("esclaves.txt");
    const std::string script = newProjectScript() +
                               "capture " + quoted(store) + "\n"
                               "menu 32810\n" +     // the topology page
                               cable("57347", 150) +  // the flat cable tool
                               cable("57348", 300) +  // the auxiliary cable tool
                               "menu 32840\n"         // the rectangle tool
                               "drag point 150 400 to point 400 480\n"
                               "capture " + quoted(png) + "\n"
                               "menu 32831\n"   // the topology drawing exported (the store holds the
                                                 // flat cable and the console: nothing to tell)
                               "file " + quoted(emf) + "\n"
                               "wait file " + quoted(emf) + "\n"
                               "menu 5177\n"    // the slave list (the project's own command)
                               "file " + quoted(slaves) + "\n"
                               "wait file " + quoted(slaves) + "\n"
                               "menu 32832\n"   // print the page
                               "wait caption Imprimer\n"
                               "click id 1040\n"  // Print to file
                               "answer OK\n"
                               "file " + quoted(pdf) + "\n"
                               "wait file " + quoted(pdf) + "\n"
                               "wait caption Projet1\n"
                               "menu 57665\n"
                               "answer NO\n";  // the drawing is not kept
    RunResult run = play("topologie", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;

    // The welcome's flat cable and console wait in the store (its products' red icons; its
    // groups' are blue).
    EXPECT_GT(countColour(store, kTopologyProductIcon, 720, 60, 950, 470), 100);

    // On the page (inside the drawing's frame): each cable's line, and the rectangle.
    EXPECT_GT(countColour(png, kFlatCable, 40, 92, 676, 556), 200);
    EXPECT_GT(countColour(png, kAuxiliaryCable, 40, 92, 676, 556), 200);

    // The metafile: converted without error, the SVG well formed, both cables in it.
    const std::string svg = path("topologie.svg");
    EXPECT_EQ(busplan::commandOutput("emf2svg-conv -i '" + emf + "' -o '" + svg + "' >/dev/null 2>&1; echo $?"), "0\n");
    EXPECT_EQ(busplan::commandOutput("xmllint --noout '" + svg + "' >/dev/null 2>&1; echo $?"), "0\n");
    const std::string drawing = readFile(svg);
    EXPECT_NE(drawing.find("stroke=\"#FFBF00\""), std::string::npos) << drawing;
    EXPECT_NE(drawing.find("stroke=\"#000000\""), std::string::npos) << drawing;

    EXPECT_TRUE(std::filesystem::exists(slaves)) << run.log;

    // The printed page.
    ASSERT_TRUE(std::filesystem::exists(pdf)) << run.log;
    EXPECT_EQ(busplan::commandOutput("qpdf --check '" + pdf + "' >/dev/null 2>&1; echo $?"), "0\n");
    EXPECT_EQ(busplan::pdfPageCount(pdf), 1);
}

// The topology page's palette of drawing tools shows with the page (it was never shown): its
// flat cable button draws a cable on the sheet; it goes with another page and comes back
// from the Pages menu. Palettes are windows of their own, known by their captions.
TEST_F(RoadTest, TheTopologyPalettesShowWithThePageAndFromTheMenu) {
    const std::string png = path("palette.png");
    const std::string script = newProjectScript() +
                               "menu 32810\n"
                               "wait caption \"Dessin de la topologie\"\n"
                               "wait caption Affichage\n"  // the view's zoom tools
                               "wait caption \"Dessin de la topologie\"\n"
                               "click point 15 30\n"  // its first button: the flat cable
                               "wait caption Projet1\n"
                               "click point 100 150\n"
                               "click point 500 150\n"
                               "key escape\n"
                               "capture " + quoted(png) + "\n"
                               "menu 32812\n"
                               "gone caption \"Dessin de la topologie\"\n"
                               "gone caption Affichage\n"
                               "menu 32841\n"  // Pages > Palette de la topologie
                               "wait caption \"Dessin de la topologie\"\n"
                               "wait caption Projet1\n"
                               "menu 57665\n"
                               "answer NO\n";
    RunResult run = play("palette", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    // The cable, still selected (dashed), across the band of the page its clicks gave.
    constexpr int kBand = 410 * 8;
    EXPECT_LT(countColour(png, 0xFFFFFF, 100, 218, 510, 226), kBand - 100) << run.log;
    EXPECT_EQ(countColour(png, 0xFFFFFF, 100, 318, 510, 326), kBand) << "no cable elsewhere";
}

// A new project's topology page picked by its tab through the X server, and a flat cable
// drawn across it from the palette's first button: two clicks on the sheet, then Escape.
std::string cableByTabScript() {
    return newProjectScript() + "input x\n" + pageTab("Schéma") +
           "wait caption \"Dessin de la topologie\"\n"
           "click point 15 30\n"
           "wait caption Projet1\n"
           "click point 100 150\n"
           "click point 500 150\n"
           "key escape\n";
}

// The topology page picked by its tab, as a hand picks it, makes its sheet the drawing the
// palette's tools draw on: a click on the flat cable button, two on the sheet, a cable.
TEST_F(RoadTest, TheTopologyPickedByItsTabTakesThePalettesCable) {
    const std::string png = path("onglet.png");
    const std::string script = cableByTabScript() +
                               "capture " + quoted(png) + "\n"
                               "menu 57665\n"
                               "answer NO\n";
    RunResult run = play("onglet", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    // The cable, still selected (dashed), across the band of the page its clicks gave.
    constexpr int kBand = 410 * 8;
    EXPECT_LT(countColour(png, 0xFFFFFF, 100, 218, 510, 226), kBand - 100) << run.log;
}

// A cable drawn on a new project's topology, the project saved, closed and opened again, all
// by hand: the topology picked by its tab shows the cable where it was drawn (the sheet's
// file holds no work rectangle, and the cable lay outside the one it was read into).
TEST_F(RoadTest, ACableDrawnOnANewProjectShowsWhenTheProjectIsOpenedAgain) {
    const std::string project = path("cable.bpl"), drawn = path("dessine.png"), opened = path("rouvert.png");
    const std::string script = cableByTabScript() +
                               "capture " + quoted(drawn) + "\n" +
                               menuPath({"Fichier", "Enregistrer sous..."}) + "file " + quoted(project) + "\n"
                               "wait caption cable.bpl\n" +
                               menuPath({"Fichier", "Fermer"}) + "gone caption cable.bpl\n" +
                               menuPath({"Fichier", "Ouvrir..."}) + "file " + quoted(project) + "\n"
                               "wait caption cable.bpl\n" + pageTab("Schéma") +
                               "wait caption \"Dessin de la topologie\"\n"
                               "wait caption cable.bpl\n"
                               "capture " + quoted(opened) + "\n"
                               "menu 57665\n";
    RunResult run = play("cable_rouvert", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    constexpr int kBand = 410 * 8;
    EXPECT_LT(countColour(drawn, 0xFFFFFF, 100, 218, 510, 226), kBand - 100) << run.log;
    // Opened again, the cable (no longer selected) lies across the same band.
    EXPECT_GT(countColour(opened, kFlatCable, 100, 218, 510, 226), 200) << run.log;
}

// A new project's topology page shown by its key (through the X server from then on),
// with its drawing tools' palette.
std::string topologyByKeyScript() {
    return newProjectScript() + "input x\n"
                                "key ctrl+1\n"
                                "wait caption \"Dessin de la topologie\"\n";
}

// The topology's palettes go with the last project window: they come back after the
// page's preview, and the project closed from its Fichier menu while its topology page
// shows leaves no palette behind.
TEST_F(RoadTest, TheTopologysPalettesGoWithTheLastProjectWindow) {
    const std::string script = topologyByKeyScript() + "wait caption Projet1\n" +
                               menuPath({"Fichier", "Aperçu avant impression"}) +
                               "wait caption \"&Fermer\"\n"
                               "key alt+f\n"
                               "gone caption \"&Fermer\"\n"
                               "wait caption \"Dessin de la topologie\"\n"
                               "wait caption Projet1\n" +
                               menuPath({"Fichier", "Fermer"}) +
                               "gone caption \"Dessin de la topologie\"\n"
                               "gone caption Affichage\n"
                               "menu 57665\n";
    RunResult run = play("palettes_fermees", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

// Going from one project window to another by its key, what shows with a page outside the
// window follows: a second project on its tree page hides the topology's palettes, the
// first one, on its topology page, brings them back with its page number.
TEST_F(RoadTest, ThePalettesAndThePageNumberFollowTheProjectWindow) {
    const std::string script = topologyByKeyScript() +
                               "key ctrl+n\n"
                               "wait caption Projet2\n"
                               "gone caption \"Dessin de la topologie\"\n"
                               "key ctrl+f6\n"
                               "wait caption \"Dessin de la topologie\"\n"
                               "wait caption \"Busplan - *\"\n"
                               "wait line id 59393 \"Page 1 / 4\"\n"
                               "menu 57665\n";
    RunResult run = play("palettes_projets", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

// The topology sheet zoomed on a box drawn with the zoom palette's first tool shows its
// scroll bars; a click through the X server on the vertical bar's track above its thumb
// scrolls the sheet a page back up (the rectangle drawn before, still selected and red,
// moves down the window). At 100 % the whole sheet shows and there is nothing to scroll.
TEST_F(RoadTest, TheZoomedTopologyScrollsByItsScrollBar) {
    const std::string whole = path("entiere.png"), zoomed = path("zoom.png"), scrolled = path("defile.png");
    const std::string script = newProjectScript() +
                               "menu 32810\n"
                               "menu 32840\n"  // the rectangle tool
                               "drag point 150 200 to point 400 300\n"
                               "key escape\n"
                               "capture " + quoted(whole) + "\n"
                               "wait caption Affichage\n"
                               "click point 15 30\n"  // its first button: the zoom box
                               "wait caption Projet1\n"
                               "drag point 100 150 to point 450 350\n"
                               "capture " + quoted(zoomed) + "\n"
                               "input x\n"
                               "click point 684 257\n"  // the vertical bar's track, above its thumb
                               "capture " + quoted(scrolled) + "\n"
                               "menu 57665\n"
                               "answer NO\n";
    RunResult run = play("defilement", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    constexpr long kSelected = 0xFF0000;
    // The rectangle's top edge: high in the zoomed window, a band lower once scrolled.
    const int high = countColour(zoomed, kSelected, 100, 195, 600, 202), low = countColour(zoomed, kSelected, 100, 390, 600, 400);
    EXPECT_GT(high, 100);
    EXPECT_EQ(countColour(scrolled, kSelected, 100, 195, 600, 202), 0);
    EXPECT_GT(countColour(scrolled, kSelected, 100, 390, 600, 400), low + 100);
    // The scroll bars' tracks (grey dithered with white) beside and below the zoomed sheet;
    // at 100 % the view's grey stands there.
    const struct {
        int left, top, right, bottom;
    } bars[] = {{684, 140, 694, 500}, {60, 716, 640, 724}};
    for (const auto& b : bars) {
        EXPECT_GT(countColour(zoomed, 0xFFFFFF, b.left, b.top, b.right, b.bottom), 500);
        EXPECT_EQ(countColour(whole, 0xFFFFFF, b.left, b.top, b.right, b.bottom), 0);
    }
}

} // namespace
