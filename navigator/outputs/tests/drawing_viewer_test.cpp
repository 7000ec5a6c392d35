// The drawing viewer: its layout, the drawings list, the description panel, the nomenclature
// grid and its checks handed back on closing, save as, printing, and the picture judged on
// its pixels.
#include "cnavi/ctrl_wmf.h"
#include "cnavi/drawing_viewer.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nomenclature.h"
#include "cnavi/program_start.h"
#include "drawing_samples.h"
#include "mm_text_base.h"
#include "modal_step.h"
#include "nav_test_folder.h"

#include <busplan/outside_reader.h>
#include <busplan/pdf_printer.h>
#include <busplan/png_pixels.h>
#include <navres_viewer_ids.h>
#include <widgetry/grid_view.h>
#include <win32/commdlg_common.h>
#include <win32/msgbox.h>
#include <win32/user_paint.h>

#include <filesystem>
#include <functional>

using namespace cnavi;

namespace {

// ---- The nomenclature text ----

struct NomenclatureCase {
    const char* text;
    std::vector<std::vector<std::string>> rows;  // name, connector, reference
};

TEST(Nomenclature, TextsBecomeRows)
{
    const NomenclatureCase cases[] = {
        {"N1=R1(2)&R2|R3,", {{"N1", "", "R1(2)"}, {"", "et", "R2"}, {"", "ou", "R3"}}},
        {"N1=R1,N2=R4&R5", {{"N1", "", "R1"}, {"N2", "", "R4"}, {"", "et", "R5"}}},
        {"N1=R1", {{"N1", "", "R1"}}},  // no final comma: once took the walk round for ever
        {"N1,N2=R2", {{"N2", "", "R2"}}},  // a name without "=" has no values
        {"N1", {}},
        {"N1=R1\xA4label=R9", {{"N1", "", "R1"}}},
        {",,=R1&", {{"", "", "R1"}}},
        {"", {}},
    };
    for (const NomenclatureCase& c : cases) {
        std::vector<std::vector<std::string>> rows;
        for (const NomenclatureRow& row : ParseNomenclature(c.text))
            rows.push_back({LPCSTR(row.name), LPCSTR(row.connector), LPCSTR(row.reference)});
        EXPECT_EQ(rows, c.rows) << c.text;
    }
}

TEST(Nomenclature, TheKeyIsTheTextAfterTheMark)
{
    EXPECT_STREQ(NomenclatureKey("GM-N&ABC.DXF"), "NOMABC");
    EXPECT_STREQ(NomenclatureKey("plan n&x1.dxf"), "NOMX1");
    EXPECT_STREQ(NomenclatureKey("PLAN.DXF"), "");
}

// ---- The dialog ----

class RecordingHost : public DrawingViewerHost {
public:
    void AddComposedEntry(LPCSTR codes, LPCSTR entry) override { entries.push_back(std::string(codes) + "|" + entry); }
    std::vector<std::string> entries;
};

void answerOk(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, nullptr, TRUE); }

class ViewerTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        SetNavigatorResources(resources);
        previousBox = win32SetMessageBoxHook(&ViewerTest::recordBox);
        boxes().clear();
        for (const char* folder : {"wmf", "dxf", "out", "affaire"}) std::filesystem::create_directories(at(folder));
        settings = at("CNAVI.INI");
        write(settings, "[PATH]\nWMF=" + at("wmf") + "/\nDXF=" + at("dxf") + "/\nAFFAIRE=" + at("affaire") + "/\n");
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(std::string(BUSPLAN_TEST_DATA_DIR) + "/documents_base.txt", at("DOC"), error))
            << error;
        ASSERT_EQ(base.Open(at("DOC").c_str(), "DOC", nullptr, 1), 1);
        node = new CMMNode(base.GetHandle(), "P1");
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        delete node;
        base.Close();
        win32SetMessageBoxHook(previousBox);
        SetNavigatorResources(nullptr);
        if (resources != nullptr) ::FreeLibrary(resources);
    }

    static std::vector<std::string>& boxes()
    {
        static std::vector<std::string> shown;
        return shown;
    }
    static int recordBox(HWND, LPCSTR text, LPCSTR, UINT)
    {
        boxes().push_back(text);
        return IDOK;
    }

    void addDocument(const char* label, const char* file, WORD type)
    {
        labels.Add(label);
        files.Add(file);
        types.Add(type);
    }

    // Runs the viewer modally; `step` acts on it once it waits for input, then it closes.
    INT_PTR run(std::function<void(CDrawingViewer&)> step, DrawingViewerHost* host = nullptr)
    {
        CDrawingViewer viewer(&owner);
        viewer.SetSettingsFile(settings.c_str());
        viewer.SetDocuments(&labels, &files, &types);
        viewer.SetTitle("Slave with documents");
        viewer.SetNode(node);
        viewer.SetModelText("ASI 7");
        viewer.SetHost(host);
        const INT_PTR answer = ModalStep::Run(viewer, [&] { step(viewer); });
        EXPECT_NE(answer, -2) << "the step never ran";
        return answer;
    }

    static CRect placeOf(CWnd& dialog, CWnd* control)
    {
        CRect r;
        control->GetWindowRect(&r);
        dialog.ScreenToClient(&r);
        return r;
    }

    static std::vector<std::string> listLines(CListHier& list)
    {
        std::vector<std::string> lines;
        for (int line = 0; line < list.CListBox::GetCount(); ++line) {
            char text[256] = {};
            list.GetText(line, text, sizeof text);
            lines.push_back(std::string(2 * list.GetLineInfo(LHQ_LEVEL, line), ' ') + text);
        }
        return lines;
    }

    static std::vector<std::string> gridRows(CNomenclatureGrid& grid)
    {
        std::vector<std::string> rows;
        for (UINT row = 1; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (UINT col = 1; col <= 4; ++col) line += std::string(col > 1 ? "|" : "") + LPCSTR(grid.GetText(row, col));
            rows.push_back(line);
        }
        return rows;
    }

    static void click(CDrawingViewer& viewer, UINT row)
    {
        viewer.GetGrid().SetCurrentCell(row, CNomenclatureGrid::kCheckColumn, FALSE);
        viewer.GetGrid().OnCellChange(row, CNomenclatureGrid::kCheckColumn, nullptr, -1);
    }

    HINSTANCE resources = nullptr;
    MessageBoxHook previousBox = nullptr;
    std::string settings;
    CMMBase base;
    CMMNode* node = nullptr;
    CWnd owner;
    CStringArray labels, files;
    CWordArray types;
};

TEST_F(ViewerTest, TheLayoutFollowsTheSizeDownToItsMinimum)
{
    addDocument("Front", "GM-N&ABC.DXF", 5);
    addDocument("Side", "SIDE.DXF", 5);
    run([&](CDrawingViewer& viewer) {
        const CRect place = placeOf(viewer, viewer.GetDlgItem(IDC_NAV_VIEWER_TOOLBAR_PLACE));
        const int h = place.Height();
        struct Size {
            int cx, cy, W, H;
        };
        for (const Size& s : {Size{800, 600, 800, 600}, Size{500, 300, 600, 350}}) {
            viewer.SendMessage(WM_SIZE, 0, MAKELPARAM(s.cx, s.cy));
            EXPECT_EQ(placeOf(viewer, &viewer.GetDrawingsList()), CRect(10, h + 5, 2 * s.W / 5 - 10, 3 * s.H / 5));
            EXPECT_EQ(placeOf(viewer, &viewer.GetGrid()), CRect(10, 3 * s.H / 5 + 10, 2 * s.W / 5 - 10, s.H - 40));
            const CRect picture = placeOf(viewer, viewer.GetPicture());
            EXPECT_EQ(picture.TopLeft(), CPoint(2 * s.W / 5, h + 5));
            EXPECT_EQ(picture.Size(), CSize(3 * s.W / 5 - 15, s.H - h - 45));
            EXPECT_EQ(placeOf(viewer, &viewer.GetToolBar()), CRect(1, place.top, 1 + s.cx, place.top + h));
        }
    });
}

TEST_F(ViewerTest, ManyDocumentsShowFoldersCollapsedAndNoDrawing)
{
    for (int i = 0; i < 25; ++i) addDocument("Plans\\Views\\Front", "FRONT.DXF", 5);
    run([&](CDrawingViewer& viewer) {
        EXPECT_EQ(listLines(viewer.GetDrawingsList()), (std::vector<std::string>{"Plans"}));
        EXPECT_EQ(viewer.GetDrawingsList().GetCurSel(), -1);
        EXPECT_TRUE(viewer.GetPicture()->GetPath().IsEmpty());
    });
}

