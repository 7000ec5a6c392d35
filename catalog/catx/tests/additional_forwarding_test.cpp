// The additional catalogue through the catalogue access library: the open and article
// base records built from the task and the settings file, the family's prologue, and
// every forwarding export against the additional catalogue's export called directly.
#include "connected_fixture.h"

#include "additional_records.h"
#include "catx/catx_additional.h"
#include "catx/catx_settings_exports.h"

#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using namespace catx_test;

class AdditionalForwarding : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        CStringArray codes, names;
        list().GetAddList(codes, names);
        ASSERT_EQ(codes.GetSize(), 1);
        code = codes[0];
        taf = install.folder("taf");
        std::filesystem::create_directory(taf);
        useTaf(taf + "\\");
    }
    void TearDown() override
    {
        XTRA_CloseActivCat(0);
        ConnectedFixture::TearDown();
    }
    void useTaf(const std::string& value)
    {
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "[COMMON]", "TAF=" + value});
    }
    static WORD openMode()
    {
        WORD mode = 0;
        char text[8] = {};
        XTRA_InqActivCat(0, &mode, text);
        return mode;
    }

    CString code;
    std::string taf;
};

TEST_F(AdditionalForwarding, RecordsNameTheCatalogueItsBaseAndTheirTaskFiles)
{
    catx::AdditionalOpenRecords records;
    ASSERT_EQ(catx::buildAdditionalRecords(*task(), code, records), 0);
    CString name, folder, baseName, baseFolder;
    BOOL visible = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    ASSERT_TRUE(list().GetAddInfo(code, name, folder, visible, d3, d2, d1));
    CStringArray bases, baseNames;
    ASSERT_EQ(list().GetArtList(bases, baseNames, code, RESBLOC_BASE_GENERAL, ""), 1);
    ASSERT_TRUE(list().GetArtInfo(baseName, baseFolder, visible, d3, d2, d1, bases[0], code, RESBLOC_BASE_GENERAL, ""));

    const std::string work = taf + "\\" + std::string(code);
    XtraOpenRecord open{};
    strcpy(open.code, code);
    strcpy(open.taskName, "TEST");
    strcpy(open.databaseFolder, folder);
    strcpy(open.taskFile, (work + "\\" + std::string(code) + ".taf").c_str());
    strcpy(open.logFile, (work + "\\TEST.log").c_str());
    strcpy(open.treeFolder, (install.path() + "\\").c_str());
    EXPECT_EQ(0, memcmp(&records.open, &open, sizeof open)) << "byte for byte, zeros after every text";

    ASSERT_EQ(records.baseCount, 1);
    XtraArticleBaseRecord base{};
    const std::string baseWork = work + "\\" + std::string(bases[0]);
    strcpy(base.code, bases[0]);
    strcpy(base.name, baseName);
    strcpy(base.folder, baseFolder);
    strcpy(base.taskFile, (baseWork + "\\" + std::string(bases[0]) + ".taf").c_str());
    strcpy(base.logFile, (baseWork + "\\TEST.log").c_str());
    EXPECT_EQ(0, memcmp(&records.bases[0], &base, sizeof base));
    EXPECT_TRUE(std::filesystem::is_directory(taf + "/" + std::string(code) + "/" + std::string(bases[0])))
        << "both work folders are made";
}

TEST_F(AdditionalForwarding, TheTaskFileFolderIsAPrefixAndDefaultsToTheWindowsFolder)
{
    catx::AdditionalOpenRecords records;
    useTaf(taf + "\\pre");
    ASSERT_EQ(catx::buildAdditionalRecords(*task(), code, records), 0);
    EXPECT_TRUE(std::filesystem::is_directory(taf + "/pre" + std::string(code))) << "joined without separator";

    writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res"});
    ASSERT_EQ(catx::buildAdditionalRecords(*task(), code, records), 0);
    EXPECT_EQ(std::string(records.open.taskFile),
              windowsFolder() + "\\" + std::string(code) + "\\" + std::string(code) + ".taf");
}

