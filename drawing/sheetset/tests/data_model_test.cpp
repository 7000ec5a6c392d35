// A new folio's records and schema, entities and their unique identifiers, duplication
// within and between folios, the attribute search by name, edit modes and the
// process-wide callback table behind the header's callback slots.
#include "sheetset_fixture.h"

using namespace sheetset;

TEST_F(FolioTest, NewFolioHoldsItsFixedRecordsAndDefaults) {
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSig), 2);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), 1);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kLst), 2);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSym), 1);
    const BYTE* h = rec(kHeaderId);
    EXPECT_EQ(u32(h + fol::kKeyVal), 2u);
    EXPECT_EQ(u16(h + fol::kMode), 0x80);
    const RECT zone = loadRect(h + fol::kZone);
    EXPECT_EQ(zone.top, 32767);
    EXPECT_EQ(h[fol::kCBrBn], 134);
    EXPECT_EQ(h[fol::kHgtRv], 20);
    EXPECT_NE(u16(h + fol::kSketch), 0);
    EXPECT_EQ(FL_FolGetStrTab(folio), BG_BibStrTab(FL_FolGetSymlib(folio)));
    const RECT frame = entityRect(rec(kFrameId));
    EXPECT_EQ(frame.left, -1000);
    EXPECT_EQ(frame.top, -1000);
    DWORD object = 0, entity = 0;
    EXPECT_EQ(FL_FolLocateUID(folio, 1, &object, &entity), 0);
    EXPECT_EQ(entity, kFrameId);
    WORD mode = 0;
    EXPECT_EQ(FL_EdtGetMode(folio, &mode), 0);
    EXPECT_EQ(mode, 0x80);
}

TEST_F(FolioTest, EntitiesGetGrowingIdentifiersUnlessGivenOne) {
    DWORD junction = 0, given = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &junction), 0);
    EXPECT_EQ(FL_FolGetUID(folio, junction), 3u);
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 77, &given), 0);
    EXPECT_EQ(FL_FolGetUID(folio, given), 77u);
    EXPECT_EQ(u32(rec(kHeaderId) + fol::kKeyVal), 3u);
    const DWORD object = FL_FolInsGetObj(folio, junction);
    EXPECT_EQ(FL_FolObjGetIns(folio, object), junction);
    EXPECT_EQ(iFL_FolGetRel(1), -1);
    EXPECT_EQ(iFL_FolGetObj(folio, kHeaderId), 0u);
    ASSERT_EQ(iFL_FolRecDel(folio, junction), 0);
    EXPECT_FALSE(DM_RECExi(folio, object));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), 2);
}

TEST_F(FolioTest, AttributeSearchByNameTellsNoneOneAndTwo) {
    const DWORD symbol = place("SLAVE", {500, 500});
    EXPECT_EQ(FL_FolAttLocate(folio, symbol, "NOPE"), 0);
    const LONG ref = FL_FolAttLocate(folio, symbol, "REF");
    EXPECT_GT(ref, 0);
    DWORD copy = 0;
    ASSERT_EQ(iFL_FolDuplicObj(folio, DWORD(ref), folio, &copy), 0);
    ASSERT_EQ(DM_RELAdd(folio, kRelObjAtt, iFL_FolGetObj(folio, symbol), copy), 0);
    std::string lines = tracesOf([&] { EXPECT_EQ(FL_FolAttLocate(folio, symbol, "REF"), -1); });
    EXPECT_NE(lines.find("Attribut 'REF' multiple"), std::string::npos);
}

TEST_F(FolioTest, DuplicationKeepsOrRenewsIdentifiersAndCopiesLibrarySymbols) {
    const DWORD symbol = place("MASTER", {300, 300});
    const WORD bib = u16(rec(symbol) + sym::kBib);
    DWORD same = 0;
    ASSERT_EQ(iFL_FolDuplicObj(folio, symbol, folio, &same), 0);
    EXPECT_EQ(FL_FolGetUID(folio, same), FL_FolGetUID(folio, symbol));
    EXPECT_EQ(u16(rec(same) + sym::kBib), bib);
    WORD other = FL_FolCreate(0, FALSE);
    DWORD copy = 0;
    ASSERT_EQ(iFL_FolDuplicObj(folio, symbol, other, &copy), 0);
    EXPECT_EQ(FL_FolGetUID(other, copy), 3u);
    char name[8] = "";
    ASSERT_EQ(FL_FolSymGetBib(other, copy, name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "MASTER");
    // A long text value keeps its first 79 characters in the copy.
    DWORD attribute = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kAtt, 0, &attribute), 0);
    const std::string text(100, 'x');
    BYTE* r = rec(attribute);
    r[att::kType] = 1;
    put16(r + att::kValue, ST_AddStrTab(FL_FolGetStrTab(folio), text.c_str()));
    DWORD attributeCopy = 0;
    ASSERT_EQ(iFL_FolDuplicObj(folio, attribute, other, &attributeCopy), 0);
    char value[128] = "";
    ST_GetStrTab(FL_FolGetStrTab(other), u16(sheetset::record(other, attributeCopy) + att::kValue), sizeof value,
                 value);
    EXPECT_EQ(std::string(value), text.substr(0, 79));
    EXPECT_EQ(FL_FolDelete(other, TRUE), 0);
}