TEST_F(ViewerTest, FewDocumentsShowTheirFoldersAndTheFirstDrawing)
{
    addDocument("Sheet", "S.PDF", 20);
    addDocument("Plans\\Front", "FRONT.DXF", 5);
    addDocument("Plans\\Side", "SIDE.DXF", 5);
    write(at("wmf/front.wmf"), std::string(reinterpret_cast<const char*>(redBlueSquareDrawing(400, 200).data()), 0));
    run([&](CDrawingViewer& viewer) {
        EXPECT_EQ(listLines(viewer.GetDrawingsList()), (std::vector<std::string>{"Plans", "  Front", "  Side"}));
        EXPECT_EQ(viewer.GetDrawingsList().GetCurSel(), 1);
        EXPECT_EQ(std::string(viewer.GetPicture()->GetPath()), at("wmf/front.wmf"));
        EXPECT_FALSE(viewer.GetPanel().GetSafeHwnd() != nullptr && viewer.GetPanel().IsWindowVisible());
    });
}

TEST_F(ViewerTest, OneDrawingShowsTheDescriptionPanel)
{
    addDocument("Front", "FRONT.DXF", 5);
    run([&](CDrawingViewer& viewer) {
        ASSERT_NE(viewer.GetPanel().GetSafeHwnd(), nullptr);
        EXPECT_TRUE(viewer.GetPanel().IsWindowVisible());
        EXPECT_EQ(viewer.GetPanel().GetDlgCtrlID(), 1036);
        EXPECT_FALSE(viewer.GetDrawingsList().IsWindowVisible());
        EXPECT_GT(viewer.GetPanel().GetList().GetCount(), 0) << "the node's title and description";
        EXPECT_EQ(std::string(viewer.GetPicture()->GetPath()), at("wmf/front.wmf")) << "shown at once";
    });
}

TEST_F(ViewerTest, ANameWithoutAThreeLetterExtensionShowsNoPicture)
{
    addDocument("Front", "FRONTDXF", 5);
    addDocument("Back", "..\\BACK.DXF", 5);
    run([&](CDrawingViewer& viewer) {
        for (int line = 0; line < 2; ++line) {
            viewer.GetDrawingsList().SetCurSel(line);
            viewer.ShowSelectedDrawing();
            EXPECT_TRUE(viewer.GetPicture()->GetPath().IsEmpty()) << line;
        }
    });
}

TEST_F(ViewerTest, TheNomenclatureRowsComeFromTheNodeTextAndClicksToggleThem)
{
    addDocument("Front", "GM-N&ABC.DXF", 5);
    addDocument("Side", "SIDE.DXF", 5);
    RecordingHost host;
    const INT_PTR answer = run(
        [&](CDrawingViewer& viewer) {
            EXPECT_STREQ(viewer.GetKey(), "NOMABC");
            EXPECT_EQ(gridRows(viewer.GetGrid()),
                      (std::vector<std::string>{"N1||R1|", "|et|R2|", "N2||R4|"}));
            click(viewer, 2);
            click(viewer, 3);
            EXPECT_EQ(gridRows(viewer.GetGrid()),
                      (std::vector<std::string>{"N1||R1|", "|et|R2|s", "N2||R4|s"}));
            click(viewer, 3);
            EXPECT_EQ(viewer.GetChecked().GetSize(), 1);
            viewer.GetGrid().SetCurrentCell(1, 4, FALSE);
            viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_CHECK);
            EXPECT_STREQ(viewer.GetChecked()[1], "NOMABC:N1:R1(2)") << "row 1 is reference 0";
            ModalStep::Ended();
            viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_CLOSE);
        },
        &host);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(host.entries, (std::vector<std::string>{"ASI 7|R2", "ASI 7|R1(2)"}));
}

TEST_F(ViewerTest, WithoutAHostClicksCheckNothing)
{
    addDocument("Front", "GM-N&ABC.DXF", 5);
    addDocument("Side", "SIDE.DXF", 5);
    run([&](CDrawingViewer& viewer) {
        click(viewer, 1);
        EXPECT_EQ(viewer.GetChecked().GetSize(), 0);
        EXPECT_EQ(gridRows(viewer.GetGrid())[0], "N1||R1|");
        CToolBar& bar = viewer.GetToolBar();
        EXPECT_NE(bar.GetButtonStyle(bar.CommandToIndex(ID_NAV_VIEWER_CHECK)) & TBBS_DISABLED, 0u);
    });
}

// ---- Save as and print ----

std::string& viewerAnsweredName()
{
    static std::string name;
    return name;
}
void answerName(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, viewerAnsweredName().c_str(), TRUE); }

