// The maker-catalogue hierarchy: walks by path and separator, children and model
// summaries byte for byte, visibility of catalogues and nodes, on the sample catalogue's
// hierarchy and a chapter's.
#include "maker_fixture.h"

namespace {

using namespace catx_test;

using Names = std::vector<std::string>;

class MakerHierarchy : public MakerFixture {
protected:
    // The names of the children at the end of a walk.
    short children(const char* code, const char* path, char separator, WORD& kind, Names& names, WORD mode = 1250)
    {
        names.clear();
        WORD count = 0;
        short status = CATX_CstrInqHierCat(code, mode, path, separator, 0, &kind, &count, nullptr);
        if (status != -315 && status != 0) return status;
        std::vector<CatxLevelRecord> records(count);
        status = CATX_CstrInqHierCat(code, mode, path, separator, count, &kind, &count, records.data());
        for (const CatxLevelRecord& r : records) names.push_back(r.name);
        return status;
    }
};

TEST_F(MakerHierarchy, WalksByPathAndSeparator)
{
    const struct {
        const char* code;
        const char* path;
        char separator;
        short status;
        WORD kind;
        Names names;
    } cases[] = {
        {"ASI", "", '@', 0, 1210, {"Ma\xEEtres et passerelles", "Modules esclaves", "Composants r\xE9seau", "Mod\xE8les d'essai", "R\xE9seau AS-i"}},
        {"ASI", nullptr, '@', 0, 1210, {"Ma\xEEtres et passerelles", "Modules esclaves", "Composants r\xE9seau", "Mod\xE8les d'essai", "R\xE9seau AS-i"}},
        {"ASI", "Modules esclaves@Num\xE9rique", '@', 0, 1211, {"Esclave num\xE9rique", "Esclave \xE0 r\xE8gles"}},
        {"ASI", "R\xE9seau AS-i", '@', 0, 1210,
         {"Ma\xEEtres", "Esclaves", "Infrastructure", "Accessoires", "Outils", "Autres produits"}},
        {"ASI", "R\xE9seau AS-i@Accessoires", '@', 0, 1211, {"Accessoires IP20"}},
        {"ASI", "Modules esclaves/Num\xE9rique", '/', 0, 1211, {"Esclave num\xE9rique", "Esclave \xE0 r\xE8gles"}},
        {"ASI", "Modules esclaves@", '@', 0, 1210, {"Num\xE9rique", "Analogique"}},
        {"ASI", "Composants r\xE9seau", 0, 0, 1211, {"Alimentation", "C\xE2" "blage", "R\xE9p\xE9teur"}}, // the first child decides
        {"ASI", "Composants r\xE9seau@C\xE2" "blage", '@', 0, 1211, {"C\xE2" "ble plat", "D\xE9rivation c\xE2" "ble plat"}},
        {"ASI", "Ma\xEEtres et passerelles@Ma\xEEtre passerelle", '@', 0, 1210, {}},
        {"ASI", "Modules esclaves@Num\xE9rique", 0, -314, 0, {}},
        {"ASI", "Modules esclaves@@Num\xE9rique", '@', -314, 0, {}},
        {"ASI", "modules esclaves", '@', -314, 0, {}},
        {"ASI", "Modules esclaves@Num\xE9rique@Nothing", '@', -314, 0, {}},
        {"C1", "", '@', 0, 1210, {"Chapter masters", "Chapter slaves"}},
        {"C1", "Chapter slaves", '@', 0, 1211, {"Chapter slave"}},
        {"MK2", "", '@', 0, 1210, {}},
        {"XYZ", "", '@', -201, 0, {}},
        {"", "", '@', -201, 0, {}},
        {nullptr, "", '@', -201, 0, {}},
    };
    for (const auto& c : cases) {
        WORD kind = 0;
        Names names;
        const short status = children(c.code, c.path, c.separator, kind, names);
        EXPECT_EQ(status, c.status) << (c.code ? c.code : "null") << " " << (c.path ? c.path : "null");
        if (status != 0) continue;
        EXPECT_EQ(kind, c.kind) << c.path;
        EXPECT_EQ(names, c.names) << c.path;
    }
    WORD kind = 0;
    Names names;
    EXPECT_EQ(children("ASI", "", '@', kind, names, 1251), -802);
}

TEST_F(MakerHierarchy, ChildRecordsByteForByteWithinTheCapacity)
{
    CatxLevelRecord records[5];
    memset(records, 0xAB, sizeof records);
    WORD kind = 0, count = 0;
    EXPECT_EQ(CATX_CstrInqHierCat("ASI", 1250, "Composants r\xE9seau", '@', 2, &kind, &count, records), -315);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kind, 1211);
    EXPECT_EQ(records[0].name[0], char(0xAB)) << "nothing written over capacity";