TEST_F(AdditionalForwarding, AFolderThatCannotBeMadeOrACodeNotListedIsRefusedBeforeTheCatalogue)
{
    EXPECT_EQ(CATXADD_OpenActivCat("ASI", 1561), -501) << "a maker catalogue is no additional catalogue";
    for (const char* bad : {"", "..", ".", "A/B", "A\\B", "C:"}) EXPECT_EQ(CATXADD_OpenActivCat(bad, 1561), -501) << bad;
    EXPECT_EQ(CATXADD_OpenActivCat(nullptr, 1561), -501);
    EXPECT_EQ(CATXADD_RefGetInvisRes("XYZ", 16, nullptr, nullptr, nullptr, nullptr, nullptr), -501);
    EXPECT_EQ(openMode(), XTRA_MODE_CLOSED) << "the catalogue was never called";
    std::filesystem::remove(taf + "/ASI");
    std::filesystem::remove(taf + "/XYZ");
    EXPECT_TRUE(std::filesystem::is_empty(taf)) << "no folder named by a refused code";

    useTaf(install.folder("catx.res") + "\\");
    EXPECT_EQ(CATXADD_OpenActivCat(code, 1561), -901);
    EXPECT_EQ(openMode(), XTRA_MODE_CLOSED);
}

TEST_F(AdditionalForwarding, WithoutItsArticleBaseNoBaseRecordIsHandedOn)
{
    CStringArray bases, names;
    list().GetArtList(bases, names, code, RESBLOC_BASE_GENERAL, "");
    ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1141, code, bases[0], NULL, 200), 0);
    catx::AdditionalOpenRecords records;
    ASSERT_EQ(catx::buildAdditionalRecords(*task(), code, records), 0);
    EXPECT_EQ(records.baseCount, 0);
    EXPECT_EQ(records.basesOrNull(), nullptr);
    EXPECT_EQ(CATXADD_OpenActivCat(code, 1560), 0);
    EXPECT_EQ(openMode(), XTRA_MODE_READ);
}

TEST_F(AdditionalForwarding, TheFamilyNeedsAnActiveTask)
{
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATXADD_OpenActivCat(code, 1561), -2);
    EXPECT_EQ(CATXADD_InqRefFabrNb(nullptr), -2);
    EXPECT_EQ(openMode(), XTRA_MODE_CLOSED);
    ASSERT_EQ(CATX_CtrlCloseTask(), 0);
    EXPECT_EQ(CATXADD_CloseActivCat(), -1);
    EXPECT_EQ(CATXADD_SetVisData(XTRA_VIEW_HIDDEN, 400), -1);
}

TEST_F(AdditionalForwarding, OpenReachesTheCatalogueUnderTheProcessKey)
{
    ASSERT_EQ(CATXADD_OpenActivCat(code, 1561), 0);
    WORD mode = 0;
    char text[8] = {};
    ASSERT_EQ(XTRA_InqActivCat(0, &mode, text), 0);
    EXPECT_EQ(mode, XTRA_MODE_WRITE);
    EXPECT_STREQ(text, code);
    EXPECT_EQ(CATXADD_OpenActivCat(code, 1561), XTRA_ERR_ALREADY_OPEN) << "the catalogue's own answer";
    EXPECT_EQ(CATXADD_CloseActivCat(), 0);
    EXPECT_EQ(openMode(), XTRA_MODE_CLOSED);
}

// One call through both doors: the answer and what it wrote.
struct Forwarded {
    const char* what;
    std::function<std::string(bool viaCatx)> call;
};

template <class T> std::string bytesOf(short result, const T& out)
{
    return std::to_string(result) + ":" + std::string(reinterpret_cast<const char*>(&out), sizeof out);
}

