// The parameter sets of a document: defaults, files, completion, editing and the layer-name
// check.
#include <cstring>

#include "cadxchg_fixture.h"
#include "settingsdb/settingsdb.h"

using namespace cadxchg_testing;

namespace {

DWORD typeRef(WORD zone, WORD code) {
    WORD out[2] = {0, 0};
    EXPECT_EQ(DXP_GetType(zone, code, out), 0) << std::hex << code;
    return DWORD(out[0]) | DWORD(out[1]) << 16;
}

// Value index of a named value of a type, 0 when absent.
WORD valueIndex(WORD zone, DWORD type, const char* wanted) {
    WORD current = 0, next = 0;
    DXP_GetNxtVal(zone, type, 0, nullptr, nullptr, nullptr, &next);
    for (int guard = 0; next && guard < 1000; ++guard) {
        current = next;
        char name[SDB_NAME_MAX];
        char value[SDB_TEXT_MAX];
        if (DXP_GetNxtVal(zone, type, current, name, nullptr, value, &next) != 0) return 0;
        if (std::strcmp(name, wanted) == 0) return current;
    }
    return 0;
}

WORD associated(WORD zone, WORD assocCode, WORD originCode, const char* origin) {
    WORD destination = 0xFFFF;
    EXPECT_EQ(DXP_GetAssoc(zone, typeRef(zone, assocCode), valueIndex(zone, typeRef(zone, originCode), origin),
                           &destination), 0);
    return destination;
}

TEST(ParameterSets, WithoutFilesADocumentHoldsTheDefaults) {
    ScratchFolder folder;
    OpenDocument doc;
    ASSERT_NE(doc.zone(), 0);
    WORD z = doc.zone();
    double width = 0;
    char name[SDB_NAME_MAX], label[SDB_LABEL_MAX];
    WORD next = 0;
    DWORD widths = typeRef(z, 0x21);
    EXPECT_EQ(LOWORD(widths), 1);
    ASSERT_EQ(DXP_GetNxtVal(z, widths, valueIndex(z, widths, "moyen"), name, label, &width, &next), 0);
    EXPECT_EQ(width, 0.6);
    EXPECT_STREQ(label, "moyen");
    ASSERT_EQ(DXP_GetTypLib(z, widths, label), 0);
    EXPECT_STREQ(label, "Epaisseur de trait Cirq.Al -> largeur trait DXF");
    char layer[SDB_TEXT_MAX];
    DWORD layers = typeRef(z, 0x11);
    ASSERT_EQ(DXP_GetNxtVal(z, layers, valueIndex(z, layers, "CALQUE1"), name, nullptr, layer, &next), 0);
    EXPECT_STREQ(layer, "CALQUE1");
    EXPECT_EQ(next, 0);
    // Default correspondences of the import set.
    WORD black = valueIndex(z, typeRef(z, 0x60), "noir");
    EXPECT_EQ(associated(z, 0x1020, 0x70, "blanc"), black);
    EXPECT_EQ(associated(z, 0x1030, 0x30, "AXES"), valueIndex(z, typeRef(z, 0x40), "_._._._._."));
    EXPECT_EQ(DXP_GetModify(z, 0), 0) << "defaults do not mark a set modified";
    EXPECT_EQ(DXP_GetModify(z, 1), 0);
}

TEST(ParameterSets, AFileKeepsTheUsersChoicesThroughCompletion) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "params");
    std::string params = folder.file("params");
    {
        OpenDocument doc;
        WORD z = doc.zone();
        WORD white = valueIndex(z, typeRef(z, 0x60), "blanc");
        DWORD colours = typeRef(z, 0x1020);
        ASSERT_EQ(DXP_SetAssoc(z, colours, valueIndex(z, typeRef(z, 0x70), "blanc"), white), 0);
        DWORD widths = typeRef(z, 0x21);
        const double thick = 2.5;
        ASSERT_EQ(DXP_SetValue(z, widths, valueIndex(z, widths, "\xE9pais"), &thick), 0);
        const double tooThick = 25;
        EXPECT_LT(DXP_SetValue(z, widths, valueIndex(z, widths, "moyen"), &tooThick), 0) << "beyond the bounds";
        ASSERT_EQ(DXP_SavFicPar(z, 0, params.c_str()), 0);
        ASSERT_EQ(DXP_SavFicPar(z, 1, params.c_str()), 0);
    }
    OpenDocument doc;
    WORD z = doc.zone();
    EXPECT_EQ(DXP_LirFicPar(z, 0, folder.file("nowhere").c_str()), -1);
    EXPECT_EQ(associated(z, 0x1020, 0x70, "blanc"), valueIndex(z, typeRef(z, 0x60), "noir"));
    EXPECT_EQ(DXP_LirFicPar(z, 0, params.c_str()), 0);
    EXPECT_EQ(DXP_LirFicPar(z, 1, params.c_str()), 0);
    EXPECT_EQ(associated(z, 0x1020, 0x70, "blanc"), valueIndex(z, typeRef(z, 0x60), "blanc"));
    DWORD widths = typeRef(z, 0x21);
    double thick = 0;
    char name[SDB_NAME_MAX], label[SDB_LABEL_MAX];
    ASSERT_EQ(DXP_GetNxtVal(z, widths, valueIndex(z, widths, "\xE9pais"), name, label, &thick, nullptr), 0);
    EXPECT_EQ(thick, 2.5);
    EXPECT_STREQ(label, "\xE9pais");
}

