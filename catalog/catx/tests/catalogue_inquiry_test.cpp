// The catalogue inquiries against the catalogue list read directly, with their capacities,
// and the visibility setters.
#include "connected_fixture.h"

#include <cstring>

namespace {

using namespace catx_test;

class CatalogueInquiry : public ConnectedFixture {
protected:
    // The connection record the list gives for a catalogue or chapter, built field by field.
    CatxConnectRecord expectedConnect(const char* group, const char* chapter)
    {
        CatxConnectRecord r;
        memset(&r, 0xAA, sizeof r);
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
        WORD d3 = 0, d2 = 0, d1 = 0;
        if (chapter == nullptr)
            EXPECT_TRUE(list().GetCatInfo(group, name, path, visible, d3, d2, d1, addOn, flag));
        else
            EXPECT_TRUE(list().GetChapInfo(group, chapter, name, path, visible, d3, d2, d1, flag));
        strcpy(r.code, chapter != nullptr ? chapter : group);
        strcpy(r.name, name);
        r.type = 100;
        r.date[0] = d3, r.date[1] = d2, r.date[2] = d1;
        r.text[0] = '\0';
        return r;
    }
    CatxCatalogueRecord expectedCatalogue(const char* group, const char* chapter, DWORD visible = 1)
    {
        CatxCatalogueRecord r;
        memset(&r, 0xAA, sizeof r);
        r.connect = expectedConnect(group, chapter);
        strcpy(r.group, group);
        r.visible = visible;
        return r;
    }
};

// Paths compare as the platform finds files: without letter case, either separator.
std::string samePath(std::string path)
{
    for (char& ch : path) ch = ch == '\\' ? '/' : char(tolower(ch));
    return path;
}

template <class R> bool sameBytes(const R& a, const R& b) { return memcmp(&a, &b, sizeof(R)) == 0; }
template <class R> bool untouched(const R& r)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&r);
    for (size_t i = 0; i < sizeof(R); ++i)
        if (p[i] != 0xAA) return false;
    return true;
}

TEST_F(CatalogueInquiry, CountsOfGroupsConnectionsAndCatalogues)
{
    WORD count = 0;
    EXPECT_EQ(CATX_CatInqGroup(0, &count, nullptr), -200);
    EXPECT_EQ(count, 3) << "two maker catalogues and the additional catalogue";
    EXPECT_EQ(CATX_CatInqGroup(3, &count, nullptr), 0) << "null records: the count only";
    EXPECT_EQ(CATX_CatInqNbConnect(&count), 0);
    EXPECT_EQ(count, 5) << "ASI, its three chapters, MK2";
    EXPECT_EQ(CATX_CatInqCatalog(0, &count, nullptr), -200);
    EXPECT_EQ(count, 6) << "4 + 1 + 1";
}

TEST_F(CatalogueInquiry, GroupRecordsByteForByte)
{
    CatxGroupRecord records[4];
    memset(records, 0xAA, sizeof records);
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqGroup(4, &count, records), 0);
    ASSERT_EQ(count, 3);
    CStringArray codes, names;
    list().GetCatList(codes, names);
    CStringArray addCodes, addNames;
    list().GetAddList(addCodes, addNames);
    codes.Append(addCodes);
    names.Append(addNames);
    for (int i = 0; i < 3; ++i) {
        CatxGroupRecord expected;
        memset(&expected, 0xAA, sizeof expected);
        strcpy(expected.code, codes[i]);
        strcpy(expected.name, names[i]);
        expected.visible = 1;
        EXPECT_TRUE(sameBytes(records[i], expected)) << "group " << i << " " << LPCSTR(codes[i]);
    }
    EXPECT_TRUE(untouched(records[3]));
}