    ASSERT_EQ(CATX_CstrInqHierCat("ASI", 1250, "Composants r\xE9seau", '@', 3, &kind, &count, records), 0);
    CatxLevelRecord expected;
    memset(&expected, 0xAB, sizeof expected);
    strcpy(expected.name, "C\xE2" "blage");
    strcpy(expected.code, "CAB");
    EXPECT_EQ(bytesOf(records[1]), bytesOf(expected)) << "texts terminated, the bytes after them kept";
    EXPECT_EQ(records[3].name[0], char(0xAB));

    WORD nb = 0;
    EXPECT_EQ(CATX_CstrInqNbHierCat("ASI", 1250, "Composants r\xE9seau", '@', &nb), 0);
    EXPECT_EQ(nb, 3);
    const char slash = '/';
    EXPECT_EQ(CATX_CstrInqNbHierCat2("ASI", 1250, "Composants r\xE9seau/C\xE2" "blage", &slash, &nb), 0);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(CATX_CstrInqHierCat2("ASI", 1250, "", nullptr, 5, &kind, &count, records), 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(task()->GetHierBloc(), nullptr) << "released after a walk";
}

TEST_F(MakerHierarchy, LevelAndModelRecordsCarryModelNumbersOfModelNodesOnly)
{
    const char at = '@';
    CatxLevelModelRecord records[4] = {};
    WORD kind = 0, count = 0;
    ASSERT_EQ(CATX_CstrInqHierCatMod("ASI", 1250, "Mod\xE8les d'essai", &at, 4, &kind, &count, records), 0);
    EXPECT_EQ(kind, 1211);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(records[0].model, 100);
    EXPECT_EQ(records[1].model, 99);
    EXPECT_STREQ(records[1].code, "M99");
    ASSERT_EQ(CATX_CstrInqHierCatMod("ASI", 1250, "Modules esclaves", &at, 4, &kind, &count, records), 0);
    EXPECT_EQ(kind, 1210);
    EXPECT_EQ(records[0].model, 0);
    EXPECT_EQ(records[1].model, 0);
}

TEST_F(MakerHierarchy, NodeVisibilityByTable)
{
    const struct {
        const char* code;
        const char* path;
        char separator;
        short status;
        WORD visibility;
    } cases[] = {
        {"ASI", "", '@', 0, 1240},
        {"ASI", "Composants r\xE9seau@Alimentation", '@', 0, 1240},
        {"ASI", "Composants r\xE9seau@C\xE2" "blage", 0, 0, 1241},
        {"ASI", "Composants r\xE9seau@C\xE2" "blage@C\xE2" "ble plat", '@', 0, 1242},
        {"ASI", "Composants r\xE9seau/C\xE2" "blage/C\xE2" "ble plat", '/', 0, 1242},
        {"ASI", "Modules esclaves@Num\xE9rique@Esclave \xE0 r\xE8gles", '@', 0, 1241},
        {"ASI", "Composants r\xE9seau@Hidden", '@', -314, 0},
        {"C1", "Chapter slaves", '@', 0, 1241},
        {"C1", "Chapter slaves@Chapter slave", '@', 0, 1242},
        {"XYZ", "", '@', -201, 0},
    };
    for (const auto& c : cases) {
        WORD visibility = 0;
        EXPECT_EQ(CATX_CstrInqHierVis(c.code, c.path, 1250, c.separator, &visibility), c.status) << c.path;
        if (c.status == 0) {
            EXPECT_EQ(visibility, c.visibility) << c.path;
        }
        WORD second = 0;
        EXPECT_EQ(CATX_CstrInqHierVis2(c.code, c.path, 1250, &c.separator, &second), c.status) << c.path;
        EXPECT_EQ(second, visibility);
    }
    WORD visibility = 0;
    EXPECT_EQ(CATX_CstrInqHierVis("ASI", "", 1249, '@', &visibility), -802);
}

TEST_F(MakerHierarchy, ModelSummariesFromTheModelHeaderOrTheDefaults)
{
    WORD count = 0;
    ASSERT_EQ(CATX_CstrInqNbHierMod("ASI", 1250, "Mod\xE8les d'essai", '@', &count), 0);
    ASSERT_EQ(count, 2);
    CatxModelSummaryRecord records[2];
    memset(records, 0xCD, sizeof records);
    ASSERT_EQ(CATX_CstrInqHierMod("ASI", 1250, "Mod\xE8les d'essai", '@', 2, &count, records), 0);

    // The generated model as the database layer describes it.
    CResBlocMod model;
    ASSERT_EQ(BLBX_CstrGetAcmbyBloc(task()->GetDbaSession(), "ASI", "", 0, "", 100, 2, 2, 16, BLBX_ALLOCATE,
                                    model.GetResultSizePtr(), model.GetResultPtr()),
              0);
    WORD quantityType = 0;
    DWORD quantity = 0, values[3] = {};
    model.GetHierInfo(quantityType, quantity);
    model.GetModRefInfo(values[0], values[1], values[2]);
    CatxModelSummaryRecord expected;
    memset(&expected, 0xCD, sizeof expected);
    strcpy(expected.name, "Mod\xE8le g\xE9n\xE9r\xE9");
    strcpy(expected.code, "GEN");
    expected.text[0] = 0;
    expected.kind = 1233;
    expected.visibility = model.HasHierarchy() ? 1240 : 1241;
    expected.quantityType = quantityType == 0 ? 1220 : 1221;
    memcpy(expected.values, values, sizeof values);
    expected.quantity = WORD(quantity);
    EXPECT_EQ(bytesOf(records[0]), bytesOf(expected));

    // A model the catalogue does not hold keeps its place with the defaults.
    memset(&expected, 0xCD, sizeof expected);
    strcpy(expected.name, "Mod\xE8le manquant");
    strcpy(expected.code, "M99");
    expected.text[0] = 0;
    expected.kind = 1233;
    expected.visibility = 1241;
    expected.quantityType = 1220;
    expected.values[0] = expected.values[1] = expected.values[2] = 1;
    expected.quantity = 1;
    EXPECT_EQ(bytesOf(records[1]), bytesOf(expected));

    EXPECT_EQ(CATX_CstrInqHierMod("ASI", 1250, "Mod\xE8les d'essai", '@', 1, &count, records), -315);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CATX_CstrInqHierMod("ASI", 1250, "Modules esclaves", '@', 4, &count, records), -301);
    EXPECT_EQ(CATX_CstrInqHierMod("ASI", 1250, "Ma\xEEtres et passerelles@Ma\xEEtre passerelle", '@', 4, &count, records), -301)
        << "a node without children";
    const char slash = '/';
    EXPECT_EQ(CATX_CstrInqNbHierMod2("ASI", 1250, "Composants r\xE9seau/C\xE2" "blage", &slash, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CATX_CstrInqHierMod2("ASI", 1250, "Composants r\xE9seau/C\xE2" "blage", &slash, 2, &count, records), 0);
    EXPECT_STREQ(records[1].name, "D\xE9rivation c\xE2" "ble plat");
}

TEST_F(MakerHierarchy, CatalogueAndChapterVisibility)
{
    WORD visibility = 0;
    EXPECT_EQ(CATX_CstrInqCatVis("ASI", &visibility), 0);
    EXPECT_EQ(visibility, 1240);
    EXPECT_EQ(CATX_CstrInqCatVis("C2", &visibility), 0);
    EXPECT_EQ(visibility, 1240);
    EXPECT_EQ(CATX_CstrSetCatVis("MK2", 1241), 0);
    EXPECT_EQ(CATX_CstrInqCatVis("MK2", &visibility), 0);
    EXPECT_EQ(visibility, 1241);
    EXPECT_EQ(CATX_CstrSetCatVis("MK2", 1240), 0);
    EXPECT_EQ(CATX_CstrInqCatVis("MK2", &visibility), 0);
    EXPECT_EQ(visibility, 1240);
    for (const char* bad : {"", "XYZ", "NRM"}) EXPECT_EQ(CATX_CstrInqCatVis(bad, &visibility), -201) << bad;
    EXPECT_EQ(CATX_CstrInqCatVis(nullptr, &visibility), -201);
    EXPECT_EQ(CATX_CstrSetCatVis("MK2", 1242), -802);
    EXPECT_EQ(CATX_CstrSetCatVis("XYZ", 1240), -201) << "the catalogue operation's 202 is no success here";
}

TEST_F(MakerHierarchy, PrologueAndExportsThatAreNotAvailable)
{
    EXPECT_EQ(CATX_CstrInqTreeVis(0, 0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrSetTreeVis(0, 0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrSetHierVis(0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrSetHierVis2(0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrInqFrstHier(0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrInqNbFrstHier(0), -999);
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    WORD value = 0;
    EXPECT_EQ(CATX_CstrInqCatVis("ASI", &value), -2);
    EXPECT_EQ(CATX_CstrInqNbHierCat("ASI", 1250, "", '@', &value), -2);
    EXPECT_EQ(CATX_CstrInqNbHierMod("ASI", 1250, "", '@', &value), -2);
    ASSERT_EQ(CATX_CtrlCloseTask(), 0);
    EXPECT_EQ(CATX_CstrInqHierVis("ASI", "", 1250, '@', &value), -1);
}

} // namespace
