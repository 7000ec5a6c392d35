// A folio that edits a symbol of its own library, and the edits of it that write the
// symbol back into the library, for the tests of such edits failing part way.
#pragma once

#include <functional>

#include "sheetset_fixture.h"

namespace edited_symbol {

using namespace sheetset;

// A library of one symbol "DUO": points 1 and 2 at (-100, -50) and (100, -50), point 1
// with a shown terminal name "BORNE" ("B1"), the symbol with a mandatory reference "REF"
// ("P1") and then a number "NUM".
inline WORD duoLibrary() {
    WORD library = BG_BibCreate();
    BYTE shown = 4 | 8, mandatory = 2 | 4 | 8;
    BG_AttTypCreate(library, "REF", "Repere", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "REF", 8);
    BG_AttTypCreate(library, "BORNE", "Borne", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "BORNE", 8);
    BG_AttTypCreate(library, "NUM", "Numero", nullptr, 2, nullptr);
    const DWORD symbol = BG_SymCreate(library, "DUO", boxGraphic(150, 50), "Duo", 0, 0);
    POINT a{-100, -50}, b{100, -50}, ref{0, 80}, num{0, 120}, name{-100, -80};
    const DWORD first = BG_PtcCreate(library, symbol, 1, &a, 7);
    BG_PtcCreate(library, symbol, 2, &b, 8);
    BG_AttSetStrDef(library, 0, nullptr, BG_AttCreate(library, first, "BORNE", &shown, 0x1003, 0, &name), "B1");
    BG_AttSetStrDef(library, 0, nullptr, BG_AttCreate(library, symbol, "REF", &mandatory, 0x1003, 0, &ref), "P1");
    BG_AttCreate(library, symbol, "NUM", &shown, 0x1003, 0, &num);
    return library;
}

class EditedSymbolTest : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        library = duoLibrary();
        ASSERT_EQ(FL_EdtSetMode(folio, 2), 0);
        const POINT origin{0, 0};
        symbol = FL_EdtCreSym(folio, library, "DUO", 0, &origin);
        ASSERT_NE(symbol, 0u);
        insert();
        own = WORD(FL_FolGetSymlib(folio));
        ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
        ASSERT_EQ(points.size(), 2u);
    }
    DWORD attribute(DWORD owner, const char* name) {
        const LONG found = FL_FolAttLocate(folio, owner, name);
        EXPECT_GT(found, 0) << name;
        return DWORD(found);
    }
    // A second attribute of the symbol named like its last one, "NUM": the write-back,
    // which takes the symbol's attributes last, refuses there, after it wrote its points
    // and the symbol's reference back.
    void twinTheLastAttribute() {
        const DWORD original = attribute(symbol, "NUM");
        ASSERT_EQ(iFL_FolRecCre(folio, kAtt, 0, &twin), 0);
        BYTE image[256] = {};
        ASSERT_EQ(DM_RECSwp(folio, original, 0, image), 0);
        ASSERT_EQ(DM_RECSwp(folio, twin, 1, image), 0);
        ST_ModStrTab(u16(rec(kHeaderId) + fol::kStrTab), u16(image + att::kName), 1);
        ASSERT_EQ(DM_RELAdd(folio, kRelObjAtt, iFL_FolGetObj(folio, symbol), twin), 0);
    }
    // One edit of the folio that writes the symbol back, with what makes it change the
    // library first.
    struct Edit {
        const char* name;
        std::function<void()> prepare; // what the user did before the edit
        std::function<bool()> run;     // the edit; true when it failed
        const char* trace;             // what the traces show when the write-back refuses
    };
    std::vector<Edit> edits() {
        return {
            {"the end of a move of point 1 (its place written back)",
             [&] {
                 selectAlone(points[0]);
                 dragSelection(POINT{0, -40}, FL_EdtStdDeplac);
             },
             [&] {
                 int valid = 1;
                 return FL_EdtValidMove(folio, 0, nullptr, &valid) == 1 && valid == 0;
             },
             "iFL_EdsSyncAttr"},
            {"the insertion of a copy of point 1 (a new library point for it)",
             [&] {
                 selectAlone(points[0]);
                 dragSelection(POINT{0, -40}, FL_EdtStdCopMov);
             },
             [&] {
                 int valid = 1;
                 return FL_EdtValidCopy(folio, nullptr, &valid) == 1 && valid == 0;
             },
             "iFL_EdsSyncAttr"},
            {"the deletion of point 2 (deleted from the library)", [&] { selectAlone(points[1]); },
             [&] { return FL_LstSelDelete(folio, 0, nullptr) == 1; }, "iFL_EdsSyncAttr"},
            {"the deletion of point 1's name (its placement deleted)", [] {},
             [&] { return FL_EdtDelAtt(folio, attribute(points[0], "BORNE"), nullptr) == 1; }, "iFL_EdsSyncAttr"},
            {"a new style for the reference, whose value changed (\"P1\" let go by the library)",
             [&] { ASSERT_EQ(FL_FolAttSetStr(folio, nullptr, attribute(symbol, "REF"), "P7", nullptr), 0); },
             [&] {
                 const DWORD style = 0x2003;
                 return FL_EdtModAtt(folio, attribute(symbol, "REF"), &style, nullptr, nullptr) == 1;
             },
             "iFL_EdsSyncAttr"},
            {"the deletion of the STANDARD, the reference's value changed",
             [&] {
                 ASSERT_EQ(FL_FolAttSetStr(folio, nullptr, attribute(symbol, "REF"), "P8", nullptr), 0);
                 selectAlone(points[1]);
                 dragSelection(POINT{0, 0}, FL_EdtStdCopMov);
             },
             [&] { return FL_LstStdDelete(folio) == 1; }, "iFL_EdsSyncAttr"},
            // Not a write-back, but a library point made before the terminal is refused.
            {"a terminal out of reach", [] {},
             [&] {
                 const POINT far{INT32_MAX, 0};
                 return FL_EdtCreBor(folio, nullptr, 0, &far) == 0;
             },
             "FL_EdtCreBor"},
        };
    }
    bool standardEmpty() {
        std::vector<DWORD> members;
        return related(folio, kStandardId, kRelLstObj, members) && members.empty();
    }
    DWORD symbol = 0, twin = 0;
    std::vector<DWORD> points;
    WORD own = 0;
};

} // namespace edited_symbol
