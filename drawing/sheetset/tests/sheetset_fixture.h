// What the Sheetset tests share: a fresh folio per test, wires drawn point by point and
// inserted, symbols placed from the sample library of AS-i symbols, a white memory DC with
// the y axis up, and the lines the library traces while a piece of code runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation_testing.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sample_library.h"
#include "win32/gdi.h"

// Everything the library traced while `run` ran.
template <class Run> std::string tracesOf(Run run) {
    foundation_testing::PrivateTraceSession session;
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

// A very-compact graphic of one rectangle (and a circle when asked), centred on (0, 0).
inline WORD boxGraphic(int halfWidth, int halfHeight) {
    WORD drawing = EG_InitSketch();
    RECT r{-halfWidth, halfHeight, halfWidth, -halfHeight};
    EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    const DWORD block = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    return WORD(block);
}

// A library holding one page frame, "CADRE", with a mandatory reference attribute and a
// shown date.
inline WORD frameLibrary() {
    WORD library = BG_BibCreate();
    BG_AttTypCreate(library, "REF", "Repere", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "REF", 8);
    BG_AttTypCreate(library, "DATE", "Date", nullptr, 1, nullptr);
    DWORD frame = BG_SymCreate(library, "CADRE", boxGraphic(14000, 9500), "Cadre", 0, 0);
    BYTE mandatory = 2 | 4 | 8, shown = 4 | 8;
    POINT corner{12000, -9000}, below{12000, -9300};
    BG_AttCreate(library, frame, "REF", &mandatory, 0x1003, 0, &corner);
    BG_AttCreate(library, frame, "DATE", &shown, 0x1003, 0, &below);
    return library;
}

class FolioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every neighbour found through the index of entities is checked against the records.
        sheetset::checkFolioIndex(true);
        folio = FL_FolCreate(0, TRUE);
        ASSERT_NE(folio, 0);
    }
    void TearDown() override {
        EXPECT_EQ(sheetset::folioIndexMisses(), 0);
        sheetset::checkFolioIndex(false);
        if (folio) {
            EXPECT_EQ(FL_FolDelete(folio, TRUE), 0);
        }
        if (library) BG_BibDelete(&library);
    }
    BYTE* rec(DWORD id) const { return sheetset::record(folio, id); }
    // An elastic resize of the selection begun and its rectangle widened to the right by `dx`.
    void stretchSelection(LONG dx) {
        RECT initial{};
        ASSERT_EQ(FL_EdtIniRszRct(folio, &initial), 0);
        RECT wanted = initial;
        wanted.right += dx;
        ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
        ASSERT_EQ(FL_EdtStdResize(folio, &wanted, nullptr), 0);
    }
    // The STANDARD, a copy of the selection, dragged by `offset` from (0, 0).
    void dragSelection(POINT offset, int (*drag)(DWORD, const POINT*) = FL_EdtStdDeplac) {
        ASSERT_EQ(FL_LstSelCopStd(folio), 0);
        POINT start{0, 0};
        ASSERT_EQ(FL_EdtStdVirSet(folio, &start), 0);
        ASSERT_EQ(drag(folio, &offset), 0);
    }
    // Takes the STANDARD's entities into the folio, as an insertion does.
    void insert() {
        std::vector<DWORD> members;
        ASSERT_TRUE(sheetset::related(folio, sheetset::kStandardId, sheetset::kRelLstObj, members));
        ASSERT_EQ(DM_RELZer(folio, sheetset::kStandardId, sheetset::kRelLstObj), 0);
        for (DWORD object : members) rec(sheetset::entityOf(folio, object))[sheetset::ent::kFlags] &= ~0x20;
    }
    // A wire of type `type` drawn from a to b and inserted; its segment.
    DWORD wire(POINT a, POINT b, int type = 1) {
        EXPECT_NE(FL_EdtCrePt1Seg(folio, type, &a), 0u);
        const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
        EXPECT_NE(segment, 0u);
        insert();
        return segment;
    }
    // The junction at one end of a segment (0 first, 1 second).
    DWORD endOf(DWORD segment, int end) const {
        const DWORD object = sheetset::inverse(folio, segment, end ? sheetset::kRelObdSeg : sheetset::kRelObgSeg);
        return object ? sheetset::entityOf(folio, object) : 0;
    }
    // A symbol of the sample library placed at `at` with its connection points (each on
    // its junction) and, since the sample library makes none mandatory, every attribute
    // of its library definition; inserted.
    DWORD place(const char* name, POINT at, BYTE family = 0) {
        if (!library) library = symlib_samples::buildAsiLibrary();
        const DWORD symbol = FL_EdtCreSym(folio, library, name, family, &at);
        EXPECT_NE(symbol, 0u);
        const WORD own = WORD(FL_FolGetSymlib(folio));
        const DWORD definition = BG_SymLocate(own, name, nullptr, nullptr, nullptr);
        for (DWORD placement = 0; (placement = BG_AttPosGetNxt(own, definition, 0, placement)) != 0;) {
            char type[8] = "";
            BG_AttPosGetDef(own, placement, type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            EXPECT_GT(FL_EdtCreAtt(folio, symbol, type, 0, nullptr), 0);
        }
        insert();
        return symbol;
    }
    // Puts one entity into the selection by itself, without what selecting brings along.
    void selectAlone(DWORD entity) {
        ASSERT_EQ(DM_RELAdd(folio, sheetset::kRelLstObj, sheetset::kSelectionId, sheetset::iFL_FolGetObj(folio, entity)),
                  0);
        rec(entity)[sheetset::ent::kFlags] |= sheetset::ent::kSelected;
    }
    // Hangs the end of a segment on the junction of a connection point.
    void attach(DWORD segment, int end, DWORD point) {
        const DWORD junction = sheetset::inverse(folio, point, sheetset::kRelBouPtc), loose = endOf(segment, end);
        ASSERT_NE(junction, 0u);
        ASSERT_EQ(sheetset::moveOnto(folio, loose, sheetset::iFL_FolGetObj(folio, loose), junction,
                                     sheetset::iFL_FolGetObj(folio, junction)),
                  0);
        ASSERT_EQ(sheetset::iFL_FolRecDel(folio, loose), 0);
    }
    // Every entity outside the STANDARD: its record, its object's record and the entities
    // outside the STANDARD it is related to; then the selection in order.
    std::string folioImage() {
        std::string out;
        auto bytes = [&](DWORD id) {
            BYTE image[256] = {};
            EXPECT_EQ(DM_RECSwp(folio, id, 0, image), 0);
            out.append(reinterpret_cast<const char*>(image), sizeof image);
        };
        auto listOf = [&](DWORD source, WORD relation) {
            std::vector<DWORD> ids;
            EXPECT_TRUE(sheetset::related(folio, source, relation, ids));
            for (DWORD id : ids) {
                const WORD type = sheetset::typeOf(id);
                const bool entity = type >= sheetset::kAtt && type <= sheetset::kGrp;
                if (!entity || !(rec(id)[sheetset::ent::kFlags] & sheetset::ent::kStandard))
                    out += std::to_string(id) + ",";
            }
            out += ";";
        };
        using namespace sheetset;
        for (WORD type = kAtt; type <= kGrp; ++type) {
            std::vector<DWORD> ids;
            EXPECT_TRUE(recordsOf(folio, type, ids));
            for (DWORD id : ids) {
                if (rec(id)[ent::kFlags] & ent::kStandard) continue;
                const DWORD object = iFL_FolGetObj(folio, id);
                out += "\n" + std::to_string(id) + ":";
                bytes(id);
                bytes(object);
                listOf(object, kRelObjAtt);
                if (type == kSym) listOf(id, kRelSymPtc);
                if (type == kBou) listOf(object, kRelObgSeg), listOf(object, kRelObdSeg), listOf(id, kRelBouPtc);
                if (type == kSeg) listOf(id, kChainSegXxx);
                if (type == kGrp) listOf(id, kRelGrpMem);
            }
        }
        out += "\nselection:";
        listOf(kSelectionId, kRelLstObj);
        return out;
    }
    // Every string of the folio's table (which its library shares): atom, references, text.
    std::string stringsImage() const {
        const int table = sheetset::u16(rec(sheetset::kHeaderId) + sheetset::fol::kStrTab);
        std::string out;
        ST_ReadInitStrTab(table);
        for (int atom = 0; (atom = ST_ReadNextStrTab(table)) != 0;) {
            char text[256] = "";
            const int count = ST_GetStrTab(table, atom, sizeof text, text);
            out += std::to_string(atom) + " x" + std::to_string(count) + " " + text + "\n";
        }
        return out;
    }
    WORD folio = 0;
    WORD library = 0;
};

