// Edits of a folio running out of room. This program puts its own `_MEM_Alloc` and
// `_MEM_ReAlloc` in front of the memory guard's, and its own record, relation and string
// creation in front of Recsto's and the string table's (the libraries find the program's
// definitions first), so that each of those calls of the edit fails in turn: an edit that
// fails must leave the folio, its library, their strings and the drawing as they were. One
// call fails, not every one from it on, since putting back needs memory of its own. The
// edits run on an ordinary folio of wired symbols, and on a folio that edits a symbol of its
// own library (where most of what the edits allocate is the copies they keep).
#include <dlfcn.h>

#include "edited_symbol_fixture.h"
#include "memguard/memguard.h"

namespace {

// Allocations (and calls that may need room) made since the edit began; the one that fails
// (from 0), -1 for none.
bool counting = false;
long allocations = 0, failing = -1;

bool allocationRefused() { return counting && allocations++ == failing; }

} // namespace

// The next definition of `name`: the library's own, behind this program's.
#define NEXT(name) static auto next = reinterpret_cast<decltype(&name)>(dlsym(RTLD_NEXT, #name))

extern "C" {

HGLOBAL _MEM_Alloc(UINT flags, DWORD bytes, const char* file, int line) {
    NEXT(_MEM_Alloc);
    return allocationRefused() ? nullptr : next(flags, bytes, file, line);
}

HGLOBAL _MEM_ReAlloc(HGLOBAL h, DWORD bytes, UINT flags, const char* file, int line) {
    NEXT(_MEM_ReAlloc);
    return allocationRefused() ? nullptr : next(h, bytes, flags, file, line);
}

// The stores take what they need in big blocks, so that the few records or strings an edit
// makes seldom allocate: every call that may need room fails in turn too, as it would when
// its store is full.
int DM_RECCre(WORD zone, WORD type, DWORD* id) {
    NEXT(DM_RECCre);
    return allocationRefused() ? 1 : next(zone, type, id);
}

int DM_RECCrf(WORD zone, WORD type, int occurrence, DWORD* id, int* created) {
    NEXT(DM_RECCrf);
    return allocationRefused() ? 1 : next(zone, type, occurrence, id, created);
}

int DM_RELAdd(WORD zone, WORD relation, DWORD source, DWORD destination) {
    NEXT(DM_RELAdd);
    return allocationRefused() ? 1 : next(zone, relation, source, destination);
}

int DM_RELCre(WORD zone, WORD relation, DWORD source, DWORD destination) {
    NEXT(DM_RELCre);
    return allocationRefused() ? 1 : next(zone, relation, source, destination);
}

int ST_AddStrTab(int table, const char* text) {
    NEXT(ST_AddStrTab);
    return allocationRefused() ? 0 : next(table, text);
}

} // extern "C"

