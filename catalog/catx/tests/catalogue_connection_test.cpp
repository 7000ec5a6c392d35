// Connecting and disconnecting through the silent exports, their argument checks, and the
// interactive exports against a scripted stand-in for the consultation dialog.
#include "connected_fixture.h"

#include "catx/consult_dialogs.h"
#include "catx/task_ecad.h"

namespace {

using namespace catx_test;

class CatalogueConnection : public ConnectedFixture {
protected:
    std::vector<std::string> chapters()
    {
        CStringArray codes, names;
        list().GetChapList("ASI", codes, names);
        return strings(codes);
    }
    std::vector<std::string> catalogues()
    {
        CStringArray codes, names;
        list().GetCatList(codes, names);
        return strings(codes);
    }
};

TEST_F(CatalogueConnection, ArgumentsOutsideTheirSetsAreRefused)
{
    const char* dir = "/nowhere";
    struct Case {
        const char* what;
        short result;
        short (*call)(const char*);
    };
    const Case cases[] = {
        {"connect mode", -802, [](const char* d) { return CATX_CatConnectInt(NULL, 1142, "", 102, d, 1120, 1130); }},
        {"article base as a catalogue", -205, [](const char* d) { return CATX_CatConnectInt(NULL, 1140, "", 200, d, 1120, 1130); }},
        {"access mode", -806, [](const char* d) { return CATX_CatConnectInt(NULL, 1140, "", 102, d, 1123, 1130); }},
        {"rights to disconnect", -807, [](const char* d) { return CATX_CatConnectGrpInt(NULL, 1141, "", "MK2", 102, d, 1120, 1133); }},
        {"catalogue as a base", -210, [](const char* d) { return CATX_CatSubConnectInt2(NULL, 1140, "ASI", "X", d, 100); }},
        {"base rights to disconnect", -806, [](const char*) { return CATX_CatSubConnectInt(NULL, 1141, "ASI", "ART", 200, 1133); }},
        {"base mode", -802, [](const char*) { return CATX_CatSubConnectInt(NULL, 7, "ASI", "ART", 200, 1130); }},
        {"folder without catalogue", -201, [](const char* d) { return CATX_CatConnectInt(NULL, 1140, "", 102, d, 1120, 1130); }},
        {"unknown parent", -201, [](const char* d) { return CATX_CatSubConnectInt2(NULL, 1140, "ZZZ", "X", d, 200); }},
        {"dialog rights", -803, [](const char*) { return CATX_CatConnect(NULL, 1120, 1130); }},
        {"dialog access", -802, [](const char*) { return CATX_CatConnect(NULL, 1119, 1131); }},
        {"sub-connect rights", -803, [](const char*) { return CATX_CatSubConnect(NULL, 0, 1133); }},
        {"consult mode", -802, [](const char*) { return CATX_CatConsult(NULL, 1152); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(dir), c.result) << c.what;
}

TEST_F(CatalogueConnection, BasesUnderTheAdditionalCatalogueAreArticleBasesOnly)
{
    CStringArray codes, names;
    list().GetAddList(codes, names);
    ASSERT_EQ(codes.GetSize(), 1);
    EXPECT_EQ(CATX_CatSubConnectInt2(NULL, 1140, codes[0], "SY2", install.folder("asi/sym").c_str(), 201), -201);
    EXPECT_EQ(CATX_CatSubConnectInt2(NULL, 1140, codes[0], "V2", install.folder("asi").c_str(), 203), -201);
}

// The article data of a part of another maker: whether it is an AS-i product, its currents
// and its profile, read under the part's maker code; a type the part has no value of reads
// empty.
TEST_F(CatalogueConnection, TheAdditionalCataloguesPartsCarryTheirOwnValues)
{
    const struct {
        const char* part;
        SHORT type;
        const char* value;
    } cases[] = {
        {"FP-SL-4I", 10, "1"}, {"FP-SL-4I", 11, "30"}, {"FP-SL-4I", 12, "0"}, {"FP-SL-4I", 13, "7.F.E"},
        {"FP-SL-4O", 12, "200"}, {"FP-FC-100", 10, "0"}, {"FP-FC-100", 13, ""},
    };
    for (const auto& c : cases) {
        char text[64] = "unread";
        ASSERT_EQ(CATX_ArtGetRefOneData("USR", "UAR", "FP", c.part, c.type, text), 0) << c.part << " " << c.type;
        EXPECT_STREQ(text, c.value) << c.part << " " << c.type;
    }
}

TEST_F(CatalogueConnection, TheAdditionalCataloguesArticleBaseDisconnectsAndConnects)
{
    CStringArray codes, names;
    list().GetAddList(codes, names);
    ASSERT_EQ(codes.GetSize(), 1);
    const CString additional = codes[0];
    CStringArray bases;
    ASSERT_EQ(list().GetArtList(bases, names, additional, RESBLOC_BASE_GENERAL, ""), 1) << "brought by its catalogue";
    const CString base = bases[0];
    ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1141, additional, base, NULL, 200), 0);
    EXPECT_EQ(list().GetArtList(bases, names, additional, RESBLOC_BASE_GENERAL, ""), 0);
    ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1140, additional, base, install.folder("useradd/art").c_str(), 200), 0);
    EXPECT_EQ(list().GetArtList(bases, names, additional, RESBLOC_BASE_GENERAL, ""), 1);
    // A general base is found through a code that names no maker catalogue.
    SHORT count = 0;
    EXPECT_EQ(CATX_ArtInqNbRefDataTyp(additional, base, &count), 0);
    EXPECT_GT(count, 0);
}

