// The wrapping text list and the node information control: lines cut where the hidden edit
// wraps, paragraphs and their colours, rewrapping on resize, paging by one line, no
// highlight, and the copy command reached through the right-button menu.
#include "cnavi/info_node_static.h"
#include "cnavi/list_box_edit.h"
#include "cnavi/mm_node.h"

#include "mm_fixture.h"
#include "satellite_fixture.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

std::vector<std::string> linesOf(const CStringArray& lines)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) out.emplace_back(LPCSTR(lines[i]));
    return out;
}

std::vector<std::string> linesOf(CListBox& box)
{
    std::vector<std::string> out;
    for (int i = 0; i < box.GetCount(); ++i) {
        CString line;
        box.GetText(i, line);
        out.emplace_back(LPCSTR(line));
    }
    return out;
}

TEST(SplitWrappedText, SoftAndHardBreaksBothEndALineAndNothingIsDropped)
{
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"", {}},
        {"one line", {"one line"}},
        {"wrapped \r\r\nhere", {"wrapped ", "here"}},
        {"ends with a wrap\r\r\n", {"ends with a wrap"}},
        // A paragraph's own break keeps the character before it (it was cut off).
        {"AB\r\nCD", {"AB", "CD"}},
        {"AB\r\n\r\nCD", {"AB", "", "CD"}},
        {"soft \r\r\nand hard\r\nend", {"soft ", "and hard", "end"}},
        {"\r\nX", {"", "X"}},
        {"lone\rcarriage", {"lone\rcarriage"}},
    };
    for (const Case& c : cases) {
        CStringArray lines;
        SplitWrappedText(c.text, lines);
        EXPECT_EQ(linesOf(lines), c.lines) << c.text;
    }
}

class ListBoxEdit : public SatelliteFixture {
protected:
    // A node of an empty base with the label and description given.
    CMMNode makeNode(const char* label, const char* description)
    {
        int32_t number = 0;
        EXPECT_EQ(LBDMM_CreateModelNode(base.handle, mmtest::nodeInfo(5, label, "M01", 0, description, "ASI", 1),
                                        mmtest::codes({}), number),
                  LBDMM_OK);
        return CMMNode(base.handle, number);
    }

    mmtest::EmptyBase base;
};

TEST_F(ListBoxEdit, ANodeGivesOneParagraphPerNonEmptyPieceBetweenMarks)
{
    CListBoxEdit box;
    ASSERT_TRUE(box.Create(CRect(0, 0, 400, 200), 1036, &owner));
    const CMMNode node = makeNode("Relais", "un#deux##trois");
    ASSERT_TRUE(node.IsValid());
    box.SetNode(&node, TRUE);
    EXPECT_EQ(box.GetParagraphCount(), 3);
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"un", "deux", "trois"}));
    box.SetNode(&node, FALSE);
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"Relais"}));

    // The news text comes first, in the news colour; the node's own text stays black.
    CMMNode news(base.handle, node.GetNodeNumber());
    news.SetNewsText("Nouveau#depuis mars");
    news.SetNewsColour(RGB(255, 0, 0));
    box.SetNode(&news, FALSE);
    EXPECT_EQ(linesOf(box), (std::vector<std::string>{"Nouveau", "depuis mars", "Relais"}));
    EXPECT_EQ(COLORREF(box.GetItemData(1)), RGB(255, 0, 0));
    EXPECT_EQ(COLORREF(box.GetItemData(2)), RGB(0, 0, 0));
    box.SetNode(nullptr, TRUE);
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetParagraphCount(), 0);
}

