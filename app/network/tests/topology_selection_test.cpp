// The topology sheet's selection rules on the real sheet library: clicks and rubber bands
// take whole symbols, a "TYPFAM" text alone; toggles; moves and copies validated by the
// sheet library (a copied cable takes the current colour); rotations of symbols, texts and
// free-drawing objects; the queries and the editing of the selected texts.
#include "topology_fixture.h"

#include <set>

using namespace topologytest;

namespace {

int Selected(WORD sheet) {
    int count = -1;
    FL_LstSelGetDef(sheet, &count, nullptr);
    return count;
}

// A sheet with a master (two "TYPFAM" texts) and a slave placed and tied.
class TopologySelection : public TopologyTest {
protected:
    void SetUp() override {
        TopologyTest::SetUp();
        master = SymbolOf(Place(Element(kTypeMaitre), "TMAITRE", POINT{-4000, 0}, "ZM-1 "));
        slave = SymbolOf(Place(Element(), "TESCL", POINT{4000, 0}, "ZS-1 "));
        ASSERT_NE(master, 0u);
        ASSERT_NE(slave, 0u);
        text = Attribute(master, "TYPFAM");
        ASSERT_NE(text, 0u);
    }
    LONG Select(int mode, RECT gesture, CPointArray* area = nullptr) {
        int state = mode;
        const LONG answer = document->DoSelection(&state, &gesture, area);
        lastState = state;
        return answer;
    }
    static RECT ClickAt(POINT p) { return RECT{p.x, p.y, p.x, p.y}; }
    POINT Centre(DWORD entity) const {
        const RECT r = HeaderRect(entity);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    DWORD FirstPoint(DWORD symbol) const { return FL_FolRelNxt(sheet, symbol, 117, 0); }

    DWORD master = 0, slave = 0, text = 0;
    int lastState = -1;
};

TEST_F(TopologySelection, AClickTakesTheWholeSymbolOrATextAlone) {
    // On the symbol's connection point: the whole symbol.
    const DWORD point = FirstPoint(master);
    ASSERT_NE(point, 0u);
    EXPECT_TRUE(Select(2, ClickAt(Centre(point))));
    EXPECT_EQ(lastState, 0);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, master));
    EXPECT_TRUE(FL_LstIsObjSel(sheet, point));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, slave));

    // Again on the only selected symbol: nothing changes, nothing to repaint.
    CPointArray area;
    EXPECT_TRUE(Select(2, ClickAt(Centre(master)), &area));
    EXPECT_TRUE(FL_LstIsObjSel(sheet, master));
    EXPECT_EQ(area.GetSize(), 0);

    // On its "TYPFAM" text: the text alone.
    EXPECT_TRUE(Select(2, ClickAt(Centre(text))));
    EXPECT_TRUE(FL_LstIsObjSel(sheet, text));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, master));
    EXPECT_TRUE(document->IsTexteSelectionne());
    EXPECT_FALSE(document->IsSelectionSansSymbole());
}

TEST_F(TopologySelection, AClickOnAnEmptyPlaceIsTheFreeDrawings) {
    RECT box{-500, 5000, 500, 4000};
    const DWORD decor = EG_CreateRectangle(document->GetSketch(), nullptr, &box, FALSE);
    ASSERT_NE(decor, 0u);
    FL_LstSelPutObj(sheet, slave, nullptr);
    Select(2, ClickAt(POINT{-500, 4500}));
    EXPECT_FALSE(EG_IsSelectionEmpty(document->GetSketch())) << "the free drawing's step took the rectangle";
    EXPECT_EQ(Selected(sheet), 0);
    EXPECT_TRUE(document->IsSelectionSansSymbole());
}

TEST_F(TopologySelection, ARubberBandTakesOnlyWhatLiesWhollyInside) {
    const RECT m = HeaderRect(master);
    // Over the left half of the master only.
    Select(2, RECT{m.left - 100, m.top + 100, (m.left + m.right) / 2, m.bottom - 100});
    EXPECT_FALSE(FL_LstIsObjSel(sheet, master));
    // Around the slave and everything that hangs on it.
    CPointArray area;
    Select(2, RECT{1000, 3000, 7000, -3000}, &area);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, slave));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, master));
    EXPECT_GT(area.GetSize(), 0);
    EXPECT_FALSE(document->IsTexteSelectionne()) << "the slave has no \"TYPFAM\" text";
}

