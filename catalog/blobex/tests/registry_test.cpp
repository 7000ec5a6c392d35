// The catalogue registry: BLBX.INI loaded into the tables, its refusals and error log
// lines, the version rules, folder values of db.ini files, database file checks and the
// lookups of the queries.
#include "blobex_fixture.h"
#include "session.h"
#include "session_table.h"

namespace blobextest {
namespace {

using blobex::CBlbxSession;

const char* const typeSections = "[QBRC]\nFILENB=1\nFILE_1=QBRC.dbd\n";

std::string windowsDirectory()
{
    char folder[MAX_PATH] = "";
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

// Begins a session on a registry of the given text; the status, the session (0 on
// failure) and the error log's text.
struct Loaded {
    short status;
    BLBXSESSION session;
    std::string log;
};

Loaded load(const TempFolder& folder, const std::string& registry)
{
    writeFile(folder.path() + "/BLBX.INI", registry);
    Loaded l{};
    l.status = BLBX_Begin(folder.path().c_str(), "TEST", &l.session);
    l.log = readFile(windowsDirectory() + "/0.err");
    return l;
}

TEST(RegistryLoad, IncorrectEntriesStopTheLoadWithTheirCode)
{
    struct Case { std::string body; short code; const char* logText; };
    const std::string good = "[GEN]\nTYPE=PC\nCSTRNB=1\nCSTR_1=ABC\n";
    const std::string cat = good + "[CSTR_ABC]\nPATH=c:\\cat\nDB=QBRC\n";
    const Case cases[] = {
        {"[GEN]\nTYPE=cd\n", -101, "BLBX_Begin@-101@BLBX.INI@[GEN]@TYPE\n"},
        {good + "[CSTR_ABC]\nPATH=c:\nDB=QBRC\n", -110, "BLBX_Begin@-110@BLBX.INI@[CSTR_ABC]@PATH\n"},
        {good + "[CSTR_ABC]\nPATH=c:\\cat\nDB=QBRCQBRCQ\n", -111, "BLBX_Begin@-111@BLBX.INI@[CSTR_ABC]@DB\n"},
        {cat + "ADDON=123456789\n", -112, "BLBX_Begin@-112@BLBX.INI@[CSTR_ABC]@ADDON\n"},
        {cat + "HIER=QCGH\nHIERP=x\n", -114, "BLBX_Begin@-114@BLBX.INI@[CSTR_ABC]@HIERP\n"},
        {cat + "ARTNB=2\nART_1=A1\nARTP_1=c:\\a1\nARTDB_1=QBAC\n", -120, "BLBX_Begin@-120@BLBX.INI@[CSTR_ABC]@ART_2\n"},
        {cat + "SYMNB=1\nSYM_1=S1\nSYMP_1=c:\\s\nSYMDB_1=\n", -132, "BLBX_Begin@-132@BLBX.INI@[CSTR_ABC]@SYMDB_1\n"},
        {cat + "CHAPNB=1\nCHAP_1=CH\n[CHAP_ABC_CH]\nPATH=\n", -140, "BLBX_Begin@-140@BLBX.INI@[CHAP_ABC_CH]@PATH\n"},
        {"[GEN]\nTYPE=PC\nADDNB=1\nADD_1=AD\n[ADD_AD]\nPATH=c:\\ad\n", -151, "BLBX_Begin@-151@BLBX.INI@[ADD_AD]@DB\n"},
        {"[GEN]\nTYPE=PC\nSTDNB=1\nSTD_1=ST\n[STD_ST]\n", -160, "BLBX_Begin@-160@BLBX.INI@[STD_ST]@PATH\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const Loaded l = load(folder, c.body);
        EXPECT_EQ(l.status, -4) << c.body;
        EXPECT_EQ(l.session, 0u);
        EXPECT_EQ(l.log, c.logText) << c.body;
    }
}

TEST(RegistryLoad, MissingTypeLeavesNoErrorLog)
{
    TempFolder folder;
    DeleteFile((windowsDirectory() + "/0.err").c_str());
    const Loaded l = load(folder, "[GEN]\nMODIF=3\n");
    EXPECT_EQ(l.status, -4);
    EXPECT_EQ(GetFileAttributes((windowsDirectory() + "/0.err").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(RegistryLoad, ASessionEndedCleanLeavesNoErrorLogAndOneWithLinesKeepsIt)
{
    const std::string log = windowsDirectory() + "/0.err";
    for (bool problem : {false, true}) {
        TempFolder folder;
        const Loaded l = load(folder, "[GEN]\nTYPE=PC\n[QBRC]\nFILENB=1\nFILE_1=missing\n");
        ASSERT_EQ(l.status, 0);
        EXPECT_EQ(GetFileAttributes(log.c_str()) != INVALID_FILE_ATTRIBUTES, true) << "made by the load";
        if (problem) {
            CBlbxSession& s = *blobex::findSession(l.session);
            s.EnterExport("BLBX_Control");
            s.CheckDatabaseFiles(folder.path() + "\\qbrc");
            s.LeaveExport();
        }
        BLBXSESSION h = l.session;
        BLBX_End(&h);
        if (problem)
            EXPECT_EQ(readFile(log), "BLBX_Control@-201@" + folder.path() + "\\missing\n") << "kept for the user";
        else
            EXPECT_EQ(GetFileAttributes(log.c_str()), INVALID_FILE_ATTRIBUTES) << "an empty log is removed";
        DeleteFile(log.c_str());
    }
}

TEST(RegistryLoad, TablesFollowTheFile)
{
    TempFolder folder;
    const Loaded l = load(folder, std::string("[GEN]\nTYPE=PC\nMODIF=70000\nLANG=FRA\n"
                                              "CSTRNB=4\nCSTR_1=ABC\nCSTR_2=\nCSTR_3=DEF\nCSTR_4=ABCD\n"
                                              "[CSTR_ABC]\nPATH=C:\\Cat\\Abc\nDB=QBRC\nWR=N\nNAME=Abc catalogue\nVERS=2.1\n"
                                              "HIER=QCGH\nHIERP=c:\\hier\nCHAPNB=2\nCHAP_1=C1\nCHAP_2=TOOLONG\n"
                                              "[CSTR_DEF]\nPATH=c:\\cat\\abc\\\nDB=qbrc\nWR=yes\n"
                                              "[CHAP_ABC_C1]\nPATH=c:\\cat\\c1\nDB=QBRC\nADDON=QBRCA\nCATALOGTYPE=T\n"
                                              "[CSTR_QTYUNIT]\nUNITNB=3\nUNIT_1=m\nUNIT_3=kg\n") +
                                          typeSections);
    ASSERT_EQ(l.status, 0);
    const blobex::RegistryTables& r = blobex::findSession(l.session)->registry;
    ASSERT_EQ(r.catalogues.size(), 2u);
    EXPECT_EQ(r.catalogues[0].code, "ABC");
    EXPECT_EQ(r.catalogues[1].code, "DEF");
    EXPECT_EQ(r.catalogues[0].database, r.catalogues[1].database) << "one database name, one number";
    EXPECT_EQ(r.databases[r.catalogues[0].database].name, "c:\\cat\\abc\\qbrc");
    EXPECT_EQ(r.databases[r.catalogues[0].database].writable, 1) << "the later registration wins";
    EXPECT_EQ(r.catalogues[0].hierarchyDataFolder, "c:\\hier\\");
    EXPECT_NE(r.catalogues[0].hierarchyDatabase, 0);
    ASSERT_EQ(r.chapters.size(), 1u);
    EXPECT_EQ(r.chapters[0].catalogueType, "T");
    EXPECT_EQ(r.databases[r.chapters[0].addonDatabase].name, "c:\\cat\\c1\\qbrca");
    EXPECT_EQ(r.units, (std::vector<std::string>{"m", "", "kg"}));
    EXPECT_EQ(r.language, "FR");
    EXPECT_EQ(blobex::findSession(l.session)->modificationCounter, uint16_t(70000));
    BLBXSESSION s = l.session;
    BLBX_End(&s);
}

TEST(RegistryLoad, NetworkInstallationTestsFoldersAndCdTakesNoWrites)
{
    TempFolder folder;
    // A folder that cannot take files: one that does not exist (tests may run as root,
    // for whom permissions refuse nothing).
    const std::string readOnly = folder.path() + "/missing";
    const std::string body = "[CSTR_ABC]\nPATH=" + readOnly + "\nDB=QBRC\nWR=Y\n"
                             "[CSTR_DEF]\nPATH=" + folder.path() + "\nDB=QBRC\nWR=N\n" + typeSections;
    const Loaded net = load(folder, "[GEN]\nTYPE=NET\nCSTRNB=2\nCSTR_1=ABC\nCSTR_2=DEF\n" + body);
    ASSERT_EQ(net.status, 0);
    CBlbxSession& n = *blobex::findSession(net.session);
    EXPECT_EQ(n.networkInstall, 1);
    EXPECT_EQ(n.registry.databases[0].writable, 0) << "read-only folder, whatever WR says";
    EXPECT_EQ(n.registry.databases[1].writable, 1);
    BLBXSESSION s = net.session;
    BLBX_End(&s);

    const Loaded cd = load(folder, "[GEN]\nTYPE=CD\nCSTRNB=2\nCSTR_1=ABC\nCSTR_2=DEF\n" + body);
    ASSERT_EQ(cd.status, 0);
    for (const blobex::DatabaseEntry& d : blobex::findSession(cd.session)->registry.databases)
        EXPECT_EQ(d.writable, 0) << d.name;
    s = cd.session;
    BLBX_End(&s);
}

TEST(VersionRules, TextsGiveThreeNumbers)
{
    struct Case { const char* text; uint16_t a[3], b[3], c[3]; };
    // registry rule, dotted database rule, tail rule (add-ons and hierarchies)
    const Case cases[] = {
        {"2.1.0", {2, 1, 0}, {2, 1, 0}, {2, 1, 0}}, {"2.1", {2, 0, 1}, {2, 0, 0}, {2, 0, 1}},
        {"2", {2, 0, 0}, {0, 0, 0}, {0, 0, 2}}, {"10.20.30", {10, 20, 30}, {10, 20, 30}, {10, 20, 30}},
        {"2-1-0", {2, 1, 0}, {0, 0, 0}, {0, 0, 2}}, {"", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"7", {7, 0, 0}, {0, 0, 0}, {0, 0, 7}},
    };
    for (const Case& c : cases) {
        const blobex::VersionNumbers r = blobex::splitVersionText(c.text);
        const blobex::VersionNumbers d = blobex::splitDottedVersion(c.text);
        const blobex::VersionNumbers t = blobex::splitTailVersion(c.text);
        EXPECT_EQ((std::vector<int>{r.first, r.second, r.third}), (std::vector<int>{c.a[0], c.a[1], c.a[2]})) << c.text;
        EXPECT_EQ((std::vector<int>{d.first, d.second, d.third}), (std::vector<int>{c.b[0], c.b[1], c.b[2]})) << c.text;
        EXPECT_EQ((std::vector<int>{t.first, t.second, t.third}), (std::vector<int>{c.c[0], c.c[1], c.c[2]})) << c.text;
    }
    const blobex::VersionNumbers slashes = blobex::splitVersionParts("3/1/0", '/');
    EXPECT_EQ((std::vector<int>{slashes.first, slashes.second, slashes.third}), (std::vector<int>{3, 1, 0}));
    const blobex::VersionNumbers dots = blobex::splitVersionParts("02.10.7", '.');
    EXPECT_EQ((std::vector<int>{dots.first, dots.second, dots.third}), (std::vector<int>{2, 10, 7}));
}

TEST(FolderValues, ResolveAgainstTheDescriptionsFolder)
{
    struct Case { const char* folder; const char* value; const char* resolved; };
    const Case cases[] = {
        {"C:\\CAT\\ABC", "..\\SYMB", "C:\\CAT\\SYMB"}, {"C:\\CAT\\ABC\\", "D:\\BASES\\X", "D:\\BASES\\X"},
        {"C:\\CAT\\", "SUB", "C:\\CAT\\SUB"},           {"C:\\CAT", "", "C:\\CAT"},
        {"/data/cat/abc", "../sym", "/data/cat/sym"},   {"/data/cat", "/abs/x", "/abs/x"},
        {"nofolder", "..\\x", "\\x"},
    };
    for (const Case& c : cases) EXPECT_EQ(CBlbxSession::ResolveFolderPath(c.folder, c.value), c.resolved) << c.value;

    EXPECT_TRUE(CBlbxSession::IsSameFolder("C:\\CAT\\ABC", "..\\X", "C:\\CAT\\X\\"));
    EXPECT_TRUE(CBlbxSession::IsSameFolder("C:\\CAT\\ABC", "x", "c:\\cat\\abc\\x"));
    EXPECT_TRUE(CBlbxSession::IsSameFolder("/data/Cat", "Sub", "/data/cat/sub/"));
    EXPECT_FALSE(CBlbxSession::IsSameFolder("C:\\CAT\\ABC", "y", "c:\\cat\\abc\\x"));
}

TEST(DatabaseFiles, ChecksReportMissingFiles)
{
    TempFolder folder;
    writeFile(folder.path() + "/one", "");
    writeFile(folder.path() + "/three", "");
    const Loaded l = load(folder, "[GEN]\nTYPE=PC\n[QBRC]\nFILENB=3\nFILE_1=one\nFILE_2=two\nFILE_3=three\n");
    ASSERT_EQ(l.status, 0);
    CBlbxSession& s = *blobex::findSession(l.session);
    std::vector<std::string> messages;
    EXPECT_FALSE(s.CheckDbTypeFiles(folder.path(), "QBRC", messages, false));
    EXPECT_EQ(messages, std::vector<std::string>{"Error -200\tDatabase file " + folder.path() + "\\two not found\n"});
    messages.clear();
    EXPECT_FALSE(s.CheckDbTypeFiles(folder.path(), "QBXX", messages, true));
    EXPECT_EQ(messages, std::vector<std::string>{"Error -204\tDatabase type QBXX unknown\n"});

    s.EnterExport("BLBX_Control");
    s.CheckDatabaseFiles(folder.path() + "\\qbrc");
    s.CheckDatabaseFiles(folder.path() + "\\qbxx");
    EXPECT_EQ(s.Status(), 5);
    s.LeaveExport();
    EXPECT_EQ(readFile(s.ErrorLogFile() == "" ? "" : windowsDirectory() + "/0.err"),
              "BLBX_Control@-201@" + folder.path() + "\\two\nBLBX_Control@-200@qbxx\n");
    BLBXSESSION h = l.session;
    BLBX_End(&h);
}

TEST(RegistryLookups, FindAndSelectEntries)
{
    TempFolder folder;
    const Loaded l = load(folder, std::string("[GEN]\nTYPE=PC\nCSTRNB=2\nCSTR_1=ABC\nCSTR_2=XYZ\n"
                                              "[CSTR_ABC]\nPATH=c:\\abc\nDB=QBRC\nADDON=QBRCA\nCHAPNB=1\nCHAP_1=XYZ\nSYMNB=1\n"
                                              "SYM_1=S\nSYMP_1=c:\\s\nSYMDB_1=QBRS\n"
                                              "[CSTR_XYZ]\nPATH=c:\\xyz\nDB=QBRC\n"
                                              "[CHAP_ABC_XYZ]\nPATH=c:\\abc\\xyz\nDB=QBRC\nNAME=Chapter\nVERS=1.2.3\n") +
                                          typeSections);
    ASSERT_EQ(l.status, 0);
    CBlbxSession& s = *blobex::findSession(l.session);
    std::string catalogue;
    EXPECT_TRUE(s.CatalogueOf("XYZ", catalogue));
    EXPECT_EQ(catalogue, "ABC") << "chapters are searched first";
    uint16_t number = 0;
    std::string name;
    EXPECT_FALSE(s.GetAddonPath("ABC", "ABC", number, name)) << "a chapter code equal to the catalogue's is a chapter";
    EXPECT_TRUE(s.GetAddonPath("ABC", "", number, name));
    EXPECT_EQ(name, "c:\\abc\\qbrca");
    EXPECT_TRUE(s.GetSymbolBasePath("ABC", "", "S", number, name));
    EXPECT_FALSE(s.GetSymbolBasePath("ABC", "XYZ", "S", number, name)) << "no fall-back to the catalogue's bases";
    EXPECT_TRUE(s.GetDatabasePath("ABC", "XYZ", number, name));
    EXPECT_EQ(name, "c:\\abc\\xyz\\qbrc");
    blobex::Selection selection;
    EXPECT_TRUE(s.SelectChapter("ABC", "XYZ", &selection));
    EXPECT_EQ(selection.name, "Chapter");
    EXPECT_EQ(selection.version.third, 3);
    s.EnterExport("T");
    EXPECT_FALSE(s.GetGeneralHierarchyPath("ABC", number, name));
    EXPECT_EQ(s.LeaveExport(), -10);
    s.EnterExport("T");
    std::string empty;
    EXPECT_FALSE(s.SelectDatabase("QQQ", &empty, nullptr));
    EXPECT_EQ(s.LeaveExport(), -13);
    BLBXSESSION h = l.session;
    BLBX_End(&h);
}

TEST(RegistryLookups, HiddenNodesComeFromTheVisibilityFile)
{
    TempFolder folder;
    const Loaded l = load(folder, "[GEN]\nTYPE=PC\n");
    ASSERT_EQ(l.status, 0);
    CBlbxSession& s = *blobex::findSession(l.session);
    s.SetVis("nodes.vis");
    const std::string database = folder.path() + "/qbrc";
    std::vector<uint32_t> nodes{9};
    s.LoadHiddenNodes(database, nodes);
    EXPECT_TRUE(nodes.empty()) << "no file, no nodes";
    writeFile(folder.path() + "/nodes.vis", std::string("\x02\x00\x05\x00\x00\x00\xff\xff\xff\x7f", 10));
    s.LoadHiddenNodes(database, nodes);
    EXPECT_EQ(nodes, (std::vector<uint32_t>{5, 0x7fffffff}));
    writeFile(folder.path() + "/nodes.vis", std::string("\xff\xff\xff\xff\xff\x0f\x05\x00\x00\x00", 10));
    s.LoadHiddenNodes(database, nodes);
    EXPECT_TRUE(nodes.empty()) << "a count beyond the file reads as no list";
    BLBXSESSION h = l.session;
    BLBX_End(&h);
}

} // namespace
} // namespace blobextest
