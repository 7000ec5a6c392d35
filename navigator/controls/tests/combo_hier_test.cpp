// The navigation-mode combo box: items, texts and keys, the selection guard seen through
// the input driver with the parent's notifications in order, and the items' drawing on
// pixels.
#include "cnavi/combo_hier.h"

#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"

#include <navres_controls_ids.h>

#include <gtest/gtest.h>

#include "memory_canvas.h"
#include "satellite_fixture.h"

#include <initializer_list>
#include <vector>

using namespace cnavi;

namespace {

const UINT kComboId = 126;

// Records the combo box's notifications in the order they arrive.
class RecordingParent : public CWnd {
public:
    std::vector<int> notifications;
    int selectionSeen = -2;  // the selection when the last CBN_SELENDOK arrived

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const BOOL handled = CWnd::OnCommand(wParam, lParam);  // the combo's own guard first
        if (LOWORD(wParam) == kComboId) {
            notifications.push_back(HIWORD(wParam));
            if (HIWORD(wParam) == CBN_SELENDOK)
                selectionSeen = int(::SendMessage(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0));
        }
        return handled;
    }
};

void setItems(CComboHier& combo, std::initializer_list<DWORD> keys)
{
    CDWordArray array;
    for (DWORD key : keys) array.Add(key);
    combo.SetItems(array);
}

std::vector<DWORD> asVector(const CDWordArray& array) { return std::vector<DWORD>(array.GetData(), array.GetData() + array.GetSize()); }

class ComboHier : public SatelliteFixture {
protected:
    void SetUp() override
    {
        SatelliteFixture::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Hierarchie", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 500), nullptr, 0));
        ASSERT_TRUE(combo.Create(CRect(10, 10, 210, 300), &parent, kComboId));
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        SatelliteFixture::TearDown();
    }

    // Drops the list with a click and clicks item `item` in it.
    void chooseWithTheMouse(int item)
    {
        CRect field;
        combo.GetWindowRect(&field);
        win32MouseClick(Win32MouseButton::Left, field.left + 20, field.top + 5);
        win32PumpMessages();
        ASSERT_TRUE(combo.GetDroppedState());
        // The list opens under the field, inside a one-pixel border.
        win32MouseClick(Win32MouseButton::Left, field.left + 30, field.bottom + 1 + item * CComboHier::kItemHeight + 10);
        win32PumpMessages();
    }

    RecordingParent parent;
    CComboHier combo;
};

TEST_F(ComboHier, ItemsTextsAndKeys)
{
    setItems(combo, {1, 2, 10, 1024, 128, 512, 77});
    EXPECT_EQ(combo.GetCount(), 7);
    CDWordArray keys;
    combo.GetItemKeys(keys);
    EXPECT_EQ(asVector(keys), (std::vector<DWORD>{1, 2, 1024, 512})) << "no separator, no search, no key without text";
    CStringArray texts;
    combo.GetItemTexts(texts);
    ASSERT_EQ(texts.GetSize(), 4);
    EXPECT_EQ(texts[0], LoadNavigatorString(IDS_NAV_MODE_FUNCTION));
    EXPECT_EQ(texts[3], LoadNavigatorString(IDS_NAV_MODE_512));
    EXPECT_FALSE(texts[0].IsEmpty());

    combo.SetItemText(128, "Recherche");
    combo.SetItemText(999, "inconnu");  // an unknown key changes nothing
    combo.GetItemKeys(keys);
    EXPECT_EQ(asVector(keys), (std::vector<DWORD>{1, 2, 1024, 512})) << "the search mode stays out with a text";

    EXPECT_EQ(combo.GetCurSelKey(), 0u);
    combo.SelectKey(1024);
    EXPECT_EQ(combo.GetCurSelKey(), 1024u);
    combo.SelectKey(4);
    EXPECT_EQ(combo.GetCurSel(), 0) << "an unknown key selects the first item";

    // Images: every mode but 512 and the unknown ones, from the satellite library.
    EXPECT_GE(combo.GetImageIndex(1), 0);
    EXPECT_GE(combo.GetImageIndex(1024), 0);
    EXPECT_EQ(combo.GetImageIndex(512), -1);
    EXPECT_EQ(combo.GetImageList().GetImageCount(), 8);
}

