// The request list: its file, the composed entries it leaves out, and its text import.
#include "cnavi/request_list.h"

#include "archive_bytes.h"
#include "navres_ids.h"

#include <busplan/scratch_folder.h>

#include <afxwin.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class RequestList : public ::testing::Test {
protected:
    std::string file(const char* name) const { return (folder_.path() / name).string(); }
    busplan::ScratchFolder folder_{"cnavi_reqlist_"};
};

CRequete* partRequest(const char* code, const char* text)
{
    auto* request = new CRequete;
    short counts[7] = {0, 0, 0, 0, 0, 1, 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetPartModel(0)->code, code);
    std::strcpy(request->GetPartModel(0)->designation, text);
    return request;
}

TEST_F(RequestList, SavesAndLoadsThePlainPayloads)
{
    CRequestList list;
    list.Add(partRequest("A", "first"));
    list.Add(partRequest("B", "second"));
    EXPECT_TRUE(list.IsModified());
    ASSERT_EQ(list.Save(file("list.req").c_str()), 1);
    const std::string bytes = readBytes(file("list.req"));
    ASSERT_EQ(bytes.size(), 2u + 2 * 214);
    EXPECT_EQ(bytes.substr(0, 2), le16(2));

    CRequestList back;
    ASSERT_EQ(back.Load(file("list.req").c_str()), 1);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_STREQ(back.GetAt(1)->GetPartModel(0)->designation, "second");
    EXPECT_EQ(back.GetAt(2), nullptr);
    CRequete* kept = back.GetAt(0);
    back.RemoveAt(0);
    EXPECT_EQ(back.GetCount(), 1);
    delete kept;  // RemoveAt lets the request go
    EXPECT_EQ(back.Load(file("missing.req").c_str()), 0);
}

TEST_F(RequestList, ComposedEntriesAreLeftOutAndAListOfThemOnlyLeavesTheFile)
{
    const HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
    ASSERT_NE(resources, nullptr);
    char composed[256] = {};
    ASSERT_GT(::LoadString(resources, IDS_NAV_COMPOSED_ENTRY, composed, sizeof composed), 0);
    writeBytes(file("old.req"), "old bytes");
    CRequestList onlyComposed;
    onlyComposed.Add(partRequest("A", composed));
    EXPECT_EQ(onlyComposed.Save(file("old.req").c_str()), 1);
    EXPECT_EQ(readBytes(file("old.req")), "old bytes");

    onlyComposed.Add(partRequest("B", "plain"));
    ASSERT_EQ(onlyComposed.Save(file("old.req").c_str()), 1);
    CRequestList back;
    ASSERT_EQ(back.Load(file("old.req").c_str()), 1);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_STREQ(back.GetAt(0)->GetPartModel(0)->code, "B");
    ::FreeLibrary(resources);
}

TEST_F(RequestList, CountsThatCannotBeTrueEndTheLoad)
{
    CRequestList list;
    list.Add(partRequest("A", "first"));
    ASSERT_EQ(list.Save(file("one.req").c_str()), 1);
    const std::string one = readBytes(file("one.req"));
    const struct Case {
        const char* what;
        std::string bytes;
        int kept;
    } cases[] = {
        {"negative count", le16(0xFFFF), 0},
        {"count beyond the file", le16(400) + one.substr(2), 0},
        {"second request cut short", le16(2) + one.substr(2) + one.substr(2, 50), 1},
    };
    for (const Case& c : cases) {
        writeBytes(file("bad.req"), c.bytes);
        CRequestList back;
        EXPECT_EQ(back.Load(file("bad.req").c_str()), 0) << c.what;
        EXPECT_EQ(back.GetCount(), c.kept) << c.what;
    }
}

TEST_F(RequestList, ImportsOneRequestPerLineOfFiveFields)
{
    writeBytes(file("import.txt"), "ASI\t\t\t\t\r\n"
                                   "ASIX\t5\tREF-1\tDesignation\t42\r\n"
                                   "too\tfew\ttabs\t\r\n"
                                   "XY\tnone\tLONGER-THAN-SEVENTEEN\tD\tnot a number\n");
    CRequestList list;
    list.Add(partRequest("OLD", "old"));
    ASSERT_EQ(list.ImportText(file("import.txt").c_str()), 1);
    ASSERT_EQ(list.GetCount(), 3);
    const struct Case {
        const char* catCode;
        LONG quantity;
        const char* code;
        const char* text;
        LONG value;
    } cases[] = {
        {"ASI", 1, "", "", 0},
        {"ASI", 5, "REF-1", "Designation", 42},
        {"XY", 1, "LONGER-THAN-SEVEN", "D", 0},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const CRequete& request = *list.GetAt(i);
        EXPECT_STREQ(request.GetModelBlock()->catCode, c.catCode) << i;
        EXPECT_EQ(request.GetPartModel(0)->globalQuantity, c.quantity) << i;
        EXPECT_EQ(request.GetPartModel(0)->batchQuantity, 0) << i;
        EXPECT_EQ(std::string(request.GetPartModel(0)->code, strnlen(request.GetPartModel(0)->code, 18)),
                  std::string(c.code).substr(0, 17))
            << i;
        EXPECT_STREQ(request.GetPartModel(0)->designation, c.text) << i;
        LONG value = -1;
        WORD a = 9, b = 9;
        ASSERT_TRUE(request.GetRefData(0, value, a, b));
        EXPECT_EQ(value, c.value) << i;
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 1);
    }
    writeBytes(file("empty.txt"), "");
    EXPECT_EQ(list.ImportText(file("empty.txt").c_str()), 0);
    EXPECT_EQ(list.GetCount(), 3) << "an empty file leaves the list";
    EXPECT_EQ(list.ImportText(file("missing.txt").c_str()), 0);
}

} // namespace
