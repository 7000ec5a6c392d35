// The symbol index over two copies of the sample market's base that carry the same node
// number with different symbols, its file "symbol.bin" and the file's validity against the
// bases' database files.
#include "cnavi/configur.h"
#include "cnavi/data_symbol.h"
#include "cnavi/mm_node.h"

#include "archive_bytes.h"
#include "core_fixture.h"

#include <navdata/lbdmm.h>
#include <mfc/owned_object.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class SymbolIndex : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        const std::string install = buildSamples();
        bases = at("bases");
        fs::create_directories(bases);
        fs::create_directories(at("tmp"));
        fs::copy(install + "/asi/gh", bases + "/CI");
        fs::copy(install + "/asi/gh", bases + "/DE");
        // Node 3 of each base (the walk over node codes reaches it) carries a symbol of its own;
        // DE's node 3 is labelled apart.
        addSymbol("CI", 3, "SYM_Motor1");
        addSymbol("DE", 3, "SYM_MOTOR2");
        int32_t handle = 0;
        ASSERT_EQ(LBDMM_OpenBase((bases + "/DE").c_str(), 1, handle), LBDMM_OK);
        ASSERT_EQ(LBDMM_SetNodeLabel(handle, 3, "Node of DE"), LBDMM_OK);
        ASSERT_EQ(LBDMM_CloseBase(handle), LBDMM_OK);
        writeSettings("SYMBOLS.INI", "[PATH]\nBASES=" + bases + "/\nTMP=" + at("tmp") + "/\n[BASES]\nCODES=CI,DE\n");
    }

    void addSymbol(const std::string& market, int32_t node, const char* code)
    {
        int32_t handle = 0;
        ASSERT_EQ(LBDMM_OpenBase((bases + "/" + market).c_str(), 1, handle), LBDMM_OK);
        CMMNodeData symbol;
        symbol.code = code;
        symbol.category = 3;
        symbol.documentType = 1;
        ASSERT_EQ(LBDMM_CreateDocument(handle, symbol), LBDMM_OK);
        CStringArray links;
        links.Add(code);
        ASSERT_EQ(LBDMM_AddNodeLinks(handle, node, links), LBDMM_OK);
        ASSERT_EQ(LBDMM_CloseBase(handle), LBDMM_OK);
    }

    // The labels of the nodes a search finds.
    static std::multiset<std::string> labels(CObArray& found)
    {
        std::multiset<std::string> out;
        for (int i = 0; i < found.GetSize(); ++i) {
            CString label;
            static_cast<CMMNode*>(found[i])->GetLabel(label);
            out.insert(LPCSTR(label));
        }
        return out;
    }
    std::string symbolFile() const { return at("tmp") + "/symbol.bin"; }
    static void setTime(const std::string& path, fs::file_time_type time) { fs::last_write_time(path, time); }

    std::string bases;
};

TEST_F(SymbolIndex, TheSameNodeNumberInTwoBasesFindsEachBasesOwnNode)
{
    CConfigur settings;
    settings.SetIniFile("SYMBOLS.INI");
    CDataSymbol index(&settings);
    CString ci3;
    ASSERT_EQ(settings.LoadBases(), 1);
    CMMNode(settings.GetBaseHandle("CI"), 3).GetLabel(ci3);
    ASSERT_STRNE(ci3, "Node of DE");
    // Deliberate: keyed by node number alone, both symbols would point into DE (scanned last).
    EXPECT_EQ(labels(index.FindSymbol("motor1")), std::multiset<std::string>{LPCSTR(ci3)});
    EXPECT_EQ(labels(index.FindSymbol("Motor2")), std::multiset<std::string>{"Node of DE"});
    EXPECT_EQ(labels(index.FindSymbol("")), (std::multiset<std::string>{LPCSTR(ci3), "Node of DE"}))
        << "an empty text finds every node with a symbol";
    EXPECT_EQ(index.FindSymbol("MOTOR3").GetSize(), 0);
    EXPECT_TRUE(fs::exists(symbolFile())) << "the index is kept for the next run";
}