TEST_F(CatalogueInquiry, CataloguesOfAGroupWithTheirCapacities)
{
    CatxCatalogueRecord records[5];
    memset(records, 0xAA, sizeof records);
    WORD count = 0;
    EXPECT_EQ(CATX_CatInqCatFromGroup("ASI", 3, &count, records), -200);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(sameBytes(records[0], expectedCatalogue("ASI", nullptr))) << "only the group's own record";
    EXPECT_TRUE(untouched(records[1]));

    ASSERT_EQ(CATX_CatInqCatFromGroup("ASI", 4, &count, records), 0);
    EXPECT_TRUE(sameBytes(records[1], expectedCatalogue("ASI", "C1")));
    EXPECT_TRUE(sameBytes(records[3], expectedCatalogue("ASI", "C3")));
    EXPECT_TRUE(untouched(records[4]));

    EXPECT_EQ(CATX_CatInqCatFromGroup("ZZZ", 5, &count, records), 203);
    EXPECT_EQ(count, 0);
    CStringArray addCodes, addNames;
    list().GetAddList(addCodes, addNames);
    ASSERT_EQ(CATX_CatInqCatFromGroup(addCodes[0], 5, &count, records), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(+records[0].connect.type, 101);
    EXPECT_STREQ(records[0].group, addCodes[0]);
}

TEST_F(CatalogueInquiry, EveryCatalogueUpToTheCapacityAndNothingBeyond)
{
    CatxCatalogueRecord records[7];
    memset(records, 0xAA, sizeof records);
    WORD count = 0;
    EXPECT_EQ(CATX_CatInqCatalog(5, &count, records), -200);
    EXPECT_EQ(count, 6);
    EXPECT_TRUE(sameBytes(records[4], expectedCatalogue("MK2", nullptr)));
    EXPECT_TRUE(untouched(records[5]));
    ASSERT_EQ(CATX_CatInqCatalog(6, &count, records), 0);
    EXPECT_TRUE(sameBytes(records[0], expectedCatalogue("ASI", nullptr)));
    EXPECT_TRUE(sameBytes(records[2], expectedCatalogue("ASI", "C2")));
    EXPECT_EQ(+records[5].connect.type, 101);
    EXPECT_TRUE(untouched(records[6]));
}

TEST_F(CatalogueInquiry, ConnectionsAreCountedBeyondTheCapacity)
{
    CatxConnectRecord records[3];
    memset(records, 0xAA, sizeof records);
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqConnect(2, &count, records), 0);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(sameBytes(records[0], expectedConnect("ASI", nullptr)));
    EXPECT_TRUE(sameBytes(records[1], expectedConnect("ASI", "C1")));
    EXPECT_TRUE(untouched(records[2]));
    // The catalogue's version 3.2.1 arrives last number first.
    ASSERT_EQ(CATX_CatInqConnect(3, &count, records), 0);
    CatxConnectRecord all[5];
    ASSERT_EQ(CATX_CatInqConnect(5, &count, all), 0);
    EXPECT_STREQ(all[4].code, "MK2");
    EXPECT_EQ(all[4].date[0], 1);
    EXPECT_EQ(all[4].date[1], 2);
    EXPECT_EQ(all[4].date[2], 3);
}

TEST_F(CatalogueInquiry, BasesOfCataloguesAndChapters)
{
    struct Case {
        const char* code;
        short result;
        std::vector<std::string> bases;
    };
    const Case cases[] = {
        {"ASI", 0, {"ART/200", "VIG/201", "SYM/201"}},
        {"C1", 0, {"CA1/200"}},
        {"MK2", 0, {}},
        {"ZZZ", -201, {}},
        {"", -201, {}},
    };
    for (const Case& c : cases) {
        WORD count = 99;
        EXPECT_EQ(CATX_CatInqNbSubCat(c.code, &count), c.result) << c.code;
        if (c.result != 0) continue;
        EXPECT_EQ(count, c.bases.size()) << c.code;
        CatxConnectRecord records[3];
        ASSERT_EQ(CATX_CatInqSubCat(c.code, 3, &count, records), 0);
        std::vector<std::string> found;
        for (WORD i = 0; i < count; ++i) found.push_back(std::string(records[i].code) + "/" + std::to_string(records[i].type));
        EXPECT_EQ(found, c.bases) << c.code;
    }
    CatxConnectRecord one[2];
    memset(one, 0xAA, sizeof one);
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqSubCat("ASI", 1, &count, one), 0);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(untouched(one[1]));
}