TEST(ParameterSets, SavingTheImportSetDropsItsDxfLayers) {
    ScratchFolder folder;
    OpenDocument doc;
    WORD z = doc.zone();
    DWORD layers = typeRef(z, 0x10);
    WORD next = 0xFFFF;
    ASSERT_EQ(DXP_GetNxtVal(z, layers, 0, nullptr, nullptr, nullptr, &next), 0);
    EXPECT_EQ(next, 0) << "no DXF layer by default";
    WORD backup = DXP_Backup(z, 0);
    ASSERT_NE(backup, 0);
    const int32_t one = 1;
    ASSERT_NE(SDB_ValueCreate(backup, "DXF_LAYER", "MURS", &one), 0u);
    EXPECT_EQ(DXP_FreeBack(&backup), 0);
    EXPECT_EQ(backup, 0);
    ASSERT_EQ(DXP_SavFicPar(z, 0, ""), 0);
    std::string file = readText(folder.file("DXFIMP.PAR"));
    EXPECT_NE(file.find("\"DXF_COUL_H\""), std::string::npos);
    EXPECT_EQ(file.find("value \"MURS\""), std::string::npos);
}

TEST(ParameterSets, RefusalsAreReported) {
    ScratchFolder folder;
    OpenDocument doc;
    WORD z = doc.zone();
    EXPECT_EQ(DXP_GetType(z, 0x22, nullptr), 1);
    EXPECT_EQ(DXP_GetModify(z, 2), 0);
    EXPECT_EQ(DXP_SetModify(z, 2, 1), 1);
    EXPECT_EQ(DXP_GetAssoc(z, typeRef(z, 0x10), 1, nullptr), 1) << "a plain type is no association";
    WORD origin[2], destination[2];
    ASSERT_EQ(DXP_GetTypAss(z, typeRef(z, 0x1030), origin, destination), 0);
    EXPECT_EQ(DWORD(origin[0]) | DWORD(origin[1]) << 16, typeRef(z, 0x30));
    EXPECT_EQ(DWORD(destination[0]) | DWORD(destination[1]) << 16, typeRef(z, 0x40));
    EXPECT_EQ(DXP_SetAssoc(z, typeRef(z, 0x1020), valueIndex(z, typeRef(z, 0x70), "rouge"), 0), 0);
    EXPECT_EQ(associated(z, 0x1020, 0x70, "rouge"), 0);
    std::string longFolder(200, 'd');
    EXPECT_EQ(DXP_LirFicPar(z, 1, longFolder.c_str()), 1) << "a path beyond 199 characters";
    EXPECT_EQ(DXP_SavFicPar(z, 1, longFolder.c_str()), 1);
    EXPECT_EQ(DXP_SetModify(z, 1, 1), 0);
    EXPECT_EQ(DXP_GetModify(z, 1), 1);
    EXPECT_EQ(DXP_GetModify(0, 1), 0);
    EXPECT_EQ(DXP_LirFicPar(0, 1, nullptr), 1);
}

TEST(LayerNames, ForbiddenCharactersMakeANameInvalid) {
    struct Case { const char* name; int valid; };
    const Case cases[] = {
        {"", 0}, {"MURS 1", 0}, {"A.B", 0}, {"\xE9t\xE9", 0}, {"R\xB2", 0}, {"A/B", 0}, {"~", 0},
        {"MURS_PORTEURS_2", 1}, {"CALQUE1", 1}, {"a-b", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(DXP_VerifCalc(c.name), c.valid) << c.name;
    EXPECT_EQ(DXP_VerifCalc(nullptr), 0);
}

} // namespace
