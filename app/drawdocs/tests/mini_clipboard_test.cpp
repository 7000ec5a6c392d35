// Copy and paste with the data objects, selection files and the context menu.
#include "mini_fixture.h"

#include <bpres_docmini_ids.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using minitest::CCadreNotant;
using minitest::CDonneeTest;
using minitest::MiniTest;

UINT Format(int index) {
    static const char* const names[] = {"#Donn\xE9" "es Basic Dezorodo", "#Donn\xE9" "es Sketch Dezorodo",
                                        "#Donn\xE9" "es implantables"};
    return RegisterClipboardFormat(names[index]);
}

std::string Scratch(const char* name) {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ("docmini_clip_" + std::to_string(::getpid()) + "_" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

class Clipboard : public MiniTest {
protected:
    void SetUp() override {
        MiniTest::SetUp();
        dc = CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        DeleteDC(dc);
        MiniTest::TearDown();
    }
    BOOL Copy() {
        OpenClipboard(nullptr);
        const BOOL copied = document.CopySelection(dc);
        CloseClipboard();
        return copied;
    }
    BOOL Paste() {
        OpenClipboard(nullptr);
        const BOOL read = document.ReadClipboard(0);
        CloseClipboard();
        return read;
    }
    HDC dc = nullptr;
};

TEST_F(Clipboard, CopyAndPasteBringTheDataObjectsAlong) {
    CCadreNotant* child = OpenChildFrame();
    document.SetPage(4);
    const DWORD s1 = AddSymbol(0, 0);
    CDonneeTest* object = AddData("esclave", {s1});
    Select({s1});
    ASSERT_TRUE(Copy());
    EXPECT_EQ(Selected(), std::vector<DWORD>{s1}) << "the selection is given back";

    ASSERT_TRUE(Paste());
    EXPECT_EQ(document.GetModeGhost(), 512);
    ASSERT_EQ(document.GetGhostData().GetSize(), 1);
    EXPECT_EQ(document.GetElementsColles().GetSize(), 1);
    ASSERT_NE(document.GetGhost(), 0);

    CPointArray area;
    ASSERT_TRUE(document.DeposerGhost(1000, 1000, &area));
    CBasicData* pasted = nullptr;
    for (CBasicData* c = data.m_pRacine->m_pEnfant; c != nullptr; c = c->m_pSuivant)
        if (c != object)
            pasted = c;
    ASSERT_NE(pasted, nullptr) << "the pasted data object joined the document";
    EXPECT_EQ(static_cast<CDonneeTest*>(pasted)->m_strNom, "esclave");
    ASSERT_NE(pasted->m_dwCle, 0u);
    EXPECT_NE(pasted->m_dwCle, s1);
    EXPECT_EQ(document.GetDonnee(pasted->m_dwCle), pasted);
    EXPECT_EQ(document.GetDonnee(s1), object);
    ASSERT_FALSE(child->notices.empty());
    EXPECT_EQ(child->notices.back().code, 2u);
    EXPECT_EQ(child->notices.back().objects, std::vector<CObject*>{pasted});
    EXPECT_EQ(document.GetModeGhost(), 0);
    EXPECT_EQ(document.GetElementsColles().GetSize(), 0);
}

TEST_F(Clipboard, OneDataObjectWithoutDrawingBecomesItsOwnGhost) {
    CDonneeTest object("seul");
    object.m_dwCle = 99;
    CObArray objects;
    objects.Add(&object);
    OpenClipboard(nullptr);
    EmptyClipboard();
    ASSERT_TRUE(CBasicData::CopierVersPressePapiers(Format(0), objects));
    CloseClipboard();
    ASSERT_TRUE(Paste());
    EXPECT_EQ(document.GetModeGhost(), 513);
    ASSERT_EQ(document.GetGhostData().GetSize(), 1);
    EXPECT_EQ(static_cast<CBasicData*>(document.GetGhostData()[0])->m_dwCle, 0u);
    RECT ghost{0, 0, 0, 0};
    ASSERT_TRUE(EG_GetRectCompact(document.GetGhost(), &ghost));
    EXPECT_EQ(ghost.right - ghost.left, 100) << "the pasted object's own compact drawing";
    // Dropped, it joins the document with its symbol.
    auto* pasted = static_cast<CBasicData*>(document.GetGhostData()[0]);
    document.SetPage(4);
    ASSERT_TRUE(document.DeposerGhost(500, 500, nullptr));
    EXPECT_EQ(pasted->m_pParent, data.m_pRacine);
    ASSERT_NE(pasted->m_dwCle, 0u);
    EXPECT_EQ(document.GetDonnee(pasted->m_dwCle), pasted);
    EXPECT_EQ(document.GetGhostData().GetSize(), 0);

    // Two data objects without a drawing are refused.
    objects.Add(&object);
    CDonneeTest other("autre");
    objects[1] = &other;
    OpenClipboard(nullptr);
    EmptyClipboard();
    ASSERT_TRUE(CBasicData::CopierVersPressePapiers(Format(0), objects));
    CloseClipboard();
    EXPECT_FALSE(Paste());
}

TEST_F(Clipboard, SelectionFilesAreWrittenAndReadBack) {
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0);
    AddData("a", {s1, s2});
    Select({s1, s2});
    const std::string path = Scratch("selection.sel");
    ASSERT_TRUE(document.EcrireSelection(path.c_str()));
    EXPECT_EQ(Selected().size(), 2u);

    CDocMini reader;
    ASSERT_TRUE(reader.LireSelection(path.c_str()));
    EXPECT_EQ(reader.GetModeGhost(), 512);
    EXPECT_EQ(reader.GetGhostData().GetSize(), 1);
    EXPECT_EQ(reader.GetElementsColles().GetSize(), 2);
    RECT ghost{0, 0, 0, 0};
    ASSERT_TRUE(EG_GetRectCompact(reader.GetGhost(), &ghost));
    EXPECT_EQ(ghost.right - ghost.left, 400);

    // A drawing count beyond the file, or a file cut in the records: refused, nothing taken.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::vector<char> huge = bytes;
    huge[3] = '\x7F';
    const std::string damaged = Scratch("damaged.sel");
    std::ofstream(damaged, std::ios::binary).write(huge.data(), std::streamsize(huge.size()));
    EXPECT_FALSE(reader.LireSelection(damaged.c_str()));
    EXPECT_EQ(reader.GetGhostData().GetSize(), 1) << "the document is left as it was";
    std::ofstream(damaged, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() - 6));
    EXPECT_FALSE(reader.LireSelection(damaged.c_str()));
    EXPECT_EQ(reader.GetElementsColles().GetSize(), 2);
    EXPECT_FALSE(reader.LireSelection(Scratch("absent.sel").c_str()));
}

