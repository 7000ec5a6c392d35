// Every export that takes the identifier of a symbol, a connection point, an attribute or
// a placement, given one that names no record of the kind it accepts: the library's
// header, an attribute type, a record deleted before, 0 and -1. Each answers its failure
// and leaves the library as it was.
#include <functional>

#include "sample_library.h"
#include "symlib_fixture.h"

using namespace symlib;

namespace {

enum class Kind { Symbol, Point, Attribute, Placement };

struct Export {
    const char* name;
    Kind kind;
    bool zeroIsStart; // 0 is a valid "from the start" or "none" argument
    std::function<bool(WORD library, DWORD id)> fails;
};

char text[80];
BYTE byteOut;
DWORD dwordOut;
LONG longOut;
float floatOut;
POINT pointOut{12, 34};
// The type name of an attribute the sample library holds, found by the fixture.
char typeName[8];

const Export kExports[] = {
    {"BG_SymModify", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymModify(l, id, nullptr, "x", 0, 0, 0) == 1; }},
    {"BG_SymDelete", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymDelete(l, id) == 1; }},
    {"BG_SymGetDef", Kind::Symbol, false,
     [](WORD l, DWORD id) { return BG_SymGetDef(l, id, text, nullptr, nullptr, nullptr, nullptr, nullptr) == 1; }},
    {"BG_SymGetNxt", Kind::Symbol, true, [](WORD l, DWORD id) { return BG_SymGetNxt(l, id) == 0; }},
    {"BG_SymCopy", Kind::Symbol, false,
     [](WORD l, DWORD id) {
         WORD target = BG_BibCreate();
         bool failed = BG_SymCopy(l, id, target, nullptr, 0) == 0 && BG_SymOCCnbr(target, nullptr) == 0;
         BG_BibDelete(&target);
         return failed;
     }},
    {"BG_SymPosCre", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymPosCre(l, id, 2) == 1; }},
    {"BG_SymPosDel", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymPosDel(l, id, 2) == 1; }},
    {"BG_SymPosNxt", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymPosNxt(l, id, 0) == DWORD(-1); }},
    {"BG_SymPosNbr", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymPosNbr(l, id) == 0; }},
    {"BG_SymDWIDtoOCC", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_SymDWIDtoOCC(l, id) == 0; }},
    {"BG_PtcCreate", Kind::Symbol, false,
     [](WORD l, DWORD id) { return BG_PtcCreate(l, id, 99, &pointOut, 0) == 0; }},
    {"BG_PtcLocate", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_PtcLocate(l, id, 1) == DWORD(-1); }},
    {"BG_PtcGetNxt", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_PtcGetNxt(l, id, 0) == 0; }},
    {"BG_PtcDelete", Kind::Point, false, [](WORD l, DWORD id) { return BG_PtcDelete(l, id) == 1; }},
    {"BG_PtcModify", Kind::Point, false,
     [](WORD l, DWORD id) { return BG_PtcModify(l, id, nullptr, &pointOut, nullptr) == 1; }},
    {"BG_PtcGetDef", Kind::Point, false,
     [](WORD l, DWORD id) { return BG_PtcGetDef(l, id, &byteOut, nullptr, nullptr) == 1; }},
    {"BG_AttCreate", Kind::Symbol, false,
     [](WORD l, DWORD id) { return BG_AttCreate(l, id, typeName, nullptr, 0, 0, &pointOut) == 0; }},
    {"BG_AttLocate", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_AttLocate(l, id, typeName) == DWORD(-1); }},
    {"BG_AttGetNxt", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_AttGetNxt(l, id, 0) == 0; }},
    {"BG_AttPosGetNxt", Kind::Symbol, false, [](WORD l, DWORD id) { return BG_AttPosGetNxt(l, id, 0, 0) == 0; }},
    {"BG_AttSetStrDef (parent)", Kind::Symbol, false,
     [](WORD l, DWORD id) { return BG_AttSetStrDef(l, id, typeName, 0, "x") == 1; }},
    {"BG_AttDelete", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttDelete(l, id) == 1; }},
    {"BG_AttModify", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttModify(l, id, nullptr, 0x10) == 1; }},
    {"BG_AttGetDef", Kind::Attribute, false,
     [](WORD l, DWORD id) { return BG_AttGetDef(l, id, text, nullptr, nullptr, nullptr) == 1; }},
    {"BG_AttGetParent", Kind::Attribute, false,
     [](WORD l, DWORD id) { return BG_AttGetParent(l, id, &dwordOut, &byteOut) == 1; }},
    {"BG_AttSetStrDef", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttSetStrDef(l, 0, nullptr, id, "x") == 1; }},
    {"BG_AttSetLngDef", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttSetLngDef(l, 0, nullptr, id, 5) == 1; }},
    {"BG_AttSetFltDef", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttSetFltDef(l, 0, nullptr, id, 5) == 1; }},
    {"BG_AttGetStrDef", Kind::Attribute, false, [](WORD l, DWORD id) { return BG_AttGetStrDef(l, 0, nullptr, id, text) == 1; }},
    {"BG_AttGetLngDef", Kind::Attribute, false,
     [](WORD l, DWORD id) { return BG_AttGetLngDef(l, 0, nullptr, id, &longOut) == 1; }},
    {"BG_AttGetFltDef", Kind::Attribute, false,
     [](WORD l, DWORD id) { return BG_AttGetFltDef(l, 0, nullptr, id, &floatOut) == 1; }},
    {"BG_AttPosLocate", Kind::Attribute, false,
     [](WORD l, DWORD id) { return BG_AttPosLocate(l, 0, nullptr, id, 0) == DWORD(-1); }},
    {"BG_AttPosGetDef", Kind::Placement, false,
     [](WORD l, DWORD id) {
         return BG_AttPosGetDef(l, id, text, nullptr, &pointOut, nullptr, nullptr, nullptr, nullptr) == 1;
     }},
    {"BG_AttPosModify", Kind::Placement, false,
     [](WORD l, DWORD id) { return BG_AttPosModify(l, id, &pointOut, nullptr, nullptr) == 1; }},
    {"BG_AttPosReset", Kind::Placement, false, [](WORD l, DWORD id) { return BG_AttPosReset(l, id) == 1; }},
};

class ForeignIdentifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = symlib_samples::buildAsiLibrary();
        ASSERT_NE(library, 0);
        symbol = BG_SymGetNxt(library, 0);
        ASSERT_NE(symbol, 0u);
        DWORD attribute = BG_AttGetNxt(library, symbol, 0);
        ASSERT_NE(attribute, 0u);
        ASSERT_EQ(BG_AttGetDef(library, attribute, typeName, nullptr, nullptr, nullptr), 0u);
        DWORD type = 0;
        ASSERT_EQ(DM_RECNxt(library, kTat, 0, &type), 0);
        otherKind = type;
    }
    void TearDown() override { BG_BibDelete(&library); }
    // An identifier of the kind whose record was deleted.
    DWORD deleted(Kind kind) {
        POINT at{0, 0};
        DWORD made = BG_SymCreate(library, "GONE", WORD(EG_VCompactInit()), "gone", 0, 0);
        EXPECT_NE(made, 0u);
        DWORD id = made;
        if (kind != Kind::Symbol) {
            DWORD point = BG_PtcCreate(library, made, 77, &at, 0);
            DWORD attribute = BG_AttCreate(library, made, typeName, nullptr, 0, 0, &at);
            DWORD placement = BG_AttPosGetNxt(library, made, 0, 0);
            EXPECT_NE(point, 0u);
            EXPECT_NE(attribute, 0u);
            EXPECT_NE(placement, 0u);
            id = kind == Kind::Point ? point : kind == Kind::Attribute ? attribute : placement;
        }
        EXPECT_EQ(BG_SymDelete(library, made), 0u);
        return id;
    }
    // What the library holds, to see that a refused call changed nothing.
    std::string contents() {
        std::string out;
        for (WORD type : {kBib, kSym, kPtc, kAtt, kPos, kTat}) {
            DWORD id = 0;
            while (DM_RECNxt(library, type, id, &id) == 0 && id) {
                const BYTE* r = static_cast<const BYTE*>(DM_RECAdr(library, id));
                out += std::to_string(id) + ":";
                for (int i = 0; r && i < 8; ++i) out += std::to_string(r[i]) + ",";
            }
        }
        DM_Unlock(library);
        return out;
    }
    WORD library = 0;
    DWORD symbol = 0, otherKind = 0;
};

TEST_F(ForeignIdentifierTest, EveryIdentifierTakingExportRefusesWhatIsNoRecordOfItsKind) {
    for (const Export& e : kExports) {
        const DWORD foreign[] = {kHeaderId, otherKind, deleted(e.kind), 0, 0xFFFFFFFF};
        for (DWORD id : foreign) {
            if (id == 0 && e.zeroIsStart) continue;
            const std::string before = contents();
            EXPECT_TRUE(e.fails(library, id)) << e.name << " with " << std::hex << id;
            EXPECT_EQ(contents(), before) << e.name << " with " << std::hex << id;
        }
    }
}

} // namespace
