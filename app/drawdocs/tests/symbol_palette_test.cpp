// Symbol palettes: the picture of a symbol, palettes filled from a library and from an
// indirection file (every form of its lines), reopening, cascading, titles, the pick and
// the picked symbol as a drawing.
#include "drawdocs/decor_buttons.h"
#include "drawdocs/decor_names.h"
#include "drawdocs/symbol_palette.h"
#include "folio_fixture.h"

#include <sketch/sketch.h>
#include <widgetry/bao_mdi.h>

#include <cctype>
#include <fstream>

namespace {

using folio_test::LibraryFile;
using folio_test::SymbolId;

template <size_t N> MonitorActionFn<N> Named(const char* name) {
    return reinterpret_cast<MonitorActionFn<N>>(GetDecorFunctionByName(name));
}
MonitorCell Cell(const void* p) { return reinterpret_cast<MonitorCell>(p); }

std::string Upper(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The rows of a picture that hold anything but the button face.
std::vector<bool> InkedRows(CBitmap& bitmap, int width, int height) {
    std::vector<BYTE> bits(size_t(width) * height * 4);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, HBITMAP(bitmap.m_hObject), 0, UINT(height), bits.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::vector<bool> rows(size_t(height), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const BYTE* p = bits.data() + (size_t(y) * width + x) * 4;
            if (RGB(p[2], p[1], p[0]) != face)
                rows[size_t(y)] = true;
        }
    return rows;
}

// A multiple-document frame whose client has a window menu of its own.
template <typename Base> class WithWindowMenu : public Base {
public:
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext*) override {
        windowMenu.CreatePopupMenu();
        return this->CreateClient(create, &windowMenu);
    }
    CMenu windowMenu;
};

class PaletteTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (AfxGetApp() == nullptr)
            app = std::make_unique<CWinApp>("drawdocs_palettes");
        frame = new WithWindowMenu<CMDIFrameWnd>;
        ASSERT_TRUE(frame->Create(nullptr, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        AfxGetApp()->m_pMainWnd = frame;
    }
    void TearDown() override {
        for (HWND window : std::vector<HWND>(OpenSymbolPaletteWindows()))
            if (window != nullptr)
                DestroyWindow(window);
        AfxGetApp()->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        app.reset();
        DrawingTest::TearDown();
    }
    CSymbolPalette* Palette(int slot) {
        return dynamic_cast<CSymbolPalette*>(CWnd::FromHandlePermanent(OpenSymbolPaletteWindows()[size_t(slot)]));
    }
    std::unique_ptr<CWinApp> app;
    CMDIFrameWnd* frame = nullptr;
};

TEST_F(PaletteTest, ASymbolTwiceAsWideAsTallHasFivePixelMargins) {
    WORD library = BG_BibFicRst(LibraryFile().c_str(), 0, nullptr);
    WORD graphic = 0;
    BG_SymLocate(library, "LARGE", &graphic, nullptr, nullptr);
    ASSERT_NE(graphic, 0);
    CSymbolPalette palette;
    CBitmap picture;
    ASSERT_TRUE(palette.RenderSymbol(&picture, graphic));
    const std::vector<bool> rows = InkedRows(picture, 24, 23);
    for (int y = 0; y < 5; ++y)
        EXPECT_FALSE(rows[size_t(y)]) << y;
    EXPECT_TRUE(rows[5]);
    EXPECT_TRUE(rows[17]);
    for (int y = 18; y < 23; ++y)
        EXPECT_FALSE(rows[size_t(y)]) << y;
    BG_BibDelete(&library);
}

TEST_F(PaletteTest, ALibraryGivesOneButtonPerDrawnSymbol) {
    LONG title = 0, columns = 4, rows = 3;
    EXPECT_EQ(Named<4>("OpenBib")(Cell(LibraryFile().c_str()), Cell(&title), Cell(&columns), Cell(&rows))->result, 1);
    ASSERT_EQ(SymbolPalettesAlive(), 1);
    CSymbolPalette* palette = Palette(0);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetLibraryName(), CString(Upper(LibraryFile()).c_str()));
    EXPECT_EQ(palette->m_adwSymbols.GetSize(), 10) << "11 symbols; NOGRAPH has no picture";
    EXPECT_EQ(palette->GetCaption(), CString("Symboles"));
    CString tip;
    palette->GetToolTipText(0, tip);
    EXPECT_EQ(tip, CString("MASTER : Ma\xeetre AS-i"));

    // The same library in another letter case shows the first palette again.
    const std::string other = Upper(LibraryFile());
    Named<4>("OpenBib")(Cell(other.c_str()), Cell(&title), Cell(&columns), Cell(&rows));
    EXPECT_EQ(SymbolPalettesAlive(), 1);
}

