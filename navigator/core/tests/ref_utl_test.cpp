// The user reference table read from the user's own text files.
#include "cnavi/ref_utl.h"

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class RefUtlTest : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = (scratch.path() / ("refutl" + std::to_string(++files) + ".txt")).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    busplan::ScratchFolder scratch{"refutl_"};
    int files = 0;
};

TEST_F(RefUtlTest, ReadsEachLineShapeAsItsUsersExpect)
{
    struct Case {
        const char* file;
        const char* key;
        const char* userReference;  // null: the key is not in the table
        const char* why;
    };
    const Case cases[] = {
        {"ABC1\tU-1\n", "ABC1", "U-1", "a plain line"},
        {"ABC1\tU-1\r\n", "ABC1", "U-1", "CR LF ends a line like LF"},
        {" ABC1 \t U-1 \n", "ABC1", "U-1", "blanks around both fields are cut"},
        {"ABC1\n", "ABC1", nullptr, "a reference without a tab adds nothing"},
        {"ABC1\t\n", "ABC1", nullptr, "an empty user reference adds nothing"},
        {"\tU-9\n", "", "U-9", "a line that starts with a tab files the empty key"},
        {"ABC1\t  U-1  ", "ABC1", "  U-1  ", "the last line without its end keeps its blanks"},
        {"ABC1\tOLD\nABC1\tNEW\n", "ABC1", "NEW", "the later line wins"},
        {"ABC1\tU-1\n", "abc1", nullptr, "keys compare in their exact case"},
        {"", "ABC1", nullptr, "an empty file"},
    };
    for (const Case& c : cases) {
        CRefUtl table;
        ASSERT_EQ(table.Load(write(c.file).c_str()), 1) << c.why;
        CString found = "untouched";
        EXPECT_EQ(table.Lookup(c.key, found), c.userReference ? 1 : 0) << c.why;
        EXPECT_STREQ(found, c.userReference ? c.userReference : "untouched") << c.why;
    }
}

TEST_F(RefUtlTest, ALongLineGoesOnAsTheNextPiece)
{
    // 1,022 characters make one piece: the rest of the line is read as a line of its own.
    const std::string key(1020, 'K');
    CRefUtl table;
    ASSERT_EQ(table.Load(write(key + "\tA" + "NEXT\tB\n").c_str()), 1);
    CString found;
    EXPECT_EQ(table.Lookup(key.c_str(), found), 1);
    EXPECT_STREQ(found, "A");
    EXPECT_EQ(table.Lookup("NEXT", found), 1);
    EXPECT_STREQ(found, "B");
}

TEST_F(RefUtlTest, AMissingFileLeavesTheTableAsItWas)
{
    CRefUtl table;
    ASSERT_EQ(table.Load(write("KEEP\tK\n").c_str()), 1);
    EXPECT_EQ(table.Load((scratch.path() / "missing.txt").string().c_str()), 0);
    CString found;
    EXPECT_EQ(table.Lookup("KEEP", found), 1);

    ASSERT_EQ(table.Load(write("MORE\tM\nKEEP\tK2\n").c_str()), 1);
    EXPECT_EQ(table.Lookup("MORE", found), 1) << "a second file adds its entries";
    EXPECT_EQ(table.Lookup("KEEP", found), 1);
    EXPECT_STREQ(found, "K2") << "and its values replace the earlier ones";
}

} // namespace
