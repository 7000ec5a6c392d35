// Symbols: definition, the errors of creation and modification, graphics owned by the
// library, positions, occurrences, and lookups by name through the name index.
#include "symlib_fixture.h"

using namespace symlib;

namespace {

WORD newGraphic() { return WORD(EG_VCompactInit()); }

// Whether a handle still names a live very-compact block (its segment).
bool alive(WORD graphic) { return SG_GetBlkSiz(graphic) > 0; }

} // namespace

TEST_F(LibraryTest, SymbolDefinitionReadsBack) {
    WORD graphic = newGraphic();
    DWORD id = BG_SymCreate(library, "ESCL", graphic, "Esclave AS-i", 3, 255);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(typeOf(id), kSym);
    char name[8], label[80];
    WORD g = 0;
    BYTE orientation = 0, active = 0, code = 0;
    ASSERT_EQ(BG_SymGetDef(library, id, name, label, &g, &orientation, &active, &code), 0u);
    EXPECT_STREQ(name, "ESCL");
    EXPECT_STREQ(label, "Esclave AS-i");
    EXPECT_EQ(g, graphic);
    EXPECT_EQ(orientation, 3);
    EXPECT_EQ(active, 1) << "position 0 alone";
    EXPECT_EQ(code, 255);
    DWORD plain = BG_SymCreate(library, "NU", newGraphic(), nullptr, 0, 0);
    ASSERT_EQ(BG_SymGetDef(library, plain, nullptr, label, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_STREQ(label, "") << "no label reads as empty";
    EXPECT_EQ(BG_SymGetNxt(library, 0), id);
    EXPECT_EQ(BG_SymGetNxt(library, id), plain);
    EXPECT_EQ(BG_SymGetNxt(library, plain), 0u);
}

TEST_F(LibraryTest, SymbolErrorsChangeNothing) {
    DWORD taken = BG_SymCreate(library, "PRIS", newGraphic(), "Pris", 0, 0);
    DWORD other = BG_SymCreate(library, "AUTRE", newGraphic(), "Autre", 0, 0);
    const std::string longLabel(80, 'L');
    const struct {
        const char* name;
        const char* label;
        BYTE orientation;
        DWORD id;
        const char* message;
    } cases[] = {
        {"HUITCARS", nullptr, 0, other, "TROP LONG"},
        {nullptr, longLabel.c_str(), 0, other, "TROP LONG"},
        {"PRIS", nullptr, 0, other, "Nom de symbole d"},
        {nullptr, nullptr, 4, other, "Code orientation"},
        {nullptr, nullptr, 0, kHeaderId, "Identifieur de SYMBOLE incorrect"},
    };
    for (const auto& c : cases) {
        std::string traces = tracesOf([&] {
            EXPECT_EQ(BG_SymModify(library, c.id, c.name, c.label, newGraphic(), c.orientation, 7), 1u);
        });
        EXPECT_NE(traces.find(c.message), std::string::npos) << traces;
    }
    char name[8], label[80];
    BYTE code = 0;
    ASSERT_EQ(BG_SymGetDef(library, other, name, label, nullptr, nullptr, nullptr, &code), 0u);
    EXPECT_STREQ(name, "AUTRE");
    EXPECT_STREQ(label, "Autre");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(BG_SymLocate(library, "PRIS", nullptr, nullptr, nullptr), taken);
    // Creation: a name and a graphic are required; a refused symbol leaves no record and
    // its graphic stays the caller's.
    WORD graphic = newGraphic();
    EXPECT_EQ(BG_SymCreate(library, nullptr, graphic, nullptr, 0, 0), 0u);
    EXPECT_EQ(BG_SymCreate(library, "SANS", 0, nullptr, 0, 0), 0u);
    EXPECT_EQ(BG_SymCreate(library, "PRIS", graphic, nullptr, 0, 0), 0u);
    EXPECT_EQ(BG_SymCreate(library, "HUITCARS", graphic, nullptr, 0, 0), 0u);
    EXPECT_EQ(DM_RECNbr(library, kSym), 2);
    EXPECT_TRUE(alive(graphic));
    DWORD g = graphic;
    EG_VCompactFree(&g);
    DM_Unlock(library);
}

TEST_F(LibraryTest, SymbolGraphicsBelongToTheLibrary) {
    WORD first = newGraphic(), second = newGraphic();
    DWORD id = BG_SymCreate(library, "SYM", first, nullptr, 0, 0);
    ASSERT_EQ(BG_SymModify(library, id, "SYM", nullptr, first, 1, 0), 0u) << "own name, same graphic";
    EXPECT_TRUE(alive(first));
    ASSERT_EQ(BG_SymModify(library, id, nullptr, nullptr, second, 1, 0), 0u);
    EXPECT_FALSE(alive(first)) << "replaced graphic freed";
    EXPECT_TRUE(alive(second));
    ASSERT_EQ(BG_SymDelete(library, id), 0u);
    EXPECT_FALSE(alive(second));
    EXPECT_EQ(BG_SymDelete(library, id), 1u);
}

TEST_F(LibraryTest, DeletingASymbolReleasesEverythingItHolds) {
    ASSERT_EQ(BG_AttTypCreate(library, "REF", "Rep\xe8re", nullptr, kString, nullptr), 0u);
    ASSERT_EQ(BG_AttTypSetStr(library, "REF", 20), 0u);
    DWORD id = BG_SymCreate(library, "SYM", newGraphic(), "Etiquette unique", 0, 0);
    POINT at{10, 20};
    DWORD point = BG_PtcCreate(library, id, 1, &at, 0);
    DWORD onSymbol = BG_AttCreate(library, id, "REF", nullptr, 0, 0, &at);
    DWORD onPoint = BG_AttCreate(library, point, "REF", nullptr, 0, 0, &at);
    ASSERT_EQ(BG_AttSetStrDef(library, 0, nullptr, onSymbol, "valeur S"), 0u);
    ASSERT_EQ(BG_AttSetStrDef(library, 0, nullptr, onPoint, "valeur P"), 0u);
    ASSERT_EQ(BG_SymDelete(library, id), 0u);
    for (const char* text : {"Etiquette unique", "valeur S", "valeur P"})
        EXPECT_EQ(ST_FindStrTab(table(), text), 0) << text;
    for (WORD type : {kSym, kPtc, kAtt, kPos}) EXPECT_EQ(DM_RECNbr(library, type), 0) << type;
    EXPECT_EQ(BG_SymLocate(library, "SYM", nullptr, nullptr, nullptr), 0u);
    DM_Unlock(library);
}

TEST_F(LibraryTest, PositionsAreQuarterTurnsOfPositionZero) {
    DWORD id = BG_SymCreate(library, "SYM", newGraphic(), nullptr, 0, 0);
    EXPECT_EQ(BG_SymPosNxt(library, id, 0), 0u) << "only position 0";
    EXPECT_EQ(BG_SymPosNbr(library, id), 1u);
    ASSERT_EQ(BG_SymPosCre(library, id, 2), 0u);
    BYTE active = 0;
    BG_SymGetDef(library, id, nullptr, nullptr, nullptr, nullptr, &active, nullptr);
    EXPECT_EQ(active, 0x05);
    EXPECT_EQ(BG_SymPosNxt(library, id, 0), 2u);
    EXPECT_EQ(BG_SymPosNxt(library, id, 2), 0u);
    EXPECT_EQ(BG_SymPosNxt(library, id, 3), 0u);
    EXPECT_EQ(BG_SymPosNbr(library, id), 2u);
    const struct {
        bool create;
        BYTE position;
        const char* message;
    } refused[] = {{true, 0, "Num\xc3\xa9ro de position INCORRECT"}, {true, 4, "Num\xc3\xa9ro de position INCORRECT"},
                   {true, 2, "d\xc3\xa9j\xc3\xa0 active"},           {false, 0, "Num\xc3\xa9ro de position INCORRECT"},
                   {false, 1, "n'est pas active"}};
    for (const auto& c : refused) {
        std::string traces = tracesOf([&] {
            EXPECT_EQ(c.create ? BG_SymPosCre(library, id, c.position) : BG_SymPosDel(library, id, c.position), 1u);
        });
        EXPECT_NE(traces.find(c.message), std::string::npos) << int(c.position) << traces;
    }
    EXPECT_EQ(BG_SymPosNxt(library, id, 4), DWORD(-1));
    ASSERT_EQ(BG_SymPosDel(library, id, 2), 0u);
    EXPECT_EQ(BG_SymPosNbr(library, id), 1u);
}

TEST_F(LibraryTest, OccurrencesAndIds) {
    DWORD a = BG_SymCreate(library, "A", newGraphic(), nullptr, 0, 0);
    DWORD b = BG_SymCreate(library, "B", newGraphic(), nullptr, 0, 0);
    DWORD c = BG_SymCreate(library, "C", newGraphic(), nullptr, 0, 0);
    ASSERT_EQ(BG_SymDelete(library, b), 0u);
    EXPECT_EQ(BG_SymDWIDtoOCC(library, c), 3u);
    EXPECT_EQ(BG_SymOCCtoDWID(library, 1), a);
    EXPECT_EQ(BG_SymOCCtoDWID(library, 2), 0u) << "deleted";
    EXPECT_EQ(BG_SymDWIDtoOCC(library, b), 0u);
    EXPECT_EQ(BG_SymOCCtoDWID(library, 0x10000), 0u);
    DWORD highest = 0;
    EXPECT_EQ(BG_SymOCCnbr(library, &highest), 2u);
    EXPECT_GE(highest, 3u) << "occurrence slots, the gap included";
}

TEST_F(LibraryTest, NameLookupFollowsEveryChange) {
    DWORD a = BG_SymCreate(library, "MAITRE", newGraphic(), nullptr, 0, 0);
    DWORD b = BG_SymCreate(library, "ESCLAVE", newGraphic(), nullptr, 0, 0);
    EXPECT_EQ(BG_SymLocate(library, "MAITRE", nullptr, nullptr, nullptr), a);
    const struct {
        const char* name;
        DWORD id;
    } cases[] = {{"ESCLAVE", b}, {"ESCLAV", 0}, {"esclave", 0}, {"", 0}, {"TROPLONGS", 0}};
    for (const auto& c : cases) EXPECT_EQ(BG_SymLocate(library, c.name, nullptr, nullptr, nullptr), c.id) << c.name;
    ASSERT_EQ(BG_SymModify(library, a, "MASTER", nullptr, 0, 0, 0), 0u);
    EXPECT_EQ(BG_SymLocate(library, "MAITRE", nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(BG_SymLocate(library, "MASTER", nullptr, nullptr, nullptr), a);
    ASSERT_EQ(BG_SymModify(library, b, "MAITRE", nullptr, 0, 0, 0), 0u) << "a freed name can be taken";
    EXPECT_EQ(BG_SymLocate(library, "MAITRE", nullptr, nullptr, nullptr), b);
    ASSERT_EQ(BG_SymDelete(library, a), 0u);
    EXPECT_EQ(BG_SymLocate(library, "MASTER", nullptr, nullptr, nullptr), 0u);
    // A name changed behind Symlib's back is no longer answered for the old name.
    DM_FLDSet(library, b, 31, "AUTRE\0\0");
    EXPECT_EQ(BG_SymLocate(library, "MAITRE", nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(BG_SymLocate(library, "AUTRE", nullptr, nullptr, nullptr), b) << "read again from the records";
    // Two symbols of one name (a damaged library) make the lookup fail.
    DM_FLDSet(library, addSymbol("", false), 31, "AUTRE\0\0");
    WORD copy = BG_BibCopy(library);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(BG_SymLocate(copy, "AUTRE", nullptr, nullptr, nullptr), DWORD(-1));
    BG_BibDelete(&copy);
    DM_Unlock(library);
}

TEST_F(LibraryTest, PackingKeepsNamesFindable) {
    std::vector<DWORD> ids;
    for (const char* name : {"S1", "S2", "S3", "S4"}) ids.push_back(BG_SymCreate(library, name, newGraphic(), name, 0, 0));
    ASSERT_EQ(BG_SymDelete(library, ids[0]), 0u);
    ASSERT_EQ(BG_SymDelete(library, ids[2]), 0u);
    ASSERT_EQ(BG_BibPack(library), 0u);
    DWORD s4 = BG_SymLocate(library, "S4", nullptr, nullptr, nullptr);
    ASSERT_NE(s4, 0u);
    EXPECT_EQ(BG_SymDWIDtoOCC(library, s4), 2u);
    char label[80];
    ASSERT_EQ(BG_SymGetDef(library, s4, nullptr, label, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_STREQ(label, "S4");
}
