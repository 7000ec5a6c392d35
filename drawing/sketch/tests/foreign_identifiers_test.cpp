// Every export that takes an object's identifier, given one that names no object of the
// kind it accepts: the drawing's header, a layer, an object destroyed before, 0 and -1.
// Each answers its failure and leaves the drawing as it was.
#include <functional>

#include "sketch_fixture.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

namespace {

// The kind an export accepts, which decides the destroyed identifier it is also given.
enum class Kind { Object, Text, Polyline, Symbol, Generic, GenericAttribute };

struct Export {
    const char* name;
    Kind kind;
    bool zeroIsStart; // 0 is a valid "from the start" argument
    std::function<bool(WORD drawing, DWORD id)> fails;
};

char buffer[256];
POINT point{5, 5};

const Export kExports[] = {
    {"EG_ModifyColorTrait", Kind::Object, false, [](WORD d, DWORD id) { return EG_ModifyColorTrait(d, nullptr, 3, id) == 0; }},
    {"EG_ModifyTypeTrait", Kind::Object, false, [](WORD d, DWORD id) { return EG_ModifyTypeTrait(d, nullptr, 2, id) == 0; }},
    {"EG_ModifyColorBrush", Kind::Object, false, [](WORD d, DWORD id) { return EG_ModifyColorBrush(d, nullptr, 3, id) == 0; }},
    {"EG_ModifyTypeBrush", Kind::Object, false, [](WORD d, DWORD id) { return EG_ModifyTypeBrush(d, nullptr, 1, id) == 0; }},
    {"EG_ModifyColorText", Kind::Text, false, [](WORD d, DWORD id) { return EG_ModifyColorText(d, nullptr, 3, id) == 0; }},
    {"EG_ModifyWeightText", Kind::Text, false, [](WORD d, DWORD id) { return EG_ModifyWeightText(d, nullptr, 8, id) == 0; }},
    {"EG_ModifyStyleText", Kind::Text, false, [](WORD d, DWORD id) { return EG_ModifyStyleText(d, nullptr, 1, id) == 0; }},
    {"EG_TransformObject (copy)", Kind::Object, false,
     [](WORD d, DWORD id) { return EG_TransformObject(d, nullptr, id, 1, 1, 0, 10, 10, TRUE) == 0; }},
    {"EG_TransformObject", Kind::Object, false,
     [](WORD d, DWORD id) { return EG_TransformObject(d, nullptr, id, 1, 1, 0, 10, 10, FALSE) == 0; }},
    {"EG_CreateAttribut", Kind::Symbol, false,
     [](WORD d, DWORD id) {
         return EG_CreateAttribut(d, nullptr, id, "A", "v", "l", &point, 0, 0, 0, FALSE, 0) == 0;
     }},
    {"EG_CreateRealAttribut", Kind::Symbol, false,
     [](WORD d, DWORD id) {
         return EG_CreateRealAttribut(d, id, "A", "v", "l", &point, 0, 0, 0, 80, 0.75f, FALSE, 0, nullptr) == 0;
     }},
    {"EG_DestroyObject", Kind::Object, false, [](WORD d, DWORD id) { return EG_DestroyObject(d, id) == 0; }},
    {"EG_GetCalcObj", Kind::Object, false, [](WORD d, DWORD id) { return EG_GetCalcObj(d, id) == 0; }},
    {"EG_GetObjectData", Kind::Object, false,
     [](WORD d, DWORD id) { return EG_GetObjectData(d, id, sizeof buffer, buffer) == 0; }},
    {"EG_GetRectObject", Kind::Object, false,
     [](WORD d, DWORD id) {
         RECT r{};
         return EG_GetRectObject(d, id, TRUE, &r) == 0;
     }},
    {"EG_GetTextAttributes", Kind::Text, false,
     [](WORD d, DWORD id) { return EG_GetTextAttributes(d, id, nullptr, nullptr, nullptr, nullptr, nullptr) == 0; }},
    {"EG_GetTextValue", Kind::Text, false,
     [](WORD d, DWORD id) { return EG_GetTextValue(d, id, sizeof buffer, buffer) == 0xFFFF; }},
    {"EG_GetNbrVertex", Kind::Polyline, false, [](WORD d, DWORD id) { return EG_GetNbrVertex(d, id, nullptr, nullptr) == -1; }},
    {"EG_GetNextVertex", Kind::Polyline, false, [](WORD d, DWORD id) { return EG_GetNextVertex(d, id, 0) == 0; }},
    {"EG_GetTexteAttribut (text)", Kind::Text, false,
     [](WORD d, DWORD id) { return EG_GetTexteAttribut(d, id, nullptr, buffer, sizeof buffer) == 0; }},
    {"EG_GetTexteAttribut (symbol)", Kind::Symbol, false,
     [](WORD d, DWORD id) { return EG_GetTexteAttribut(d, id, "A", buffer, sizeof buffer) == 0; }},
    {"EG_ChangeCaracAndAttTexte", Kind::Text, false,
     [](WORD d, DWORD id) {
         DWORD word = 7;
         return EG_ChangeCaracAndAttTexte(d, nullptr, id, &word, "new", nullptr) == 0;
     }},
    {"EG_GetAttUsers", Kind::Text, false, [](WORD d, DWORD id) { return EG_GetAttUsers(d, id, nullptr, nullptr) == 0; }},
    {"EG_GetGenericAtt", Kind::GenericAttribute, false,
     [](WORD d, DWORD id) { return EG_GetGenericAtt(d, id, buffer, nullptr) == 0; }},
    {"EG_LocateAttribute", Kind::Symbol, false, [](WORD d, DWORD id) { return EG_LocateAttribute(d, id, "A") == 0; }},
    {"EG_GetNextAttribute", Kind::Symbol, false, [](WORD d, DWORD id) { return EG_GetNextAttribute(d, id, 0, buffer) == 0; }},
    {"EG_GetAdditionalData", Kind::Object, false,
     [](WORD d, DWORD id) { return EG_GetAdditionalData(d, id, 0, 4, buffer) == 0; }},
    {"EG_SetAdditionalData", Kind::Object, false,
     [](WORD d, DWORD id) { return EG_SetAdditionalData(d, id, 0, 4, buffer) == 0; }},
    {"EG_SelectObject", Kind::Object, false, [](WORD d, DWORD id) { return EG_SelectObject(d, nullptr, id) == 0; }},
    {"EG_UnselectObject", Kind::Object, false, [](WORD d, DWORD id) { return EG_UnselectObject(d, nullptr, id) == 0; }},
    {"EG_IsObjectSelected", Kind::Object, false, [](WORD d, DWORD id) { return EG_IsObjectSelected(d, id) == 0; }},
    {"EG_SelectionNext", Kind::Object, true, [](WORD d, DWORD id) { return EG_SelectionNext(d, id) == 0; }},
    {"EG_GetNextSelObj", Kind::Object, true, [](WORD d, DWORD id) { return EG_GetNextSelObj(d, 0xFFFFFFFF, id) == 0; }},
    {"EG_IsPointInObj", Kind::Object, false, [](WORD d, DWORD id) { return EG_IsPointInObj(d, id, &point) == 0; }},
    {"EG_ModifyTextValue", Kind::Text, false, [](WORD d, DWORD id) { return EG_ModifyTextValue(d, nullptr, id, "x") == 0; }},
    {"EG_SymbolGetGeneric", Kind::Symbol, false, [](WORD d, DWORD id) { return EG_SymbolGetGeneric(d, id) == 0; }},
    {"EG_GetGenericSymDef", Kind::Generic, false,
     [](WORD d, DWORD id) { return EG_GetGenericSymDef(d, id, nullptr, buffer, nullptr) == 0; }},
    {"EG_GenericGetNxtOcc", Kind::Generic, false, [](WORD d, DWORD id) { return EG_GenericGetNxtOcc(d, id, 0) == 0; }},
    {"EG_SetGenericSymDef", Kind::Generic, false, [](WORD d, DWORD id) { return EG_SetGenericSymDef(d, id, 2, "x") == 0; }},
    {"EG_RetrieveCarac", Kind::Object, false, [](WORD d, DWORD id) { return EG_RetrieveCarac(d, id) == DWORD(-1); }},
    {"EG_ModifyCarac", Kind::Object, false, [](WORD d, DWORD id) { return EG_ModifyCarac(d, id, 7) == 0; }},
};

class ForeignIdentifierTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // One live object of each kind, so that a wrong answer has something to reach.
        WORD scratch = newDrawing(FALSE);
        POINT ends[2] = {{0, 0}, {100, 0}};
        IG_SegCreate(scratch, headerOf(scratch), ends);
        graphics = WORD(EG_VCompactCreate(scratch, nullptr, 0));
        freeDrawing(scratch);
        addSampleShapes();
    }
    void TearDown() override {
        DWORD g = graphics;
        EG_VCompactFree(&g);
        DrawingTest::TearDown();
    }
    void addSampleShapes() {
        POINT ends[2] = {{0, 0}, {10, 10}};
        EG_CreateSegment(drawing, nullptr, ends, TRUE);
        POINT at{0, 0};
        DWORD symbol = EG_CreateSymbol(drawing, nullptr, graphics, "RELAY", &at, 1, 0, TRUE, 0, "label");
        ASSERT_NE(EG_CreateAttribut(drawing, nullptr, symbol, "A", "v", "l", &at, 0, 0, 0, FALSE, 0), 0u);
    }
    // An identifier of the kind that names nothing any more (or never did).
    DWORD destroyed(Kind kind) {
        POINT pts[3] = {{0, 0}, {10, 10}, {20, 0}};
        DWORD id = 0;
        switch (kind) {
        case Kind::Object: id = EG_CreateSegment(drawing, nullptr, pts, FALSE); break;
        case Kind::Text: id = EG_CreateText(drawing, nullptr, "gone", pts, FALSE); break;
        case Kind::Polyline: id = EG_CreatePolyline(drawing, nullptr, pts, 3, FALSE); break;
        case Kind::Symbol: id = EG_CreateSymbol(drawing, nullptr, graphics, "GONE", pts, 1, 0, FALSE, 0, "x"); break;
        case Kind::Generic: return DWORD(90) << 16 | kSyg;
        case Kind::GenericAttribute: return DWORD(90) << 16 | kAtg;
        }
        EXPECT_NE(id, 0u);
        EXPECT_EQ(EG_DestroyObject(drawing, id), 1);
        return id;
    }
    WORD graphics = 0;
};

TEST_F(ForeignIdentifierTest, EveryIdentifierTakingExportRefusesWhatIsNoObjectOfItsKind) {
    for (const Export& e : kExports) {
        const DWORD foreign[] = {kHeaderId, layerId(1), destroyed(e.kind), 0, 0xFFFFFFFF};
        for (DWORD id : foreign) {
            if (id == 0 && e.zeroIsStart) continue;
            EG_SetModifyFlag(drawing, 0);
            const int selected = EG_GetNbSelObj(drawing);
            EXPECT_TRUE(e.fails(drawing, id)) << e.name << " with " << std::hex << id;
            EXPECT_EQ(EG_IsModify(drawing), 0) << e.name << " with " << std::hex << id;
            EXPECT_EQ(EG_GetNbSelObj(drawing), selected) << e.name << " with " << std::hex << id;
        }
    }
}

} // namespace