TEST_F(PaletteTest, PalettesCascadeFromTheClientCorner) {
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i) {
        files.push_back(testing::TempDir() + "copy" + std::to_string(i) + ".bib");
        CopyFile(LibraryFile().c_str(), files.back().c_str(), FALSE);
        OpenSymbolPalette(files.back().c_str(), "Palette", 4, 3);
    }
    ASSERT_EQ(SymbolPalettesAlive(), 3);
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    ::ClientToScreen(frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&client.left));
    for (int n = 1; n <= 3; ++n) {
        CRect window;
        Palette(n - 1)->GetWindowRect(&window);
        EXPECT_EQ(window.left, client.left + (GetSystemMetrics(SM_CXFRAME) + 15) * (n - 1)) << n;
        EXPECT_EQ(window.top, client.top + (GetSystemMetrics(SM_CYFRAME) + 15) * (n - 1)) << n;
    }
}

TEST_F(PaletteTest, ATwoLineTitleKeepsItsSecondLine) {
    LONG title = 0xE146, columns = 4, rows = 3; // "Aide de Busplan\nAide"
    Named<4>("OpenBib")(Cell(LibraryFile().c_str()), Cell(&title), Cell(&columns), Cell(&rows));
    EXPECT_EQ(Palette(0)->GetCaption(), CString("Aide"));
    Palette(0)->DestroyWindow();
    title = 63250; // one line: the whole of it
    Named<4>("OpenBib")(Cell(LibraryFile().c_str()), Cell(&title), Cell(&columns), Cell(&rows));
    CString expected;
    expected.LoadString(63250);
    EXPECT_EQ(Palette(0)->GetCaption(), expected);
}

TEST_F(PaletteTest, APickBeforeAnyEntryCommandSends65535) {
    class Recorder : public WithWindowMenu<CMDIFrameWnd> {
    public:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
            commands.push_back(LOWORD(wParam));
            return WithWindowMenu<CMDIFrameWnd>::OnCommand(wParam, lParam);
        }
        std::vector<UINT> commands;
    };
    auto* recorder = new Recorder;
    ASSERT_TRUE(recorder->Create(nullptr, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    AfxGetApp()->m_pMainWnd = recorder;
    EXPECT_EQ(GetSymbolEntryCommand(), 65535);
    OpenSymbolPalette(LibraryFile().c_str(), "Palette", 4, 3);
    CSymbolPalette* palette = Palette(0);
    ASSERT_NE(palette, nullptr);
    CRect button;
    palette->GetItemRect(1, &button);
    palette->ClientToScreen(&button);
    win32MouseClick(Win32MouseButton::Left, button.CenterPoint().x, button.CenterPoint().y);
    win32PumpMessages();
    ASSERT_FALSE(recorder->commands.empty());
    EXPECT_EQ(recorder->commands.front(), 65535u);
    EXPECT_EQ(GetSelectedSymbol(), SymbolId("SLAVE"));
    EXPECT_EQ(GetSelectedSymbolLibrary(), Upper(LibraryFile()));
    EXPECT_EQ(palette->SendMessage(WM_IDLEUPDATECMDUI), LRESULT(65535 + 65536));
    WORD command = 40000;
    Named<1>("SetEntreeBib")(Cell(&command));
    EXPECT_EQ(palette->SendMessage(WM_IDLEUPDATECMDUI), LRESULT(40000 + 65536));
    SetSymbolEntryCommand(65535);

    // The picked symbol as a drawing.
    ActionStatus* model = Named<0>("GetCompactSymbole")();
    ASSERT_EQ(model->hasValue, 1);
    ASSERT_NE(model->value, 0);
    RECT extent{};
    EG_GetRectCompact(WORD(model->value), &extent);
    EXPECT_EQ(extent.right - extent.left, 4000);
    EG_FreeSketch(WORD(model->value));
    for (HWND window : std::vector<HWND>(OpenSymbolPaletteWindows()))
        if (window != nullptr)
            DestroyWindow(window);
    AfxGetApp()->m_pMainWnd = frame;
    recorder->DestroyWindow();
}

TEST(IndirectLines, EveryFormOfALine) {
    struct Case {
        const char* line;
        BOOL parsed;
        const char* symbol;
        const char* library;
        const char* tip;
    };
    const Case cases[] = {
        {"", FALSE, "", "", ""},
        {"SLAVE", TRUE, "SLAVE", "", ""},
        {"SLAVE ", TRUE, "SLAVE", "", ""},
        {"SLAVE \"Esclave\"", TRUE, "SLAVE", "", "Esclave"},
        {"SLAVE autre.bib \"Esclave\"", TRUE, "SLAVE", "autre.bib", "Esclave"},
        {"SLAVE autre.bib", TRUE, "SLAVE", "autre.bib", ""},
        {"SLAVE autre.bib \"", TRUE, "SLAVE", "autre.bib", ""},
        {"SLAVE \"sans fin", TRUE, "SLAVE", "", ""},
        {"SLAVE \"\"", TRUE, "SLAVE", "", ""},
    };
    for (const Case& c : cases) {
        IndirectLine line;
        EXPECT_EQ(ParseIndirectLine(c.line, &line), c.parsed) << c.line;
        if (!c.parsed)
            continue;
        EXPECT_EQ(line.symbol, CString(c.symbol)) << c.line;
        EXPECT_EQ(line.library, CString(c.library)) << c.line;
        EXPECT_EQ(line.toolTip, CString(c.tip)) << c.line;
    }
}

TEST_F(PaletteTest, AnIndirectPaletteTakesItsSymbolsFromSeveralLibraries) {
    const std::string folder = testing::TempDir();
    CopyFile(LibraryFile().c_str(), (folder + "second.bib").c_str(), FALSE);
    const std::string file = folder + "choice.ind";
    const std::string defaultName = LibraryFile().substr(folder.size());
    std::ofstream(file) << defaultName << "\n"
                        << "SLAVE \"Un esclave\"\n"
                        << "MASTER\n"
                        << "\n"
                        << "ALIM second.bib \"Alimentation\"\n"
                        << "ABSENT\n"
                        << "DERIV missing.bib \"Nulle part\"\n"
                        << "BORNIER second.bib\n"
                        << std::string(400, 'X') << "\n";
    LONG title = 0, columns = 4, rows = 2;
    EXPECT_EQ(Named<4>("OpenBibIndirect")(Cell(file.c_str()), Cell(&title), Cell(&columns), Cell(&rows))->result, 1);
    ASSERT_EQ(SymbolPalettesAlive(), 1);
    auto* palette = dynamic_cast<CIndirectSymbolPalette*>(Palette(0));
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->m_adwSymbols.GetSize(), 4) << "SLAVE, MASTER, ALIM and BORNIER";
    CString tips[4];
    for (int i = 0; i < 4; ++i)
        palette->GetToolTipText(i, tips[i]);
    EXPECT_EQ(tips[0], CString("Un esclave"));
    EXPECT_EQ(tips[1], CString("Ma\xeetre AS-i")) << "no text: the symbol's label";
    EXPECT_EQ(tips[2], CString("Alimentation"));
    EXPECT_EQ(tips[3], CString("Bornier"));
    EXPECT_EQ(palette->m_astrLibraries.GetAt(2), CString(Upper(folder + "second.bib").c_str()));

    // A click picks nothing.
    SetSelectedSymbol("", 0);
    CRect button;
    palette->GetItemRect(0, &button);
    palette->ClientToScreen(&button);
    win32MouseClick(Win32MouseButton::Left, button.CenterPoint().x, button.CenterPoint().y);
    win32PumpMessages();
    EXPECT_EQ(GetSelectedSymbol(), 0u);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PaletteTest, ShowingAndHidingEveryPalette) {
    OpenSymbolPalette(LibraryFile().c_str(), "Palette", 4, 3);
    LONG hide = 0;
    Named<1>("AfficherBib")(Cell(&hide));
    EXPECT_FALSE(Palette(0)->IsWindowVisible());
    LONG show = 1;
    Named<1>("AfficherBib")(Cell(&show));
    EXPECT_TRUE(Palette(0)->IsWindowVisible());
    Palette(0)->DestroyWindow();
    EXPECT_EQ(SymbolPalettesAlive(), 0);
    EXPECT_TRUE(OpenSymbolPaletteWindows().empty());
}

