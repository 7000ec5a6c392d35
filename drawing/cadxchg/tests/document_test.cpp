// The DXF document: load-time settings, opening and freeing, the start of an export, the
// order of the sections, the file written aside and the warnings.
#include <dirent.h>

#include <cstring>
#include <optional>

#include "cadxchg_fixture.h"
#include "cadxchg_internal.h"
#include "settingsdb/settingsdb.h"

using namespace cadxchg;
using namespace cadxchg_testing;

namespace {

const RECT kLimits = {0, 1000, 2000, 0};

std::string profile(const char* section, const char* key) {
    char value[64] = "";
    GetPrivateProfileString(section, key, "?", value, sizeof value, "CIRQAL.INI");
    return value;
}

TEST(LibraryLoad, WritesTheFontFactorsAndKeepsTheCharacterSet) {
    EXPECT_EQ(profile("DXF_FONT_EXPFACTOR", "TXT"), "1.000");
    EXPECT_EQ(profile("DXF_FONT_EXPFACTOR", "ISO"), "0.750");
    EXPECT_EQ(profile("DXF_FONT_EXPFACTOR", "ISO8"), "0.7");
    EXPECT_EQ(profile("DXF_FILES", "CHAR_SET"), "oem");
    EXPECT_TRUE(oemTexts);
}

TEST(Document, OpensWithTheParameterFolderOfItsSettings) {
    ScratchFolder folder;
    std::string ini = folder.file("app.ini");
    WritePrivateProfileString("EXPORT", "DXFPAR", folder.file("params").c_str(), ini.c_str());
    OpenDocument doc(ini.c_str(), "EXPORT");
    ASSERT_NE(doc.zone(), 0);
    Document d(doc.zone());
    EXPECT_EQ(d.text(hdr::kParamDir, hdr::kParamDirRoom), folder.file("params"));
    OpenDocument withoutKey(ini.c_str(), "OTHER");
    EXPECT_NE(withoutKey.zone(), 0) << "a missing key is traced, the opening goes on";
}

TEST(Document, FreeingClearsTheHandleAndASecondFreeFails) {
    ScratchFolder folder;
    WORD zone = DXM_IniDxfMem(nullptr, nullptr);
    ASSERT_NE(zone, 0);
    EXPECT_EQ(DXM_ResetData(zone), 0);
    EXPECT_EQ(DXM_EndDxfMem(&zone), 0);
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(DXM_EndDxfMem(&zone), 1);
    EXPECT_EQ(DXM_EndDxfMem(nullptr), 1);
    EXPECT_EQ(DXM_ResetData(0), 1);
}

TEST(Document, ExportModesAndPathsAreChecked) {
    ScratchFolder folder;
    OpenDocument doc;
    struct Case { DWORD mode; int result; };
    const Case cases[] = {{0x0B, 1}, {0x0E, 1}, {0x0A, 1}, {0x03, 0}, {0x08, 0}, {0x0C, 0}, {0x3F & ~0x08, 0},
                          {0xFFFFFFF3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, "a.dxf", c.mode), c.result) << std::hex << c.mode;
    std::string fits(kMaxPath, 'p'), tooLong(kMaxPath + 1, 'p');
    EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, fits.c_str(), 0), 0);
    EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, tooLong.c_str(), 0), 1);
    EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, "", 0), 1);
    EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, nullptr, 0), 1);
    EXPECT_EQ(DXWM_IniSketchDxf(0, 0, "a.dxf", 0), 1);
}

int fullExport(WORD zone, const std::string& path) {
    if (DXWM_IniSketchDxf(zone, 0, path.c_str(), 0) != 0) return 1;
    if (DXWM_SecHeader(zone, &kLimits) != 0) return 2;
    if (DXWM_SecTables(zone) != 0) return 3;
    if (DXWM_SecBlkEnt(zone) != 0) return 4;
    return 0;
}

size_t filesIn(const std::filesystem::path& folder) {
    return size_t(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(Export, WritesAFileAnIndependentReaderAccepts) {
    ScratchFolder folder;
    OpenDocument doc;
    std::string path = folder.file("plan.dxf");
    ASSERT_EQ(fullExport(doc.zone(), path), 0);
    std::vector<std::string> lines = dxfLines(path);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "EOF");
    EXPECT_EQ(filesIn(folder.path()), 1u) << "nothing left beside the file";
    EXPECT_TRUE(passesAudit(path));
    // Header values and layer names from the templates and the export set.
    std::string text = readText(path);
    EXPECT_NE(text.find("$LIMMAX\r\n10\r\n  200.00\r\n20\r\n  100.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("$LTSCALE\r\n40\r\n  7.50\r\n"), std::string::npos);
    EXPECT_NE(text.find("2\r\nCALQUE3\r\n"), std::string::npos);
}

TEST(Export, LayerNamesComeFromTheExportSetOrTheTemplate) {
    ScratchFolder folder;
    OpenDocument doc;
    {
        Document d(doc.zone());
        ASSERT_NE(SDB_ValueCreate(d.word(hdr::kExportStore), "H_CALQUEXP", "CALQUE2", "MURS_PORTEURS"), 0u);
    }
    ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, folder.file("plan.dxf").c_str(), 0), 0);
    ASSERT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 0);
    ASSERT_EQ(DXWM_SecTables(doc.zone()), 0);
    {
        Document d(doc.zone());
        ContextAccess c(d.word(hdr::kContext));
        EXPECT_STREQ(c->layerNames[1], "MURS_PORTEURS");
        EXPECT_STREQ(c->layerNames[2], "CALQUE3") << "the template's default";
    }
    ASSERT_EQ(DXWM_SecBlkEnt(doc.zone()), 0);
    std::string text = readText(folder.file("plan.dxf"));
    EXPECT_NE(text.find("2\r\nMURS_PORTEURS\r\n"), std::string::npos);
    EXPECT_EQ(text.find("CALQUE2"), std::string::npos);
    EXPECT_TRUE(passesAudit(folder.file("plan.dxf")));
}

