// Every export that takes the identifier of an entity, given one that names no entity of
// the kind it accepts: the folio's header, the selection list, an entity deleted before,
// 0 and -1. Each answers its failure and leaves the folio as it was; the attribute values'
// getters and setters answer such an identifier as an attribute not found (0, the outputs
// cleared, nothing stored).
#include <functional>

#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

enum class Kind { Entity, Symbol, Point, Segment, Junction, Attribute, Group };

struct Export {
    const char* name;
    Kind kind;
    bool zeroIsStart; // 0 is a valid argument (the start of a walk, the page frame)
    std::function<bool(WORD folio, DWORD id)> fails;
};

char text[256];
BYTE byteOut;
WORD wordOut;
DWORD idsOut[16];
LONG longOut;
FLOAT floatOut;
POINT pointsOut[16];
const RECT kRect{0, 100, 100, 0};
const DWORD kStyle = 1;
HDC memoryDc;

const Export kExports[] = {
    {"FL_FolGetConnex", Kind::Entity, false,
     [](WORD f, DWORD id) { return FL_FolGetConnex(f, id, 0, 16, &wordOut, idsOut) != 0; }},
    {"FL_FolInsGetObj", Kind::Entity, false, [](WORD f, DWORD id) { return FL_FolInsGetObj(f, id) == 0; }},
    {"FL_FolObjGetIns", Kind::Entity, false, [](WORD f, DWORD id) { return FL_FolObjGetIns(f, id) == 0; }},
    {"FL_FolGetUID", Kind::Entity, false, [](WORD f, DWORD id) { return FL_FolGetUID(f, id) == 0; }},
    {"FL_FolGetEntet", Kind::Entity, false, [](WORD f, DWORD id) { return FL_FolGetEntet(f, id, 26, text) != 0; }},
    {"FL_FolSetObjRct", Kind::Entity, false, [](WORD f, DWORD id) { return FL_FolSetObjRct(f, id, &kRect, nullptr) != 0; }},
    {"FL_LstIsObjSel", Kind::Entity, false, [](WORD f, DWORD id) { return FL_LstIsObjSel(f, id) == 0; }},
    {"FL_LstIsObjStd", Kind::Entity, false, [](WORD f, DWORD id) { return FL_LstIsObjStd(f, id) == 0; }},
    {"FL_LstSelPutObj", Kind::Entity, false, [](WORD f, DWORD id) { return FL_LstSelPutObj(f, id, nullptr) != 0; }},
    {"FL_LstSelRemObj", Kind::Entity, false, [](WORD f, DWORD id) { return FL_LstSelRemObj(f, id, nullptr) != 0; }},
    {"FL_LstSelGetNxt", Kind::Entity, true, [](WORD f, DWORD id) { return FL_LstSelGetNxt(f, id) == 0; }},
    {"FL_LstStdGetNxt", Kind::Entity, true, [](WORD f, DWORD id) { return FL_LstStdGetNxt(f, id) == 0; }},
    {"FL_FolSymGetBib", Kind::Symbol, false,
     [](WORD f, DWORD id) { return FL_FolSymGetBib(f, id, text, nullptr, nullptr) != 0; }},
    {"FL_FolAttNxt", Kind::Symbol, false, [](WORD f, DWORD id) { return FL_FolAttNxt(f, id, 0, text) == 0; }},
    {"FL_FolAttLocate", Kind::Symbol, true, [](WORD f, DWORD id) { return FL_FolAttLocate(f, id, "REF") < 0; }},
    {"FL_EdtRotSym", Kind::Symbol, false,
     [](WORD f, DWORD id) {
         BYTE position = 1;
         return FL_EdtRotSym(f, id, &position, nullptr) != 0;
     }},
    {"FL_EdtCreAtt", Kind::Symbol, false, [](WORD f, DWORD id) { return FL_EdtCreAtt(f, id, "REF", 0, nullptr) <= 0; }},
    {"FL_GraDefDrawSym", Kind::Symbol, false,
     [](WORD f, DWORD id) { return FL_GraDefDrawSym(memoryDc, f, 0, id) != 0; }},
    {"FL_FolPtcGetBib", Kind::Point, false,
     [](WORD f, DWORD id) { return FL_FolPtcGetBib(f, id, &byteOut, nullptr) != 0; }},
    {"FL_GraDefDrawPtc", Kind::Point, false,
     [](WORD f, DWORD id) { return FL_GraDefDrawPtc(memoryDc, f, 0, id, nullptr, nullptr, nullptr, nullptr) != 0; }},
    {"FL_FolGetSegExt", Kind::Segment, false,
     [](WORD f, DWORD id) { return FL_FolGetSegExt(f, id, &pointsOut[0], &pointsOut[1]) != 0; }},
    {"FL_GraGetSegDef", Kind::Segment, false,
     [](WORD f, DWORD id) { return FL_GraGetSegDef(f, id, 16, &wordOut, pointsOut) != 0; }},
    {"FL_GraDefDrawSeg", Kind::Segment, false,
     [](WORD f, DWORD id) { return FL_GraDefDrawSeg(memoryDc, f, 0, id, nullptr, nullptr) != 0; }},
    {"FL_GraDefDrawBou", Kind::Junction, false,
     [](WORD f, DWORD id) { return FL_GraDefDrawBou(memoryDc, f, 0, id, nullptr, nullptr, nullptr, nullptr) != 0; }},
    {"FL_GraDefDrawGrp", Kind::Group, false, [](WORD f, DWORD id) { return FL_GraDefDrawGrp(memoryDc, f, 0, id) != 0; }},
    {"FL_FolAttGetBib", Kind::Attribute, false,
     [](WORD f, DWORD id) {
         text[0] = 0;
         FL_FolAttGetBib(f, id, text, nullptr, nullptr);
         return text[0] == 0;
     }},
    {"FL_FolAttGetStr", Kind::Attribute, false,
     [](WORD f, DWORD id) {
         text[0] = 'Z';
         return FL_FolAttGetStr(f, nullptr, id, nullptr, nullptr, text) == 0 && text[0] == 0;
     }},
    {"FL_FolAttGetLng", Kind::Attribute, false,
     [](WORD f, DWORD id) {
         longOut = 9;
         return FL_FolAttGetLng(f, nullptr, id, nullptr, nullptr, nullptr, &longOut) == 0 && longOut == 0;
     }},
    {"FL_FolAttGetFlt", Kind::Attribute, false,
     [](WORD f, DWORD id) {
         floatOut = 9;
         return FL_FolAttGetFlt(f, nullptr, id, nullptr, nullptr, nullptr, &floatOut) == 0 && floatOut == 0;
     }},
    {"FL_FolAttSetStr", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_FolAttSetStr(f, nullptr, id, "x", nullptr) == 0; }},
    {"FL_FolAttSetLng", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_FolAttSetLng(f, nullptr, id, 1, nullptr) == 0; }},
    {"FL_FolAttSetFlt", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_FolAttSetFlt(f, nullptr, id, 1, nullptr) == 0; }},
    {"FL_FolAttAspect", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_FolAttAspect(f, id, 1, nullptr, &kStyle, nullptr) != 0; }},
    {"FL_EdtModAtt", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_EdtModAtt(f, id, &kStyle, nullptr, nullptr) != 0; }},
    {"FL_EdtDelAtt", Kind::Attribute, false, [](WORD f, DWORD id) { return FL_EdtDelAtt(f, id, nullptr) != 0; }},
    {"FL_GraDefDrawAtt", Kind::Attribute, false,
     [](WORD f, DWORD id) { return FL_GraDefDrawAtt(memoryDc, f, 0, id, nullptr) != 0; }},
};