TEST_F(FolioTest, EditModeAndVirtualPositionFollowTheirRules) {
    ASSERT_EQ(FL_GraSetMode(folio, 0x30), 0);
    EXPECT_NE(FL_EdtSetMode(folio, 3), 0);
    EXPECT_EQ(u16(rec(kHeaderId) + fol::kMode), 0xB0);
    ASSERT_EQ(FL_EdtSetMode(folio, 0x42), 0);
    EXPECT_EQ(u16(rec(kHeaderId) + fol::kMode), 0x32);
    EXPECT_EQ(FL_GraSetMode(folio, 0x40), 1);
    const POINT p{-20, 40};
    ASSERT_EQ(FL_EdtStdVirSet(folio, &p), 0);
    POINT back{};
    ASSERT_EQ(FL_EdtStdVirGet(folio, &back), 0);
    EXPECT_EQ(back.y, 40);
    // A silhouette that was moved alone refuses a new virtual position.
    BYTE* h = rec(kHeaderId);
    put32(h + fol::kStSilh, 12);
    storePoint(h + fol::kStSil, POINT{1, 1});
    const POINT q{5, 5};
    EXPECT_NE(FL_EdtStdVirSet(folio, &q), 0);
    storePoint(rec(kHeaderId) + fol::kStSil, p);
    ASSERT_EQ(FL_EdtStdVirSet(folio, &q), 0);
    EXPECT_EQ(loadPoint(rec(kHeaderId) + fol::kStSil).x, 5);
    put32(rec(kHeaderId) + fol::kStSilh, 0);
}

namespace {
LONG accept(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 0; }
LONG refuse(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return -1; }
} // namespace

TEST_F(FolioTest, CallbackSlotsHoldTableNumbersNeverPointers) {
    EXPECT_NE(FL_EdtSetCallBak(folio, 2, accept), 0);
    EXPECT_NE(FL_EdtSetCallBak(folio, 7, accept), 0);
    ASSERT_EQ(FL_EdtSetCallBak(folio, 3, accept), 0);
    ASSERT_EQ(FL_EdtSetCallBak(folio, 4, refuse), 0);
    ASSERT_EQ(FL_EdtSetCallBak(folio, 5, accept), 0);
    const BYTE* h = rec(kHeaderId);
    const DWORD a = slotOf(h, fol::kValidSlots, 3), b = slotOf(h, fol::kValidSlots, 4);
    EXPECT_EQ(slotOf(h, fol::kValidSlots, 5), a); // one number per function
    EXPECT_NE(a, b);
    EXPECT_LT(a, 1000u);
    EXPECT_EQ(callbackOf(a), reinterpret_cast<void*>(&accept));
    EXPECT_EQ(callbackOf(0), nullptr);
    EXPECT_EQ(callbackOf(0xDEADBEEF), nullptr);
    ASSERT_EQ(FL_EdtSetCallBak(folio, 3, nullptr), 0);
    EXPECT_EQ(slotOf(rec(kHeaderId), fol::kValidSlots, 3), 0u);
}

namespace {
std::vector<std::pair<DWORD, DWORD>>& asked() {
    static std::vector<std::pair<DWORD, DWORD>> all;
    return all;
}
LONG refuseJunctions(DWORD, DWORD, DWORD, DWORD entity, DWORD, DWORD met) {
    asked().emplace_back(entity, met);
    return typeOf(entity) == kBou && met ? -1 : 0;
}
LONG failing(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 1; }
} // namespace

TEST_F(FolioTest, ValidationCallbacksAreAskedPerEntityAndMetEntity) {
    const DWORD fixed = wire({0, 0}, {100, 0});
    const POINT a{300, 300};
    const DWORD junction = FL_EdtCrePt1Seg(folio, 1, &a);
    ASSERT_EQ(FL_EdtSetCallBak(folio, kBou, refuseJunctions), 0);
    asked().clear();
    cuttingObjects().assign({fixed});
    bool valid = false;
    ASSERT_EQ(validateWithCallbacks(folio, &valid), 0);
    EXPECT_TRUE(valid);
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_EQ(asked()[0], std::make_pair(junction, DWORD(0))); // meets nothing: asked once with 0
    storePoint(rec(junction) + ent::kPoint, POINT{50, 0});
    storeRect(rec(junction), around(POINT{50, 0}, 10));
    ASSERT_EQ(validateWithCallbacks(folio, &valid), 0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(rec(junction)[ent::kFlags] & ent::kInvalid, ent::kInvalid);
    ASSERT_EQ(FL_EdtSetCallBak(folio, kBou, failing), 0);
    EXPECT_EQ(validateWithCallbacks(folio, &valid), 1);
    cuttingObjects().clear();
}
