// The attribute buttons and colour cells on PNG captures of their windows, and the decor
// names that create, set, redraw and destroy the buttons of the main frame's palettes.
#include "drawdocs/decor_buttons.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/doc_names.h"
#include "drawing_fixture.h"

#include "../../../platform/mfc/tests/window_capture.h"

#include <widgetry/bao_mdi.h>

#include <string>

namespace {

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetDecorFunctionByName(name));
}
MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

class Holder : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

class ButtonTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_TRUE(holder.Create(nullptr, "Boutons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    }
    void TearDown() override {
        holder.DestroyWindow();
        DrawingTest::TearDown();
    }
    template <typename Button> void Make(Button& button, int x, UINT id = 100) {
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(x, 10, x + 22, 32), &holder, id));
        button.UpdateWindow();
    }
    // Pixels of the colour inside the content (2 pixels in from every side).
    static int Inside(const Capture& picture, COLORREF colour) { return picture.count(RECT{3, 3, 19, 19}, colour); }

    Holder holder;
};

TEST_F(ButtonTest, TextLabelsFollowTheStyle) {
    EXPECT_STREQ(CDecorTextAttribButton::Label(0x1003), "C4");
    EXPECT_STREQ(CDecorTextAttribButton::Label(0x2000), "D1");
    EXPECT_STREQ(CDecorTextAttribButton::Label(0x0005), "G6");
    EXPECT_STREQ(CDecorTextAttribButton::Label(0x3002), "G3") << "both alignment bits show as left";
}

TEST_F(ButtonTest, TextButtonsDrawTheirColourAndWhiteForOtherCodes) {
    CDecorTextAttribButton red, grey;
    Make(red, 10, 101);
    Make(grey, 40, 102);
    red.SetValues(110, 0x1003 | 8);
    grey.SetValues(103, 0x1003 | 8);
    red.UpdateWindow();
    grey.UpdateWindow();
    const Capture redPicture(red.m_hWnd, "text_button_red");
    const Capture greyPicture(grey.m_hWnd, "text_button_103");
    EXPECT_GT(Inside(redPicture, RGB(255, 0, 0)), 5);
    EXPECT_GT(Inside(greyPicture, RGB(255, 255, 255)), 5) << "code 103 is drawn white";
    EXPECT_EQ(Inside(greyPicture, RGB(255, 0, 0)), 0);
}

TEST_F(ButtonTest, AttributesWithoutADocumentShowAnEmptyBlackRectangle) {
    ASSERT_EQ(GetActiveDocument(), nullptr);
    CDecorAttribButton button;
    Make(button, 10);
    button.SetValues(8, 110, 1, 110);
    button.UpdateWindow();
    const Capture picture(button.m_hWnd, "attribute_button_empty");
    EXPECT_EQ(picture.at(2, 10), RGB(0, 0, 0)) << "the rectangle's left side";
    EXPECT_EQ(picture.at(10, 10), GetSysColor(COLOR_WINDOW)) << "empty inside";
    EXPECT_EQ(Inside(picture, RGB(255, 0, 0)), 0);
}

TEST_F(ButtonTest, SettingTheSameValuesDoesNotRepaint) {
    CDecorArrowButton arrow;
    Make(arrow, 10);
    arrow.SetKind(4);
    arrow.UpdateWindow();
    RECT dirty{};
    arrow.SetKind(4);
    EXPECT_FALSE(GetUpdateRect(arrow.m_hWnd, &dirty, FALSE));
    arrow.SetKind(5);
    EXPECT_TRUE(GetUpdateRect(arrow.m_hWnd, &dirty, FALSE));
    arrow.UpdateWindow();
    const Capture picture(arrow.m_hWnd, "arrow_button_5");
    EXPECT_EQ(picture.at(3, 10), RGB(0, 0, 0)) << "a filled head at the start";
}

TEST_F(ButtonTest, TheSelectedCellIsFramed) {
    CDecorColorCell plain, selected;
    Make(plain, 10, 101);
    Make(selected, 40, 102);
    plain.SetColour(RGB(0, 0, 255), TRUE);
    selected.m_bSelected = TRUE;
    selected.SetColour(RGB(0, 0, 255), TRUE);
    const Capture plainPicture(plain.m_hWnd, "cell_plain");
    const Capture selectedPicture(selected.m_hWnd, "cell_selected");
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    EXPECT_EQ(selectedPicture.at(0, 0), caption);
    EXPECT_EQ(selectedPicture.at(1, 10), caption);
    EXPECT_NE(plainPicture.at(1, 10), caption);
    EXPECT_EQ(plainPicture.at(10, 10), RGB(0, 0, 255));
}

// Without the main frame's palettes a button has no window; the entries still answer.
TEST_F(ButtonTest, ButtonsWithoutAPaletteHaveNoWindow) {
    LONG palette = 3, command = 5000, kind = 2;
    ActionStatus* made = Named<2>("CreateButtonArrowAttributes")(Cell(&palette), Cell(&command));
    ASSERT_EQ(made->hasValue, 1);
    auto* button = reinterpret_cast<CDecorArrowButton*>(made->value);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSafeHwnd(), nullptr);
    EXPECT_EQ(Named<2>("SetButtonArrowAttributes")(Cell(button), Cell(&kind))->result, 1);
    EXPECT_EQ(button->m_nKind, 2);
    EXPECT_EQ(Named<1>("RedrawButtonArrowAttributes")(Cell(button))->result, 1);
    EXPECT_EQ(Named<1>("DestroyButtonArrowAttributes")(Cell(button))->result, 1);
    EXPECT_EQ(Named<1>("DestroyButtonArrowAttributes")(0)->result, 1) << "null accepted";
    EXPECT_EQ(Named<2>("SetButtonArrowAttributes")(0, Cell(&kind))->result, 1);
}

} // namespace
