// A data object's topology and electrical graphics: built from the symbols its catalogue
// choice names, through the symbol index, at the symbol scale, kept as bytes; the
// placement of the name read from the symbols' "NOMFON" attribute; and the stand-in
// rectangle of a product that has no topology symbol.
#include "symbol_fixture.h"

#include <algorithm>
#include <map>

#include "sketch/sketch.h"

namespace {

using frameworktest::Bytes;

// A catalogue choice naming symbols of each kind, as a maker choice names the symbol
// references of its product ('4' topology, '6' electrical).
class CChoixSymboles : public CChoixCatalogue {
public:
    CChoixSymboles(std::vector<const char*> topology, std::vector<const char*> electrical) {
        m_noms['4'] = std::move(topology);
        m_noms['6'] = std::move(electrical);
    }
    int GetReferencesSymboles(CStringArray& names, CStringArray& labels, CStringArray& thirds, char kind) const override {
        names.RemoveAll();
        labels.RemoveAll();
        thirds.RemoveAll();
        auto found = m_noms.find(kind);
        if (found == m_noms.end()) return 0;
        for (const char* name : found->second) {
            names.Add(name);
            labels.Add(CString("Symbole ") + name);
            thirds.Add("");
        }
        return int(names.GetSize());
    }
    std::map<char, std::vector<const char*>> m_noms;
};

RECT rectOf(WORD drawing) {
    RECT rect{};
    EXPECT_GT(EG_GetRectCompact(drawing, &rect), 0);
    return rect;
}

void expectRect(const RECT& rect, LONG left, LONG top, LONG right, LONG bottom) {
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

class SymbolGraphicsTest : public frameworktest::SymbolFolderTest {
protected:
    void SetUp() override {
        SymbolFolderTest::SetUp();
        // Without an index file the maps are built and kept (the answer is FALSE).
        EXPECT_FALSE(CBasicData::InitialiserIndex(libraries.c_str(), nullptr, FALSE));
    }
    // An object whose choice names these symbols, its graphics built.
    static void build(CBasicData& object, std::vector<const char*> topology, std::vector<const char*> electrical) {
        delete object.m_pChoix;
        object.m_pChoix = new CChoixSymboles(std::move(topology), std::move(electrical));
        object.InitialiserGraphismes();
    }
    // The rectangle of a stored graphic, read back from its bytes.
    static RECT graphicRect(CBasicData& object, int kind) {
        WORD drawing = object.GetGraphisme(kind);
        EXPECT_NE(drawing, 0);
        RECT rect = drawing ? rectOf(drawing) : RECT{};
        if (drawing) EG_FreeSketch(drawing);
        return rect;
    }
    bool traced(const std::string& line) const { return std::find(traces.begin(), traces.end(), line) != traces.end(); }
};

TEST_F(SymbolGraphicsTest, BothKindsBuiltFromTheChoiceAndKeptAsBytes) {
    CBasicData::SetEchelleSymboles(50, 0.5);
    CBasicData object;
    build(object, {"TMAITRE"}, {"TESCL", "TBORNE"});
    EXPECT_EQ(object.m_cTypeGraf, 0);
    EXPECT_EQ(object.m_hGraphisme, 0);
    ASSERT_NE(object.m_pGraf, nullptr);
    ASSERT_NE(object.m_pGrafElec, nullptr);
    // The master at half size; the slave of the library met first with the other
    // library's terminal block.
    expectRect(graphicRect(object, 0), -750, 500, 750, -500);
    expectRect(graphicRect(object, -1), -500, 400, 500, -400);
    EXPECT_TRUE(traced("-> InitialisationSymboles\n"));
    EXPECT_TRUE(traced("-> Bib\n"));
    EXPECT_TRUE(traced("<- InitialisationSymboles\n"));
    EXPECT_EQ(std::count_if(traces.begin(), traces.end(),
                            [](const std::string& l) { return l.rfind("<- ChargerSymbole(Res=1 - hCompact=", 0) == 0; }),
              3);

    // The object saved and read back keeps the bytes.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.SetLiensSerialises(FALSE);
        object.Serialize(ar);
        ar.Close();
    }
    file.SeekToBegin();
    CBasicData copy;
    {
        CArchive ar(&file, CArchive::load);
        copy.Serialize(ar);
        ar.Close();
    }
    delete copy.m_pChoix;
    copy.m_pChoix = nullptr;
    ASSERT_EQ(copy.m_dwTailleGrafElec, object.m_dwTailleGrafElec);
    EXPECT_EQ(Bytes(copy.m_pGrafElec, copy.m_pGrafElec + copy.m_dwTailleGrafElec),
              Bytes(object.m_pGrafElec, object.m_pGrafElec + object.m_dwTailleGrafElec));
}

// The placement of the first symbol with a "NOMFON" attribute, at the symbol scale
// (truncated towards zero): its position, text style and quarter turn as an angle.
TEST_F(SymbolGraphicsTest, PlacementFromTheNameAttribute) {
    CBasicData::SetEchelleSymboles(33, 0.33);
    struct Case {
        const char* symbol;
        LONG x, y;
        DWORD alignment;
        WORD angle;
    };
    const Case cases[] = {
        {"ASDEF", -264, 231, 0x0000, 0},   {"TMAITRE", 561, -330, 0x1000, 90}, {"TESCL", 82, -379, 0x2000, 180},
        {"TALIM", -478, -330, 0x1000, 270}, {"TREPET", -330, 264, 0x0000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        CBasicData object;
        build(object, {c.symbol}, {});
        EXPECT_TRUE(object.m_bPlacementLu);
        EXPECT_EQ(object.m_nX, c.x);
        EXPECT_EQ(object.m_nY, c.y);
        EXPECT_EQ(object.m_dwPlacement & 0x3000, c.alignment);
        EXPECT_EQ(object.m_nAngle, c.angle);
    }
    // Read once: a later graphic with another symbol leaves it as it is.
    CBasicData object;
    build(object, {"TBORNE", "TESCL"}, {"TMAITRE"});
    EXPECT_EQ(object.m_nAngle, 180);
    build(object, {"TALIM"}, {});
    EXPECT_EQ(object.m_nAngle, 180);
    EXPECT_EQ(object.m_nX, 82);
}

TEST_F(SymbolGraphicsTest, SymbolsThatCannotBeLoaded) {
    CBasicData::SetEchelleSymboles(100, 1.0);
    CBasicData object;
    WORD drawing = EG_InitSketch();
    ASSERT_NE(drawing, 0);
    EXPECT_FALSE(object.ChargerSymbole(drawing, nullptr, ""));
    EXPECT_FALSE(object.ChargerSymbole(drawing, "", ""));
    EXPECT_FALSE(object.ChargerSymbole(drawing, "MASTER", ""));   // not in the index
    EXPECT_TRUE(object.ChargerSymbole(drawing, "TREPET", ""));
    EXPECT_EQ(EG_IsObjectNull(drawing), FALSE);
    // The second library replaced by one without its symbols: the index still names it.
    ASSERT_TRUE(symlib_samples::writeAsiLibrary(library("TOPO2.BIB").c_str()));
    EXPECT_FALSE(object.ChargerSymbole(drawing, "TBORNE", ""));
    // A library that does not open leaves the symbol out, and still counts as loaded.
    std::filesystem::remove(library("TOPO2.BIB"));
    EXPECT_TRUE(object.ChargerSymbole(drawing, "TBORNE", ""));
    EG_FreeSketch(drawing);

    // A graphic without any symbol drawn is removed; without a choice nothing changes.
    build(object, {"TESCL"}, {"TREPET"});
    ASSERT_NE(object.m_pGraf, nullptr);
    build(object, {"TBORNE", "INCONNU"}, {});
    EXPECT_EQ(object.m_pGraf, nullptr);
    EXPECT_EQ(object.m_dwTailleGraf, 0u);
    EXPECT_EQ(object.m_pGrafElec, nullptr);
    build(object, {"TESCL"}, {"TREPET"});
    delete object.m_pChoix;
    object.m_pChoix = nullptr;
    object.InitialiserGraphismes();
    EXPECT_NE(object.m_pGraf, nullptr);
    EXPECT_NE(object.m_pGrafElec, nullptr);
}

// Without topology graphic, a rectangle of the product's size at the symbol scale, centred
// on the origin (integer halves), filled in colour 72 and drawn in colour 10, line type 6.
TEST_F(SymbolGraphicsTest, SizeRectangleWithoutTopologySymbol) {
    struct Case {
        int scale;
        DWORD cx, cy;
        RECT expected;   // left, top, right, bottom
    };
    const Case cases[] = {
        {100, 40, 20, {-200, 100, 200, -100}}, {100, 41, 21, {-205, 105, 205, -105}},
        {33, 41, 21, {-67, 34, 67, -34}},      {1, 1, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cx);
        CBasicData::SetEchelleSymboles(c.scale, c.scale * 0.01);
        CBasicData object;
        object.m_nCx = c.cx;
        object.m_nCy = c.cy;
        WORD model = object.GetGraphisme(0);
        ASSERT_NE(model, 0);
        DWORD rectangle = EG_GetNextObject(model, 0, 0);
        ASSERT_NE(rectangle, 0u);
        RECT rect{};
        ASSERT_GT(EG_GetRectObject(model, rectangle, TRUE, &rect), 0);
        expectRect(rect, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
        BYTE lineType = 0, lineColour = 0, fillType = 0, fillColour = 0;
        ASSERT_GT(EG_GetObjectAttributes(model, rectangle, &lineType, &lineColour, &fillType, &fillColour), 0);
        EXPECT_EQ(lineType, 6);
        EXPECT_EQ(lineColour, 10);
        EXPECT_EQ(fillType, 1);
        EXPECT_EQ(fillColour, 72);
        EG_FreeSketch(model);
    }
    CBasicData::SetEchelleSymboles(100, 1.0);
    CBasicData object;
    for (auto [cx, cy] : {std::pair<DWORD, DWORD>{0, 20}, {40, 0}, {0xFFFFFFFF, 20}, {0x7FFFFFFF, 20}}) {
        object.m_nCx = cx;
        object.m_nCy = cy;
        EXPECT_EQ(object.GetGraphisme(0), 0) << cx << " x " << cy;
    }
    object.m_nCx = 40;
    object.m_nCy = 20;
    EXPECT_EQ(object.GetGraphisme(-1), 0);
    EXPECT_EQ(object.GetGraphisme(5), 0);
    // Stored bytes that are no drawing give no drawing.
    object.SetGraf('4', new BYTE[12]{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12);
    EXPECT_EQ(object.GetGraphisme(0), 0);
}

}  // namespace