TEST_F(AdditionalForwarding, EveryExportAnswersAsTheCatalogueCalledDirectly)
{
    ASSERT_EQ(CATXADD_OpenActivCat(code, 1561), 0);
    const XtraLevelName top[1] = {{"Field Parts"}};
    const Forwarded cases[] = {
        {"InqActivCat", [](bool c) {
             struct { WORD mode; char code[8]; } out{};
             return bytesOf(c ? CATXADD_InqActivCat(&out.mode, out.code) : XTRA_InqActivCat(0, &out.mode, out.code), out);
         }},
        {"InqNextHier", [&](bool c) {
             struct { WORD count, kind; XtraLevelName names[8]; } out{};
             return bytesOf(c ? CATXADD_InqNextHier(XTRA_TREE_HIER, 1, top, 8, &out.count, &out.kind, out.names)
                              : XTRA_InqNextHier(0, XTRA_TREE_HIER, 1, top, 8, &out.count, &out.kind, out.names), out);
         }},
        {"InqNextHierNb", [&](bool c) {
             struct { WORD count, kind; } out{};
             return bytesOf(c ? CATXADD_InqNextHierNb(XTRA_TREE_HIER, 0, nullptr, &out.count, &out.kind)
                              : XTRA_InqNextHierNb(0, XTRA_TREE_HIER, 0, nullptr, &out.count, &out.kind), out);
         }},
        {"InqRefInfo", [](bool c) {
             WORD out[4] = {};
             return bytesOf(c ? CATXADD_InqRefInfo(&out[0], &out[1], &out[2], &out[3])
                              : XTRA_InqRefInfo(0, &out[0], &out[1], &out[2], &out[3]), out);
         }},
        {"InqRefFabr", [](bool c) {
             struct { WORD level, count; XtraFabrEntry entries[4]; } out{};
             return bytesOf(c ? CATXADD_InqRefFabr(4, &out.level, &out.count, out.entries)
                              : XTRA_InqRefFabr(0, 4, &out.level, &out.count, out.entries), out);
         }},
        {"InqRefFabrNb", [](bool c) {
             WORD out = 0;
             return bytesOf(c ? CATXADD_InqRefFabrNb(&out) : XTRA_InqRefFabrNb(0, &out), out);
         }},
        {"InqRefFam", [](bool c) {
             struct { WORD level, count; XtraFabrEntry entries[4]; } out{};
             return bytesOf(c ? CATXADD_InqRefFam("FP", 4, &out.level, &out.count, out.entries)
                              : XTRA_InqRefFam(0, "FP", 4, &out.level, &out.count, out.entries), out);
         }},
        {"InqRefFamNb", [](bool c) {
             WORD out = 0;
             return bytesOf(c ? CATXADD_InqRefFamNb(nullptr, &out) : XTRA_InqRefFamNb(0, nullptr, &out), out);
         }},
        {"InqRefHier", [](bool c) {
             const XtraLevelName path[3] = {{"Field Parts"}, {"Modules"}, {"Slaves"}};
             struct { WORD count; XtraQuantityRules rules[4]; XtraPartRecord parts[4]; } out{};
             return bytesOf(c ? CATXADD_InqRefHier(3, path, 4, &out.count, out.rules, out.parts)
                              : XTRA_InqRefHier(0, 3, path, 4, &out.count, out.rules, out.parts), out);
         }},
        {"InqRefHierNb", [](bool c) {
             const XtraLevelName path[3] = {{"Field Parts"}, {"Modules"}, {"Slaves"}};
             WORD out = 0;
             return bytesOf(c ? CATXADD_InqRefHierNb(3, path, &out) : XTRA_InqRefHierNb(0, 3, path, &out), out);
         }},
        {"InqRefExist", [](bool c) {
             struct { WORD count; XtraQuantityRules rules[2]; XtraPartRecord parts[2]; } out{};
             return bytesOf(c ? CATXADD_InqRefExist("FP", "FP-SL-4I", 2, &out.count, out.rules, out.parts)
                              : XTRA_InqRefExist(0, "FP", "FP-SL-4I", 2, &out.count, out.rules, out.parts), out);
         }},
        {"InqRefExistNb", [](bool c) {
             WORD out = 0;
             return bytesOf(c ? CATXADD_InqRefExistNb(nullptr, "FP-SL-4O", &out)
                              : XTRA_InqRefExistNb(0, nullptr, "FP-SL-4O", &out), out);
         }},
        {"GetVisData", [](bool c) {
             WORD out = 0;
             return bytesOf(c ? CATXADD_GetVisData(401, &out) : XTRA_GetVisData(0, 401, &out), out);
         }},
        {"GetVisData bad column", [](bool c) {
             WORD out = 0;
             return bytesOf(c ? CATXADD_GetVisData(409, &out) : XTRA_GetVisData(0, 409, &out), out);
         }},
        {"LoadTree bad format", [](bool c) {
             return std::to_string(c ? CATXADD_LoadTree(1502, nullptr) : XTRA_LoadTree(0, 1502, nullptr));
         }},
        {"ExportRef without window", [](bool c) {
             return std::to_string(c ? CATXADD_ExportRef(NULL, nullptr, nullptr) : XTRA_ExportRef(0, NULL, nullptr, nullptr));
         }},
        {"ImportRef without window", [](bool c) {
             return std::to_string(c ? CATXADD_ImportRef(NULL, nullptr, nullptr) : XTRA_ImportRef(0, NULL, nullptr, nullptr));
         }},
    };
    for (const Forwarded& f : cases) {
        const std::string direct = f.call(false);
        EXPECT_EQ(f.call(true), direct) << f.what;
        EXPECT_NE(direct.substr(0, 4), "-500") << f.what << ": the catalogue is open";
    }
}

