// The picture grid and the characteristics grid: cells from the owner's lists and titles,
// the bold and normal parts of a text and the pictures by key on pixels, the rows of a
// result's characteristic, and the double click told to the parent.
#include "cnavi/grille_image.h"

#include "cnavi/configur.h"
#include "cnavi/dib.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"

#include <busplan/scratch_folder.h>

#include "bmp_samples.h"
#include "memory_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

class CommandParent : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

// A memory picture first filled white, with black text on a transparent background.
class Canvas : public MemoryCanvas {
public:
    Canvas(int width, int height) : MemoryCanvas(width, height, RGB(255, 255, 255))
    {
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
    }
    std::vector<COLORREF> pixels()
    {
        std::vector<COLORREF> all;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) all.push_back(at(x, y));
        return all;
    }
    // The leftmost column holding ink, or -1.
    int firstInk(int from = 0)
    {
        for (int x = from; x < width(); ++x)
            for (int y = 0; y < height(); ++y)
                if (at(x, y) != RGB(255, 255, 255)) return x;
        return -1;
    }
};

void drawText(CDC& dc, const CString& text, LONG weight, int left)
{
    const LOGFONT description = CGrilleImage::GridFont(weight);
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = dc.SelectObject(&font);
    CRect area(left, 0, left + 200, 20);
    dc.DrawText(text, &area, DT_SINGLELINE);
    dc.SelectObject(previous);
}

int boldWidth(CDC& dc, const CString& text)
{
    const LOGFONT description = CGrilleImage::GridFont(700);
    CFont font;
    font.CreateFontIndirect(&description);
    CFont* previous = dc.SelectObject(&font);
    int width = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        int w = 0;
        dc.GetCharWidth(BYTE(text[i]), BYTE(text[i]), &w);
        width += w;
    }
    dc.SelectObject(previous);
    return width;
}

class GrilleImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1045));
    }
    void TearDown() override { parent.DestroyWindow(); }

    CWinApp app{"Navigateur"};
    CommandParent parent;
    CGrilleImage grid;
};

TEST_F(GrilleImage, CellsComeFromTheColumnListsAndTitles)
{
    CStringArray first, third, titles;
    first.Add("a1");
    first.Add("a2");
    third.Add("c1");
    titles.Add("Premier");
    titles.Add("Second");
    grid.SetColCount(4);
    grid.SetRowCount(3);
    grid.SetColumnTexts(1, &first);
    grid.SetColumnTexts(3, &third);
    grid.SetTitles(&titles);
    struct Case { UINT row, col; const char* text; };
    const Case cases[] = {
        {1, 1, "a1"}, {2, 1, "a2"}, {0, 1, "Premier"}, {0, 2, "Second"},
        {1, 2, "Second"},  // a column without a list shows its title
        {1, 3, "c1"}, {2, 3, ""},  // beyond its list: empty
        {0, 3, ""},        // no title for column 3: the base's own text
    };
    for (const Case& c : cases) {
        CString text;
        grid.GetCellText(c.row, c.col, text);
        EXPECT_EQ(text, c.text) << c.row << "," << c.col;
    }
}

TEST_F(GrilleImage, ATextSplitsIntoABoldAndANormalPart)
{
    struct Case { const char* text; const char* bold; const char* normal; };
    const Case cases[] = {
        {"Mot\xB2" "deux autres", "Mot", "deux autres"},
        {"\xB2" "tout en gras", "tout en gras", nullptr},
    };
    for (const Case& c : cases) {
        Canvas drawn(200, 20), expected(200, 20);
        CRect cell(0, 0, 200, 20);
        grid.DrawCellText(&drawn.dc, 1, 1, &cell, c.text);
        drawText(expected.dc, c.bold, 700, 0);
        if (c.normal) drawText(expected.dc, c.normal, 400, boldWidth(expected.dc, c.bold) - 3);
        EXPECT_TRUE(drawn.pixels() == expected.pixels()) << c.text;
    }
    // The normal part starts 3 pixels inside the bold one's width.
    Canvas normalOnly(200, 20);
    CRect cell(0, 0, 200, 20);
    const int width = boldWidth(normalOnly.dc, "Mot");
    drawText(normalOnly.dc, "deux", 400, 0);
    const int inkOfDeux = normalOnly.firstInk();
    Canvas split(200, 20);
    grid.DrawCellText(&split.dc, 1, 1, &cell, "Mot\xB2" "deux");
    EXPECT_EQ(split.firstInk(width - 3 + inkOfDeux), width - 3 + inkOfDeux);

    // Without the separator the base grid draws: not in bold.
    Canvas plain(200, 20), bold(200, 20);
    grid.DrawCellText(&plain.dc, 1, 1, &cell, "Mot");
    drawText(bold.dc, "Mot", 700, 0);
    EXPECT_FALSE(plain.pixels() == bold.pixels());
}