class ForeignIdentifierTest : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        memoryDc = CreateCompatibleDC(nullptr);
        place("MASTER", {5000, 6000});
        wire({4000, 4000}, {9000, 4000});
    }
    void TearDown() override {
        DeleteDC(memoryDc);
        FolioTest::TearDown();
    }
    // An identifier of the kind whose entity was deleted: made in the STANDARD, which is
    // then deleted with everything in it.
    DWORD deleted(Kind kind) {
        DWORD id = 0;
        if (kind == Kind::Segment || kind == Kind::Junction) {
            POINT a{20000, 20000}, b{25000, 20000};
            EXPECT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
            id = FL_EdtCrePt2Seg(folio, &b);
            if (kind == Kind::Junction) id = endOf(id, 0);
        } else {
            POINT at{30000, 30000};
            id = FL_EdtCreSym(folio, library, "MASTER", 0, &at);
            if (kind == Kind::Point) id = firstRelated(folio, id, kRelSymPtc);
            if (kind == Kind::Attribute) id = DWORD(FL_EdtCreAtt(folio, id, "REF", 0, nullptr));
        }
        EXPECT_NE(id, 0u);
        EXPECT_EQ(FL_LstStdDelete(folio), 0);
        EXPECT_FALSE(DM_RECExi(folio, id));
        return id;
    }
};

TEST_F(ForeignIdentifierTest, EveryIdentifierTakingExportRefusesWhatIsNoEntityOfItsKind) {
    for (const Export& e : kExports) {
        const DWORD foreign[] = {kHeaderId, kSelectionId, deleted(e.kind), 0, 0xFFFFFFFF};
        for (DWORD id : foreign) {
            if (id == 0 && e.zeroIsStart) continue;
            const std::string before = folioImage();
            EXPECT_TRUE(e.fails(folio, id)) << e.name << " with " << std::hex << id;
            EXPECT_EQ(folioImage(), before) << e.name << " with " << std::hex << id;
        }
    }
}

} // namespace
