// The control wrappers' message traffic, against a small fake list control (the standard
// controls come later): strings in and out, selections, edit selections and lines, check
// states, and owner-draw measuring reflected from the parent.
#include "window_fixture.h"

#include <afxext.h>

#include <cstring>
#include <string>

using mfctest::WindowTest;

namespace {

struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Sent> traffic;
std::vector<std::string> items;

// Keeps strings for the list and combo messages, and records every message.
LRESULT CALLBACK fakeListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    traffic.push_back({message, wParam, lParam});
    switch (message) {
    case LB_ADDSTRING:
    case CB_ADDSTRING:
        items.emplace_back(reinterpret_cast<LPCSTR>(lParam));
        return LRESULT(items.size() - 1);
    case LB_GETCOUNT:
    case CB_GETCOUNT: return LRESULT(items.size());
    case LB_GETTEXTLEN:
    case CB_GETLBTEXTLEN: return wParam < items.size() ? LRESULT(items[wParam].size()) : LB_ERR;
    case LB_GETTEXT:
    case CB_GETLBTEXT:
        if (wParam >= items.size()) return LB_ERR;
        strcpy(reinterpret_cast<LPSTR>(lParam), items[wParam].c_str());
        return LRESULT(items[wParam].size());
    case EM_GETLINE: {
        WORD size = *reinterpret_cast<WORD*>(lParam);
        size_t n = std::min<size_t>(size, 4);
        memcpy(reinterpret_cast<LPSTR>(lParam), "line", n);
        return LRESULT(n);
    }
    default: return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
}

class FixedHeightCombo : public CComboBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT m) override { m->itemHeight = 20; }
};

struct Controls : WindowTest {
    CWnd parent;
    void SetUp() override
    {
        WindowTest::SetUp();
        WNDCLASS wc = {};
        if (!::GetClassInfo(NULL, "MfcTestList", &wc)) {
            wc.style = CS_GLOBALCLASS;
            wc.lpfnWndProc = fakeListProc;
            wc.lpszClassName = "MfcTestList";
            ::RegisterClass(&wc);
        }
        ASSERT_TRUE(parent.CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
        traffic.clear();
        items.clear();
    }
    HWND fakeList(int id) { return rawWindow("MfcTestList", WS_CHILD, parent.m_hWnd, id); }
    std::vector<UINT> messages() const
    {
        std::vector<UINT> out;
        for (const Sent& s : traffic)
            if (s.message >= 0x00B0 && s.message < 0x0200) out.push_back(s.message);
        return out;
    }
};

} // namespace

TEST_F(Controls, ListAndComboStringsRoundTrip)
{
    CListBox list;
    ASSERT_TRUE(list.SubclassWindow(fakeList(10)));
    traffic.clear();
    EXPECT_EQ(list.AddString("Capteur \xE9tanche"), 0);
    EXPECT_EQ(list.AddString(""), 1);
    EXPECT_EQ(list.GetCount(), 2);
    CString text;
    list.GetText(0, text);
    EXPECT_EQ(text, "Capteur \xE9tanche");
    list.GetText(1, text);
    EXPECT_EQ(text, "");
    list.GetText(5, text);
    EXPECT_EQ(text, "") << "a missing item gives an empty text";
    EXPECT_EQ(messages(), (std::vector<UINT>{LB_ADDSTRING, LB_ADDSTRING, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT,
                                             LB_GETTEXTLEN, LB_GETTEXT, LB_GETTEXTLEN}));

    // Selection and item data travel as the messages want them (index in wParam or lParam).
    traffic.clear();
    list.SetSel(7, FALSE);
    list.SetItemDataPtr(1, &text);
    ASSERT_EQ(traffic.size(), 2u);
    EXPECT_EQ(traffic[0].wParam, WPARAM(FALSE));
    EXPECT_EQ(traffic[0].lParam, 7);
    EXPECT_EQ(traffic[1].lParam, reinterpret_cast<LPARAM>(&text));

    CComboBox combo;
    ASSERT_TRUE(combo.SubclassWindow(fakeList(11)));
    EXPECT_EQ(combo.AddString("x"), 2);  // the fake keeps one list for both
    combo.GetLBText(2, text);
    EXPECT_EQ(text, "x");
    combo.GetLBText(7, text);
    EXPECT_EQ(text, "");
    combo.GetLBText(0, text);
    EXPECT_EQ(text, "Capteur \xE9tanche");
}