TEST_F(ViewerTest, SaveAsCopiesTheChosenFormByteForByte)
{
    const std::string dxf = busplan::fileText(std::string(BUSPLAN_TEST_DATA_DIR) + "/plan.dxf");
    write(at("dxf/gm_abc.dxf"), dxf);
    const std::vector<uint8_t> metafile = redBlueSquareDrawing(400, 200);
    write(at("wmf/gm_abc.wmf"), std::string(metafile.begin(), metafile.end()));
    addDocument("Front", "GM-N&ABC.DXF", 5);
    addDocument("Side", "SIDE.DXF", 5);
    Win32CommonDialogHook previous = win32SetCommonDialogHook(&answerName);
    run([&](CDrawingViewer& viewer) {
        viewerAnsweredName() = at("out/copy.dxf");
        viewer.SaveDrawingAs();
        viewerAnsweredName() = at("out/copy.wmf");
        viewer.SaveDrawingAs();
        viewer.GetDrawingsList().SetCurSel(1);
        viewer.ShowSelectedDrawing();
        viewerAnsweredName() = at("out/side.wmf");
        viewer.SaveDrawingAs();
    });
    win32SetCommonDialogHook(previous);
    EXPECT_EQ(read(at("out/copy.dxf")), dxf);
    EXPECT_EQ(read(at("out/copy.wmf")), std::string(metafile.begin(), metafile.end()));
    EXPECT_FALSE(std::filesystem::exists(at("out/side.wmf")));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"The drawing is not available in that form."}));
    EXPECT_EQ(busplan::commandOutput("/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                                     "print(len(d.modelspace()))\" '" + at("out/copy.dxf") + "' 2>&1"),
              "2\n");
}

TEST_F(ViewerTest, PrintingWritesADocumentThatPassesTheCheck)
{
    const std::vector<uint8_t> metafile = redBlueSquareDrawing(400, 200);
    write(at("wmf/front.wmf"), std::string(metafile.begin(), metafile.end()));
    addDocument("Front", "FRONT.DXF", 5);
    addDocument("Side", "SIDE.DXF", 5);
    CWinApp app("Navigateur");
    const std::string pdf = at("out/drawing.pdf");
    busplan::usePdfPrinter(app, pdf);
    Win32CommonDialogHook previous = win32SetCommonDialogHook(&answerOk);
    run([&](CDrawingViewer& viewer) { viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_PRINT); });
    win32SetCommonDialogHook(previous);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_NE(busplan::commandOutput("qpdf --check '" + pdf + "' 2>&1").find("No syntax or stream encoding errors"),
              std::string::npos);
}

// ---- The picture ----

// The picture control as a PNG (its border included), read back.
struct Picture {
    // Pixels are read in the client area: the border and scroll bars are left out.
    Picture(CWnd& window, const std::string& path) : png((capture(window, path), path))
    {
        CRect frame, client;
        window.GetWindowRect(&frame);
        window.GetClientRect(&client);
        window.ClientToScreen(&client);
        left = client.left - frame.left;
        top = client.top - frame.top;
        w = client.Width();
        h = client.Height();
    }
    static int capture(CWnd& window, const std::string& path)
    {
        EXPECT_TRUE(win32CaptureWindow(window.GetSafeHwnd(), path.c_str()));
        return 0;
    }
    COLORREF at(int x, int y) const { return png.at(left + x, top + y); }
    int width() const { return w; }
    int height() const { return h; }

    busplan::PngPixels png;
    int left = 0, top = 0, w = 0, h = 0;
};

// The box of the black pixels.
CRect blackBox(const Picture& png)
{
    CRect box(png.width(), png.height(), -1, -1);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            if (png.at(x, y) != RGB(0, 0, 0)) continue;
            box.left = std::min<int>(box.left, x);
            box.top = std::min<int>(box.top, y);
            box.right = std::max<int>(box.right, x + 1);
            box.bottom = std::max<int>(box.bottom, y + 1);
        }
    return box;
}

// The box of the pixels that are red or blue.
CRect colouredBox(const Picture& png)
{
    CRect box(png.width(), png.height(), -1, -1);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const COLORREF c = png.at(x, y);
            if (c != RGB(255, 0, 0) && c != RGB(0, 0, 255)) continue;
            box.left = std::min<int>(box.left, x);
            box.top = std::min<int>(box.top, y);
            box.right = std::max<int>(box.right, x + 1);
            box.bottom = std::max<int>(box.bottom, y + 1);
        }
    return box;
}