TEST(Export, SectionsRunInOrderAndTheHeaderOnlyOnce) {
    ScratchFolder folder;
    OpenDocument doc;
    std::string path = folder.file("plan.dxf");
    EXPECT_EQ(DXWM_SecTables(doc.zone()), 1) << "no export started";
    EXPECT_EQ(DXWM_SecBlkEnt(doc.zone()), 1);
    ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, path.c_str(), 0), 0);
    ASSERT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 0);
    EXPECT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 1);
}

// A fresh folder that $TMPDIR (where the layer's GetTempPath looks) names while it lives.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cadxchg-temp-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        if (const char* old = getenv("TMPDIR")) old_ = old;
        setenv("TMPDIR", folder_.c_str(), 1);
    }
    ~PrivateTemporaryFolder() {
        if (old_) setenv("TMPDIR", old_->c_str(), 1);
        else unsetenv("TMPDIR");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
private:
    std::string folder_;
    std::optional<std::string> old_;
};

TEST(Export, AnUnfinishedExportLeavesTheUsersFileAndNoWorkFiles) {
    ScratchFolder folder;
    std::string path = folder.file("plan.dxf");
    std::ofstream(path) << "the user's own file";
    std::ofstream(folder.file("blocsymb.tmp")) << "a user's file of that name";
    std::ofstream(folder.file("plan.den")) << "another";
    // The work folders are counted in a temporary folder of this test's own, so that exports
    // of other test programs running beside it are not counted.
    PrivateTemporaryFolder privateTemp;
    char temp[MAX_PATH];
    GetTempPath(sizeof temp, temp);
    auto workFolders = [&] {
        size_t n = 0;
        for (auto& e : std::filesystem::directory_iterator(win32HostPath(temp)))
            n += e.path().filename().string().rfind("cadxchg-", 0) == 0;
        return n;
    };
    size_t before = workFolders();
    {
        OpenDocument doc;
        ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, path.c_str(), 0), 0);
        ASSERT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 0);
        ASSERT_EQ(DXWM_SecTables(doc.zone()), 0);
        EXPECT_EQ(readText(path), "the user's own file");
        EXPECT_EQ(workFolders(), before + 1);
        ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, path.c_str(), 0), 0) << "a new export drops the old one";
    }
    EXPECT_EQ(readText(path), "the user's own file");
    EXPECT_EQ(readText(folder.file("blocsymb.tmp")), "a user's file of that name");
    EXPECT_EQ(readText(folder.file("plan.den")), "another");
    EXPECT_EQ(filesIn(folder.path()), 3u);
    EXPECT_EQ(workFolders(), before);
    // A complete export replaces the file, and only then.
    OpenDocument doc;
    ASSERT_EQ(fullExport(doc.zone(), path), 0);
    EXPECT_EQ(dxfLines(path).back(), "EOF");
    EXPECT_TRUE(passesAudit(path));
}

TEST(Export, AFolderThatCannotBeWrittenFailsTheHeader) {
    ScratchFolder folder;
    OpenDocument doc;
    ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, folder.file("missing/plan.dxf").c_str(), 0), 0);
    EXPECT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 1);
}

TEST(Export, WarningsComeInCounterOrder) {
    ScratchFolder folder;
    OpenDocument doc;
    ASSERT_EQ(DXWM_IniSketchDxf(doc.zone(), 0, folder.file("plan.dxf").c_str(), 0), 0);
    ASSERT_EQ(DXWM_SecHeader(doc.zone(), &kLimits), 0);
    {
        Document d(doc.zone());
        ContextAccess c(d.word(hdr::kContext));
        ASSERT_TRUE(c.valid());
        c->counters[kCircles] = 3;
        c->counters[kTexts] = 1;
    }
    char text[256];
    int index = -1;
    ASSERT_EQ(DXWM_GetErrMsg(doc.zone(), 1, sizeof text, text, &index), 0);
    EXPECT_EQ(index, 5);
    EXPECT_STREQ(text, "3 cercle(s) non export\xE9(s)");
    ASSERT_EQ(DXWM_GetErrMsg(doc.zone(), 2, 8, text, &index), 0);
    EXPECT_EQ(index, 12);
    EXPECT_STREQ(text, "1 texte");
    EXPECT_EQ(DXWM_GetErrMsg(doc.zone(), 2, 0, nullptr, nullptr), 0);
    EXPECT_EQ(DXWM_GetErrMsg(doc.zone(), 3, sizeof text, text, &index), -1);
    EXPECT_EQ(DXWM_GetErrMsg(doc.zone(), 0, sizeof text, text, &index), -1);
    EXPECT_EQ(DXWM_GetErrMsg(doc.zone(), 17, sizeof text, text, &index), -1);
    EXPECT_EQ(DXWM_GetErrMsg(0, 1, sizeof text, text, &index), 1);
}

} // namespace
