// The background plan and its title block, from a symbol library of plans A0 to A4 written
// here with Symlib: attribute positions carry the title-block names (flags 0x2, 0x4 and 0x8)
// and "UTOP", "UBOTTOM", "ULEFT", "URIGHT" give the useful area.
#include "mini_fixture.h"

#include "drawdocs/title_block.h"

#include "framework/upward_services.h"

#include <infoform/info_gen.h>
#include <symlib/symlib.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using minitest::MiniTest;

const char* const kTitleNames[] = {"NPROJ", "LIBAFF", "LIBCHA", "NOMCLI", "LIBFOL", "RADICA", "_NUM", "_NOM",
                                   "_CHAN",  "_CLI",   "_SCHEM", "_LIB",  "NUMFOL", "NBPGT",  "_FOL"};

// Writes a library of landscape plans A0 to A4 (each a frame of the format, its size in
// "XFORMAT" and "YFORMAT", its useful area in "UTOP", "UBOTTOM", "ULEFT", "URIGHT", and the
// fifteen title-block positions); the A4 plan's identifier in the restored library, 0 on
// failure.
DWORD WritePlanLibrary(const std::string& path) {
    WORD library = BG_BibCreate();
    auto type = [&](const char* name, BYTE kind, BYTE bits) {
        BYTE parent = 1;
        if (BG_AttTypCreate(library, name, name, &bits, kind, &parent) != 0)
            return false;
        if (kind == 1)
            return BG_AttTypSetStr(library, name, 40) == 0;
        if (kind == 2)
            return BG_AttTypSetLng(library, name, -100000, 100000) == 0;
        return BG_AttTypSetFlt(library, name, -100000.0f, 100000.0f) == 0;
    };
    bool ok = library != 0;
    for (const char* name : {"XFORMAT", "YFORMAT", "UTOP", "UBOTTOM", "ULEFT"})
        ok = ok && type(name, 2, 0);
    ok = ok && type("URIGHT", 3, 0);
    for (const char* name : kTitleNames)
        ok = ok && type(name, 1, 0x2 | 0x4 | 0x8);
    struct Plan {
        const char* name;
        LONG w, h;
    };
    const Plan plans[] = {{"A0", 1189, 841}, {"A1", 841, 594}, {"A2", 594, 420}, {"A3", 420, 297}, {"A4", 297, 210}};
    for (const Plan& p : plans) {
        WORD drawing = EG_InitSketch();
        RECT frame{0, 10 * p.h, 10 * p.w, 0};
        EG_CreateRectangle(drawing, nullptr, &frame, FALSE);
        DWORD graphic = EG_VCompactCreate(drawing, nullptr, 0);
        EG_FreeSketch(drawing);
        const DWORD symbol = ok ? BG_SymCreate(library, p.name, WORD(graphic), p.name, 0, 0) : 0;
        ok = symbol != 0;
        auto longValue = [&](const char* name, LONG value) {
            POINT at{0, 0};
            DWORD attribute = BG_AttCreate(library, symbol, name, nullptr, 0, 0, &at);
            return attribute != 0 && BG_AttSetLngDef(library, 0, nullptr, attribute, value) == 0;
        };
        ok = ok && longValue("XFORMAT", p.w) && longValue("YFORMAT", p.h) && longValue("UTOP", 10 * p.h - 100) &&
             longValue("UBOTTOM", 300) && longValue("ULEFT", 100);
        if (ok) {
            POINT at{0, 0};
            DWORD attribute = BG_AttCreate(library, symbol, "URIGHT", nullptr, 0, 0, &at);
            ok = attribute != 0 && BG_AttSetFltDef(library, 0, nullptr, attribute, float(10 * p.w - 100) + 0.9f) == 0;
        }
        for (int i = 0; ok && i < int(std::size(kTitleNames)); ++i) {
            POINT at{10 * p.w - 970 + 60 * i, 100};
            BYTE bits = 0x2 | 0x4 | 0x8;
            ok = BG_AttCreate(library, symbol, kTitleNames[i], &bits, 0x1003, 0, &at) != 0;
        }
    }
    ok = ok && BG_BibFicSav(library, path.c_str(), 0) == 0;
    BG_BibDelete(&library);
    if (!ok)
        return 0;
    WORD restored = BG_BibFicRst(path.c_str(), 0, nullptr);
    const DWORD id = BG_SymLocate(restored, "A4", nullptr, nullptr, nullptr);
    BG_BibDelete(&restored);
    return id;
}

class PlanConfiguration : public ConfigurationServices {
public:
    BOOL GetPath(int n, CString& path) override {
        path = n == 5 ? CString(plans.c_str()) : CString();
        return n == 5;
    }
    BOOL GetLibellesCartouche(CString* texts) override {
        for (int i = 0; i < 7; ++i)
            texts[i].Format("L%d", i);
        return TRUE;
    }
    std::string plans;
};