TEST_F(Controls, EditSelectionsAndLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(fakeList(12)));
    traffic.clear();
    edit.SetSel(2, -1);
    edit.SetSel(0, 0, TRUE);
    EXPECT_EQ(messages(), (std::vector<UINT>{EM_SETSEL, EM_SCROLLCARET, EM_SETSEL}));
    EXPECT_EQ(traffic[0].lParam, -1);

    char buffer[3] = {};
    EXPECT_EQ(edit.GetLine(0, buffer, 3), 3) << "the size word tells the control its room";
    EXPECT_EQ(std::string(buffer, 3), "lin");
    EXPECT_EQ(edit.GetLine(0, buffer, 1), 0) << "no room for the size word";
}

TEST_F(Controls, ButtonsKeepTheirCheck)
{
    CButton button;
    ASSERT_TRUE(button.SubclassWindow(fakeControl(parent.m_hWnd, 13)));
    button.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(button.GetCheck(), BST_INDETERMINATE);
    EXPECT_EQ(parent.IsDlgButtonChecked(13), UINT(BST_INDETERMINATE));
}

TEST_F(Controls, OwnerDrawnComboMeasuresForItsParent)
{
    FixedHeightCombo combo;
    ASSERT_TRUE(combo.SubclassWindow(fakeList(14)));
    MEASUREITEMSTRUCT measure = {ODT_COMBOBOX, 14, 0, 0, 0, 0};
    parent.SendMessage(WM_MEASUREITEM, 14, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(measure.itemHeight, 20u);
}

namespace {
// Bitmaps made in memory stand in for the bitmap resources.
class TestBitmapButton : public CBitmapButton {
public:
    void makeBitmaps(CDC* dc)
    {
        const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(128, 128, 128)};
        CBitmap* bitmaps[] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
        for (int i = 0; i < 4; ++i) {
            bitmaps[i]->CreateCompatibleBitmap(dc, 6, 5);
            CDC memory;
            memory.CreateCompatibleDC(dc);
            CBitmap* old = memory.SelectObject(bitmaps[i]);
            memory.FillSolidRect(0, 0, 6, 5, colours[i]);
            memory.SelectObject(old);
        }
    }
};
} // namespace

TEST_F(Controls, BitmapButtonDrawsTheBitmapOfItsState)
{
    TestBitmapButton button;
    ASSERT_TRUE(button.SubclassWindow(fakeList(15)));
    CClientDC screen(&parent);
    button.makeBitmaps(&screen);
    button.SizeToContent();
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(6, 5));

    CDC target;
    target.CreateCompatibleDC(&screen);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&screen, 6, 5);
    CBitmap* old = target.SelectObject(&canvas);
    struct Case { UINT state; COLORREF colour; };
    const Case cases[] = {{0, RGB(255, 0, 0)}, {ODS_SELECTED | ODS_FOCUS, RGB(0, 255, 0)},
                          {ODS_FOCUS, RGB(0, 0, 255)}, {ODS_DISABLED, RGB(128, 128, 128)}};
    for (const Case& c : cases) {
        DRAWITEMSTRUCT draw = {ODT_BUTTON, 15, 0, ODA_DRAWENTIRE, c.state, button.m_hWnd, target.m_hDC, {0, 0, 6, 5}, 0};
        parent.SendMessage(WM_DRAWITEM, 15, reinterpret_cast<LPARAM>(&draw));
        EXPECT_EQ(target.GetPixel(5, 4), c.colour) << "state " << c.state;
    }
    target.SelectObject(old);
}
