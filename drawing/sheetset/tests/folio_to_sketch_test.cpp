// A folio turned into a compact model of what it shows: the drawing functions build their
// shapes as objects (symbols, polylines, ellipses, texts, the page frame's graphics) by
// mode, through the client's callbacks too, the folio's own drawing when asked, and the
// folio left exactly as it was.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

// Objects of a drawing by Sketch type (4 segment ... 11 bitmap).
std::map<int, int> objectTypes(WORD drawing) {
    std::map<int, int> out;
    for (DWORD o = 0; (o = EG_GetNextObject(drawing, DWORD(-1), o)) != 0;) ++out[EG_GetObjectType(o)];
    return out;
}

std::vector<DWORD>& optionsSeen() {
    static std::vector<DWORD> all;
    return all;
}
// A client drawing of symbols that calls the default, as the main program does.
DWORD drawSymbolByDefault(HDC dc, DWORD folio, DWORD, DWORD, DWORD options, DWORD, DWORD entity, DWORD, DWORD) {
    optionsSeen().push_back(options);
    return FL_GraDefDrawSym(dc, folio, options, entity);
}

class ToSketchTest : public FolioTest {
protected:
    // A page frame, a slave with its points and attributes, a wire meeting two more at a T,
    // and two rectangles in the folio's drawing (the second selected).
    void build() {
        frames = frameLibrary();
        ASSERT_EQ(FL_EdtDefFdp(folio, frames, "CADRE", nullptr), 0);
        slave = place("SLAVE", {5000, 5000});
        wire({1000, 1000}, {3000, 1000});
        const DWORD stem = wire({3000, 1000}, {3000, 3000});
        const DWORD other = wire({3000, 1000}, {5000, 1000});
        (void)stem, (void)other;
        ASSERT_EQ(iFL_FolResetConn(folio), 0);
        RECT plain{20000, 2000, 21000, 1000}, picked{22000, 2000, 23000, 1000};
        const WORD d = WORD(FL_FolGetSketch(folio));
        ASSERT_NE(EG_CreateRectangle(d, nullptr, &plain, FALSE), 0u);
        ASSERT_NE(EG_CreateRectangle(d, nullptr, &picked, TRUE), 0u);
    }
    void TearDown() override {
        FolioTest::TearDown();
        if (frames) BG_BibDelete(&frames);
    }
    WORD frames = 0;
    DWORD slave = 0;
};

} // namespace

TEST_F(ToSketchTest, TheModesChooseWhatIsBuilt) {
    build();
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    enum { kPolyline = 5, kPolygon = 6, kEllipse = 8, kText = 9, kSymbol = 10 };
    struct Case {
        DWORD mode;
        int symbols, wires, ellipses, shapes; // shapes: rectangles (frame, drawing)
        bool texts;
    };
    const Case cases[] = {
        // Everything the folio shows: the frame's box and texts, the slave, three wires, its
        // point shown outside EDIBIB and the T's dot; not the drawing. The slave's own
        // attributes are not shown.
        {0x000, 1, 3, 2, 1, true},
        {0x004, 1, 3, 2, 1, false},     // no attributes
        {0x008, 1, 3, 1, 1, true},      // no connection points: the dot alone
        {0x002, 1, 3, 2, 0, false},     // no page frame
        {0x400, 1, 3, 2, 3, true},      // with the drawing's two rectangles
        {0x200, 1, 0, 1, 0, false},     // selected entities only, no frame
        {0x600, 1, 0, 1, 1, false},     // ... with the drawing's selected rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const WORD model = WORD(FL_FolToSketch(folio, c.mode));
        ASSERT_NE(model, 0);
        auto types = objectTypes(model);
        EXPECT_EQ(types[kSymbol], c.symbols);
        EXPECT_EQ(types[kPolyline], c.wires);
        EXPECT_EQ(types[kEllipse], c.ellipses);
        EXPECT_EQ(types[kPolygon], c.shapes);
        EXPECT_EQ(types[kText] > 0, c.texts);
        EXPECT_EQ(EG_FreeSketch(model), 0);
    }
}

TEST_F(ToSketchTest, TheFolioIsLeftAsItWas) {
    build();
    const WORD own = WORD(FL_FolGetSketch(folio));
    const auto ownObjects = objectTypes(own);
    std::vector<int> counts;
    for (WORD type = kAtt; type <= kObj; ++type) counts.push_back(FL_FolRecGetNbr(folio, type));
    std::vector<BYTE> headerBefore(rec(kHeaderId), rec(kHeaderId) + fol::kSize);
    const WORD model = WORD(FL_FolToSketch(folio, 0x400));
    ASSERT_NE(model, 0);
    EXPECT_EQ(FL_FolGetSketch(folio), own);
    EXPECT_EQ(objectTypes(own), ownObjects);
    std::vector<int> after;
    for (WORD type = kAtt; type <= kObj; ++type) after.push_back(FL_FolRecGetNbr(folio, type));
    EXPECT_EQ(after, counts);
    EXPECT_EQ(std::vector<BYTE>(rec(kHeaderId), rec(kHeaderId) + fol::kSize), headerBefore);
    // The model paints the wires where they are.
    Canvas canvas(300, 200, 100);
    ASSERT_TRUE(EG_DrawCompactModel(0, model, canvas.dc(), nullptr, 1.0, 0, TRUE));
    EXPECT_TRUE(canvas.inked(2000, 1000));
    EXPECT_TRUE(canvas.inked(3000, 2000));
    EXPECT_FALSE(canvas.inked(15000, 15000));
    EXPECT_EQ(EG_FreeSketch(model), 0);
}