TEST_F(CatalogueInquiry, DirectoriesOfCataloguesChaptersAndBases)
{
    struct Case {
        WORD type;
        const char* code;
        const char* base;
        short result;
        std::string directory;
    };
    const Case cases[] = {
        {100, "ASI", "", 0, install.folder("asi")},
        {100, "C2", "", 0, install.folder("asi/c2")},
        {200, "ASI", "ART", 0, install.folder("asi/art")},
        {201, "ASI", "SYM", 0, install.folder("asi/sym")},
        {200, "C1", "CA1", 0, install.folder("asi/c1/art")},
        {200, "ASI", "XYZ", -208, ""},
        {201, "C1", "CA1", -208, ""},
        {100, "ZZZ", "", -201, ""},
        {202, "ASI", "", -801, ""},
    };
    for (const Case& c : cases) {
        char directory[CATX_DIRECTORY_SIZE] = "untouched";
        EXPECT_EQ(CATX_CatInqDir(c.type, c.code, c.base, directory), c.result) << c.type << " " << c.code;
        if (c.result == 0) {
            EXPECT_EQ(samePath(directory), samePath(c.directory)) << c.code;
        } else {
            EXPECT_STREQ(directory, "untouched");
        }
    }
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0);
    char directory[CATX_DIRECTORY_SIZE] = {};
    EXPECT_EQ(CATX_CatInqDir(100, "ASI", "", directory), -2);
}

TEST_F(CatalogueInquiry, TheIdentityOfADirectoryWithoutConnectingIt)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(sampleSources(), install.folder("mk3"), "QBRC",
                                                            {{0, "MK3"}, {1, "Third maker"}, {3, "7.8.9"}}, error))
        << error;
    EXPECT_EQ(CATX_CtrlDesactivDbms(), 0) << "an inactive task may ask";
    struct Case {
        std::string directory;
        WORD type;
        short result;
        const char* code;
    };
    const Case cases[] = {
        {install.folder("mk3"), 100, 0, "MK3"},
        {install.folder("mk3"), 102, 0, "MK3"},
        {install.folder("mk2"), 102, 11, "MK2"}, // already connected
        {install.folder("norm"), 202, 11, "NRM"},
        {install.folder("empty"), 102, -214, nullptr},
        {install.folder("mk3"), 200, -205, nullptr},
        {install.folder("mk3"), 999, -205, nullptr},
        {std::string(129, 'd'), 102, -209, nullptr},
    };
    std::filesystem::create_directory(install.folder("empty"));
    for (const Case& c : cases) {
        CatxConnectRecord record;
        memset(&record, 0xAA, sizeof record);
        EXPECT_EQ(CATX_CatGetInfo(c.directory.c_str(), c.type, &record), c.result) << c.directory << " " << c.type;
        if (c.code == nullptr) {
            EXPECT_TRUE(untouched(record));
            continue;
        }
        EXPECT_STREQ(record.code, c.code);
        EXPECT_EQ(+record.type, c.type);
        EXPECT_EQ(record.text[0], '\0');
    }
    CatxConnectRecord record{};
    ASSERT_EQ(CATX_CatGetInfo(install.folder("mk3").c_str(), 100, &record), 0);
    EXPECT_STREQ(record.name, "Third maker");
    EXPECT_EQ(record.date[0], 9);
    EXPECT_EQ(record.date[2], 7);
}

