// The sheet document on real sheets: its state, painting, file with and without title
// block, the layer switches, the callbacks routed by mask to the document that owns the
// sheet, and the drawing and metafile of both layers.
#include "drawdocs/doc_names.h"
#include "folio_fixture.h"

#include "framework/named_functions.h"

#include <cstring>
#include <fstream>

namespace {

using folio_test::LibraryFile;
using folio_test::SymbolId;

// Pixels of the canvas that are not white.
int Inked(const Canvas& canvas) {
    int n = 0;
    const std::vector<BYTE> bits = canvas.Pixels();
    for (size_t i = 0; i + 3 < bits.size(); i += 4)
        n += bits[i] != 0xFF || bits[i + 1] != 0xFF || bits[i + 2] != 0xFF;
    return n;
}

void PaintAll(CDocFolio& document, Canvas& canvas, LPARAM page = 0) {
    RECT device{0, 0, Canvas::kSize, Canvas::kSize};
    document.Paint(canvas.dc(), &device, page);
}

TEST_F(FolioTest, StartsWithAnEmptyBoundSheetAndBothLayersOn) {
    EXPECT_EQ(FL_FolGetSketch(sheet), folio().GetSketch());
    EXPECT_EQ(Count(8), 1) << "the title-block record alone";
    EXPECT_TRUE(folio().GetLogicVisible());
    EXPECT_TRUE(folio().GetLogicActive());
    EXPECT_EQ(folio().GetDrawCallbacks(), 0);
    EXPECT_EQ(folio().GetEditCallbacks(), 0);
    EXPECT_EQ(folio().GetStandardState(), 0);
}

TEST_F(FolioTest, NewKeepsTheEntitiesAndNamesTheSheet) {
    Place("SLAVE", POINT{1000, 1000});
    char title[64] = {};
    RECT work{};
    ASSERT_TRUE(folio().New(&work, title));
    EXPECT_STREQ(title, "Nouveau folio");
    EXPECT_EQ(work.left, -15000);
    EXPECT_EQ(work.top, 11000);
    EXPECT_EQ(work.right, 15000);
    EXPECT_EQ(work.bottom, -11000);
    EXPECT_EQ(Count(3), 2);
}

TEST_F(FolioTest, PaintsTheDecorThenTheSheet) {
    PaintAll(folio(), canvas);
    const int blank = Inked(canvas);
    Place("SLAVE", POINT{0, 0});
    PaintAll(folio(), canvas);
    const int withSymbol = Inked(canvas);
    EXPECT_GT(withSymbol, blank);
    Canvas hidden;
    folio().SetLogicVisible(FALSE, nullptr);
    PaintAll(folio(), hidden);
    EXPECT_EQ(Inked(hidden), blank);
}

TEST_F(FolioTest, WritesAndReadsBackWithoutTitleBlock) {
    Place("SLAVE", POINT{1000, 1000});
    const std::string file = Path("plain.fol");
    ASSERT_TRUE(folio().Save(file.c_str(), 0));
    CDocFolio other;
    RECT work{-5000, 5000, 5000, -5000};
    ASSERT_TRUE(other.Open(&work, file.c_str(), 0));
    EXPECT_EQ(work.left, -5000);
    EXPECT_EQ(work.bottom, -5000);
    EXPECT_NE(other.GetFolio(), 0);
    EXPECT_EQ(other.GetSketch(), WORD(FL_FolGetSketch(other.GetFolio())));
    EXPECT_EQ(FL_FolRecGetNbr(other.GetFolio(), 3), FL_FolRecGetNbr(sheet, 3));
}

// A sheet without a title block does not hold its work rectangle: read into one that does
// not hold what was drawn (a monitor document's default, here), it is given a new sheet's
// rectangle, grown to hold everything; one that holds it all stays as the caller gave it.
TEST_F(FolioTest, ASheetWithoutTitleBlockOpensWhereItWasDrawn) {
    RECT work{};
    ASSERT_TRUE(folio().New(&work, nullptr));
    Wire(POINT{-9000, -7000}, POINT{-2000, -7000});
    const std::string file = Path("drawn.fol");
    ASSERT_TRUE(folio().Save(file.c_str(), 0));
    struct Case {
        RECT given, expected;
    };
    const Case cases[] = {
        {{0, 2970, 4250, 0}, work},
        {{-20000, 20000, 20000, -20000}, {-20000, 20000, 20000, -20000}},
    };
    for (const Case& c : cases) {
        CDocFolio other;
        RECT opened = c.given;
        ASSERT_TRUE(other.Open(&opened, file.c_str(), 0));
        EXPECT_EQ(std::memcmp(&opened, &c.expected, sizeof opened), 0)
            << opened.left << "," << opened.top << "," << opened.right << "," << opened.bottom;
    }
    CDocFolio other;
    RECT opened{0, 2970, 4250, 0};
    ASSERT_TRUE(other.Open(&opened, file.c_str(), 0));
    EXPECT_EQ(std::memcmp(other.GetRectWork(), &work, sizeof work), 0) << "the document works in it too";

    // A decor rectangle alone is shown where it was drawn too.
    {
        CDocFolio decorated;
        RECT fresh{};
        ASSERT_TRUE(decorated.New(&fresh, nullptr));
        RECT box{-8000, -3000, -6000, -5000};
        ASSERT_NE(EG_CreateRectangle(decorated.GetSketch(), nullptr, &box, FALSE), 0u);
        const std::string decorFile = Path("decor.fol");
        ASSERT_TRUE(decorated.Save(decorFile.c_str(), 0));
        CDocFolio read;
        RECT given{0, 2970, 4250, 0};
        ASSERT_TRUE(read.Open(&given, decorFile.c_str(), 0));
        EXPECT_EQ(std::memcmp(&given, &fresh, sizeof given), 0);
    }

    // Drawn beyond a new sheet's rectangle: the rectangle grows to hold it.
    Wire(POINT{14000, 9000}, POINT{30000, 9000});
    ASSERT_TRUE(folio().Save(file.c_str(), 0));
    CDocFolio wide;
    opened = RECT{0, 2970, 4250, 0};
    ASSERT_TRUE(wide.Open(&opened, file.c_str(), 0));
    EXPECT_EQ(opened.left, work.left);
    EXPECT_GE(opened.right, 30000);
    EXPECT_EQ(opened.top, work.top);
    EXPECT_EQ(opened.bottom, work.bottom);
}

TEST_F(FolioTest, TitleBlockSetsTheWorkRectangle) {
    for (DWORD refused : {DWORD(0), DWORD(-1)})
        EXPECT_FALSE(folio().SetFdp(LibraryFile().c_str(), &refused));
    EXPECT_FALSE(folio().SetFdp(Path("missing.bib").c_str(), nullptr));
    const DWORD cart = SymbolId("CART");
    ASSERT_TRUE(folio().SetFdp(LibraryFile().c_str(), &cart));
    const RECT set = *folio().GetRectWork();
    EXPECT_EQ(set.left, -38);
    EXPECT_EQ(set.top, 3083);
    EXPECT_EQ(set.right, 4237);
    EXPECT_EQ(set.bottom, -38);

    const std::string file = Path("titled.fol");
    ASSERT_TRUE(folio().Save(file.c_str(), 0));
    CDocFolio other;
    RECT work{};
    ASSERT_TRUE(other.Open(&work, file.c_str(), 0));
    EXPECT_EQ(work.left, -38);
    EXPECT_EQ(work.top, 3045);
    EXPECT_EQ(work.right, 4237);
    EXPECT_EQ(work.bottom, 0);
    EXPECT_EQ(std::memcmp(other.GetRectWork(), &work, sizeof work), 0);
}

// A failed read leaves the document with its sheet and drawing, whatever failed.
TEST_F(FolioTest, FailedReadsLeaveTheDocumentAsItWas) {
    Place("SLAVE", POINT{0, 0});
    const WORD drawing = folio().GetSketch();
    const std::string junk = Path("junk.fol");
    std::ofstream(junk, std::ios::binary) << "not a sheet at all";
    RECT work{};
    EXPECT_FALSE(folio().Open(&work, junk.c_str(), 0));
    EXPECT_EQ(folio().GetFolio(), sheet);
    EXPECT_EQ(folio().GetSketch(), drawing);

    // A title block without "XFORMAT": the sheet reads, its format does not.
    CDocFolio titled;
    const DWORD bare = SymbolId("CARTSF");
    EXPECT_FALSE(titled.SetFdp(LibraryFile().c_str(), &bare));
    const std::string file = Path("bare.fol");
    ASSERT_TRUE(titled.Save(file.c_str(), 0));
    EXPECT_FALSE(folio().Open(&work, file.c_str(), 0));
    EXPECT_EQ(folio().GetFolio(), sheet);
    EXPECT_EQ(Count(3), 2);
    EXPECT_TRUE(folio().Open(nullptr, file.c_str(), 0)) << "without a work rectangle the format is not read";
    EXPECT_NE(folio().GetFolio(), 0);
}

// Undo replaces the drawing: the sheet follows it and paints on.
TEST_F(FolioTest, UndoKeepsTheSheetOnTheDocumentsDrawing) {
    Place("SLAVE", POINT{0, 0});
    folio().BeginUndo(IDS_UNDO_CREATE);
    AddDecor(RECT{-9000, 9000, -8000, 8000});
    folio().EndUndo(TRUE, nullptr);
    ASSERT_TRUE(folio().Undo(nullptr));
    EXPECT_EQ(WORD(FL_FolGetSketch(sheet)), folio().GetSketch());
    EXPECT_EQ(DecorObjects(), 0);
    PaintAll(folio(), canvas);
    EXPECT_GT(Inked(canvas), 0);
}

TEST_F(FolioTest, LayerSwitchesKeepAHiddenLayerInactive) {
    Place("SLAVE", POINT{0, 0});
    FL_LstSelPutObj(sheet, FL_FolRecNxt(sheet, 3, 0), nullptr);
    CPointArray area;
    ASSERT_TRUE(folio().SetLogicVisible(FALSE, &area));
    ASSERT_EQ(area.GetSize(), 2);
    EXPECT_EQ(area.GetData()[0].x, folio().GetRectWork()->left);
    EXPECT_EQ(area.GetData()[1].y, folio().GetRectWork()->bottom);
    EXPECT_FALSE(folio().GetLogicActive());
    int count = -1;
    FL_LstSelGetDef(sheet, &count, nullptr);
    EXPECT_EQ(count, 0);

    CPointArray shown;
    ASSERT_TRUE(folio().SetLogicActive(TRUE, &shown));
    EXPECT_TRUE(folio().GetLogicVisible());
    EXPECT_TRUE(folio().GetLogicActive());
    EXPECT_EQ(shown.GetSize(), 2);
}

// A document that counts what the sheet library routes to it.
class CountingFolio : public CDocFolio {
public:
    void DrawSymbol(HDC hdc, DWORD library, DWORD options, DWORD object, DWORD entity, DWORD uid,
                    DWORD reserved) override {
        ++symbols;
        CDocFolio::DrawSymbol(hdc, library, options, object, entity, uid, reserved);
    }
    LONG ValidateSymbol(DWORD, DWORD, DWORD, DWORD entity, DWORD, DWORD) override {
        lastValidated = entity;
        return answer;
    }
    int symbols = 0;
    DWORD lastValidated = 0;
    LONG answer = 0;
};

TEST_F(FolioTest, CallbacksGoToTheDocumentThatOwnsTheSheet) {
    CountingFolio owner;
    EXPECT_EQ(owner.SetDrawCallbacks(-1), 0);
    EXPECT_EQ(owner.SetDrawCallbacks(0x02), 0);
    EXPECT_EQ(owner.SetDrawCallbacks(-1), 0x02);
    EXPECT_EQ(owner.SetEditCallbacks(0x100), 0);
    const WORD own = owner.GetFolio();
    POINT at{0, 0};
    ASSERT_NE(FL_EdtCreSym(own, library, "SLAVE", 0, &at), 0u);

    // Another document is the active one: the owner still answers for its sheet.
    using Activate = ActionStatus* (*)(MonitorCell);
    auto activate = reinterpret_cast<Activate>(GetDocBaseFunctionByName("DocActivate"));
    activate(reinterpret_cast<MonitorCell>(&folio()));
    owner.answer = -1;
    RECT placed{};
    int accepted = 1;
    FL_EdtValid_New(own, &placed, &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_NE(owner.lastValidated, 0u);
    owner.answer = 0;
    ASSERT_NE(FL_EdtCreSym(own, library, "SLAVE", 0, &at), 0u);
    ASSERT_EQ(FL_EdtValid_New(own, &placed, &accepted), 0);
    EXPECT_TRUE(accepted);

    PaintAll(owner, canvas);
    EXPECT_GT(owner.symbols, 0);
    const int before = owner.symbols;
    owner.SetDrawCallbacks(0);
    PaintAll(owner, canvas);
    EXPECT_EQ(owner.symbols, before);
    activate(0);
}

// Each routed drawing ends in the library's default: the sheet looks the same.
TEST_F(FolioTest, RoutedDefaultsDrawAsTheLibrary) {
    Place("MASTER", POINT{-3000, 0});
    Place("SLAVE", POINT{4000, 2000});
    Wire(POINT{-4000, -4000}, POINT{4000, -4000});
    PaintAll(folio(), canvas);
    const std::vector<BYTE> plain = canvas.Pixels();
    folio().SetDrawCallbacks(0x3F);
    Canvas routed;
    PaintAll(folio(), routed);
    EXPECT_EQ(routed.Pixels(), plain);
}

TEST_F(FolioTest, GraphismeHoldsBothLayers) {
    RECT decor{-9000, 9000, -8000, 8000};
    EG_CreateRectangle(folio().GetSketch(), nullptr, &decor, FALSE);
    Place("SLAVE", POINT{2000, 0});
    const WORD drawing = folio().GetGraphisme();
    ASSERT_NE(drawing, 0);
    RECT extent{};
    EG_RetrieveRectEncombre(drawing, &extent);
    EXPECT_LE(extent.left, -9000);
    EXPECT_GE(extent.right, 4000) << "the symbol's graphics at their place";
    EG_FreeSketch(drawing);
}

TEST_F(FolioTest, MetafilesOfTheSheetAndOfTheSelection) {
    Place("SLAVE", POINT{2000, 0});
    HMETAFILE all = folio().GetMetaFile(FALSE);
    ASSERT_NE(all, nullptr);
    EXPECT_GT(GetMetaFileBitsEx(all, 0, nullptr), 0u);
    DeleteMetaFile(all);
    FL_LstSelPutObj(sheet, FL_FolRecNxt(sheet, 3, 0), nullptr);
    HMETAFILE selected = folio().GetMetaFile(TRUE);
    ASSERT_NE(selected, nullptr);
    DeleteMetaFile(selected);
}

} // namespace
