// The consultation settings of the task: setters and inquiries by table, window titles,
// the tree state exported and imported byte for byte, default catalogue and group, and
// the ECAD characteristics file run through the export against the writer run directly.
#include "connected_fixture.h"

#include "catx/catx_settings_exports.h"
#include "catx/task_ecad.h"
#include "file_aside.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace catx_test;

class ConsultationSettings : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        tree = install.folder("tree");
        std::filesystem::create_directory(tree);
        // The task reads its tree folder when it opens: reopened on the new settings.
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + tree});
        openActive();
    }
    static std::string read(const std::string& path)
    {
        std::string bytes;
        catx::readWholeFile(path.c_str(), bytes);
        return bytes;
    }
    static std::string le32(uint32_t v)
    {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    }
    // A tree-state file's bytes: the array count (a word, or 0xFFFF and a double word)
    // and the values.
    static std::string archiveOf(const std::vector<uint32_t>& values)
    {
        std::string bytes;
        if (values.size() < 0xFFFF) bytes += std::string{char(values.size()), char(values.size() >> 8)};
        else bytes += "\xFF\xFF" + le32(uint32_t(values.size()));
        for (uint32_t v : values) bytes += le32(v);
        return bytes;
    }
    static std::string exchangeOf(const char (&code)[6], const std::vector<uint32_t>& values)
    {
        std::string bytes = le32(100) + std::string(code, 5) + le32(uint32_t(values.size()));
        for (uint32_t v : values) bytes += le32(v);
        return bytes;
    }

    std::string tree;
};