TEST_F(GrilleImage, OneCharacterKeysShowTheirPictureInColumnOne)
{
    busplan::ScratchFolder scratch{"grilletest_"};
    const std::string path = (scratch.path() / "a.bmp").string();
    bmp_samples::writeFile(path, bmp_samples::bmpFile({40, 2, 2, 24, 0, {}, {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}}));
    CDib picture;
    const HFILE file = ::_lopen(path.c_str(), OF_READ);
    ASSERT_NE(picture.Read(file), nullptr);
    ::_lclose(file);
    CMapStringToPtr pictures;
    pictures.SetAt("A", &picture);
    grid.SetPictures(&pictures);

    struct Case { const char* text; UINT row, col; bool picture; };
    const Case cases[] = {
        {" A \r\n", 1, 1, true}, {"xA", 2, 1, true}, {"A", 1, 2, false}, {"A", 0, 1, false}, {"B", 1, 1, false},
    };
    for (const Case& c : cases) {
        Canvas canvas(40, 20);
        CRect cell(5, 3, 40, 20);
        grid.DrawCellText(&canvas.dc, c.row, c.col, &cell, c.text);
        EXPECT_EQ(canvas.dc.GetPixel(5, 3) == RGB(255, 0, 0), c.picture) << c.text << " " << c.row << "," << c.col;
        EXPECT_EQ(canvas.dc.GetPixel(7, 3), RGB(255, 255, 255)) << "natural size";
    }
}

TEST_F(GrilleImage, ADoubleClickSendsCommand1026ToTheParent)
{
    grid.m_pView->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
    ASSERT_FALSE(parent.commands.empty());
    EXPECT_EQ(parent.commands.back(), CGrilleImage::kDoubleClickCommand);
}

// A result whose characteristic lists are given by the test; counts how often it is asked.
class FakeResult : public CResult {
public:
    CStringArray names, values;
    CWordArray kinds;
    int asked = 0;
    void GetDisplayLists(const CStringArray*& a, const CStringArray*& b, const CWordArray*& k, BOOL, BOOL, BOOL) override
    {
        ++asked;
        a = &names;
        b = &values;
        k = &kinds;
    }
};

TEST(GrilleCaract, RowsOfAResultsCharacteristic)
{
    CWinApp app{"Navigateur"};
    const HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
    ASSERT_NE(resources, nullptr);
    SetNavigatorResources(resources);
    busplan::ScratchFolder scratch{"caracttest_"};
    const std::string picture = (scratch.path() / "photo.bmp").string();
    bmp_samples::writeFile(picture, bmp_samples::bmpFile({40, 4, 4, 24, 0, {}, {}}));

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CConfigur settings;
    CGrilleCaract grid;
    ASSERT_TRUE(grid.Create(&settings, CRect(0, 0, 300, 250), 1050, &parent, 0, 0));
    CString title;
    grid.GetCellText(0, 1, title);
    EXPECT_EQ(title, "Characteristics");
    grid.GetCellText(0, 2, title);
    EXPECT_EQ(title, "Value");

    FakeResult result;
    const char* const names[] = {"Tension", "Photo", "Schema"};
    const std::string values[] = {"24 V", picture, (scratch.path() / "absent.bmp").string()};
    const WORD kinds[] = {0, 2, 2};
    for (int i = 0; i < 3; ++i) {
        result.names.Add(names[i]);
        result.values.Add(values[i].c_str());
        result.kinds.Add(kinds[i]);
    }
    grid.SetCaract(&result);
    EXPECT_EQ(result.asked, 1);
    EXPECT_EQ(grid.GetRowCount(), 4);
    CString text;
    grid.GetCellText(1, 1, text);
    EXPECT_EQ(text, "Tension");
    grid.GetCellText(1, 2, text);
    EXPECT_EQ(text, "24 V");
    struct Row { UINT row; int height; bool picture; };
    const Row rows[] = {{1, 20, false}, {2, 100, true}, {3, 20, false}};  // the missing file keeps its text
    for (const Row& r : rows) {
        EXPECT_EQ(grid.GetRowHeight(r.row), r.height) << r.row;
        EXPECT_EQ(grid.GetRowPicture(r.row) != nullptr, r.picture) << r.row;
    }

    CDib* shown = grid.GetRowPicture(2);
    grid.SetCaract(&result);
    EXPECT_EQ(result.asked, 1) << "the same result loads nothing";
    EXPECT_EQ(grid.GetRowPicture(2), shown);

    grid.SetCaract(nullptr);
    EXPECT_EQ(grid.GetRowCount(), 1) << "only the title row";
    EXPECT_EQ(grid.GetRowPicture(2), nullptr);

    parent.DestroyWindow();
    SetNavigatorResources(nullptr);
    ::FreeLibrary(resources);
}

} // namespace
