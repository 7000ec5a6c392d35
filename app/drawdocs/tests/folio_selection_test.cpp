// The sheet document's selection beside the engine's: select clicks, the redraw area of
// few and many entities, what counts as an empty selection, deletion, grouping, the drag
// of the selection, and the sheet on the clipboard and in selection files.
#include "folio_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

RECT EntityRect(WORD sheet, DWORD entity) {
    BYTE bytes[26] = {};
    FL_FolGetEntet(sheet, entity, sizeof bytes, bytes);
    RECT r;
    std::memcpy(&r, bytes, sizeof r);
    return r;
}

int Selected(WORD sheet) {
    int count = -1;
    FL_LstSelGetDef(sheet, &count, nullptr);
    return count;
}

TEST_F(FolioTest, ASecondClickOnTheOnlySelectedEntityKeepsIt) {
    const DWORD symbol = Place("RENVEN", POINT{5000, 5000});
    int state = 2;
    const RECT click{5000, 5000, 5000, 5000};
    CPointArray area;
    ASSERT_TRUE(folio().DoSelection(&state, &click, &area));
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, symbol));
    EXPECT_GT(area.GetSize(), 0);
    state = 2;
    CPointArray again;
    ASSERT_TRUE(folio().DoSelection(&state, &click, &again));
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, symbol));
    EXPECT_EQ(again.GetSize(), 0) << "nothing to repaint";
    const POINT hit{5000, 5000};
    EXPECT_TRUE(folio().HitSelection(&hit));

    state = 3; // Shift click: out again
    ASSERT_TRUE(folio().DoSelection(&state, &click, nullptr));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, symbol));
}

TEST_F(FolioTest, ARubberBandSelectsTheEntitiesInside) {
    const DWORD inside = Place("RENVEN", POINT{1000, 1000});
    const DWORD outside = Place("RENVEN", POINT{8000, 8000});
    int state = 2;
    const RECT band{0, 2000, 2000, 0};
    folio().DoSelection(&state, &band, nullptr);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, inside));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, outside));
    state = 3;
    const RECT wide{0, 9000, 9000, 0};
    folio().DoSelection(&state, &wide, nullptr);
    EXPECT_FALSE(FL_LstIsObjSel(sheet, inside)) << "toggled out";
    EXPECT_TRUE(FL_LstIsObjSel(sheet, outside)) << "toggled in";
}

TEST_F(FolioTest, FewSelectedEntitiesGiveTheirOwnRectanglesManyOne) {
    for (int count : {29, 30}) {
        for (DWORD id = 0; (id = FL_FolRecNxt(sheet, 3, id)) != 0;)
            FL_LstSelPutObj(sheet, id, nullptr);
        FL_LstSelDelete(sheet, 1, nullptr);
        for (int i = 0; i < count; ++i)
            Place("RENVEN", POINT{-9000 + 400 * i, 0});
        const RECT all{-10000, 1000, 10000, -1000};
        FL_LstSelByRect(sheet, &all, nullptr);
        ASSERT_EQ(Selected(sheet), count);
        CPointArray area;
        folio().GetSelectionArea(&area);
        EXPECT_EQ(area.GetSize(), count == 29 ? 2 * 29 : 2) << count;
    }
}

TEST_F(FolioTest, SelectedAttributesAloneCountAsAnEmptySelection) {
    const DWORD symbol = Place("ALIM", POINT{0, 0});
    const LONG attribute = FL_EdtCreAtt(sheet, symbol, "REF", 0, nullptr);
    ASSERT_GT(attribute, 0);
    AddDecor(RECT{-9000, 9000, -8000, 8000});
    ASSERT_EQ(FL_LstSelPutObj(sheet, DWORD(attribute), nullptr), 0);
    ASSERT_GT(Selected(sheet), 0);
    EXPECT_TRUE(folio().IsSelectionEmpty());
    FL_LstSelPutObj(sheet, symbol, nullptr);
    EXPECT_FALSE(folio().IsSelectionEmpty());
}

TEST_F(FolioTest, DeletionTakesBothLayers) {
    const DWORD symbol = Place("SLAVE", POINT{0, 0});
    AddDecor(RECT{-9000, 9000, -8000, 8000});
    FL_LstSelPutObj(sheet, symbol, nullptr);
    CPointArray area;
    ASSERT_TRUE(folio().DeleteSelection(&area));
    EXPECT_EQ(Count(3), 1) << "the title-block record alone";
    EXPECT_EQ(DecorObjects(), 0);
    EXPECT_TRUE(folio().IsModified());
    EXPECT_GT(area.GetSize(), 0);
}

TEST_F(FolioTest, GroupingTakesTheSheetEntitiesFirst) {
    AddDecor(RECT{-9000, 9000, -8000, 8000});
    AddDecor(RECT{-7000, 9000, -6000, 8000});
    ASSERT_TRUE(folio().GroupSelection(nullptr));
    EXPECT_EQ(DecorObjects(), 1) << "the engine grouped its two rectangles";
    ASSERT_TRUE(folio().UngroupSelection(nullptr));
    EXPECT_EQ(DecorObjects(), 2);

    folio().EmptySelection(nullptr);
    const DWORD a = Place("RENVEN", POINT{0, 0});
    const DWORD b = Place("RENVEN", POINT{1000, 0});
    FL_LstSelPutObj(sheet, a, nullptr);
    FL_LstSelPutObj(sheet, b, nullptr);
    CPointArray area;
    ASSERT_TRUE(folio().GroupSelection(&area));
    EXPECT_EQ(Count(7), 1);
    EXPECT_EQ(area.GetSize(), 2);
    ASSERT_TRUE(folio().UngroupSelection(nullptr));
    EXPECT_EQ(Count(7), 0);
}