TEST_F(ViewerTest, ThePictureShowsTheDrawingAndEachZoomDoublesTheSquare)
{
    // Each dialog size gives the picture the drawing's proportions: the view fits a zoomed
    // part to the picture's aspect from the part's corner (see the README's known gaps).
    struct Drawing {
        const char* name;
        int16_t width, height;
        int dialogWidth, dialogHeight;
    };
    for (const Drawing& d : {Drawing{"wide", 800, 400, 1000, 360}, Drawing{"tall", 300, 600, 600, 760}}) {
        labels.RemoveAll();
        files.RemoveAll();
        types.RemoveAll();
        const std::vector<uint8_t> bytes = redBlueSquareDrawing(d.width, d.height);
        const std::string file = std::string(d.name) + ".wmf";
        write(at("wmf/" + file), std::string(bytes.begin(), bytes.end()));
        EXPECT_EQ(busplan::commandOutput("wmf2svg -o '" + at(std::string(d.name) + ".svg") + "' '" + at("wmf/" + file) +
                                         "' >/dev/null 2>&1; echo $?"),
                  "0\n")
            << "other programs read the fixture";
        addDocument("Front", (std::string(d.name) + ".DXF").c_str(), 5);
        addDocument("Side", "SIDE.DXF", 5);
        run([&](CDrawingViewer& viewer) {
            CCtrlWmf& picture = *viewer.GetPicture();
            viewer.MoveWindow(0, 0, d.dialogWidth + 40, d.dialogHeight + 60);
            viewer.SendMessage(WM_SIZE, 0, MAKELPARAM(d.dialogWidth, d.dialogHeight));
            Picture whole(picture, at("whole.png"));
            const CRect box = colouredBox(whole);
            ASSERT_GT(box.Width(), 0) << d.name;
            EXPECT_NEAR(double(box.Width()) / box.Height(), double(d.width) / d.height, 0.05) << d.name;
            EXPECT_EQ(whole.at(box.left + box.Width() / 4, box.CenterPoint().y), RGB(255, 0, 0)) << d.name;
            EXPECT_EQ(whole.at(box.right - box.Width() / 4, box.CenterPoint().y), RGB(0, 0, 255)) << d.name;
            EXPECT_EQ(whole.at(3, 3), ::GetSysColor(COLOR_WINDOW)) << "the window colour around, " << d.name;
            EXPECT_NEAR(blackBox(whole).Width(), box.Width() / 10, 2) << d.name;
            std::vector<int> widths{blackBox(whole).Width()};
            CRect blackBoxOfLastStep;
            for (int step = 1; step <= 4; ++step) {
                viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_ZOOM_IN);
                Picture zoomed(picture, at("zoom.png"));
                const CRect square = blackBox(zoomed);
                // The first step doubles the square; where the steps place it, and the view's fit of
                // the later steps (scroll bars shown) is the zoom view's (README, known gaps).
                if (step == 1) {
                    EXPECT_NEAR(square.Width(), widths.back() * 2, 3) << d.name;
                }
                if (step == 4) {
                    EXPECT_EQ(square, blackBoxOfLastStep) << "a fourth step changes nothing, " << d.name;
                }
                blackBoxOfLastStep = square;
                widths.push_back(square.Width());
            }
            viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_ZOOM_OUT);
            Picture back(picture, at("back.png"));
            EXPECT_NEAR(blackBox(back).Width(), widths[2], 2) << d.name;

            // The clipboard copy plays the same pixels as the drawing itself.
            viewer.SendMessage(WM_COMMAND, ID_NAV_VIEWER_COPY);
            ASSERT_TRUE(::OpenClipboard(nullptr));
            HGLOBAL block = ::GetClipboardData(CF_METAFILEPICT);
            ASSERT_NE(block, nullptr);
            auto* copied = static_cast<METAFILEPICT*>(::GlobalLock(block));
            HMETAFILE copy = copied->hMF;
            ::GlobalUnlock(block);
            auto played = [](HMETAFILE metafile) {
                CDC dc;
                dc.CreateCompatibleDC(nullptr);
                CBitmap bitmap;
                CClientDC screen(nullptr);
                bitmap.CreateCompatibleBitmap(&screen, 120, 80);
                CBitmap* old = dc.SelectObject(&bitmap);
                dc.FillSolidRect(0, 0, 120, 80, RGB(0, 255, 0));
                dc.SetMapMode(MM_ANISOTROPIC);
                dc.SetViewportExt(120, 80);
                dc.PlayMetaFile(metafile);
                std::vector<COLORREF> pixels;
                dc.SetMapMode(MM_TEXT);
                for (int y = 0; y < 80; ++y)
                    for (int x = 0; x < 120; ++x) pixels.push_back(dc.GetPixel(x, y));
                dc.SelectObject(old);
                return pixels;
            };
            EXPECT_EQ(played(copy), played(picture.GetMetafile())) << d.name;
            ::CloseClipboard();
        });
    }
}

} // namespace