class TitleBlock : public MiniTest {
protected:
    void SetUp() override {
        MiniTest::SetUp();
        std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                       ("titleblock_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        configuration.plans = (folder / "plans.bib").string();
        plan = WritePlanLibrary(configuration.plans);
        ASSERT_NE(plan, 0u);
        framework::SetConfigurationServices(&configuration);
    }
    void TearDown() override {
        framework::SetConfigurationServices(nullptr);
        MiniTest::TearDown();
    }
    CAttributFondPlan* Attribute(const char* name) {
        for (int i = 0; i < data.m_aAttributs.GetSize(); ++i) {
            auto* attribute = static_cast<CAttributFondPlan*>(data.m_aAttributs[i]);
            if (attribute->m_strNom == name)
                return attribute;
        }
        return nullptr;
    }
    // The text of an instance in the drawing of its kind.
    std::string Shown(CAttributFondPlan* attribute, int index) {
        CInstanceAttribut* instance = attribute->GetInstance(index);
        if (instance == nullptr)
            return "<none>";
        char text[64] = {};
        EG_GetTextValue(document.GetSketch(instance->GetKind() == 4 ? 4 : 0), instance->m_dwTexte, sizeof text, text);
        return text;
    }

    PlanConfiguration configuration;
    DWORD plan = 0;
};

TEST_F(TitleBlock, APlanFillsBothDrawingsAndNumbersTheFolios) {
    ASSERT_TRUE(document.SetFondPlan(plan));
    EXPECT_EQ(data.m_aAttributs.GetSize(), int(std::size(kTitleNames)));
    RECT useful;
    document.GetZoneUtile(&useful);
    EXPECT_EQ(useful.top, 2000);
    EXPECT_EQ(useful.bottom, 300);
    EXPECT_EQ(useful.left, 100);
    EXPECT_EQ(useful.right, 2870) << "a real default is truncated";
    for (WORD segment : {WORD(0), WORD(4)}) {
        int plans = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(segment), 1, id)) != 0;)
            plans += EG_GetObjectType(id) == 10;
        EXPECT_EQ(plans, 4) << "one plan symbol per page in segment " << segment;
    }
    CAttributFondPlan* folio = Attribute("NUMFOL");
    ASSERT_NE(folio, nullptr);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(Shown(folio, page), std::to_string(page)) << "segment 0, page " << page;
        EXPECT_EQ(Shown(folio, page + 4), std::to_string(page)) << "segment 4, page " << page;
        EXPECT_EQ(Shown(Attribute("NBPGT"), page), "4");
    }
    EXPECT_EQ(Shown(Attribute("_NUM"), 1), "L0") << "captions from the configuration";
    EXPECT_EQ(Shown(Attribute("_FOL"), 8), "L6");

    ASSERT_TRUE(document.SetNumeroFolio(7));
    for (int index = 1; index <= 8; ++index) {
        EXPECT_EQ(Shown(folio, index), "7") << index;
        EXPECT_EQ(Shown(Attribute("NBPGT"), index), "") << index;
    }
    EXPECT_TRUE(folio->m_bNumerote) << "the numbering comes back after the rebuild";

    // A plan number the library does not have changes nothing.
    const int before = data.m_aAttributs.GetSize();
    EXPECT_FALSE(document.SetFondPlan(plan + 12345));
    EXPECT_EQ(data.m_aAttributs.GetSize(), before);
}

TEST_F(TitleBlock, InformationFormFillsItsFourAttributesLastElementWinning) {
    ASSERT_TRUE(document.SetFondPlan(plan));
    CInfoGenListe form;
    form.AjouteGroupe(CInfoGroupe("Client", "GRPINF_CLIENT"));
    form.AjouteGroupe(CInfoGroupe("Autres", "GRPINF_AUTRES"));
    const char* const groups[] = {"GRPINF_CLIENT", "GRPINF_AUTRES"};
    const char* const values[] = {"Premier", "Dernier"};
    for (int i = 0; i < 2; ++i) {
        CInfoGenElem element;
        element.SetCode("NOM_CLIENT");
        element.SetLibelle(values[i]);
        element.SetGroupe(groups[i]);
        element.SetValeur(values[i]);
        ASSERT_NE(form.AjouteElem(element), nullptr);
    }
    CPointArray area;
    ASSERT_TRUE(document.SetInfoGen(&form, &area));
    EXPECT_EQ(Shown(Attribute("NOMCLI"), 2), "Dernier");
    EXPECT_EQ(Shown(Attribute("NOMCLI"), 6), "Dernier") << "the other drawing too";
    EXPECT_GE(area.GetSize(), 16) << "the rectangles of the current drawing's texts";
    EXPECT_EQ(Shown(Attribute("NPROJ"), 1), "") << "attributes not named keep their values";
    EXPECT_TRUE(document.SetInfoGen(nullptr, nullptr));
}

TEST_F(TitleBlock, AnInstanceReplacedAtItsIndexLeavesOneText) {
    ASSERT_TRUE(document.SetFondPlan(plan));
    CAttributFondPlan attribute("PAGE", "");
    attribute.m_bNumerote = TRUE;
    DWORD symbol = 0;
    while ((symbol = EG_GetNextObject(document.GetSketch(4), 1, symbol)) != 0 && EG_GetObjectType(symbol) != 10) {
    }
    ASSERT_NE(symbol, 0u);
    const DWORD first = attribute.AjouterInstance(document.GetSketch(4), 3, symbol, 0, 0, 4);
    ASSERT_NE(first, 0u);
    const DWORD second = attribute.AjouterInstance(document.GetSketch(4), 3, symbol, 0, 0, 4);
    ASSERT_NE(second, 0u);
    RECT r;
    EXPECT_FALSE(EG_GetRectObject(document.GetSketch(4), first, FALSE, &r) && first != second)
        << "the first text is gone";
    EXPECT_EQ(attribute.m_aInstances.GetSize(), 8);
    ASSERT_NE(attribute.GetInstance(7), nullptr);
    EXPECT_EQ(attribute.GetInstance(7)->GetKind(), 4);
    char text[16] = {};
    EG_GetTextValue(document.GetSketch(4), second, sizeof text, text);
    EXPECT_STREQ(text, "3");
    for (WORD s : {WORD(0), WORD(4)})
        EG_DestroyObject(document.GetSketch(s), second);
}

} // namespace