struct Item {
    UINT id;
    bool separator;
    bool greyed;
    bool operator==(const Item& o) const { return id == o.id && separator == o.separator && greyed == o.greyed; }
};

std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << (item.separator ? "sep" : std::to_string(item.id)) << (item.greyed ? "(grey)" : "");
}

std::vector<Item> Items(CMenu& menu) {
    std::vector<Item> items;
    for (int i = 0; i < int(menu.GetMenuItemCount()); ++i) {
        const UINT state = menu.GetMenuState(UINT(i), MF_BYPOSITION);
        items.push_back({menu.GetMenuItemID(i), (state & MF_SEPARATOR) != 0, (state & MF_GRAYED) != 0});
    }
    return items;
}

TEST_F(Clipboard, TheContextMenuListsItsEntriesInOrder) {
    CDonneeTest object("Esclave K1");
    object.m_strNomFonc = "K1";
    CObArray objects;
    objects.Add(&object);
    OpenClipboard(nullptr);
    EmptyClipboard();
    ASSERT_TRUE(CBasicData::CopierVersPressePapiers(Format(0), objects));
    SetClipboardData(Format(2), GlobalAlloc(GMEM_MOVEABLE, 4));
    CloseClipboard();
    document.SetPowerUser(TRUE);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(document.ConstruireMenu(&menu, objects, FALSE));
    const Item sep{0, true, false};
    const std::vector<Item> expected = {{0, false, true}, sep,         {5056, false, false}, {5057, false, false},
                                        {5058, false, false}, {5059, false, false}, sep,  {5062, false, false},
                                        sep,         {5072, false, false}, {5073, false, false}, sep,
                                        {5070, false, false}, sep,         {5071, false, false}};
    EXPECT_EQ(Items(menu), expected);
    CString title;
    menu.GetMenuString(0, title, MF_BYPOSITION);
    EXPECT_EQ(std::string(title), "Esclave K1");

    // A selection with a symbol that has no data object: no deletion entry.
    CMenu incomplete;
    incomplete.CreatePopupMenu();
    document.ConstruireMenu(&incomplete, objects, TRUE);
    for (const Item& item : Items(incomplete))
        EXPECT_NE(item.id, UINT(IDM_DOCMINI_SUPPRIMER));
    // Nothing selected: paste and the last entry only.
    CMenu empty;
    empty.CreatePopupMenu();
    document.ConstruireMenu(&empty, CObArray(), FALSE);
    const std::vector<Item> few = {{5058, false, false}, sep, {5071, false, false}};
    EXPECT_EQ(Items(empty), few);
}

} // namespace