TEST_F(AdditionalForwarding, ChangesThroughTheFamilyReachTheCatalogue)
{
    ASSERT_EQ(CATXADD_OpenActivCat(code, 1561), 0);
    // Column views: 421 hides, as the catalogue defines it.
    ASSERT_EQ(CATXADD_SetVisData(XTRA_VIEW_HIDDEN, 401), 0);
    WORD view = 0;
    ASSERT_EQ(XTRA_GetVisData(0, 401, &view), 0);
    EXPECT_EQ(view, XTRA_VIEW_HIDDEN);
    EXPECT_EQ(CATXADD_SetVisData(419, 401), XTRA_ERR_FORMAT);

    // A part number created, modified, moved and deleted.
    const XtraPathEntry path[3] = {{XTRA_LEVEL_FABR, "Field Parts", "FP", "FP", {}},
                                   {XTRA_LEVEL_GROUP, "Modules", "MO", "", {}},
                                   {XTRA_LEVEL_DIRECTORY, "Slaves", "SL", "", {}}};
    XtraQuantityRules rules{1, 50, 1, "pce", "SL"};
    XtraPartRecord part{1, "FP", "FP-NEW-1", "A new slave"};
    ASSERT_EQ(CATXADD_RefCreate(3, path, &rules, &part), 0);
    WORD count = 0;
    ASSERT_EQ(XTRA_InqRefExistNb(0, "FP", "FP-NEW-1", &count), 0);
    EXPECT_EQ(count, 1);
    strcpy(part.description, "Renamed");
    ASSERT_EQ(CATXADD_RefModify(&rules, &part), 0);
    XtraQuantityRules gotRules{};
    XtraPartRecord got{};
    ASSERT_EQ(XTRA_InqRefExist(0, "FP", "FP-NEW-1", 1, &count, &gotRules, &got), 0);
    EXPECT_STREQ(got.description, "Renamed");
    EXPECT_EQ(CATXADD_RefMove("FP", "FP-NEW-1", 3, path, 1539), XTRA_ERR_MOVE_KIND);
    ASSERT_EQ(CATXADD_RefDelete("FP", "FP-NEW-1", XTRA_KEEP_EMPTIED), 0);
    ASSERT_EQ(XTRA_InqRefExistNb(0, "FP", "FP-NEW-1", &count), 0);
    EXPECT_EQ(count, 0);

    // Tree state and settings files.
    const std::string tree = install.folder("taf/tree.state");
    EXPECT_EQ(CATXADD_SaveTree(XTRA_TREE_HIER, tree.c_str()), XTRA_SaveTree(0, XTRA_TREE_HIER, tree.c_str()));
    EXPECT_EQ(CATXADD_LoadTree(XTRA_TREE_HIER, tree.c_str()), XTRA_LoadTree(0, XTRA_TREE_HIER, tree.c_str()));
    EXPECT_EQ(CATXADD_SetResource(install.folder("catx.res").c_str()), 0);
    EXPECT_EQ(CATXADD_SetFileDataArticle(install.folder("none.txt").c_str()), 0);
}