TEST_F(ConsultationSettings, SettersAcceptTheirSetsOnly)
{
    WORD value = 0;
    ASSERT_EQ(CATX_CstrInqModVis(&value), 0);
    EXPECT_EQ(value, 1271);
    ASSERT_EQ(CATX_CstrInqQtyVis(&value), 0);
    EXPECT_EQ(value, 1370);
    ASSERT_EQ(CATX_CstrInqModeInterface(&value), 0);
    EXPECT_EQ(value, 1280);

    const struct {
        short (*set)(WORD);
        short (*inq)(WORD*);
        WORD value;
        short status;
    } cases[] = {
        {CATX_CstrSetModVis, CATX_CstrInqModVis, 1270, 0},   {CATX_CstrSetModVis, CATX_CstrInqModVis, 1274, 0},
        {CATX_CstrSetModVis, CATX_CstrInqModVis, 1275, -801}, {CATX_CstrSetModVis, CATX_CstrInqModVis, 1269, -801},
        {CATX_CstrSetQtyVis, CATX_CstrInqQtyVis, 1375, 0},   {CATX_CstrSetQtyVis, CATX_CstrInqQtyVis, 1370, 0},
        {CATX_CstrSetQtyVis, CATX_CstrInqQtyVis, 1376, -801}, {CATX_CstrSetQtyVis, CATX_CstrInqQtyVis, 1369, -801},
        {CATX_CstrSetModeInterface, CATX_CstrInqModeInterface, 1284, 0},
        {CATX_CstrSetModeInterface, CATX_CstrInqModeInterface, 1281, 0},
        {CATX_CstrSetModeInterface, CATX_CstrInqModeInterface, 1280, 0},
        {CATX_CstrSetModeInterface, CATX_CstrInqModeInterface, 1285, -801},
        {CATX_CstrSetModeInterface, CATX_CstrInqModeInterface, 1279, -801},
    };
    for (const auto& c : cases) {
        WORD before = 0, after = 0;
        c.inq(&before);
        EXPECT_EQ(c.set(c.value), c.status) << c.value;
        c.inq(&after);
        EXPECT_EQ(after, c.status == 0 ? c.value : before) << c.value;
    }
    EXPECT_EQ(task()->GetModeInterface(), 1) << "code 1280 is mode 1";

    ASSERT_EQ(CATX_CstrSetRefLang(7, 3, 9), 0);
    WORD count = 0, language = 0, language2 = 0;
    ASSERT_EQ(CATX_CstrInqRefLang(0, 0, &count, 0, &language, &language2), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(language, 3);
    EXPECT_EQ(language2, 3);
}

TEST_F(ConsultationSettings, WindowTitlesByCode)
{
    EXPECT_EQ(CATX_CstrSetWindowTtl(1280, "First"), 0);
    EXPECT_EQ(CATX_CstrSetWindowTtl(1281, "Third"), 0);
    EXPECT_EQ(CATX_CstrSetWindowTtl(1282, "Second"), 0);
    EXPECT_EQ(CATX_CstrSetWindowTtl(1283, "None"), -801);
    EXPECT_EQ(task()->GetWindowTitle(0), "First");
    EXPECT_EQ(task()->GetWindowTitle(1), "Second");
    EXPECT_EQ(task()->GetWindowTitle(2), "Third");
    EXPECT_EQ(task()->GetModelTitle(), "First");
    EXPECT_EQ(CATX_CstrSetFicHierVis(0, "sub/hidden.vis"), -802) << "the layer refuses a folder part";
}

TEST_F(ConsultationSettings, TreeStateThroughTheExchangeFile)
{
    const std::vector<uint32_t> values = {1, 0x80000000u, 0xFFFFFFFFu, 42};
    catx::writeWholeFile((tree + "/ASI.m03").c_str(), archiveOf(values));
    const std::string exchange = install.folder("tree.exc");
    ASSERT_EQ(CATX_CstrSaveTree("ASI", exchange.c_str()), 0);
    EXPECT_EQ(read(exchange), exchangeOf({'A', 'S', 'I', 0, 0, 0}, values)) << "the code padded with zeros";

    // Loaded under another code: a new tree-state file of the same values.
    const std::vector<uint32_t> many(70000, 7);
    catx::writeWholeFile(exchange.c_str(), exchangeOf({'C', '1', 0, 0, 0, 0}, many));
    ASSERT_EQ(CATX_CstrLoadTree(exchange.c_str()), 0);
    EXPECT_EQ(read(tree + "/C1.m03"), archiveOf(many)) << "a count past a word is escaped";
    ASSERT_EQ(CATX_CstrSaveTree("C1", exchange.c_str()), 0);
    EXPECT_EQ(read(exchange), exchangeOf({'C', '1', 0, 0, 0, 0}, many));
}

TEST_F(ConsultationSettings, BadTreeFilesAreRefusedAndWriteNothing)
{
    const std::string exchange = install.folder("bad.exc");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"version 99", le32(99) + std::string("ASI\0\0", 5) + le32(0)},
        {"short header", le32(100) + "AS"},
        {"count beyond the file", le32(100) + std::string("ASI\0\0", 5) + le32(3) + le32(1) + le32(2)},
        {"huge count", le32(100) + std::string("ASI\0\0", 5) + le32(0x40000000u)},
        {"code with a folder", le32(100) + std::string("..\0\0\0", 5) + le32(0)},
        {"code of four", le32(100) + std::string("ABCD\0", 5) + le32(0)},
        {"code without end", le32(100) + std::string("ABCDE", 5) + le32(0)},
        {"empty code", le32(100) + std::string("\0\0\0\0\0", 5) + le32(0)},
    };
    for (const auto& c : cases) {
        catx::writeWholeFile(exchange.c_str(), c.bytes);
        EXPECT_EQ(CATX_CstrLoadTree(exchange.c_str()), -901) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tree)) << "nothing written";
    EXPECT_EQ(CATX_CstrLoadTree(install.folder("none.exc").c_str()), -300);

    EXPECT_EQ(CATX_CstrSaveTree("MK2", exchange.c_str()), -901) << "no tree-state file";
    for (const char* code : {"", "../A", "ABCD", "A.B"}) EXPECT_EQ(CATX_CstrSaveTree(code, exchange.c_str()), -901) << code;
    catx::writeWholeFile((tree + "/MK2.m03").c_str(), std::string("\x05\x00\x01", 3));
    EXPECT_EQ(CATX_CstrSaveTree("MK2", exchange.c_str()), -901) << "an array cut short";
    catx::writeWholeFile((tree + "/MK2.m03").c_str(), archiveOf({3}));
    EXPECT_EQ(CATX_CstrSaveTree("MK2", install.folder("missing/x.exc").c_str()), -300);
    EXPECT_EQ(CATX_CstrResetTree(0), 0);
}