TEST_F(CatalogueConnection, ABaseNamedByItsFolderUnderItsCatalogue)
{
    CStringArray bases, names;
    // The catalogue's topology symbol base stays connected throughout.
    ASSERT_EQ(CATX_CatSubConnectInt(NULL, 1141, "ASI", "SYM", 201, 1130), 0);
    EXPECT_EQ(list().GetSymbList(bases, names, "ASI", RESBLOC_BASE_OF_CATALOGUE, ""), 1);
    // The base's folder is the catalogue's folder and the base name.
    ASSERT_EQ(CATX_CatSubConnectInt(NULL, 1140, "ASI", "sym", 201, 0), 0);
    EXPECT_EQ(list().GetSymbList(bases, names, "ASI", RESBLOC_BASE_OF_CATALOGUE, ""), 2);
    EXPECT_EQ(CATX_CatSubConnectInt(NULL, 1140, "ASI", "none", 200, 0), -201);
    EXPECT_EQ(CATX_CatSubConnectInt(NULL, 1140, "ZZZ", "art", 200, 0), -201);
}

TEST_F(CatalogueConnection, ADirectoryDecidesBetweenCatalogueAndChapter)
{
    ASSERT_EQ(CATX_CatConnectInt(NULL, 1141, "MK2", 102, NULL, 0, 1130), 0);
    ASSERT_EQ(CATX_CatConnectGrpInt(NULL, 1141, "ASI", "C3", 103, NULL, 0, 1130), 0);
    EXPECT_EQ(catalogues(), std::vector<std::string>{"ASI"});
    EXPECT_EQ(chapters(), (std::vector<std::string>{"C1", "C2"}));

    // Type 100 without a group: the directory's catalogue is a main catalogue.
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1140, "", 100, install.folder("mk2").c_str(), 1121, 0), 0);
    EXPECT_EQ(catalogues(), (std::vector<std::string>{"ASI", "MK2"}));
    // With a group other than its own code: a chapter of that group.
    EXPECT_EQ(CATX_CatConnectGrpInt(NULL, 1140, "ASI", "", 100, install.folder("asi/c3").c_str(), 1122, 0), 0);
    EXPECT_EQ(chapters(), (std::vector<std::string>{"C1", "C2", "C3"}));
    // Disconnecting type 100 finds out from the list whether the code is a chapter.
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1141, "C3", 100, NULL, 0, 1132), 0);
    EXPECT_EQ(chapters(), (std::vector<std::string>{"C1", "C2"}));
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1141, "C3", 100, NULL, 0, 1132), -201) << "no longer there";
}

TEST_F(CatalogueConnection, TheSilentExportsWorkOnAnInactiveTask)
{
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1141, "MK2", 102, NULL, 0, 1130), 0);
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1140, "", 102, install.folder("mk2").c_str(), 1120, 0), 0);
    EXPECT_EQ(CATX_CatConsult(NULL, 1150), -2);
}

TEST_F(CatalogueConnection, TheUnavailableExportsNeedNoTask)
{
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    ASSERT_EQ(CATX_CtrlCloseTask(), 0);
    const short results[] = {
        CATX_CatSetPerm(0, 0),           CATX_CatSetTypPerm(0, 0, 0),      CATX_CatSetConnectPerm(0, 0, 0),
        CATX_CatSetSubConnectPerm(0, 0, 0, 0), CATX_CatSetNbMaxSubConnect(0, 0), CATX_CatInqTyp(0, 0, 0),
        CATX_CatInqNbTyp(0),             CATX_CatInqConnectPerm(0, 0, 0, 0), CATX_CatInqNbConnectPerm(0, 0),
        CATX_CatInqNbMaxConnect(0, 0),   CATX_CatInqNbMaxSubConnect(0, 0), CATX_ArtGetNextFabr(0, 0, 0, 0),
    };
    for (short result : results) EXPECT_EQ(result, -999);
    EXPECT_EQ(CATX_CatConnectInt(NULL, 1140, "", 102, "", 1120, 0), -1);
    EXPECT_EQ(CATX_CatConsult(NULL, 1150), -1);
}