TEST_F(TopologySelection, TogglesTakeWholeSymbolsInAndOut) {
    Select(2, ClickAt(Centre(slave)));
    // A toggle on the slave's connection point takes the whole slave out.
    CPointArray area;
    EXPECT_TRUE(Select(3, ClickAt(Centre(FirstPoint(slave))), &area));
    EXPECT_EQ(lastState, 0);
    EXPECT_FALSE(FL_LstIsObjSel(sheet, slave));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, FirstPoint(slave)));
    EXPECT_EQ(area.GetSize(), 2);
    // A toggle band around both symbols puts both in.
    Select(3, RECT{-9000, 4000, 9000, -4000});
    EXPECT_TRUE(FL_LstIsObjSel(sheet, slave));
    EXPECT_TRUE(FL_LstIsObjSel(sheet, master));
}

TEST_F(TopologySelection, RotationNeedsOneSymbolOrOneText) {
    struct Case {
        const char* name;
        std::vector<DWORD> selected;
        BOOL possible;
    } cases[] = {
        {"nothing", {}, FALSE},
        {"two symbols", {master, slave}, FALSE},
        {"one symbol with its text", {master, text}, TRUE},
        {"one text", {text}, TRUE},
        {"one symbol", {slave}, TRUE},
    };
    for (const Case& c : cases) {
        document->ViderSelection();
        for (DWORD entity : c.selected)
            FL_LstSelPutObj(sheet, entity, nullptr);
        EXPECT_EQ(document->IsRotationPossible(), c.possible) << c.name;
        EXPECT_EQ(document->RotateSelection(nullptr), c.selected.empty() ? FALSE : TRUE) << c.name;
    }
}

TEST_F(TopologySelection, TheSymbolTurnsBeforeItsText) {
    const DWORD turning = PlaceAsi("SLAVE", POINT{0, 6000});
    FL_LstSelPutObj(sheet, turning, nullptr);
    FL_LstSelPutObj(sheet, text, nullptr);
    const RECT before = HeaderRect(turning);
    BYTE textRotation = 0;
    FL_FolGetBYTE(sheet, text, 59, &textRotation);
    CPointArray area;
    ASSERT_TRUE(document->RotateSelection(&area));
    const RECT after = HeaderRect(turning);
    EXPECT_EQ(after.right - after.left, before.top - before.bottom) << "a quarter turn";
    BYTE now = 0;
    FL_FolGetBYTE(sheet, text, 59, &now);
    EXPECT_EQ(now, textRotation) << "the text stays";
    EXPECT_TRUE(document->IsModified());
    EXPECT_GT(area.GetSize(), 0);

    document->ViderSelection();
    FL_LstSelPutObj(sheet, text, nullptr);
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(document->RotateSelection(nullptr));
        FL_FolGetBYTE(sheet, text, 59, &now);
        EXPECT_EQ(now, (textRotation + turn) % 4) << turn;
    }
}

// Free-drawing objects whose turned rectangle would leave the work rectangle stay as they
// are; the answer is TRUE all the same.
TEST_F(TopologySelection, FreeDrawingObjectsTurnOnlyWhenTheyStayInside) {
    const WORD sketch = document->GetSketch();
    const struct {
        const char* name;
        RECT box;
        bool turns;
    } cases[] = {
        {"wide along the top", {-14000, 10900, 14000, 9000}, false},
        {"small in the middle", {-1000, 500, 1000, -500}, true},
    };
    for (const auto& c : cases) {
        RECT box = c.box;
        const DWORD id = EG_CreateRectangle(sketch, nullptr, &box, FALSE);
        ASSERT_NE(id, 0u);
        EG_EmptySelection(sketch, nullptr);
        EG_SelectObject(sketch, nullptr, id);
        EXPECT_EQ(document->IsRotationPossible(), c.turns ? TRUE : FALSE) << c.name;
        EXPECT_TRUE(document->RotateSelection(nullptr)) << c.name;
        RECT now{};
        EG_GetRectObject(sketch, id, FALSE, &now);
        EXPECT_EQ(now.right - now.left == box.right - box.left, !c.turns) << c.name;
    }
}

