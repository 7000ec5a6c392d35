// Edits that delete the selection before they insert its moved or deformed copy (the end
// of a move, of an elastic resize): a copy refused or failing after the deletion puts the
// folio back as it was, records and connections alike, the strings of its attributes and
// the graphics of its groups still owned, with the copy gone.
#include <functional>
#include <map>
#include <string>

#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

// How the insertion of the copy goes wrong once the originals are gone.
enum class Fault { None, ClientRefuses, ClientFails, ClientNotesAndFails, TwoJunctionsAtOnePoint };

Fault& fault() {
    static Fault f = Fault::None;
    return f;
}

// A client that accepts while the originals are selected and, once they are gone, refuses
// or fails as the case asks; one first writes a note of new strings on the wire it is asked
// about, which the failed insertion must drop with its strings.
LONG client(DWORD folio, DWORD, DWORD, DWORD entity, DWORD, DWORD) {
    if (FL_LstSelGetNxt(folio, 0) != 0) return 0;
    if (fault() == Fault::ClientNotesAndFails) {
        const LONG note = FL_EdtCreAtt(folio, entity, "NOTE", 1, nullptr);
        return note > 0 && FL_FolAttSetStr(folio, nullptr, DWORD(note), "vu par le client", nullptr) == 0 ? 1 : 0;
    }
    if (fault() == Fault::ClientRefuses) return -1;
    return fault() == Fault::ClientFails ? 1 : 0;
}

class RollbackTest : public FolioTest {
protected:
    void TearDown() override {
        fault() = Fault::None;
        FolioTest::TearDown();
    }
    bool standardEmpty() {
        std::vector<DWORD> members;
        return related(folio, kStandardId, kRelLstObj, members) && members.empty();
    }
};

} // namespace

