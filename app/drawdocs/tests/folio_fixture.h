// What the sheet document tests share: a library file of symbols (the sample AS-i symbols
// with a title block "CART" (format 420 x 297, unit cell 2000 x 1500, a "NUMFOL" field), a
// title block without format, the black box "BTNOIR" and the cross-reference "RENVEN"),
// written once per test process, and a sheet document on the drawing tests' canvas and
// monitor, with symbols and wires placed through the sheet library.
#pragma once

#include "drawdocs/doc_folio.h"
#include "drawing_fixture.h"
#include "sample_library.h"

#include <sheetset/sheetset.h>
#include <symlib/symlib.h>

#include <memory>
#include <string>

namespace folio_test {

inline WORD BoxGraphic(RECT r) {
    WORD drawing = EG_InitSketch();
    EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    const DWORD block = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    return WORD(block);
}

inline void AddLong(WORD library, DWORD symbol, const char* type, LONG value) {
    BG_AttCreate(library, symbol, type, nullptr, 0, 0, nullptr);
    BG_AttSetLngDef(library, symbol, type, 0, value);
}

// The library file, written once per process; its path.
inline const std::string& LibraryFile() {
    static const std::string path = [] {
        const std::string file = testing::TempDir() + "folio_symbols.bib";
        WORD library = symlib_samples::buildAsiLibrary();
        for (const char* type : {"XFORMAT", "YFORMAT", "URIGHT", "ULEFT", "UTOP", "UBOTTOM"}) {
            BYTE bits = 0, parent = 0;
            BG_AttTypCreate(library, type, type, &bits, 2, &parent);
            BG_AttTypSetLng(library, type, -1000000, 1000000);
        }
        BYTE textBits = 4, parent = 0;
        BG_AttTypCreate(library, "NUMFOL", "Folio", &textBits, 1, &parent);
        BG_AttTypSetStr(library, "NUMFOL", 8);
        const DWORD cart = BG_SymCreate(library, "CART", BoxGraphic(RECT{0, 1500, 2000, 0}), "Cartouche A3", 0, 0);
        AddLong(library, cart, "XFORMAT", 420);
        AddLong(library, cart, "YFORMAT", 297);
        AddLong(library, cart, "ULEFT", 0);
        AddLong(library, cart, "URIGHT", 2000);
        AddLong(library, cart, "UBOTTOM", 0);
        AddLong(library, cart, "UTOP", 1500);
        BYTE mandatory = 2 | 4 | 8;
        POINT corner{1800, 100};
        BG_AttCreate(library, cart, "NUMFOL", &mandatory, 0, 0, &corner);
        BG_AttSetStrDef(library, cart, "NUMFOL", 0, "0");
        const DWORD bare = BG_SymCreate(library, "CARTSF", BoxGraphic(RECT{0, 100, 100, 0}), "Sans format", 0, 0);
        AddLong(library, bare, "YFORMAT", 297);
        const DWORD black = BG_SymCreate(library, "BTNOIR", BoxGraphic(RECT{-200, 200, 200, -200}), "Boite noire", 0, 0);
        POINT pin{0, 0};
        BG_PtcCreate(library, black, 1, &pin, 0);
        BG_SymCreate(library, "RENVEN", BoxGraphic(RECT{-100, 100, 100, -100}), "Renvoi", 0, 0);
        BG_SymCreate(library, "LARGE", BoxGraphic(RECT{0, 1000, 2000, 0}), "Deux fois plus large", 0, 0);
        BG_SymCreate(library, "NOGRAPH", 0, "Sans dessin", 0, 0);
        EXPECT_EQ(BG_BibFicSav(library, file.c_str(), 0), 0u);
        BG_BibDelete(&library);
        return file;
    }();
    return path;
}

// The identifier of a symbol of the library file.
inline DWORD SymbolId(const char* name) {
    WORD library = BG_BibFicRst(LibraryFile().c_str(), 0, nullptr);
    const DWORD id = BG_SymLocate(library, name, nullptr, nullptr, nullptr);
    BG_BibDelete(&library);
    return id;
}

} // namespace folio_test

class FolioTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        owned = MakeDocument();
        char title[64] = {};
        RECT work{};
        ASSERT_TRUE(folio().New(&work, title));
        sheet = folio().GetFolio();
        ASSERT_NE(sheet, 0);
        library = BG_BibFicRst(folio_test::LibraryFile().c_str(), 0, nullptr);
        ASSERT_NE(library, 0);
    }
    void TearDown() override {
        if (library != 0)
            BG_BibDelete(&library);
        owned.reset();
        DrawingTest::TearDown();
    }

    // A library symbol placed and inserted at the point; the new symbol.
    DWORD Place(const char* name, POINT at, BYTE family = 0) {
        const DWORD symbol = FL_EdtCreSym(sheet, library, name, family, &at);
        EXPECT_NE(symbol, 0u) << name;
        RECT placed{};
        int accepted = 0;
        EXPECT_EQ(FL_EdtValid_New(sheet, &placed, &accepted), 0);
        EXPECT_TRUE(accepted);
        FL_LstSelRemove(sheet, nullptr);
        return symbol;
    }
    // A connection segment from a to b, inserted.
    void Wire(POINT a, POINT b) {
        EXPECT_NE(FL_EdtCrePt1Seg(sheet, 1, &a), 0u);
        EXPECT_NE(FL_EdtCrePt2Seg(sheet, &b), 0u);
        RECT placed{};
        int accepted = 0;
        EXPECT_LE(FL_EdtValid_New(sheet, &placed, &accepted), 0);
        FL_LstSelRemove(sheet, nullptr);
    }
    // A rectangle of the decor layer, selected.
    DWORD AddDecor(RECT r) {
        const DWORD id = EG_CreateRectangle(folio().GetSketch(), nullptr, &r, FALSE);
        EXPECT_NE(id, 0u);
        EG_SelectObject(folio().GetSketch(), nullptr, id);
        return id;
    }
    int DecorObjects() {
        int count = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(folio().GetSketch(), DWORD(-1), id)) != 0 && count < 100000;)
            ++count;
        return count;
    }
    int Count(DWORD kind) const {
        int n = 0;
        for (DWORD id = 0; (id = FL_FolRecNxt(sheet, kind, id)) != 0 && n < 100000;)
            ++n;
        return n;
    }
    RECT SelectionRect() const {
        RECT r{};
        FL_LstGetRct(sheet, 1, &r);
        return r;
    }
    std::string Path(const char* name) const { return testing::TempDir() + name; }

    virtual std::unique_ptr<CDocFolio> MakeDocument() { return std::make_unique<CDocFolio>(); }
    CDocFolio& folio() { return *owned; }

    std::unique_ptr<CDocFolio> owned;
    WORD sheet = 0;
    WORD library = 0;
};