TEST_F(AdditionalForwarding, ALocatedPartOpensTheCatalogueOfTheCodeForReading)
{
    XtraQuantityRecord quantity{};
    XtraPartReference part{};
    strcpy(part.fabr, "FP");
    strcpy(part.reference, "FP-SL-4I");
    XtraLevelName levels[16] = {};
    XtraIdentRecord ident{};
    WORD levelCount = 0;
    const short viaCatx = CATXADD_RefGetInvisRes(code, 16, &quantity, &part, &levelCount, levels, &ident);

    catx::AdditionalOpenRecords records;
    ASSERT_EQ(catx::buildAdditionalRecords(*task(), code, records), 0);
    XtraQuantityRecord quantity2{};
    XtraPartReference part2{};
    strcpy(part2.fabr, "FP");
    strcpy(part2.reference, "FP-SL-4I");
    XtraLevelName levels2[16] = {};
    XtraIdentRecord ident2{};
    WORD levelCount2 = 0;
    const short direct = XTRA_RefGetInvisRes(0, &records.open, records.baseCount, records.bases, 16, &quantity2,
                                             &part2, &levelCount2, levels2, &ident2);
    EXPECT_EQ(viaCatx, direct);
    EXPECT_EQ(levelCount, levelCount2);
    EXPECT_EQ(0, memcmp(&part, &part2, sizeof part));
    EXPECT_EQ(0, memcmp(levels, levels2, sizeof levels));
    EXPECT_EQ(0, memcmp(&ident, &ident2, sizeof ident));
    EXPECT_STREQ(ident.code, code);
}

TEST_F(AdditionalForwarding, DialogSelectionsTakeTheTaskQuantityVisibilityForItsMode)
{
    ASSERT_EQ(CATXADD_OpenActivCat(code, 1561), 0);
    ASSERT_EQ(CATX_CstrSetQtyVis(1371), 0);
    HWND caller = CreateWindowEx(0, "STATIC", "caller", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(caller, nullptr);
    WORD count = 0;
    XtraLevelName names[4] = {};
    XtraIdentRecord ident{};
    XtraQuantityRecord quantity{};
    XtraPartReference part{};
    // With the task's mode in place the call passes the mode check and stops at the path
    // capacity of 0; the catalogue itself does not know the task's mode.
    EXPECT_EQ(CATXADD_RefGetRes(caller, CATX_QTY_TASK, 1, "", 0, &count, names, &ident, &quantity, &part),
              XTRA_ERR_CAPACITY);
    EXPECT_EQ(XTRA_RefGetRes(0, caller, CATX_QTY_TASK, 1, "", 0, &count, names, &ident, &quantity, &part),
              XTRA_ERR_MOVE_KIND);
    EXPECT_EQ(CATXADD_RefGetHierRes(caller, 1540, 0, nullptr, CATX_QTY_TASK, 1, "", 0, &count, names, &ident,
                                    &quantity, &part),
              XTRA_ERR_CAPACITY);
    EXPECT_EQ(CATXADD_RefSearchRes(caller, CATX_QTY_TASK, 1, "", 0, &count, names, &ident, &quantity, &part),
              XTRA_ERR_CAPACITY);
    EXPECT_EQ(XTRA_RefSearchRes(0, caller, CATX_QTY_TASK, 1, "", 0, &count, names, &ident, &quantity, &part),
              XTRA_ERR_MODE);
    EXPECT_EQ(CATXADD_RefSetAdmin(NULL), XTRA_RefSetAdmin(0, NULL));
    DestroyWindow(caller);
}

TEST_F(AdditionalForwarding, AnUpdateOpensTheCatalogueNamedByItsIdentification)
{
    XtraQuantityRecord quantity{};
    XtraPartReference part{};
    WORD count = 0;
    XtraLevelName names[16] = {};
    XtraIdentRecord ident{};
    strcpy(ident.code, "ZZ");
    EXPECT_EQ(CATXADD_RefUpdateRes(NULL, 1540, 16, &ident, &quantity, &part, &count, names), -501)
        << "a code the task's list does not hold";
    EXPECT_EQ(CATXADD_RefUpdateRes(NULL, 1540, 16, nullptr, &quantity, &part, &count, names), -501);
    strcpy(ident.code, code);
    EXPECT_EQ(CATXADD_RefUpdateRes(NULL, 1540, 16, &ident, &quantity, &part, &count, names), XTRA_ERR_WINDOW)
        << "the records are built, then the catalogue refuses the missing window";
}

} // namespace
