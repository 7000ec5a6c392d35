// The result grid's clipboard: the text of copied rows, whole results carried between two
// sessions with their groups renumbered, a cut that the clipboard refuses, blocks that do
// not read back, and part numbers pasted as text.
#include "result_grid_fixture.h"

#include <cstdlib>

#include "cnavi/list_file_version.h"

using cnavi::CGrilleResultat;

namespace {

class ResultClipboard : public ResultGridTest {
protected:
    void select(std::initializer_list<WORD> rows)
    {
        CWordArray selection;
        for (WORD row : rows) selection.Add(row);
        grid.SetSelectedRows(selection, TRUE);
    }
    static std::string clipboardText()
    {
        std::string text;
        if (!::OpenClipboard(nullptr)) return text;
        if (HANDLE block = ::GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(::GlobalLock(block));
            ::GlobalUnlock(block);
        }
        ::CloseClipboard();
        return text;
    }
    static void putBlock(UINT format, const std::string& bytes)
    {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
        ::GlobalUnlock(block);
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        ::SetClipboardData(format, block);
        ::CloseClipboard();
    }
    static std::string blockOf(UINT format)
    {
        std::string bytes;
        if (!::OpenClipboard(nullptr)) return bytes;
        if (HANDLE block = ::GetClipboardData(format)) {
            const char* data = static_cast<const char*>(::GlobalLock(block));
            bytes.assign(data, ::GlobalSize(block));
            ::GlobalUnlock(block);
        }
        ::CloseClipboard();
        return bytes;
    }
    std::vector<std::string> codes(CConfigur& of)
    {
        std::vector<std::string> list;
        for (int i = 0; i < of.GetListResult()->GetCount(); ++i)
            list.push_back(of.GetListResult()->GetAt(i)->GetRequete()->GetPartModel(0)->code);
        return list;
    }
};

TEST_F(ResultClipboard, CopiedRowsAsText)
{
    addResult({{"ZD-4I", 3, 0, 1, "", "", "Digital slave"}});
    addResult({{"A", 1, 0, 1, "", "", "One"}, {"B", 2, 0, 1, "", "", "Two"}});
    create();
    grid.Remplir();
    select({2, 1});
    grid.Copy();
    // In selection order; the quantity column loses its "+ " marks.
    EXPECT_EQ(clipboardText(), "1\tA\tOne\t\r\n2\tB\tTwo\t\r\n3\tZD-4I\tDigital slave\t\r\n");
    EXPECT_EQ(settings.GetListResult()->GetCount(), 2);
    // An empty list empties the clipboard.
    settings.GetListResult()->RemoveAll();
    grid.Remplir();
    grid.Copy();
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ResultClipboard, ResultsTravelBetweenSessionsWithTheirGroupsRenumbered)
{
    addResult({{"G3A", 1, 0, 1, "", "", "x"}}, 3);
    addResult({{"G5", 2, 0, 1, "", "", "x"}}, 5);
    addResult({{"G3B", 1, 0, 1, "", "", "x"}}, 3);
    addResult({{"NODATA", 1, 0, 1, "", "", "x"}}, 7);  // a group without data travels alone
    settings.AddGroupData(3, new CResultData);
    settings.AddGroupData(5, new CResultData);
    CObject* data3 = settings.GetGroupData(3);
    create();
    grid.Remplir();
    select({1, 2, 3, 4});
    const WORD versionBefore = ListFileVersion;
    grid.Copy();
    EXPECT_EQ(ListFileVersion, versionBefore);

    CConfigur other;
    other.SetIniFile(ini.c_str());
    auto* kept = new CResultReference(1, "OWN", "AS");
    kept->SetGroup(1);
    other.GetListResult()->Add(kept);
    CGrilleResultat second;
    ASSERT_TRUE(second.Create(&other, frame, CGrilleResultat::kControlId, FALSE, FALSE));
    second.Paste();
    EXPECT_EQ(codes(other), (std::vector<std::string>{"OWN", "G3A", "G3B", "G5", "NODATA"}));
    std::vector<short> groups;
    for (int i = 0; i < other.GetListResult()->GetCount(); ++i) groups.push_back(other.GetListResult()->GetAt(i)->GetGroup());
    EXPECT_EQ(groups, (std::vector<short>{1, 2, 2, 3, 0}));
    ASSERT_NE(other.GetGroupData(2), nullptr);
    ASSERT_NE(other.GetGroupData(3), nullptr);
    EXPECT_NE(other.GetGroupData(2), data3);  // copies, the session's own
    EXPECT_EQ(other.GetGroupData(7), nullptr);
    second.DestroyWindow();
}

TEST_F(ResultClipboard, ACutTheClipboardRefusesDeletesNothing)
{
    for (const char* code : {"A", "B"}) addResult({{code, 1, 0, 1, "", "", "x"}});
    create();
    grid.Remplir();
    select({1});
    ASSERT_TRUE(::OpenClipboard(frame->GetSafeHwnd()));  // another window holds it
    grid.Cut();
    ::CloseClipboard();
    EXPECT_EQ(codes(settings), (std::vector<std::string>{"A", "B"}));
    grid.Cut();
    EXPECT_EQ(codes(settings), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(blockOf(CGrilleResultat::ResultClipboardFormat()).empty());
}

TEST_F(ResultClipboard, ABlockThatDoesNotReadBackPastesNothing)
{
    addResult({{"A", 1, 0, 1, "", "", "x"}}, 4);
    settings.AddGroupData(4, new CResultData);
    create();
    grid.Remplir();
    select({1});
    grid.Copy();
    const std::string whole = blockOf(CGrilleResultat::ResultClipboardFormat());
    ASSERT_GT(whole.size(), 8u);
    std::string unknownClass = whole;
    const size_t tag = unknownClass.find("CResult");
    ASSERT_NE(tag, std::string::npos);
    unknownClass[tag + 1] = 'X';
    std::string countBeyond = whole;
    countBeyond[0] = char(0xFF);
    countBeyond[1] = char(0x7F);
    const std::string cases[] = {std::string(), whole.substr(0, 3), whole.substr(0, whole.size() / 2), unknownClass,
                                 countBeyond, std::string(64, '\xFF')};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        putBlock(CGrilleResultat::ResultClipboardFormat(), bytes.empty() ? std::string(1, '\0') : bytes);
        grid.Paste();
        EXPECT_EQ(codes(settings), (std::vector<std::string>{"A"}));
        EXPECT_EQ(settings.GetListResult()->GetAt(0)->GetGroup(), 4);
        EXPECT_NE(settings.GetGroupData(4), nullptr);
        EXPECT_EQ(settings.GetGroupData(1), nullptr);
    }
    putBlock(CGrilleResultat::ResultClipboardFormat(), whole);
    grid.Paste();
    EXPECT_EQ(codes(settings), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(settings.GetListResult()->GetAt(1)->GetGroup(), 1);
}

TEST_F(ResultClipboard, PartNumbersPastedAsText)
{
    catalogue.references["AS"] = {"ZD-4I", "AB123"};
    create();
    grid.Remplir();
    putBlock(CF_TEXT, std::string("2;ZD-4I\n0,AB.12 3\r\n9999;ZD-4I\n-1;ZD-4I\n5@\nZD-4I\n3\tZQ\n7;AB123") + '\0');
    grid.Paste();
    EXPECT_EQ(codes(settings), (std::vector<std::string>{"ZD-4I", "AB123", "AB123"}));
    std::vector<long> quantities;
    for (int i = 0; i < settings.GetListResult()->GetCount(); ++i)
        quantities.push_back(quantityOf(settings.GetListResult()->GetAt(i)));
    EXPECT_EQ(quantities, (std::vector<long>{2, 1, 7}));
}

} // namespace
