// Resource files, string blocks and the resource exports of a session.
#include <cstring>

#include "blobex_fixture.h"
#include "foundation/byte_io.h"
#include "key_text_table.h"
#include "string_pool.h"

namespace blobextest {
namespace {

using blobex::CFileConfig;
using blobex::KeyTextTable;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ResourceFile, ReadsTheQuotedTextsOfOneSection)
{
    TempFolder folder;
    const std::string path = folder.path() + "/res.ini";
    writeFile(path, "[BLBX]\n"
                    "  TITLE = \"Catalogue\"\n"
                    "TWO WORDS=\"say \"hi\" there\"   \n"
                    "NOQUOTES=plain\n"
                    "ONEQUOTE=\"open\n"
                    "noequals\n"
                    "TITLE=\"Later\"\n"
                    "[blbx]\n"
                    "LOWER=\"not ours\"\n"
                    "[BLBX\n"
                    "BROKEN=\"header without end\"\n"
                    "[BLBX]\n"
                    "AGAIN=\"second section\"\r\n"
                    "LAST=\"no line feed\"");
    CFileConfig config(path, "BLBX");
    EXPECT_EQ(config.Table().Pairs(), (Pairs{{"TITLE", "Later"}, {"TWO WORDS", "say \"hi\" there"},
                                             {"AGAIN", "second section"}, {"LAST", "no line feed"}}));
    CFileConfig missing(folder.path() + "/none.ini", "BLBX");
    EXPECT_TRUE(missing.Table().Pairs().empty());
}

TEST(StringBlock, WritesPairsAndPoolAndReadsThemBack)
{
    KeyTextTable table;
    table.Set("K1", "Text one");
    table.Set("K2", "Two");
    const std::vector<uint8_t> block = blobex::CStringBlock::Build(table);
    const size_t pool = 1 + 3 + 9 + 3 + 4;
    ASSERT_EQ(block.size(), 16 + 16 + pool);
    EXPECT_EQ(foundation::loadU16(&block[0]), 9000);
    EXPECT_EQ(foundation::loadU16(&block[2]), 2);
    EXPECT_EQ(foundation::loadU32(&block[4]), pool);
    EXPECT_EQ(foundation::loadU32(&block[8]), 16u);
    EXPECT_EQ(foundation::loadU32(&block[12]), 32u);
    EXPECT_EQ(block[32], 0) << "the pool's reserved first byte";
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[33]), "K1");

    KeyTextTable back;
    EXPECT_EQ(blobex::CStringBlock::Read(block.data(), block.size(), back), 0);
    EXPECT_EQ(back.Pairs(), table.Pairs());
    EXPECT_TRUE(blobex::CStringBlock::Build(KeyTextTable()).empty());

    struct Case { const char* what; size_t at; uint32_t value; bool wide; };
    const Case bad[] = {{"tag", 0, 9001, false},          {"pair count", 2, 500, false},
                        {"pool size", 4, 5000, true},     {"pool offset", 12, 0xFFFFFFF0u, true},
                        {"key offset", 16, 9999, true},   {"text without its NUL", 4, 4, true}};
    for (const Case& c : bad) {
        std::vector<uint8_t> broken = block;
        if (c.wide)
            foundation::storeU32(&broken[c.at], c.value);
        else
            foundation::storeU16(&broken[c.at], uint16_t(c.value));
        KeyTextTable kept;
        kept.Set("keep", "me");
        EXPECT_EQ(blobex::CStringBlock::Read(broken.data(), broken.size(), kept), -1) << c.what;
        EXPECT_EQ(kept.Pairs(), (Pairs{{"keep", "me"}})) << c.what;
    }
}

TEST(StringIndex, NumbersEachDistinctTextOnceInOrderOfComing)
{
    blobex::CStringIndex index;
    index.Init(2);
    index.Init(50);  // only the first initialisation counts
    EXPECT_EQ(index.Number("A"), 0);
    EXPECT_EQ(index.Number("B"), 1);
    EXPECT_EQ(index.Number("A"), 0);
    EXPECT_EQ(index.Number("a"), 2);  // exact comparison; beyond the capacity the list grows
    EXPECT_EQ(index.Number(""), 3);
    EXPECT_EQ(index.Count(), 4);
    EXPECT_EQ(index.Texts(), (std::vector<std::string>{"A", "B", "a", ""}));
}

TEST(StringPool, TextsOfAnyLengthFit)
{
    blobex::CXtraStringPool pool;
    EXPECT_EQ(pool.Size(), 0u);
    EXPECT_EQ(pool.Add(""), 0u);
    EXPECT_EQ(pool.Add("a"), 1u);
    const std::string longText(5000, 'x');
    EXPECT_EQ(pool.Add(longText), 3u);
    EXPECT_EQ(pool.Size(), 3u + 5001u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pool.Data()) + 3), longText);
}

TEST(ResourceExports, TableComesFromTheFileAndTravelsAsBlocks)
{
    SampleInstallation install;
    BLBXSESSION session = beginSession(install.path());
    EXPECT_EQ(BLBX_SetResource(session, (install.path() + "/missing.ini").c_str()), -3);
    DWORD size = 99;
    EXPECT_EQ(BLBX_GetString(session, 100, &size, nullptr), 0);
    EXPECT_EQ(size, 0u) << "no table, no block";

    const std::string file = install.path() + "/blbx.res";
    writeFile(file, "[BLBX]\nTITLE=\"Catalogue\"\nUNIT=\"mA\"\n");
    ASSERT_EQ(BLBX_SetResource(session, file.c_str()), 0);
    void* designation = nullptr;
    EXPECT_EQ(BLBX_GetDesignation(session, &designation), 0);
    ASSERT_NE(designation, nullptr);
    EXPECT_EQ(foundation::loadU16(static_cast<uint8_t*>(designation)), 9000);

    EXPECT_EQ(BLBX_GetString(session, 0, &size, nullptr), -9);
    std::vector<uint8_t> buffer(size);
    EXPECT_EQ(BLBX_GetString(session, size - 1, &size, buffer.data()), -9);
    EXPECT_EQ(BLBX_GetString(session, size, &size, buffer.data()), 0);
    EXPECT_EQ(std::memcmp(buffer.data(), designation, size), 0);
    void* allocated = &size;
    EXPECT_EQ(BLBX_GetString(session, BLBX_ALLOCATE, &size, &allocated), -28);
    allocated = nullptr;
    EXPECT_EQ(BLBX_GetString(session, BLBX_ALLOCATE, &size, &allocated), 0);
    BLBX_MemDelResPtr(allocated);

    KeyTextTable replacement;
    replacement.Set("NEW", "Text");
    const std::vector<uint8_t> other = blobex::CStringBlock::Build(replacement);
    std::vector<uint8_t> wrongTag = other;
    wrongTag[0] = 1;
    EXPECT_EQ(BLBX_SetString(session, wrongTag.data()), 0);
    EXPECT_EQ(BLBX_SetString(session, other.data()), 0);
    allocated = nullptr;
    ASSERT_EQ(BLBX_GetString(session, BLBX_ALLOCATE, &size, &allocated), 0);
    KeyTextTable now;
    EXPECT_EQ(blobex::CStringBlock::Read(static_cast<uint8_t*>(allocated), size, now), 0);
    EXPECT_EQ(now.Pairs(), replacement.Pairs());
    BLBX_MemDelResPtr(allocated);
    BLBX_End(&session);
}

} // namespace
} // namespace blobextest
