// The palette toolbar's layouts measured in pixels (flow rows, separator groups, control
// slots, the scrolled grid), its image strip, its button table's growth and button texts.
#include "widgetry_fixture.h"

#include "test_ids.h"
#include "widgetry/palette_toolbar.h"

namespace {
constexpr DWORD kToolbarPalette = WS_POPUP | WS_CAPTION | WS_SYSMENU;

class Owner : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

struct PaletteTest : widgetrytest::WidgetryTest {
    Owner owner;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(owner.Create(NULL, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        WidgetryTest::TearDown();
    }
    // A palette of `layout`: 'b' a button, '|' a separator, 'c' a control slot 60 wide.
    void fill(CPaletteToolBar& palette, const char* layout)
    {
        for (const char* p = layout; *p != '\0'; ++p) {
            if (*p == 'b') {
                ASSERT_GE(palette.AddButton(IDB_SQUARE, ID_TOOL_SQUARE), 0);
            }
            if (*p == '|') palette.AddSeparator();
            if (*p == 'c') {
                int index = palette.AddSeparator();
                palette.SetButtonInfo(index, 500, TBBS_SEPARATOR, 60);
                palette.LayoutPalette();
            }
        }
    }
    CRect item(CPaletteToolBar& palette, int index)
    {
        CRect r;
        palette.GetItemRect(index, &r);
        return r;
    }
    CSize windowSize(const CWnd& w)
    {
        CRect r;
        w.GetWindowRect(&r);
        return r.Size();
    }
};
} // namespace

// Buttons 24 x 22; left and right borders 3, the caption 15 above a top border of 2,
// bottom border 3.
TEST_F(PaletteTest, FlowLayoutsInPixels)
{
    const struct {
        const char* layout;
        int columns;
        int index;
        CRect place;
        CSize window;
    } cases[] = {
        {"bbbbbbb", 3, 2, CRect(51, 17, 75, 39), CSize(78, 86)},
        {"bbbbbbb", 3, 6, CRect(3, 61, 27, 83), CSize(78, 86)},
        {"bbbbbbb", 10, 6, CRect(147, 17, 171, 39), CSize(174, 42)},
        // A group that does not fit the rest of the row starts a row 8 pixels lower.
        {"bb|bb", 3, 3, CRect(3, 47, 27, 69), CSize(54, 72)},
        {"b|b", 3, 2, CRect(35, 17, 59, 39), CSize(61, 42)},
        // A control slot widens the first column.
        {"cbb", 2, 0, CRect(3, 17, 63, 39), CSize(90, 64)},
    };
    for (const auto& c : cases) {
        CPaletteToolBar palette(FALSE);
        ASSERT_TRUE(palette.Create(&owner, TRUE, kToolbarPalette));
        palette.SetColumns(c.columns);
        fill(palette, c.layout);
        EXPECT_EQ(item(palette, c.index), c.place) << c.layout << " item " << c.index;
        EXPECT_EQ(windowSize(palette), c.window) << c.layout;
        CPoint inside = centre(c.place);
        EXPECT_EQ(palette.HitTest(inside), c.layout[c.index] == '|' ? -1 : c.index) << c.layout;
    }
}

TEST_F(PaletteTest, GridScrollsByWholeColumns)
{
    CPaletteToolBar palette(FALSE);
    ASSERT_TRUE(palette.Create(&owner, TRUE, kToolbarPalette | WS_HSCROLL));
    EXPECT_TRUE(palette.m_bGrid);
    palette.SetLayout(4, 2);
    for (int i = 0; i < 12; ++i) ASSERT_EQ(palette.AddButton(IDB_SQUARE, ID_TOOL_SQUARE + (i % 3)), i);
    int low = -1, high = -1;
    palette.GetScrollRange(SB_HORZ, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1);
    // Row order: rows of 3 cells; the second column scrolls into the first place.
    EXPECT_EQ(item(palette, 4), CRect(27, 39, 51, 61));
    palette.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(palette.m_nScrollPos, 1);
    EXPECT_EQ(item(palette, 4), CRect(3, 39, 27, 61));
    palette.SendMessage(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(palette.m_nScrollPos, 1) << "the range ends at 1";
    EXPECT_EQ(palette.HitTest(CPoint(10, 45)), 4);
    palette.SendMessage(WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(palette.m_nScrollPos, 0);
}

TEST_F(PaletteTest, ImageStripAndButtonTable)
{
    CPaletteToolBar palette(FALSE);
    ASSERT_TRUE(palette.Create(&owner, TRUE, kToolbarPalette));
    // Two slots reserved, five buttons added: the table grows and keeps every entry.
    palette.SetButtons(NULL, 2);
    palette.ResetButtons();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(palette.AddButton(IDB_SQUARE, 100 + i), i);
    EXPECT_EQ(palette.GetButtonCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(palette.GetItemID(i), UINT(100 + i));
    BITMAP strip;
    ::GetObject(palette.m_hbmImageWell, sizeof strip, &strip);
    EXPECT_EQ(strip.bmWidth, 5 * 16);
    // Replacing an image inside the strip keeps its width; past its end appends.
    EXPECT_EQ(palette.AddBitmapResource(MAKEINTRESOURCE(IDB_SQUARE), 1), 1);
    ::GetObject(palette.m_hbmImageWell, sizeof strip, &strip);
    EXPECT_EQ(strip.bmWidth, 5 * 16);
    EXPECT_EQ(palette.AddBitmapResource(MAKEINTRESOURCE(IDB_SQUARE), 9), 5);
    EXPECT_EQ(palette.AddBitmapResource("NO_SUCH_PICTURE", -1), -1);
    EXPECT_EQ(palette.AddButton("NO_SUCH_PICTURE", 7), -1);
    EXPECT_TRUE(palette.DeleteImage(0));
    ::GetObject(palette.m_hbmImageWell, sizeof strip, &strip);
    EXPECT_EQ(strip.bmWidth, 5 * 16);
    EXPECT_TRUE(palette.SwapImages(0, 1));
    CPaletteToolBar empty(FALSE);
    EXPECT_FALSE(empty.SwapImages(0, 1));
    EXPECT_FALSE(empty.DeleteImage(0));
}

TEST_F(PaletteTest, ButtonTextsComeFromTheCommandsStrings)
{
    CPaletteToolBar palette(FALSE);
    ASSERT_TRUE(palette.Create(&owner, TRUE, kToolbarPalette));
    palette.AddButton(IDB_SQUARE, ID_TOOL_SQUARE);
    palette.AddButton(IDB_SQUARE, 0x7777);
    palette.AddSeparator();
    CString text = "old";
    palette.GetButtonText(0, text);
    EXPECT_EQ(text, "Dessine un carr\xE9\nCarr\xE9");
    palette.GetButtonText(1, text);
    EXPECT_EQ(text, "") << "a command without string";
    palette.GetButtonText(2, text);
    EXPECT_EQ(text, "");
}

TEST_F(PaletteTest, DockedBarsTakeTheFramesEdges)
{
    CPaletteToolBar top(FALSE), bottom(FALSE);
    ASSERT_TRUE(top.Create(&owner, FALSE, 0x80C80000));
    ASSERT_TRUE(bottom.Create(&owner, FALSE, 0x8200));
    EXPECT_EQ(top.GetStyle() & 0x50000000u, 0x50000000u) << "child, visible";
    EXPECT_EQ(top.GetBarStyle() & CBRS_ALIGN_ANY, DWORD(CBRS_ALIGN_TOP));
    EXPECT_EQ(bottom.GetBarStyle() & CBRS_ALIGN_ANY, DWORD(CBRS_ALIGN_BOTTOM));
    EXPECT_EQ(top.GetDlgCtrlID(), 0xE800);
    top.AddButton(IDB_SQUARE, ID_TOOL_SQUARE);
    top.AddButton(IDB_SQUARE, ID_TOOL_PLAIN);
    owner.RecalcLayout();
    CRect second;
    top.GetItemRect(1, &second);
    EXPECT_EQ(second.left, 6 + 24) << "a docked bar keeps the base's row";
}