TEST_F(ConsultationSettings, DefaultCatalogueAndGroup)
{
    EXPECT_EQ(CATX_CstrPdvSetDefaultCat("C2"), 0);
    EXPECT_EQ(task()->GetCurCatCode(), "C2");
    EXPECT_EQ(task()->GetCurChapCode(), "ASI");
    EXPECT_EQ(CATX_CstrPdvSetDefaultGrp("MK2", 0), 0);
    EXPECT_EQ(task()->GetCurChapCode(), "MK2");
    EXPECT_EQ(CATX_CstrPdvSetDefaultGrp("XYZ", 0), -201);
    ASSERT_EQ(CATX_CatSetCatVis("MK2", 0), 0);
    EXPECT_EQ(CATX_CstrPdvSetDefaultCat("MK2"), -302);
    EXPECT_EQ(CATX_CstrInqPdvDefaultCat(0), 0);
    EXPECT_EQ(CATX_CstrGetFirstUniteHal(0, 0, 0, 0, 0, 0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrGetNextUniteHal(0, 0, 0, 0, 0, 0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrPdvShowGrpAdmin(0), -999);
    EXPECT_EQ(CATX_CstrInqPdvGrp(0, 0, 0, 0), -999);
    EXPECT_EQ(CATX_CstrInqPdvNbGrp(0, 0), -999);
    EXPECT_EQ(CATX_CstrInqPdvDefaultGrp(0, 0), -999);
    EXPECT_EQ(CATX_CstrInqNbRefLang(0, 0), -999);
}

TEST_F(ConsultationSettings, EcadFileThroughTheTask)
{
    EcadReference part{};
    memcpy(part.catCode, "ASI", 3);
    memcpy(part.reference, "ZD-4I", 5);
    part.quantity = 2;
    const std::string output = install.folder("out.ecd");
    EXPECT_EQ(CATX_CreateECAD(output.c_str(), nullptr, 1, &part, 0), -802) << "no ecad.ini in the catalogue root";
    const std::string ini = install.folder("ecad.ini");
    std::ofstream(ini) << "[ENTETE]\nVNS=1\nSYS=Busplan\n[ASI]\nM000=ART,0,REF,\n";
    EXPECT_EQ(CATX_CreateECAD(output.c_str(), "", 0, &part, 0), -803);
    ASSERT_EQ(CATX_CreateECAD(output.c_str(), "", 1, &part, 0), 0) << "the root's ecad.ini";
    const std::string viaExport = read(output);

    CTaskEcadCatalogues catalogues(*task());
    const std::string direct = install.folder("direct.ecd");
    CEcadWriter writer(direct.c_str(), ini.c_str(), catalogues);
    ASSERT_EQ(writer.Run(1, &part, 0), ECAD_OK);
    EXPECT_EQ(viaExport, read(direct));
    EXPECT_NE(viaExport.find("ZD-4I"), std::string::npos);

    ASSERT_EQ(CATX_CreateECAD(output.c_str(), ini.c_str(), 1, &part, 1), 0) << "appended";
    EXPECT_GT(read(output).size(), viaExport.size());
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_CreateECAD(output.c_str(), ini.c_str(), 1, &part, 0), -2);
}

} // namespace
