// The symbol index window: its title, header and library lines, its layout, and its life.
#include "framework_fixture.h"

#include "framework/index_info_window.h"

namespace {

class IndexInfoWindowTest : public frameworktest::FrameworkTest {
protected:
    // The window Ouvrir made (the last top-level dialog titled "Index").
    static CIndexInfoWnd* open(const CMapStringToString* properties, const CMapStringToString& index) {
        CIndexInfoWnd* window = new CIndexInfoWnd("DataLib");
        if (properties) window->SetInfo(*properties);
        EXPECT_TRUE(window->Show(index));
        return window;
    }
    static std::vector<std::string> lines(CIndexInfoWnd* window) {
        std::vector<std::string> out;
        CListHier& list = window->m_liste;
        for (int i = 0; i < list.GetCount(); ++i) {
            HierItem* item = list.ItemAt(i);
            out.push_back(std::string(item->level, ' ') + std::string(LPCTSTR(*item->text)));
        }
        return out;
    }
};

TEST_F(IndexInfoWindowTest, HeaderTitleAndLibraries) {
    CMapStringToString properties, index;
    properties["version"] = "3";
    properties["createur"] = "Atelier\tinterne";
    properties["date"] = "2026-12-15";
    index["S1"] = "LIB_A";
    index["S2"] = "LIB_B";
    index["S3"] = "LIB_A";
    CIndexInfoWnd* window = open(&properties, index);
    ASSERT_NE(window->GetSafeHwnd(), nullptr);
    CString title;
    window->GetWindowText(title);
    EXPECT_STREQ(title, "Index : 3 symboles");
    std::vector<std::string> shown = lines(window);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0], "index (version 3) cr\xE9\xE9 le 2026-12-15 par \"Atelier\"");
    int libraries = 0;
    for (const std::string& line : shown) libraries += line.rfind("biblioth\xE8que '", 0) == 0 ? 1 : 0;
    EXPECT_EQ(libraries, 2);
    // Each symbol sits under its library's line.
    for (int i = 0; i < window->m_liste.GetCount(); ++i) {
        HierItem* item = window->m_liste.ItemAt(i);
        if (item->level != 1) continue;
        CString symbol = *item->text, library;
        ASSERT_TRUE(index.Lookup(symbol, library));
        EXPECT_EQ(std::string(*item->parent->text), "biblioth\xE8que '" + std::string(library) + "'");
    }
    window->DestroyWindow();  // frees the object
}

TEST_F(IndexInfoWindowTest, EmptyIndexAndPartialHeader) {
    CMapStringToString properties, index;
    properties["date"] = "hier";
    CIndexInfoWnd* window = open(&properties, index);
    CString title;
    window->GetWindowText(title);
    EXPECT_STREQ(title, "Index : 0 symboles");
    EXPECT_EQ(lines(window), std::vector<std::string>{"index (version ) cr\xE9\xE9 le hier par \"\""});
    window->DestroyWindow();
    // Without any property there is no header.
    CIndexInfoWnd* bare = open(nullptr, index);
    EXPECT_TRUE(lines(bare).empty());
    bare->DestroyWindow();
}

TEST_F(IndexInfoWindowTest, LayoutKeepsTheButtonAtTheBottom) {
    CMapStringToString index;
    CIndexInfoWnd* window = open(nullptr, index);
    for (CSize size : {CSize(300, 200), CSize(151, 101)}) {
        window->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CRect client, button, list;
        window->GetClientRect(&client);
        window->GetDlgItem(IDOK)->GetWindowRect(&button);
        window->ScreenToClient(&button);
        window->m_liste.GetWindowRect(&list);
        window->ScreenToClient(&list);
        EXPECT_EQ(button.Width(), 80);
        EXPECT_EQ(button.Height(), 24);
        EXPECT_EQ(button.bottom, client.bottom - 4);
        EXPECT_EQ(button.left, (client.left + 4 + client.right - 4) / 2 - 40);
        EXPECT_EQ(list.bottom, button.top - 4);
        EXPECT_EQ(list.top, 4);
    }
    window->DestroyWindow();
}

TEST_F(IndexInfoWindowTest, NoTemplateNoWindow) {
    CMapStringToString index;
    EXPECT_FALSE(CIndexInfoWnd::Ouvrir("", nullptr, nullptr, index));
    EXPECT_FALSE(CIndexInfoWnd::Ouvrir("NOSUCHTEMPLATE", nullptr, nullptr, index));
    EXPECT_FALSE(CIndexInfoWnd::Ouvrir(nullptr, nullptr, nullptr, index));
    EXPECT_TRUE(CIndexInfoWnd::Ouvrir("DataLib", nullptr, nullptr, index));
    HWND made = ::FindWindow(nullptr, "Index : 0 symboles");
    ASSERT_NE(made, nullptr);
    ::DestroyWindow(made);
}

} // namespace