TEST_F(FolioTest, DraggedSelectionMovesWhereTheGhostWasDropped) {
    const DWORD symbol = Place("RENVEN", POINT{0, 0});
    FL_LstSelPutObj(sheet, symbol, nullptr);
    POINT reference{0, 0};
    folio().BuildSelectionGhost(&reference);
    POINT to{3000, -2000};
    folio().DrawGhostAt(canvas.dc(), &to);
    int state = 5;
    const RECT gesture{0, 0, 3000, -2000};
    CPointArray area;
    ASSERT_TRUE(folio().DoSelection(&state, &gesture, &area));
    const RECT moved = EntityRect(sheet, FL_FolRecNxt(sheet, 3, FL_FolRecNxt(sheet, 3, 0)));
    EXPECT_EQ(moved.left, 2900);
    EXPECT_EQ(moved.top, -1900);
    EXPECT_TRUE(folio().IsModified());
    folio().DestroyGhost();
}

class FolioClipboard : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
    }
    void TearDown() override {
        EmptyClipboard();
        CloseClipboard();
        FolioTest::TearDown();
    }
};

// The reference of a copy is the selection's centre snapped to the grid toward zero.
TEST_F(FolioClipboard, CopiesCarryTheGridSnappedCentreAndAPicture) {
    const DWORD symbol = Place("RENVEN", POINT{-35, 47});
    FL_LstSelPutObj(sheet, symbol, nullptr);
    folio().SetGrid(10, 10);
    EXPECT_TRUE(folio().IsClipboardEmpty());
    ASSERT_TRUE(folio().CopySelection(canvas.dc()));
    EXPECT_FALSE(folio().IsClipboardEmpty());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
    POINT reference{};
    const DWORD pasted = FL_ClipToFol(2, FALSE, &reference);
    ASSERT_NE(pasted, 0u);
    EXPECT_EQ(reference.x, -30);
    EXPECT_EQ(reference.y, 40);
    FL_FolDelete(pasted, TRUE);
}

TEST_F(FolioClipboard, PastedEntitiesWaitInTheStandardListUntilPlaced) {
    const DWORD symbol = Place("RENVEN", POINT{0, 0});
    FL_LstSelPutObj(sheet, symbol, nullptr);
    ASSERT_TRUE(folio().CopySelection(canvas.dc()));
    ASSERT_TRUE(folio().ReadClipboard(0));
    EXPECT_EQ(folio().GetStandardState(), 4);
    int count = 0, perKind[7] = {};
    FL_LstStdGetDef(sheet, &count, perKind);
    EXPECT_EQ(perKind[2], 1);
    POINT at{4000, 4000};
    folio().DrawGhostAt(canvas.dc(), &at);
    CPointArray area;
    EXPECT_TRUE(folio().AddGhost(&at, &area));
    EXPECT_EQ(Count(3), 3) << "the frame, the symbol and its copy";
}

TEST_F(FolioTest, SelectionFilesGoBackIntoTheStandardList) {
    EXPECT_FALSE(folio().ReadGhost(reinterpret_cast<LPARAM>(Path("missing.sel").c_str())));
    const DWORD symbol = Place("RENVEN", POINT{0, 0});
    FL_LstSelPutObj(sheet, symbol, nullptr);
    const std::string file = Path("selection.sel");
    ASSERT_TRUE(folio().WriteSelection(reinterpret_cast<LPARAM>(file.c_str()), 0));
    EXPECT_FALSE(std::ifstream(file + ".tmp").good()) << "written aside, then renamed";
    ASSERT_TRUE(folio().ReadGhost(reinterpret_cast<LPARAM>(file.c_str())));
    EXPECT_EQ(folio().GetStandardState(), 4);
    folio().DestroyGhost();
    EXPECT_EQ(folio().GetStandardState(), 0);
    EXPECT_FALSE(folio().WriteSelection(0, 0));
}

// A link at "<file>.tmp", where selections were once written aside, is not followed.
TEST_F(FolioTest, ASelectionFileLeavesALinkAtTheOldAsideNameAlone) {
    const std::string file = Path("linked.sel");
    const std::string other = Path("linked_other.txt");
    std::filesystem::remove(file + ".tmp");
    std::ofstream(other, std::ios::binary) << "someone else's";
    std::filesystem::create_symlink(other, file + ".tmp");
    FL_LstSelPutObj(sheet, Place("RENVEN", POINT{0, 0}), nullptr);
    ASSERT_TRUE(folio().WriteSelection(reinterpret_cast<LPARAM>(file.c_str()), 0));
    EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the selection file is a file of its own";
    EXPECT_TRUE(std::filesystem::is_symlink(file + ".tmp"));
    std::ifstream in(other, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "someone else's");
    EXPECT_TRUE(folio().ReadGhost(reinterpret_cast<LPARAM>(file.c_str())));
    folio().DestroyGhost();
    std::filesystem::remove(file + ".tmp");
}

} // namespace