TEST_F(TopologySelection, SelectedTextsAreReadAndChanged) {
    FL_LstSelPutObj(sheet, master, nullptr);
    FL_LstSelPutObj(sheet, slave, nullptr);
    DWORD cursor = 0;
    char value[256] = {};
    std::vector<std::string> read;
    while (document->GetTexteSuivantSelection(&cursor, value))
        read.emplace_back(value);
    EXPECT_EQ(read, std::vector<std::string>{"ZM-1 "}) << "the slave has no text";
    EXPECT_EQ(cursor, 0u);

    CPointArray area;
    EXPECT_TRUE(document->ModifierTexteSelection(text, "ZM-9", &area));
    EXPECT_EQ(Typfams(master)[0] == "ZM-9" || Typfams(master)[1] == "ZM-9", true);
    EXPECT_GT(area.GetSize(), 0);
    EXPECT_FALSE(document->ModifierTexteSelection(Attribute(master, "NOMFON"), "X", nullptr));
    EXPECT_FALSE(document->ModifierTexteSelection(master, "X", nullptr));
    EXPECT_TRUE(document->IsAttributTypfam(text));
    EXPECT_FALSE(document->IsAttributTypfam(Attribute(master, "NOMFON")));
    EXPECT_EQ(document->GetSymboleProprietaire(text), master);
    EXPECT_EQ(document->GetSymboleProprietaire(FirstPoint(master)), master);
}

// The sheet library validates the move and the copy of the selection to the ghost's place.
class RefusingSheet : public CAsiDocFolio {
public:
    LONG ValidateSymbol(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) override { return -1; }
};

TEST_F(TopologySelection, MovesAreValidatedAndACopiedCableTakesTheCurrentColour) {
    const DWORD cable = Cable(0xE003, POINT{-1000, 500}, POINT{1000, 500});
    SheetCanvas canvas;
    canvas.Paint(*document);
    Cable(0xE004, POINT{-1000, -800}, POINT{1000, -800});
    document->ViderSelection();
    FL_LstSelPutObj(sheet, cable, nullptr);
    POINT reference{0, 500};
    document->BuildSelectionGhost(&reference);
    POINT to{0, 900};
    document->DrawGhostAt(canvas.dc(), &to);
    std::set<DWORD> before;
    for (DWORD id = 0; (id = FL_FolRecNxt(sheet, 5, id)) != 0;)
        before.insert(FL_FolGetUID(sheet, id));
    CPointArray area;
    EXPECT_TRUE(Select(6, RECT{0, 500, 0, 900}, &area));
    document->DestroyGhost();
    DWORD copy = 0;
    for (DWORD id = 0; (id = FL_FolRecNxt(sheet, 5, id)) != 0;)
        if (before.count(FL_FolGetUID(sheet, id)) == 0)
            copy = id;
    ASSERT_NE(copy, 0u) << "the copy has a UID of its own";
    canvas.Paint(*document);
    BYTE colour = 0;
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, copy), colour));
    EXPECT_EQ(colour, 10);
    ASSERT_TRUE(document->m_mapCouleurSegments.Lookup(FL_FolGetUID(sheet, cable), colour));
    EXPECT_EQ(colour, 125);
}

TEST_F(TopologySelection, AMoveTheSheetLibraryRefusesEndsTheGesture) {
    RefusingSheet refusing;
    char title[64] = {};
    RECT work{};
    refusing.New(&work, title);
    WORD library = BG_BibFicRst(Path(kLibrary).c_str(), 0, nullptr);
    const WORD own = refusing.GetFolio();
    const POINT at{0, 0};
    const DWORD symbol = FL_EdtCreSym(own, library, "TESCL", 0, &at);
    BG_BibDelete(&library);
    ASSERT_NE(symbol, 0u);
    RECT placed{};
    int accepted = 0;
    FL_EdtValid_New(own, &placed, &accepted);
    ASSERT_TRUE(accepted);
    FL_LstSelRemove(own, nullptr);
    refusing.SetEditCallbacks(0x100);
    FL_LstSelPutObj(own, symbol, nullptr);
    POINT reference{0, 0};
    refusing.BuildSelectionGhost(&reference);
    SheetCanvas canvas;
    POINT to{3000, 0};
    refusing.DrawGhostAt(canvas.dc(), &to);
    int state = 5;
    const RECT gesture{0, 0, 3000, 0};
    EXPECT_FALSE(refusing.DoSelection(&state, &gesture, nullptr));
    EXPECT_EQ(state, 0);
    refusing.DestroyGhost();
    BYTE header[26] = {};
    FL_FolGetEntet(own, symbol, sizeof header, header);
    RECT r;
    std::memcpy(&r, header, sizeof r);
    EXPECT_EQ(r.left, -1000) << "the symbol stays";
}

} // namespace