TEST_F(CatalogueInquiry, VisibilityLivesInTheTasksListUntilItIsReloaded)
{
    struct Case {
        const char* what;
        short result;
        short (*set)();
    };
    const Case cases[] = {
        {"unknown group", 203, [] { return CATX_CatSetGroupVis("ZZZ", 0); }},
        {"unknown catalogue", 202, [] { return CATX_CatSetCatVis("ZZZ", 0); }},
        {"group without chapters", 203, [] { return CATX_CatSetCatGroupVis("MK2", nullptr, 0); }},
        {"chapter not in the group", 202, [] { return CATX_CatSetCatGroupVis("ASI", "C9", 0); }},
        {"hide a chapter", 0, [] { return CATX_CatSetCatVis("C2", 0); }},
        {"hide a group", 0, [] { return CATX_CatSetGroupVis("MK2", 0); }},
        {"hide a chapter of a group", 0, [] { return CATX_CatSetCatGroupVis("ASI", "C3", 0); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.set(), c.result) << c.what;
    CatxCatalogueRecord records[6];
    WORD count = 0;
    ASSERT_EQ(CATX_CatInqCatalog(6, &count, records), 0);
    std::vector<std::string> visible;
    for (int i = 0; i < 5; ++i) visible.push_back(std::string(records[i].connect.code) + "=" + std::to_string(records[i].visible));
    EXPECT_EQ(visible, (std::vector<std::string>{"ASI=1", "C1=1", "C2=0", "C3=0", "MK2=0"}));
    CString group;
    EXPECT_EQ(task()->FindChapCat("C2", group), 0) << "a hidden chapter is not found";
    EXPECT_EQ(task()->FindChapCat("C1", group), 1);
    EXPECT_EQ(std::string(group), "ASI");

    EXPECT_EQ(CATX_CatSetCatVis(nullptr, 0), 0) << "every catalogue and chapter";
    ASSERT_EQ(CATX_CatInqCatalog(6, &count, records), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(+records[i].visible, 0u) << records[i].connect.code;
    EXPECT_EQ(CATX_CatSetCatGroupVis("ASI", nullptr, 1), 0) << "the group's chapters only";
    ASSERT_EQ(CATX_CatInqCatalog(6, &count, records), 0);
    EXPECT_EQ(+records[0].visible, 0u);
    EXPECT_EQ(+records[1].visible, 1u);

    // A connection reloads the list: the flags of the database layer come back.
    ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1141, "ASI", "SYM", NULL, 201), 0);
    ASSERT_EQ(CATX_CatInqCatalog(6, &count, records), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(+records[i].visible, 1u) << records[i].connect.code;
}

TEST_F(CatalogueInquiry, AFailedListReadsAsAnEmptyList)
{
    // A block that does not hold together in the task's reader answers like no catalogue.
    BYTE broken[8] = {0xD0, 0x07, 100, 0};
    task()->ViewCatBloc(broken, sizeof broken);
    WORD count = 9;
    EXPECT_EQ(CATX_CatInqNbConnect(&count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CATX_CatInqCatalog(10, &count, nullptr), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CATX_CatInqNbSubCat("ASI", &count), -201);
    task()->LoadCatBloc();
    EXPECT_EQ(CATX_CatInqNbConnect(&count), 0);
    EXPECT_EQ(count, 5);
}

} // namespace

namespace {

using namespace catx_test;

class DefaultCatalogue : public ConnectedFixture {};

TEST_F(DefaultCatalogue, GroupsAndChaptersBecomeTheConsultationsDefaults)
{
    ASSERT_EQ(CATX_CatSetCatVis("C3", 0), 0);
    ASSERT_EQ(CATX_CatSetGroupVis("MK2", 0), 0);
    struct Case {
        const char* code;
        bool chapterToo; // SetPdvDefaultCat rather than SetPdvDefaultGrp
        short result;
        const char* group;
        const char* catalogue;
    };
    const Case cases[] = {
        {"ASI", false, 0, "ASI", ""},     {"C1", false, -201, "ASI", ""}, {"MK2", false, -302, "ASI", ""},
        {"ZZZ", false, -201, "ASI", ""},  {"C2", true, 0, "ASI", "C2"},   {"C3", true, -302, "ASI", "C2"},
        {"ASI", true, 0, "ASI", "ASI"},   {"MK2", true, -302, "ASI", "ASI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.chapterToo ? task()->SetPdvDefaultCat(c.code) : task()->SetPdvDefaultGrp(c.code), c.result) << c.code;
        EXPECT_EQ(std::string(task()->GetCurChapCode()), c.group) << c.code;
        EXPECT_EQ(std::string(task()->GetCurCatCode()), c.catalogue) << c.code;
    }
}

} // namespace
