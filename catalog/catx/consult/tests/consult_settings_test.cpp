// The consultation settings files: names, the bytes of every kind, and damaged files
// that read like missing ones.
#include "consult/consult_settings.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

using namespace catx::consult;

namespace {

struct ConsultSettingsTest : ::testing::Test {
    consulttest::ScratchFolder scratch;
    std::string bytes(const std::string& name) { return consulttest::readBytes(scratch.file(name)); }
};

TEST_F(ConsultSettingsTest, NamesLieInTheFolderOrTheCurrentOne)
{
    EXPECT_EQ(SettingsFileName("C:\\tree", "ASI", "h02"), "C:\\tree\\ASI.h02");
    EXPECT_EQ(SettingsFileName("", "ASI", "m05"), "ASI.m05");
    // A code that would lead out of the folder names no file, and nothing is written.
    for (const char* code : {"..", ".", "..\\", "a/b", "C:x"}) {
        EXPECT_EQ(SettingsFileName(scratch.path().c_str(), code, "h02"), "") << code;
        CWordArray words;
        words.Add(1);
        EXPECT_FALSE(SaveWordArray(SettingsFileName(scratch.path().c_str(), code, "h02"), words)) << code;
    }
    EXPECT_EQ(LineWord(-1), 0xFFFF);
    EXPECT_EQ(LineWord(3), 3);
}

TEST_F(ConsultSettingsTest, EveryKindIsWrittenByteForByte)
{
    CWordArray one;
    one.Add(LineWord(5));
    ASSERT_TRUE(SaveWordArray(scratch.file("a.h02").c_str(), one));
    EXPECT_EQ(bytes("a.h02"), std::string("\x01\x00\x05\x00", 4));

    CWordArray none;
    none.Add(LineWord(-1));
    ASSERT_TRUE(SaveWordArray(scratch.file("b.h01").c_str(), none));
    EXPECT_EQ(bytes("b.h01"), std::string("\x01\x00\xFF\xFF", 4));

    CDWordArray path;
    for (DWORD d : {0x12345678u, 0u, 0xFFFFFFFFu}) path.Add(d);
    ASSERT_TRUE(SaveDWordArray(scratch.file("c.m03").c_str(), path));
    EXPECT_EQ(bytes("c.m03"), std::string("\x03\x00\x78\x56\x34\x12\x00\x00\x00\x00\xFF\xFF\xFF\xFF", 14));

    ASSERT_TRUE(SavePageMark(scratch.file("d.m05").c_str(), "ZD-4I", 0x1234));
    EXPECT_EQ(bytes("d.m05"), std::string("\x05ZD-4I\x34\x12", 8));

    // Counts of 65535 and more take the long form; strings of 255 and more too.
    CWordArray many;
    many.SetSize(70000);
    ASSERT_TRUE(SaveWordArray(scratch.file("e.h03").c_str(), many));
    const std::string big = bytes("e.h03");
    EXPECT_EQ(big.substr(0, 6), std::string("\xFF\xFF\x70\x11\x01\x00", 6));
    EXPECT_EQ(big.size(), 6u + 140000u);
    CWordArray back;
    ASSERT_TRUE(LoadWordArray(scratch.file("e.h03").c_str(), back));
    EXPECT_EQ(back.GetSize(), 70000);

    const CString longText(CString('r', 300));
    ASSERT_TRUE(SavePageMark(scratch.file("f.m05").c_str(), longText, 2));
    EXPECT_EQ(bytes("f.m05").substr(0, 3), std::string("\xFF\x2C\x01", 3));
    CString reference;
    WORD row = 0;
    bool hasRow = false;
    ASSERT_TRUE(LoadPageMark(scratch.file("f.m05").c_str(), reference, row, hasRow));
    EXPECT_EQ(reference, longText);
    EXPECT_EQ(row, 2);
    EXPECT_TRUE(hasRow);
}

TEST_F(ConsultSettingsTest, DamagedFilesReadLikeMissingOnes)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case words[] = {
        {"empty", ""},
        {"half a count", std::string("\x01", 1)},
        {"count beyond the file", std::string("\x03\x00\x01\x00", 4)},
        {"long count beyond the file", std::string("\xFF\xFF\xFF\xFF\xFF\x7F\x01\x00", 8)},
        {"long count cut", std::string("\xFF\xFF\x01", 3)},
    };
    for (const Case& c : words) {
        consulttest::writeBytes(scratch.file("bad.h02"), c.bytes);
        CWordArray array;
        array.Add(9);
        EXPECT_FALSE(LoadWordArray(scratch.file("bad.h02").c_str(), array)) << c.what;
        EXPECT_EQ(array.GetSize(), 0) << c.what;
        CDWordArray dwords;
        EXPECT_FALSE(LoadDWordArray(scratch.file("bad.h02").c_str(), dwords)) << c.what;
    }
    CWordArray missing;
    EXPECT_FALSE(LoadWordArray(scratch.file("none.h02").c_str(), missing));

    // A double-word array whose count covers words but not double words.
    consulttest::writeBytes(scratch.file("bad.m03"), std::string("\x02\x00\x01\x00\x00\x00\x02\x00", 8));
    CDWordArray dwords;
    EXPECT_FALSE(LoadDWordArray(scratch.file("bad.m03").c_str(), dwords));

    // A count of zero is an empty array, read as such.
    consulttest::writeBytes(scratch.file("zero.h02"), std::string("\x00\x00", 2));
    CWordArray zero;
    EXPECT_TRUE(LoadWordArray(scratch.file("zero.h02").c_str(), zero));
    EXPECT_EQ(zero.GetSize(), 0);

    const Case marks[] = {
        {"empty", ""},
        {"string beyond the file", std::string("\x09" "AB", 3)},
        {"long length cut", std::string("\xFF\x01", 2)},
        {"very long length beyond", std::string("\xFF\xFF\xFF\x00\x00\x01\x00", 7)},
    };
    for (const Case& c : marks) {
        consulttest::writeBytes(scratch.file("bad.m05"), c.bytes);
        CString reference = "old";
        WORD row = 7;
        bool hasRow = true;
        EXPECT_FALSE(LoadPageMark(scratch.file("bad.m05").c_str(), reference, row, hasRow)) << c.what;
        EXPECT_EQ(reference, "") << c.what;
    }
    // The row may be missing after the string.
    consulttest::writeBytes(scratch.file("short.m05"), std::string("\x02" "AB\x01", 4));
    CString reference;
    WORD row = 7;
    bool hasRow = true;
    EXPECT_TRUE(LoadPageMark(scratch.file("short.m05").c_str(), reference, row, hasRow));
    EXPECT_EQ(reference, "AB");
    EXPECT_FALSE(hasRow);
    EXPECT_EQ(row, 0);
}

TEST_F(ConsultSettingsTest, AFileThatCannotBeWrittenIsSkipped)
{
    CWordArray one;
    one.Add(1);
    EXPECT_FALSE(SaveWordArray(scratch.file("no/such/folder/a.h02").c_str(), one));
    // An older file stays when the new one cannot be made.
    ASSERT_TRUE(SaveWordArray(scratch.file("keep.h02").c_str(), one));
    EXPECT_EQ(bytes("keep.h02").size(), 4u);
}

} // namespace