namespace {

using namespace sheetset;

// One edit: what the user did before it, and the edit (true when it failed).
struct FailingEdit {
    const char* name;
    std::function<void()> prepare;
    std::function<bool()> run;
    bool dropsStandard = false; // a failure may drop the STANDARD too, as a refusal does
};

// Runs every edit of the fixture's table on a fresh folio, with each of its allocations
// failing in turn (an edit that needs no room cannot run out of it).
template <class Fixture> class FailingEdits : public Fixture {
protected:
    virtual std::vector<FailingEdit> table() = 0;
    // All that a failed edit must leave as it was (outside the STANDARD only for an edit
    // whose failure may drop it).
    virtual std::string everything(bool outsideStandard) = 0;

    void expectEveryFailedEditLeavesEverythingAsItWas() {
        foundation_testing::MessageBoxRecorder boxes;
        const size_t count = table().size();
        for (size_t i = 0; i < count; ++i) {
            FailingEdit edit = prepared(i);
            SCOPED_TRACE(edit.name);
            if (runFailing(edit, -1)) continue; // an edit that fails anyway
            const long made = allocations;
            int struck = 0;
            for (long fail = 0; fail < made; ++fail) {
                edit = prepared(i);
                const std::string before = everything(edit.dropsStandard);
                if (!runFailing(edit, fail)) continue;
                ++struck;
                ASSERT_EQ(everything(edit.dropsStandard), before) << "allocation " << fail << " of " << made << " failed";
            }
            if (made) {
                EXPECT_GT(struck, 0) << made << " allocations";
            }
        }
    }

private:
    // A fresh folio, prepared for edit `index`; the edit.
    FailingEdit prepared(size_t index) {
        this->TearDown();
        this->library = 0;
        this->SetUp();
        FailingEdit edit = table()[index];
        edit.prepare();
        return edit;
    }
    bool runFailing(const FailingEdit& edit, long fail) {
        counting = true, allocations = 0, failing = fail;
        bool failed = false;
        tracesOf([&] { failed = edit.run(); });
        counting = false;
        return failed;
    }
};

// A slave at (5000, 5000) between two wires that end on its points (the deletion of the
// slave joins them again), a master at (20000, 8000) and a loose wire up to (22000, 0), on
// which a new slave at (22500, 1500) lands.
class WiredFolioTest : public FailingEdits<FolioTest> {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        groups.clear();
        slave = place("SLAVE", {5000, 5000});
        master = place("MASTER", {20000, 8000});
        ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
        ASSERT_EQ(points.size(), 2u);
        attach(wire({2000, 3500}, {4500, 3500}), 1, points[0]);
        attach(wire({5500, 3500}, {8000, 3500}), 0, points[1]);
        loose = wire({22000, -3000}, {22000, 0});
        BYTE* h = rec(kHeaderId);
        put16(h + fol::kMode, u16(h + fol::kMode) | 0x80); // deletions reconnect
    }
    void selectSlave() {
        selectAlone(slave);
        for (DWORD p : points) selectAlone(p);
    }
    void selectBoth() {
        ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
        ASSERT_EQ(FL_LstSelPutObj(folio, master, nullptr), 0);
    }
    void selectedRectangle(RECT r) {
        ASSERT_NE(EG_CreateRectangle(WORD(FL_FolGetSketch(folio)), nullptr, &r, TRUE), 0u);
    }
    // The drawing's graphics: each one, selected or not.
    std::string drawingImage() {
        const WORD drawing = WORD(FL_FolGetSketch(folio));
        std::string out;
        for (DWORD o = 0; (o = EG_GetNextObject(drawing, DWORD(-1), o)) != 0;)
            out += std::to_string(o) + (EG_IsObjectSelected(drawing, o) ? "+," : ",");
        return out;
    }
    std::string headerImage() {
        BYTE image[4096] = {};
        EXPECT_EQ(DM_RECSwp(folio, kHeaderId, 0, image), 0);
        return std::string(reinterpret_cast<const char*>(image), sizeof image);
    }
    DWORD reference() { return DWORD(FL_FolAttLocate(folio, slave, "REF")); }
    bool inserted(int (*insertion)(DWORD, RECT*, int*)) {
        int valid = 1;
        return insertion(folio, nullptr, &valid) == 1 || valid == 0;
    }
    std::vector<FailingEdit> table() override {
        const DWORD style = 0x2003;
        const POINT free{30000, 30000}, onWireEnd{22500, 1500};
        return {
            {"the deletion of the slave, its wires joined", [&] { selectSlave(); },
             [&] { return FL_LstSelDelete(folio, 0, nullptr) == 1; }},
            {"the deletion of the STANDARD", [&] {
                 selectSlave();
                 ASSERT_EQ(FL_LstSelCopStd(folio), 0);
             },
             [&] { return FL_LstStdDelete(folio) == 1; }},
            {"a plain attribute on a wire", [] {},
             [&] { return FL_EdtCreAtt(folio, loose, "NOTE", 0x81, nullptr) <= 0; }},
            {"the reference made again from the library",
             [&] { ASSERT_EQ(FL_EdtDelAtt(folio, reference(), nullptr), 0); },
             [&] { return FL_EdtCreAtt(folio, slave, "REF", 0x82, nullptr) <= 0; }},
            {"a new style for the reference", [] {},
             [&] { return FL_EdtModAtt(folio, reference(), &style, nullptr, nullptr) == 1; }},
            {"the deletion of the reference", [] {}, [&] { return FL_EdtDelAtt(folio, reference(), nullptr) == 1; }},
            {"a slave placed", [] {}, [&] { return FL_EdtCreSym(folio, library, "SLAVE", 0, &free) == 0; }},
            {"a terminal placed", [] {}, [&] { return FL_EdtCreBor(folio, "SLAVE", 1, &free) == 0; }},
            {"a new slave inserted on a wire end",
             [&] { ASSERT_NE(FL_EdtCreSym(folio, library, "SLAVE", 0, &onWireEnd), 0u); },
             [&] { return inserted(FL_EdtValid_New); }, true},
            {"a new wire inserted onto the middle of a wire",
             [&] {
                 const POINT from{25000, -1500}, to{22000, -1500};
                 ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &from), 0u);
                 ASSERT_NE(FL_EdtCrePt2Seg(folio, &to), 0u);
             },
             [&] { return inserted(FL_EdtValid_New); }, true},
            {"a copy of the slave inserted on a wire end",
             [&] {
                 selectSlave();
                 dragSelection(POINT{onWireEnd.x - 5000, onWireEnd.y - 5000}, FL_EdtStdCopMov);
             },
             [&] { return inserted(FL_EdtValidCopy); }, true},
            {"the end of a move of the slave",
             [&] {
                 ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
                 dragSelection(POINT{0, 2000}, FL_EdtStdDeplac);
             },
             [&] {
                 int valid = 1;
                 return FL_EdtValidMove(folio, 0, nullptr, &valid) == 1 || valid == 0;
             }},
            {"the slave turned", [] {},
             [&] {
                 BYTE position = 1;
                 return FL_EdtRotSym(folio, slave, &position, nullptr) != 0;
             }},
            {"a wire drawn", [&] { ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &free), 0u); },
             [&] {
                 const POINT end{free.x + 3000, free.y};
                 return FL_EdtCrePt2Seg(folio, &end) == 0;
             },
             true},
            {"the two symbols and a rectangle grouped",
             [&] {
                 selectBoth();
                 selectedRectangle(RECT{30000, 12000, 34000, 10000});
             },
             [&] { return FL_LstSel_Group(folio, TRUE, nullptr) == 0; }},
            {"two groups with rectangles dissolved",
             [&] {
                 for (DWORD s : {slave, master}) {
                     ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
                     ASSERT_EQ(FL_LstSelPutObj(folio, s, nullptr), 0);
                     const LONG x = entityPoint(rec(s)).x;
                     selectedRectangle(RECT{x, 12000, x + 4000, 10000});
                     groups.push_back(FL_LstSel_Group(folio, TRUE, nullptr));
                     ASSERT_EQ(typeOf(groups.back()), kGrp);
                 }
                 ASSERT_EQ(FL_LstSelPutObj(folio, groups.front(), nullptr), 0);
             },
             [&] { return FL_LstSelUGroup(folio, nullptr) != 0; }},
        };
    }
    std::string everything(bool outsideStandard) override {
        return (outsideStandard ? headerImage() + folioImage() : zoneImage(folio)) + "\nlibrary:\n" +
               zoneImage(WORD(FL_FolGetSymlib(folio))) + "\nstrings:\n" + stringsImage() + "\ndrawing:\n" +
               drawingImage();
    }
    DWORD slave = 0, master = 0, loose = 0;
    std::vector<DWORD> points, groups;
};

class EditedSymbolFailureTest : public FailingEdits<edited_symbol::EditedSymbolTest> {
protected:
    std::vector<FailingEdit> table() override {
        std::vector<FailingEdit> out;
        for (const auto& e : edits()) out.push_back(FailingEdit{e.name, e.prepare, e.run});
        return out;
    }
    std::string everything(bool) override { return zoneImage(own) + "\nstrings:\n" + stringsImage() + folioImage(); }
};

} // namespace

TEST_F(WiredFolioTest, AnEditThatRunsOutOfMemoryLeavesEverythingAsItWas) {
    expectEveryFailedEditLeavesEverythingAsItWas();
}

TEST_F(EditedSymbolFailureTest, AnEditThatRunsOutOfMemoryLeavesEverythingAsItWas) {
    expectEveryFailedEditLeavesEverythingAsItWas();
}
