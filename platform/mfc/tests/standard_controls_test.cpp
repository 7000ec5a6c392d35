// The standard-control wrappers on the window layer's own controls: edits (selection,
// lines, limits, undo), buttons, list boxes (strings, data, selections, owner draw
// reflected to the wrapper), combo boxes, statics and scroll bars, and the scroll-bar
// and combo-box data exchange.
#include "window_fixture.h"

#include <afxwin.h>

#include <string>

using mfctest::WindowTest;

namespace {

// An owner-drawn list box that measures and draws its items itself.
class DrawnList : public CListBox {
public:
    int drawn = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT m) override { m->itemHeight = 21; }
    void DrawItem(LPDRAWITEMSTRUCT d) override
    {
        ++drawn;
        ::FillRect(d->hDC, &d->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    int CompareItem(LPCOMPAREITEMSTRUCT c) override
    {
        return int(c->itemData1) < int(c->itemData2) ? -1 : int(c->itemData1) > int(c->itemData2) ? 1 : 0;
    }
};

struct StandardControls : WindowTest {
    CWnd host;
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(
            host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), NULL, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        WindowTest::TearDown();
    }
};

} // namespace

TEST_F(StandardControls, EditSelectionLinesLimitAndUndo)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 200, 100), &host, 10));
    edit.SetWindowText("first line\r\nsecond\r\nthird");
    EXPECT_EQ(edit.GetLineCount(), 3);
    EXPECT_EQ(edit.LineIndex(1), 12);
    EXPECT_EQ(edit.LineLength(edit.LineIndex(1)), 6);
    EXPECT_EQ(edit.LineFromChar(14), 1);
    char line[32] = {};
    EXPECT_EQ(edit.GetLine(2, line, sizeof line), 5);
    EXPECT_EQ(std::string(line, 5), "third");
    EXPECT_EQ(edit.GetLine(2, line, 1), 0); // no room for the size word
    edit.SetSel(6, 10);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(6, 10)));
    edit.SetModify(FALSE);
    edit.ReplaceSel("row", TRUE);
    EXPECT_TRUE(edit.GetModify());
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "first row\r\nsecond\r\nthird");
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.Undo());
    edit.GetWindowText(text);
    EXPECT_EQ(text, "first line\r\nsecond\r\nthird");

    CEdit single;
    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE, CRect(0, 110, 200, 130), &host, 11));
    single.SetLimitText(4);
    EXPECT_EQ(single.GetLimitText(), 4u);
    single.SetFocus();
    win32TypeText("abcdef");
    win32PumpMessages();
    single.GetWindowText(text);
    EXPECT_EQ(text, "abcd");
    single.SetPasswordChar('*');
    EXPECT_EQ(single.GetPasswordChar(), '*');
    EXPECT_TRUE(single.SetReadOnly());
    EXPECT_NE(single.GetStyle() & ES_READONLY, 0u);
}

TEST_F(StandardControls, ButtonsKeepTheirCheckStateAndStyle)
{
    CButton check;
    ASSERT_TRUE(check.Create("Cable", WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, CRect(0, 0, 100, 20), &host, 20));
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    check.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(check.GetCheck(), BST_INDETERMINATE);
    CPoint centre(50, 10);
    check.ClientToScreen(&centre);
    win32MouseClick(Win32MouseButton::Left, centre.x, centre.y);
    win32PumpMessages();
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED); // indeterminate is followed by unchecked
    EXPECT_EQ(check.GetButtonStyle() & 0x0F, UINT(BS_AUTO3STATE));
    check.SetState(TRUE);
    EXPECT_NE(check.GetState() & BST_PUSHED, 0u);
    check.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ(check.GetButtonStyle() & 0x0F, UINT(BS_AUTOCHECKBOX));
}

TEST_F(StandardControls, ListBoxStringsDataAndSelections)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_EXTENDEDSEL, CRect(0, 0, 150, 120), &host, 30));
    EXPECT_EQ(list.AddString("Slave 2"), 0);
    EXPECT_EQ(list.AddString("Master"), 0);
    EXPECT_EQ(list.AddString("Slave 10"), 1);
    EXPECT_EQ(list.InsertString(-1, "Zeta"), 3);
    EXPECT_EQ(list.GetCount(), 4);
    CString text;
    list.GetText(2, text);
    EXPECT_EQ(text, "Slave 2");
    EXPECT_EQ(list.GetTextLen(2), 7);
    EXPECT_EQ(list.FindString(-1, "slave"), 1);
    EXPECT_EQ(list.FindStringExact(-1, "SLAVE 2"), 2);
    EXPECT_EQ(list.FindStringExact(-1, "Slave"), LB_ERR);
    EXPECT_NE(list.SetItemData(3, 0xDEADBEEFu), LB_ERR);
    EXPECT_EQ(list.GetItemData(3), 0xDEADBEEFu);
    EXPECT_NE(list.SetSel(1), LB_ERR);
    EXPECT_NE(list.SetSel(3), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), 2);
    int selected[4] = {};
    EXPECT_EQ(list.GetSelItems(4, selected), 2);
    EXPECT_EQ(selected[1], 3);
    EXPECT_EQ(list.SelItemRange(FALSE, 0, 3), 0);
    EXPECT_EQ(list.GetSelCount(), 0);
    CRect item;
    EXPECT_NE(list.GetItemRect(1, &item), LB_ERR);
    EXPECT_EQ(item.top, list.GetItemHeight(0));
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.GetText(9, text.GetBuffer(16)), LB_ERR);
    text.ReleaseBuffer(0);
}