TEST_F(SymbolIndex, TheFileIsReadUntilABaseIsNewer)
{
    {
        CConfigur settings;
        settings.SetIniFile("SYMBOLS.INI");
        CDataSymbol index(&settings);
        index.Load();
    }
    ASSERT_TRUE(fs::exists(symbolFile()));
    // A symbol added to CI while the file stays newer than both bases: the file is read and
    // does not know it.
    addSymbol("CI", 7, "SYM_GATEWAY");
    const auto now = fs::file_time_type::clock::now();
    setTime(symbolFile(), now);
    for (const char* market : {"CI", "DE"}) setTime(bases + "/" + market + "/QCGH.dbd", now - std::chrono::hours(1));
    {
        CConfigur settings;
        settings.SetIniFile("SYMBOLS.INI");
        CDataSymbol index(&settings);
        EXPECT_EQ(index.FindSymbol("GATEWAY").GetSize(), 0) << "read from the file";
        EXPECT_EQ(index.FindSymbol("MOTOR").GetSize(), 2);
    }
    // CI's file touched after the index: the next load rebuilds and rewrites the file.
    setTime(bases + "/CI/QCGH.dbd", now + std::chrono::hours(1));
    {
        CConfigur settings;
        settings.SetIniFile("SYMBOLS.INI");
        CDataSymbol index(&settings);
        EXPECT_EQ(index.FindSymbol("GATEWAY").GetSize(), 1) << "rebuilt";
    }
    EXPECT_GT(fs::last_write_time(symbolFile()), now) << "and written again";

    // A file of another version is rebuilt whatever its date.
    write(symbolFile(), le16(1) + le16(0) + le16(0));
    setTime(symbolFile(), now + std::chrono::hours(2));
    CConfigur settings;
    settings.SetIniFile("SYMBOLS.INI");
    CDataSymbol index(&settings);
    EXPECT_EQ(index.FindSymbol("MOTOR").GetSize(), 2);
    EXPECT_EQ(fileBytes(symbolFile()).substr(0, 2), le16(2));
}

TEST(SymbolFile, AFileThatDoesNotHoldTogetherIsRefused)
{
    const std::string list = std::string("\xFF\xFF\x00\x00\x0B\x00", 6) + "CDWordArray";
    struct Case {
        std::string bytes;
        int cause;
        const char* why;
    };
    const Case cases[] = {
        {le16(1) + le16(0) + le16(0), CArchiveException::badSchema, "version 1"},
        {le16(2) + le16(1) + "\x01" "A" + le16(1) + list + le16(3) + le32(0) + le32(5) + le32(0),
         CArchiveException::badIndex, "a list of odd length"},
        {le16(2) + le16(1) + "\x01" "A" + le16(0), CArchiveException::badIndex, "fewer lists than names"},
        {le16(2) + le16(2) + "\x01" "A" "\x01" "A" + le16(2) + list + le16(0) + le16(0x8001) + le16(0),
         CArchiveException::badIndex, "a name given twice"},
        {le16(2) + le16(2) + "\x01" "A" "\x01" "B" + le16(2) + list + le16(0) + le16(2),
         CArchiveException::badIndex, "a list named twice"},
        {le16(2) + le16(1) + "\x01" "A" + le16(1) + list + le16(9), CArchiveException::endOfFile, "a list cut short"},
    };
    for (const Case& c : cases) {
        CDataSymbol index;
        EXPECT_EQ(loadBytes(c.bytes, [&](CArchive& ar) { index.Serialize(ar); }), c.cause) << c.why;
    }
    CDataSymbol index;
    const std::string good = le16(2) + le16(1) + "\x01" "A" + le16(1) + list + le16(2) + le32(1) + le32(5);
    EXPECT_EQ(loadBytes(good, [&](CArchive& ar) { index.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { index.Serialize(ar); }), good);
}

} // namespace