TEST_F(ListBoxEdit, ALongParagraphWrapsInItsColourAndRewrapsOnResize)
{
    CListBoxEdit box;
    ASSERT_TRUE(box.Create(CRect(0, 0, 120, 300), 1036, &owner));
    const COLORREF red = RGB(200, 0, 0);
    box.AddParagraph("Interrupteur de position a levier avec galet et contact lent", red);
    box.AddParagraph("", RGB(0, 0, 255));  // dropped
    box.AddParagraph("fin", RGB(0, 0, 0));
    box.Refresh();
    const int narrow = box.GetCount();
    ASSERT_GE(narrow, 4) << "the first paragraph spans several lines";
    for (int i = 0; i + 1 < narrow; ++i) EXPECT_EQ(COLORREF(box.GetItemData(i)), red) << "line " << i;
    EXPECT_EQ(COLORREF(box.GetItemData(narrow - 1)), RGB(0, 0, 0));
    std::string joined;
    for (int i = 0; i + 1 < narrow; ++i) {
        CString line;
        box.GetText(i, line);
        joined += LPCSTR(line);
    }
    EXPECT_EQ(joined, "Interrupteur de position a levier avec galet et contact lent") << "no character lost at a wrap";

    box.MoveWindow(0, 0, 600, 300);
    EXPECT_EQ(box.GetCount(), 2) << "a wider box rewraps the paragraph on one line";
}

TEST_F(ListBoxEdit, APageDownInTheScrollBarMovesOneLineAndAClickShowsNoHighlight)
{
    CListBoxEdit box;
    ASSERT_TRUE(box.Create(CRect(10, 10, 210, 110), 1036, &owner));
    for (int i = 0; i < 30; ++i) {
        CString text;
        text.Format("ligne %d", i);
        box.AddParagraph(text, RGB(0, 0, 0));
    }
    box.Refresh();
    ASSERT_EQ(box.GetTopIndex(), 0);
    CRect window;
    box.GetWindowRect(&window);
    // Below the thumb in the scroll bar, near the bottom arrow.
    win32MouseClick(Win32MouseButton::Left, window.right - 5, window.bottom - 25);
    win32PumpMessages();
    EXPECT_EQ(box.GetTopIndex(), 1);
    box.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0));
    EXPECT_EQ(box.GetTopIndex(), 0);

    win32MouseClick(Win32MouseButton::Left, window.left + 30, window.top + 5);
    win32PumpMessages();
    const Capture picture(box.GetSafeHwnd(), "list_box_edit_click");
    const CRect firstLine(2, 2, 150, 14);
    EXPECT_EQ(picture.count(firstLine, ::GetSysColor(COLOR_HIGHLIGHT)), 0);
    EXPECT_GT(picture.count(firstLine, RGB(0, 0, 0)), 0) << "the line's text is drawn";
}

TEST_F(ListBoxEdit, TheCopyCommandPutsLabelEmptyLineAndDescriptionOnTheClipboard)
{
    EXPECT_EQ(NodeClipboardText("Relais", "Un#deux"), "Relais\r\n\r\nUn\r\ndeux");

    CInfoNodeStatic info;
    ASSERT_TRUE(info.Create(CRect(0, 0, 100, 100), &owner));
    info.MoveWindow(0, 0, 300, 200);
    CRect label, description;
    info.GetLabelBox().GetWindowRect(&label);
    info.GetDescriptionBox().GetWindowRect(&description);
    EXPECT_TRUE(label == CRect(0, 0, 300, 30)) << label.left << "," << label.top << "," << label.right << "," << label.bottom;
    EXPECT_TRUE(description == CRect(0, 30, 300, 200)) << description.left << "," << description.top << "," << description.right << "," << description.bottom;

    const CMMNode node = makeNode("Relais", "Un#deux");
    info.SetNode(&node);
    EXPECT_EQ(linesOf(info.GetLabelBox()), (std::vector<std::string>{"Relais"}));
    EXPECT_EQ(linesOf(info.GetDescriptionBox()), (std::vector<std::string>{"Un", "deux"}));

    // The right button in the description opens the menu; its only entry copies.
    ::OpenClipboard(nullptr);
    ::EmptyClipboard();
    ::CloseClipboard();
    win32MouseClick(Win32MouseButton::Right, description.left + 20, description.top + 20);
    win32KeyPress(VK_DOWN);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE data = ::GetClipboardData(CF_TEXT);
    const std::string copied = data ? static_cast<const char*>(::GlobalLock(data)) : "";
    if (data) ::GlobalUnlock(data);
    ::CloseClipboard();
    EXPECT_EQ(copied, "Relais\r\n\r\nUn\r\ndeux");

    info.Clear();
    EXPECT_EQ(info.GetLabelBox().GetCount(), 0);
}

} // namespace