TEST_F(ComboHier, ASecondListForgetsTheFirstsKeys)
{
    setItems(combo, {1, 2, 4});
    combo.EnableItem(2, FALSE);
    setItems(combo, {8, 2});
    EXPECT_TRUE(combo.IsItemEnabled(2)) << "every key of the new list is enabled";
    EXPECT_FALSE(combo.IsItemEnabled(1)) << "a key of the first list only is gone";
    combo.SelectKey(4);
    EXPECT_EQ(combo.GetCurSel(), 0) << "and has no position any more";
    combo.SelectKey(2);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(ComboHier, AnEmptyListStaysUnchanged)
{
    combo.SelectKey(2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.GetCurSelKey(), 0u);
}

TEST_F(ComboHier, ASeparatorOrADisabledItemNeverStaysSelected)
{
    setItems(combo, {1, 2, 10, 1024});
    combo.EnableItem(1024, FALSE);
    combo.SelectKey(2);

    struct Case { int clicked; int kept; };
    const Case cases[] = {{2, 1}, {3, 1}, {0, 0}};  // separator, disabled, enabled
    for (const Case& c : cases) {
        parent.notifications.clear();
        chooseWithTheMouse(c.clicked);
        EXPECT_EQ(combo.GetCurSel(), c.kept) << "clicked item " << c.clicked;
        EXPECT_EQ(parent.selectionSeen, c.kept) << "the parent sees the kept selection, item " << c.clicked;
        const std::vector<int> expected = {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
        std::vector<int> seen;
        for (int code : parent.notifications)
            if (code != CBN_SETFOCUS && code != CBN_KILLFOCUS) seen.push_back(code);
        EXPECT_EQ(seen, expected) << "clicked item " << c.clicked;
    }
}

// Draws item `item` into a 200 x 20 picture first filled with magenta.
class ItemPicture : public MemoryCanvas {
public:
    ItemPicture(CComboHier& combo, int item, UINT state) : MemoryCanvas(200, 20, kUntouched)
    {
        DRAWITEMSTRUCT draw = {};
        draw.CtlType = ODT_COMBOBOX;
        draw.itemID = UINT(item);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hwndItem = combo.GetSafeHwnd();
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = {0, 0, 200, 20};
        combo.DrawItem(&draw);
    }
    static constexpr COLORREF kUntouched = RGB(255, 0, 255);
};

TEST_F(ComboHier, DrawingOfSeparatorsDisabledSelectedAndPlainItems)
{
    setItems(combo, {1, 10, 2, 512});
    combo.EnableItem(2, FALSE);

    {
        ItemPicture separator(combo, 1, 0);
        EXPECT_EQ(separator.at(5, 10), RGB(0, 0, 0)) << "line from left + 5";
        EXPECT_EQ(separator.at(194, 10), RGB(0, 0, 0));
        EXPECT_EQ(separator.at(195, 10), ItemPicture::kUntouched) << "to right - 5";
        EXPECT_EQ(separator.at(4, 10), ItemPicture::kUntouched);
        EXPECT_EQ(separator.at(50, 5), ItemPicture::kUntouched) << "no background";
    }
    {
        ItemPicture disabled(combo, 2, ODS_SELECTED);
        EXPECT_EQ(disabled.at(199, 0), ::GetSysColor(COLOR_WINDOW)) << "a disabled item is never highlighted";
        EXPECT_TRUE(disabled.holds(RGB(127, 127, 127), CRect(20, 2, 200, 20))) << "grey text";
        EXPECT_FALSE(disabled.holds(RGB(127, 127, 127), CRect(16, 0, 20, 20))) << "text starts at 20";
    }
    {
        ItemPicture selected(combo, 0, ODS_SELECTED);
        EXPECT_EQ(selected.at(199, 19), ::GetSysColor(COLOR_HIGHLIGHT));
        EXPECT_TRUE(selected.holds(::GetSysColor(COLOR_HIGHLIGHTTEXT), CRect(20, 2, 200, 20)));
        // The function image's blue ring sits at (1, 1) + (2, 2); its white corner is transparent.
        EXPECT_EQ(selected.at(1 + 2, 1 + 2), RGB(0, 0, 255));
        EXPECT_EQ(selected.at(1 + 0, 1 + 0), ::GetSysColor(COLOR_HIGHLIGHT)) << "white is the mask";
        EXPECT_EQ(selected.at(0, 0), ::GetSysColor(COLOR_HIGHLIGHT));
    }
    {
        ItemPicture plain(combo, 3, 0);  // key 512: text without image
        EXPECT_EQ(plain.at(8, 8), ::GetSysColor(COLOR_WINDOW));
        EXPECT_TRUE(plain.holds(::GetSysColor(COLOR_BTNTEXT), CRect(20, 2, 200, 20)));
        EXPECT_FALSE(plain.holds(::GetSysColor(COLOR_BTNTEXT), CRect(0, 0, 20, 20))) << "text at 20 without image";
        EXPECT_FALSE(plain.holds(::GetSysColor(COLOR_BTNTEXT), CRect(20, 0, 200, 2))) << "text from top + 2";
    }
    {
        ItemPicture outside(combo, 7, 0);
        EXPECT_EQ(outside.at(10, 10), ItemPicture::kUntouched);
    }
}

// Images the satellite library lacks are not looked for in the component library's own
// resources, which hold a bitmap 98.
TEST_F(ComboHier, ABitmapMissingFromTheSatelliteLibraryGivesMinusOne)
{
    CImgList images;
    images.Create(15, 15, TRUE, 1, 1);
    EXPECT_EQ(AddNavigatorBitmap(images, 98, RGB(255, 255, 255)), -1);
    EXPECT_GE(AddNavigatorBitmap(images, IDB_NAV_MODE_GUIDE, RGB(255, 255, 255)), 0);
    SetNavigatorResources(nullptr);
    ::FreeLibrary(resources);
    resources = nullptr;
    EXPECT_EQ(AddNavigatorBitmap(images, IDB_NAV_MODE_GUIDE, RGB(255, 255, 255)), -1) << "no library, no image";
}

} // namespace