TEST_F(ToSketchTest, ClientDrawingsBuildThroughTheDefaults) {
    build();
    ASSERT_EQ(FL_GraSetCallBak(folio, kSym, drawSymbolByDefault), 0);
    optionsSeen().clear();
    const WORD model = WORD(FL_FolToSketch(folio, 0x002));
    ASSERT_NE(model, 0);
    ASSERT_EQ(optionsSeen().size(), 1u);
    EXPECT_EQ(optionsSeen()[0], 0x103u); // selection ignored, build, no frame
    EXPECT_EQ(objectTypes(model)[10], 1);
    EXPECT_EQ(EG_FreeSketch(model), 0);
}

TEST_F(ToSketchTest, NothingShownGivesNoModel) {
    struct Case {
        const char* name;
        bool withDrawing, selection;
        DWORD mode;
        bool error;
    };
    const Case cases[] = {
        {"a new folio without drawing", false, false, 0x000, false},
        {"its drawing asked for", false, false, 0x400, true},
        {"selected entities of an empty selection", true, false, 0x200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WORD f = FL_FolCreate(0, c.withDrawing);
        ASSERT_NE(f, 0);
        if (c.withDrawing) {
            RECT r{0, 100, 100, 0};
            ASSERT_NE(EG_CreateRectangle(WORD(FL_FolGetSketch(f)), nullptr, &r, FALSE), 0u);
        }
        DWORD model = 1;
        const std::string traces = tracesOf([&] { model = FL_FolToSketch(f, c.mode); });
        EXPECT_EQ(model, 0u);
        EXPECT_EQ(traces.find("Le folio n'a pas de segment") != std::string::npos, c.error);
        EXPECT_EQ(FL_FolGetSketch(f) != 0, c.withDrawing);
        EXPECT_EQ(FL_FolDelete(f, TRUE), 0);
    }
    EXPECT_EQ(FL_FolToSketch(0, 0), 0u);
}

TEST_F(ToSketchTest, TheDefaultDrawingsBuildIntoTheFoliosOwnDrawing) {
    build();
    const WORD own = WORD(FL_FolGetSketch(folio));
    const int symbols = objectTypes(own)[10];
    EXPECT_EQ(FL_GraDefDrawSym(nullptr, folio, 0x101, slave), 0);
    EXPECT_EQ(objectTypes(own)[10], symbols + 1);
    // The objects being placed are the cursor, not what the folio shows: never built.
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    ASSERT_EQ(FL_LstSelCopStd(folio), 0);
    const DWORD copy = FL_LstStdGetNxt(folio, 0);
    ASSERT_EQ(typeOf(copy), kSym);
    const auto before = objectTypes(own);
    EXPECT_EQ(FL_GraDefDrawSym(nullptr, folio, 0x101, copy), 0);
    EXPECT_EQ(objectTypes(own), before);
    const WORD model = WORD(FL_FolToSketch(folio, 0x002));
    ASSERT_NE(model, 0);
    EXPECT_EQ(objectTypes(model)[10], 1);
    EXPECT_EQ(EG_FreeSketch(model), 0);
    // A folio without drawing has nothing to build into.
    ASSERT_EQ(FL_FolSetSketch(folio, 0, FALSE), 0);
    EXPECT_EQ(FL_GraDefDrawSym(nullptr, folio, 0x101, slave), 1);
    EXPECT_EQ(FL_FolSetSketch(folio, own, FALSE), 0);
}

TEST_F(ToSketchTest, AFailedBuildGivesTheFolioItsDrawingBack) {
    build();
    const WORD own = WORD(FL_FolGetSketch(folio));
    const auto ownObjects = objectTypes(own);
    // The slave names a library symbol its folio's library lacks: its drawing fails.
    put16(rec(slave) + sym::kBib, 999);
    DWORD model = 1;
    const std::string traces = tracesOf([&] { model = FL_FolToSketch(folio, 0x400); });
    EXPECT_EQ(model, 0u);
    EXPECT_NE(traces.find("FL_FolToSketch"), std::string::npos);
    EXPECT_EQ(FL_FolGetSketch(folio), own);
    EXPECT_EQ(objectTypes(own), ownObjects);
}