TEST_F(StandardControls, OwnerDrawnListBoxesMeasureDrawAndSortThroughTheWrapper)
{
    DrawnList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(0, 0, 150, 120), &host, 31));
    EXPECT_EQ(list.GetItemHeight(0), 21);
    list.AddString(reinterpret_cast<LPCTSTR>(30));
    list.AddString(reinterpret_cast<LPCTSTR>(10));
    list.AddString(reinterpret_cast<LPCTSTR>(20));
    EXPECT_EQ(list.GetItemData(0), 10u);
    EXPECT_EQ(list.GetItemData(2), 30u);
    list.UpdateWindow();
    EXPECT_GE(list.drawn, 3);
}

TEST_F(StandardControls, ComboBoxesAndTheirExchange)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 150, 120), &host, 40));
    combo.AddString("ASI-1");
    combo.AddString("ASI-2");
    combo.InsertString(0, "None");
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "ASI-2");
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "None");
    EXPECT_EQ(combo.GetLBTextLen(1), 5);
    EXPECT_EQ(combo.FindStringExact(-1, "asi-1"), 1);
    EXPECT_EQ(combo.SelectString(-1, "No"), 0);
    EXPECT_TRUE(combo.SetEditSel(1, 3));
    EXPECT_EQ(combo.GetEditSel(), DWORD(MAKELONG(1, 3)));
    combo.ShowDropDown();
    EXPECT_TRUE(combo.GetDroppedState());
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.Height(), 120);
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_NE(combo.SetItemData(1, 77), CB_ERR);
    EXPECT_EQ(combo.GetItemData(1), 77u);

    // Data exchange: by index, by prefix, exactly.
    int index = -1;
    CString value;
    CDataExchange save(&host, TRUE);
    DDX_CBIndex(&save, 40, index);
    EXPECT_EQ(index, 0);
    DDX_CBString(&save, 40, value);
    EXPECT_EQ(value, "None");
    CDataExchange load(&host, FALSE);
    value = "ASI-2";
    DDX_CBStringExact(&load, 40, value);
    EXPECT_EQ(combo.GetCurSel(), 2);
    value = "asi";
    DDX_CBString(&load, 40, value);
    EXPECT_EQ(combo.GetCurSel(), 1);
}

TEST_F(StandardControls, StaticsAndScrollBars)
{
    CStatic label;
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(0, 0, 32, 32), &host, 50));
    HICON icon = ::LoadIcon(NULL, IDI_APPLICATION);
    EXPECT_EQ(label.SetIcon(icon), nullptr);
    EXPECT_EQ(label.GetIcon(), icon);
    CStatic picture;
    ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(40, 0, 80, 32), &host, 51));
    CBitmap bitmap;
    CClientDC dc(&host);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 20, 10));
    picture.SetBitmap(HBITMAP(bitmap.m_hObject));
    EXPECT_EQ(picture.GetBitmap(), HBITMAP(bitmap.m_hObject));
    picture.SetBitmap(NULL);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 100, 200, 116), &host, 60));
    bar.SetScrollRange(-50, 150);
    int low = 0, high = 0;
    bar.GetScrollRange(&low, &high);
    EXPECT_EQ(low, -50);
    EXPECT_EQ(high, 150);
    EXPECT_EQ(bar.SetScrollPos(400), 0);
    EXPECT_EQ(bar.GetScrollPos(), 150);
    SCROLLINFO info = {sizeof info, SIF_PAGE, 0, 0, 20, 0, 0};
    EXPECT_TRUE(bar.SetScrollInfo(&info));
    EXPECT_EQ(bar.GetScrollLimit(), 131);
    EXPECT_EQ(bar.GetScrollPos(), 131);

    // DDX_Scroll both ways.
    int position = 0;
    CDataExchange save(&host, TRUE);
    DDX_Scroll(&save, 60, position);
    EXPECT_EQ(position, 131);
    position = -20;
    CDataExchange load(&host, FALSE);
    DDX_Scroll(&load, 60, position);
    EXPECT_EQ(bar.GetScrollPos(), -20);
}