// Every record of a data zone in hexadecimal (trailing zeros left out), type by type, and
// for every relation where each record of its source type leads, in order.
inline std::string zoneImage(WORD zone) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    auto recordsOfType = [&](int type) {
        std::vector<DWORD> ids;
        EXPECT_TRUE(sheetset::recordsOf(zone, WORD(type), ids));
        return ids;
    };
    for (int index = 0, next = 0; DM_TypGnr(zone, WORD(index), nullptr, nullptr, &next) == 0 && next; index = next) {
        int kind = 0;
        DM_TypGnr(zone, WORD(next), &kind, nullptr, nullptr);
        out += "type " + std::to_string(next) + "\n";
        if (kind == 20) {
            for (DWORD id : recordsOfType(next)) {
                BYTE image[4096] = {};
                EXPECT_EQ(DM_RECSwp(zone, id, 0, image), 0);
                size_t used = sizeof image;
                while (used && !image[used - 1]) --used;
                out += std::to_string(id) + ":";
                for (size_t i = 0; i < used; ++i) out += kHex[image[i] >> 4], out += kHex[image[i] & 15];
                out += "\n";
            }
        } else if (kind == 10) { // a relation (11 is a chain)
            int source = 0, destination = 0;
            DWORD flags = 0;
            EXPECT_EQ(DM_TypRel(zone, WORD(next), &source, &destination, &flags), 0);
            for (DWORD id : recordsOfType(source)) {
                std::vector<DWORD> ids;
                EXPECT_TRUE(sheetset::related(zone, id, WORD(next), ids));
                out += std::to_string(id) + "->";
                for (DWORD to : ids) out += std::to_string(to) + ",";
                out += "\n";
            }
        }
    }
    return out;
}

// A white memory DC of the given size with the y axis up, `scale` logical units to a
// pixel: logical (x, y) is pixel (x / scale, height - 1 - y / scale).
class Canvas {
public:
    Canvas(int width, int height, int scale = 1) {
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        DeleteDC(screen);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, scale, scale, nullptr);
        SetViewportExtEx(dc_, 1, -1, nullptr);
        SetViewportOrgEx(dc_, 0, height - 1, nullptr);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
    bool inked(int x, int y) const { return at(x, y) != RGB(255, 255, 255); }
    int inkAround(int x, int y, int d) const {
        int count = 0;
        for (int i = x - d; i <= x + d; ++i)
            for (int j = y - d; j <= y + d; ++j) count += inked(i, j);
        return count;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};