// Records what the consultation dialog was shown with; connects MK2's twin when asked to.
class ScriptedDialogs : public CCatxConsultDialogs {
public:
    int Consult(const CatxConsultRequest& request) override
    {
        shown.push_back(std::string(request.title) + (request.modify ? " modify" : "") + (request.connect ? " connect" : ""));
        task = request.task;
        treeDir = request.treeDir;
        return IDOK;
    }
    int GetModel(const CatxGetModelRequest&) override { return IDCANCEL; }
    int GetPartNumber(const CatxPartNumberRequest&) override { return IDCANCEL; }
    std::vector<std::string> shown;
    CAdminTask* task = nullptr;
    CString treeDir;
};

TEST_F(CatalogueConnection, InteractiveExportsShowTheDialogWithTitlesAndFlags)
{
    ScriptedDialogs dialogs;
    catxApp()->SetConsultDialogs(&dialogs);
    EXPECT_EQ(CATX_CatConsult(NULL, 1150), 0);
    EXPECT_EQ(CATX_CatConsult(NULL, 1151), 0);
    EXPECT_EQ(CATX_CatConnect(NULL, 1120, 1131), 0);
    EXPECT_EQ(CATX_CatSubConnect(NULL, 0, 1132), 0);
    catxApp()->SetConsultDialogs(nullptr);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{
                                 "Consult catalogues modify",            // string table, mode 1150
                                 "Consult catalogues",                   // 1151 without the right
                                 "Connect from the resource file connect", // the resource file's caption
                                 "Connect from the resource file modify connect",
                             }));
    EXPECT_EQ(dialogs.task, task());
}

// Takes the registered consultation dialogs away for a test, and gives them back.
struct WithoutDialogs {
    WithoutDialogs() : registered(catxApp()->GetConsultDialogs()) { catxApp()->SetConsultDialogs(nullptr); }
    ~WithoutDialogs() { catxApp()->SetConsultDialogs(registered); }
    CCatxConsultDialogs* registered;
};

TEST_F(CatalogueConnection, InteractiveConnectReloadsTheListAndRunsWithoutDialogs)
{
    WithoutDialogs none;
    ASSERT_EQ(CATX_CatSetGroupVis("MK2", 0), 0);
    EXPECT_EQ(CATX_CatConsult(NULL, 1150), 0) << "no dialogs: as if cancelled";
    CatxGroupRecord groups[3];
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqGroup(3, &count, groups), 0);
    EXPECT_EQ(+groups[1].visible, 0u) << "consulting keeps the list";
    EXPECT_EQ(CATX_CatConnect(NULL, 1122, 1132), 0);
    ASSERT_EQ(CATX_CatInqGroup(3, &count, groups), 0);
    EXPECT_EQ(+groups[1].visible, 1u) << "connecting reloads it";
}

TEST_F(CatalogueConnection, TheCallersWindowOwnsTheDialogs)
{
    WithoutDialogs none;
    HWND window = CreateWindow("STATIC", "caller", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CATX_CatConsult(window, 1150), 0);
    ASSERT_NE(catxApp()->GetMainWnd(), nullptr);
    EXPECT_EQ(catxApp()->GetMainWnd()->GetSafeHwnd(), window);
    catxApp()->SetMainWnd(NULL);
    DestroyWindow(window);
}

} // namespace

namespace {

using namespace catx_test;

class TaskEcad : public ConnectedFixture {};

TEST_F(TaskEcad, SectionsAreFirstVisibleChaptersAndBasesOpenUnderTheProcessKey)
{
    CTaskEcadCatalogues catalogues(*task());
    struct Case {
        const char* code;
        int result;
        const char* section;
    };
    ASSERT_EQ(CATX_CatSetCatVis("C1", 0), 0);
    const Case cases[] = {{"ASI", 1, "C2"}, {"MK2", 1, "MK2"}, {"ZZZ", 0, ""}, {"C2", 0, ""}};
    for (const Case& c : cases) {
        CString section;
        EXPECT_EQ(catalogues.EcadSection(c.code, section), c.result) << c.code;
        EXPECT_EQ(std::string(section), c.section) << c.code;
    }
    LONG number = 0;
    EXPECT_EQ(catalogues.OpenArticleCatalogue("ASI", "ART", 1, number), 0);
    EXPECT_EQ(DWORD(number), task()->GetProcessKey());
    EXPECT_EQ(catalogues.OpenArticleCatalogue("ASI", "NONE", 1, number), -201);
}

} // namespace