TEST_F(RollbackTest, AMoveRefusedOrFailingAfterItsSourcesWentPutsThemBack) {
    const DWORD slave = place("SLAVE", {0, 0});
    const DWORD moved = wire({-4000, -6000}, {4000, -6000});
    // Two junctions at one point, where the moved wire's first end lands: the insertion
    // merges into the first and fails on the second.
    wire({-4000, 2000}, {-8000, 2000});
    wire({-4000, 2000}, {-4000, 6000});
    // A group of a graphic of the drawing and a wire: its graphic, freed when the group is
    // deleted, must still be there when the group is put back.
    const DWORD grouped = wire({6000, -9000}, {9000, -9000});
    RECT box{6000, -8000, 9000, -8500};
    ASSERT_NE(EG_CreateRectangle(WORD(FL_FolGetSketch(folio)), nullptr, &box, TRUE), 0u);
    selectAlone(grouped);
    const DWORD group = groupSelection(folio, true, nullptr);
    ASSERT_EQ(typeOf(group), kGrp);
    ASSERT_NE(u16(rec(group) + grp::kCompact), 0);
    ASSERT_EQ(FL_EdtSetCallBak(folio, 5, client), 0);
    struct Case {
        const char* name;
        Fault fault;
        int result;
        const char* trace; // what shows the fault struck after the deletion
    };
    const Case cases[] = {
        {"the client refuses", Fault::ClientRefuses, -1, "Insertion interne : Validation refus"},
        {"the client fails", Fault::ClientFails, 1, "iFL_EdtStdInsert"},
        {"the client notes and fails", Fault::ClientNotesAndFails, 1, "iFL_EdtStdInsert"},
        {"two junctions at one point", Fault::TwoJunctionsAtOnePoint, 1, "Plusieurs OBJETS sur le meme point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fault() = c.fault;
        auto drag = [&] {
            ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
            ASSERT_EQ(FL_LstSelPutObj(folio, moved, nullptr), 0);
            ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
            ASSERT_EQ(FL_LstSelPutObj(folio, group, nullptr), 0);
            dragSelection(POINT{0, 8000});
        };
        // The strings as they are without the moved copy, which the failed move drops.
        drag();
        ASSERT_EQ(FL_LstStdDelete(folio), 0);
        const std::string stringsBefore = stringsImage();
        drag();
        const std::string before = folioImage();
        int valid = 1;
        RECT redraw{};
        const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtValidMove(folio, 0, &redraw, &valid), c.result); });
        EXPECT_NE(lines.find(c.trace), std::string::npos) << lines;
        EXPECT_EQ(valid, 0);
        EXPECT_TRUE(standardEmpty());
        EXPECT_EQ(folioImage(), before);
        // Strings the failed insertion took for records it made and dropped go with them.
        EXPECT_EQ(stringsImage(), stringsBefore);
        EXPECT_TRUE(rec(moved)[ent::kFlags] & ent::kSelected);
        RECT graphic{};
        EXPECT_NE(EG_VCompactGetRect(u16(rec(group) + grp::kCompact), TRUE, &graphic), 0);
        EXPECT_EQ(graphic.right - graphic.left, 3000);
        // The attributes put back still name their strings: their references were kept.
        std::vector<DWORD> attributes;
        ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes));
        ASSERT_FALSE(attributes.empty());
        const int table = u16(rec(kHeaderId) + fol::kStrTab);
        for (DWORD a : attributes) {
            char name[16] = "";
            ST_GetStrTab(table, u16(rec(a) + att::kName), sizeof name, name);
            EXPECT_NE(name[0], 0);
        }
        EXPECT_EQ(entityPoint(rec(endOf(moved, 0))).y, -6000);
    }
    // Without a fault the same move goes through, the two junctions aside: the wire's
    // copy replaces it.
    fault() = Fault::ClientRefuses;
    ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    dragSelection(POINT{20000, 0});
    fault() = Fault::None;
    int valid = 0;
    EXPECT_LE(FL_EdtValidMove(folio, 0, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    EXPECT_TRUE(standardEmpty());
    std::vector<DWORD> symbols;
    ASSERT_TRUE(recordsOf(folio, kSym, symbols));
    EXPECT_EQ(entityPoint(rec(symbols.back())).x, 20000);
    EXPECT_FALSE(DM_RECExi(folio, slave) && entityPoint(rec(slave)).x == 0);
}

TEST_F(RollbackTest, AResizeRefusedOrFailingAfterTheSelectionWentPutsItBack) {
    const DWORD stretched = wire({0, -6000}, {4000, -6000});
    // Two junctions at one point, where the stretched wire's second end lands.
    wire({8000, -6000}, {12000, -6000});
    wire({8000, -6000}, {8000, -10000});
    ASSERT_EQ(FL_EdtSetCallBak(folio, 5, client), 0);
    struct Case {
        const char* name;
        Fault fault;
        int result;
        const char* trace;
    };
    const Case cases[] = {
        {"the client refuses", Fault::ClientRefuses, 0, "Insertion finale resize INVALIDE"},
        {"the client fails", Fault::ClientFails, 1, "iFL_EdtStdInsert"},
        {"the client notes and fails", Fault::ClientNotesAndFails, 1, "iFL_EdtStdInsert"},
        {"two junctions at one point", Fault::TwoJunctionsAtOnePoint, 1, "Plusieurs OBJETS sur le meme point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fault() = c.fault;
        ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
        ASSERT_EQ(FL_LstSelPutObj(folio, stretched, nullptr), 0);
        ASSERT_EQ(FL_LstSelStndrd(folio, nullptr), 0);
        const std::string before = folioImage(), stringsBefore = stringsImage();
        stretchSelection(4000);
        int valid = 1;
        const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtValResize(folio, nullptr, &valid), c.result); });
        EXPECT_NE(lines.find(c.trace), std::string::npos) << lines;
        EXPECT_EQ(valid, 0);
        EXPECT_TRUE(standardEmpty());
        EXPECT_EQ(folioImage(), before);
        EXPECT_EQ(stringsImage(), stringsBefore);
        EXPECT_EQ(FL_EdtGetRszRct(folio, nullptr, nullptr), 1) << "the resize ended";
    }
}