// An attribute button of the tool bar: a new separator at its end, 22 pixels wide, carrying
// the command, with the button's window on it.
TEST_F(PaletteTest, AButtonOfTheToolBarTakesANewSeparatorsPlace) {
    auto* main = new WithWindowMenu<CBaoMDIFrameWnd>;
    ASSERT_TRUE(main->Create(nullptr, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
    AfxGetApp()->m_pMainWnd = main;
    ASSERT_TRUE(main->GetPaletteManager()->CreerBarreOutils(main, "", 0, FALSE));
    CPaletteToolBar* bar = main->GetPaletteManager()->GetBarreOutils();
    const int before = bar->GetButtonCount();
    LONG palette = -1, command = 5123;
    ActionStatus* made = Named<2>("CreateButtonArrowAttributes")(Cell(&palette), Cell(&command));
    auto* button = reinterpret_cast<CDecorArrowButton*>(made->value);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar->GetButtonCount(), before + 1);
    EXPECT_EQ(button->GetDlgCtrlID(), 5123);
    EXPECT_EQ(button->GetParent(), bar);
    CRect place;
    bar->GetItemRect(before, &place);
    CRect window;
    button->GetWindowRect(&window);
    bar->ScreenToClient(&window);
    EXPECT_EQ(window, place);
    EXPECT_EQ(place.Width(), 22);
    Named<1>("DestroyButtonArrowAttributes")(Cell(button));
    AfxGetApp()->m_pMainWnd = frame;
    main->DestroyWindow();
}

} // namespace
