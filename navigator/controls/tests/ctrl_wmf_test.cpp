// The metafile display control: loading, the zoom into the centre and back, nothing drawn
// without a path, and the clipboard copy read back and judged by an outside reader.
#include "cnavi/ctrl_wmf.h"

#include <busplan/outside_reader.h>
#include <busplan/scratch_folder.h>

#include "metafile_samples.h"
#include "recording_view.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

using Request = ViewRequest;
using RecordingControl = Recording<CCtrlWmf>;

class CtrlWmf : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(parent->Create(nullptr, "Dessin", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        control = new RecordingControl;  // deletes itself with its window
        ASSERT_TRUE(control->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), parent, 1));
    }
    void TearDown() override { parent->DestroyWindow(); }

    std::string at(const std::string& name) const { return (scratch.path() / name).string(); }
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = at(name);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"wmftest_"};
    CFrameWnd* parent = nullptr;
    RecordingControl* control = nullptr;
};

TEST_F(CtrlWmf, LoadsAMetafileAndShowsTheWholeDrawing)
{
    EXPECT_TRUE(control->LoadFile(writeFile("boxes.wmf", boxesMetafile()).c_str()));
    EXPECT_NE(control->GetMetafile(), nullptr);
    EXPECT_EQ(control->GetWorkRect(), CRect(0, 10000, 10000, 0));
    EXPECT_EQ(control->GetZoomLevel(), 0);
    EXPECT_TRUE(control->IsFitMode());
}

TEST_F(CtrlWmf, FilesThatAreNoMetafileLeaveThePathAndNothingToPlay)
{
    const std::string missing = at("absent.wmf");
    EXPECT_FALSE(control->LoadFile(missing.c_str()));
    EXPECT_EQ(control->GetPath(), CString(missing.c_str()));
    EXPECT_EQ(control->GetMetafile(), nullptr);

    const std::string junk = writeFile("junk.wmf", {1, 2, 3, 4, 5});
    EXPECT_FALSE(control->LoadFile(junk.c_str()));
    EXPECT_EQ(control->GetMetafile(), nullptr);

    EXPECT_FALSE(control->LoadFile(""));
    EXPECT_TRUE(control->GetPath().IsEmpty());
    EXPECT_FALSE(control->LoadFile(nullptr));
}

// A dialog makes its drawing area under the class name alone and reaches the control
// through the window; the control goes with the window.
TEST_F(CtrlWmf, AWindowOfClassWmfWndIsAControl)
{
    const HWND area = ::CreateWindowEx(0, "WmfWnd", "", 0x50800000, 10, 10, 200, 150, parent->GetSafeHwnd(),
                                       reinterpret_cast<HMENU>(1223), nullptr, nullptr);
    ASSERT_NE(area, nullptr);
    auto* created = dynamic_cast<CCtrlWmf*>(CWnd::FromHandlePermanent(area));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CCtrlWmf)));
    EXPECT_EQ(parent->GetDlgItem(1223)->GetSafeHwnd(), area);
    EXPECT_TRUE(created->LoadFile(writeFile("boxes.wmf", boxesMetafile()).c_str()));
    EXPECT_TRUE(created->IsFitMode());
    ::DestroyWindow(area);
    EXPECT_EQ(CWnd::FromHandlePermanent(area), nullptr);
}

TEST_F(CtrlWmf, ZoomInAsksForTheCentreAtHalfQuarterAndEighthThenStops)
{
    control->LoadFile(writeFile("boxes.wmf", boxesMetafile()).c_str());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(control->ZoomIn(), 0);
    const std::vector<Request> expected = {
        {2500, 7500, 5000, -5000}, {3750, 6250, 2500, -2500}, {4375, 5625, 1250, -1250}};
    EXPECT_EQ(control->requests, expected);
    EXPECT_EQ(control->GetZoomLevel(), 3);
}

// A zoom repaints the control's parent, which does not clip its children (a dialog, say),
// so its erase covers them all: a window beside the control that clips its own children (a
// grid, a panel) has them painted again too, not left as the parent's erase left them.
TEST_F(CtrlWmf, ZoomInLeavesTheWindowsBesideTheControlDrawn)
{
    const COLORREF red = RGB(255, 0, 0);
    CBrush redBrush(red), whiteBrush(RGB(255, 255, 255));
    const CString white = AfxRegisterWndClass(0, nullptr, HBRUSH(whiteBrush.GetSafeHandle()));
    CWnd* holder = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(holder->CreateEx(0, white, "Dessin", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
    ASSERT_EQ(holder->GetStyle() & WS_CLIPCHILDREN, 0u);
    auto* drawing = new RecordingControl;  // deletes itself with its window
    ASSERT_TRUE(drawing->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), holder, 1));
    CWnd panel, inside;
    ASSERT_TRUE(panel.Create(white, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(320, 10, 480, 150), holder, 2));
    ASSERT_TRUE(inside.Create(AfxRegisterWndClass(0, nullptr, HBRUSH(redBrush.GetSafeHandle())), "",
                              WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 110), &panel, 3));
    holder->UpdateWindow();
    drawing->LoadFile(writeFile("boxes.wmf", boxesMetafile()).c_str());
    drawing->ZoomIn();
    CRect outer, rect;
    holder->GetWindowRect(&outer);
    inside.GetWindowRect(&rect);
    rect.OffsetRect(-outer.left, -outer.top);
    const Capture after(holder->GetSafeHwnd(), "wmf_zoomed_parent");
    EXPECT_EQ(after.count(rect, red), rect.Width() * rect.Height()) << "the panel's child beside the control is drawn";
    holder->DestroyWindow();
}

TEST_F(CtrlWmf, ZoomInOnAWorkRectanglePast16BitsStaysCentred)
{
    control->SetWorkRect(CRect(0, 10000, 70000, 0));
    control->ZoomIn();
    ASSERT_EQ(control->requests.size(), 1u);
    EXPECT_EQ(control->requests[0], (Request{17500, 7500, 35000, -5000}));
}

TEST_F(CtrlWmf, ZoomOutStepsBackAndDoesNothingAtTheWhole)
{
    control->LoadFile(writeFile("boxes.wmf", boxesMetafile()).c_str());
    const CSize whole = control->GetWindowExtent();
    EXPECT_EQ(control->ZoomOut(), 0);
    EXPECT_EQ(control->GetWindowExtent(), whole);
    control->ZoomIn();
    control->ZoomIn();
    control->ZoomOut();
    EXPECT_EQ(control->GetZoomLevel(), 1);
    control->ZoomOut();
    EXPECT_EQ(control->GetZoomLevel(), 0);
    EXPECT_TRUE(control->IsFitMode());
    EXPECT_EQ(control->GetWindowExtent(), whole);
}

// The pixels of a memory bitmap of the control's client size, filled with `fill` first.
class Canvas {
public:
    Canvas(CWnd& window, COLORREF fill)
    {
        window.GetClientRect(&area);
        CClientDC screen(&window);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, area.Width(), area.Height());
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(area, fill);
    }
    std::vector<COLORREF> pixels()
    {
        // Pixels are read in device units, whatever mapping drew them.
        dc.SetMapMode(MM_TEXT);
        dc.SetWindowOrg(0, 0);
        dc.SetViewportOrg(0, 0);
        std::vector<COLORREF> all;
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) all.push_back(dc.GetPixel(x, y));
        return all;
    }
    CDC dc;
    CBitmap bitmap;
    CRect area;
};

TEST_F(CtrlWmf, AControlWithoutPathDrawsNothing)
{
    control->LoadFile("");
    Canvas painted(*control, RGB(255, 0, 0));
    control->OnPrepareDC(&painted.dc);
    control->OnDraw(&painted.dc);
    for (COLORREF pixel : painted.pixels()) ASSERT_EQ(pixel, RGB(255, 0, 0));
}

// At each zoom level the control paints what the metafile gives when it is played straight
// into the device rectangle that the view maps the work rectangle onto, over the window
// colour.
TEST_F(CtrlWmf, PaintsTheMetafileIntoTheViewportOfEachZoomLevel)
{
    struct Drawing {
        const char* name;
        std::vector<uint8_t> bytes;
        bool boxShownZoomed;
    };
    const Drawing drawings[] = {
        {"plain.wmf", boxesMetafile(), true},
        {"wide.wmf", withPlaceableHeader(boxesMetafile(), 4000, 1000), true},
        // Narrower than the client's aspect: the view keeps the asked rectangle's top and
        // width and gives up height, so the first zooms show the drawing's upper middle.
        {"tall.wmf", withPlaceableHeader(boxesMetafile(), 1000, 4000), false},
    };
    for (const Drawing& drawing : drawings) {
        control->LoadFile(writeFile(drawing.name, drawing.bytes).c_str());
        for (int level = 0; level <= 3; ++level) {
            if (level > 0) control->ZoomIn();
            Canvas painted(*control, RGB(255, 0, 0));
            const int saved = painted.dc.SaveDC();
            control->OnPrepareDC(&painted.dc);
            control->OnDraw(&painted.dc);
            // Where the view's mapping puts the work rectangle's corners.
            const CRect work = control->GetWorkRect();
            CPoint corners[2] = {CPoint(work.left, work.top), CPoint(work.right, work.bottom)};
            control->OnPrepareDC(&painted.dc);
            painted.dc.LPtoDP(corners, 2);
            painted.dc.RestoreDC(saved);

            Canvas expected(*control, RGB(255, 0, 0));
            CBrush window(::GetSysColor(COLOR_WINDOW));
            expected.dc.FillRect(CRect(corners[0], corners[1]), &window);
            expected.dc.SetMapMode(MM_ANISOTROPIC);
            expected.dc.SetViewportOrg(corners[0]);
            expected.dc.SetViewportExt(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
            expected.dc.PlayMetaFile(control->GetMetafile());

            const std::vector<COLORREF> got = painted.pixels(), want = expected.pixels();
            int differing = 0, black = 0;
            for (size_t i = 0; i < got.size(); ++i) {
                differing += got[i] != want[i];
                black += want[i] == RGB(0, 0, 0);
            }
            EXPECT_EQ(differing, 0) << drawing.name << " at zoom level " << level;
            if (level == 0 || drawing.boxShownZoomed) {
                EXPECT_GT(black, 0) << drawing.name << " at zoom level " << level << ": the box is in view";
            }
        }
    }
}

// The placeable header's box gives the work rectangle its proportions.
TEST_F(CtrlWmf, APlaceableHeaderShapesTheWorkRectangle)
{
    struct Case {
        const char* name;
        int16_t width, height;
        CRect work;
    };
    const Case cases[] = {
        {"wide.wmf", 4000, 1000, CRect(0, 10000, 40000, 0)},
        {"tall.wmf", 1000, 4000, CRect(0, 10000, 2500, 0)},
        {"square.wmf", 500, 500, CRect(0, 10000, 10000, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(control->LoadFile(writeFile(c.name, withPlaceableHeader(boxesMetafile(), c.width, c.height)).c_str()));
        EXPECT_EQ(control->GetWorkRect(), c.work) << c.name;
    }
}

TEST_F(CtrlWmf, AMetafileOfTenThousandRecordsLoadsZoomsAndPaints)
{
    const std::vector<uint8_t> bytes = tenThousandRecordMetafile();
    ASSERT_EQ(metafileRecordCount(bytes), 10000 + 1) << "the end record follows the 10,000";
    ASSERT_TRUE(control->LoadFile(writeFile("many.wmf", bytes).c_str()));
    for (int level = 0; level <= 3; ++level) {
        if (level > 0) control->ZoomIn();
        Canvas painted(*control, RGB(255, 0, 0));
        control->OnPrepareDC(&painted.dc);
        control->OnDraw(&painted.dc);
        int black = 0;
        for (COLORREF pixel : painted.pixels()) black += pixel == RGB(0, 0, 0);
        EXPECT_GT(black, 0) << "zoom level " << level;
    }
}

TEST_F(CtrlWmf, CopiesTheDrawingToTheClipboardAsAMetafilePicture)
{
    const std::vector<uint8_t> bytes = boxesMetafile();
    control->LoadFile(writeFile("boxes.wmf", bytes).c_str());
    EXPECT_EQ(control->CopyToClipboard(), 0);

    ASSERT_TRUE(::OpenClipboard(control->GetSafeHwnd()));
    HANDLE data = ::GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(data, nullptr);
    EXPECT_GE(::GlobalSize(data), sizeof(METAFILEPICT));
    const auto* picture = static_cast<const METAFILEPICT*>(::GlobalLock(data));
    EXPECT_EQ(picture->mm, MM_ANISOTROPIC);
    EXPECT_EQ(picture->xExt, 0);
    EXPECT_EQ(picture->yExt, 0);
    std::vector<uint8_t> copied(::GetMetaFileBitsEx(picture->hMF, 0, nullptr));
    ::GetMetaFileBitsEx(picture->hMF, UINT(copied.size()), copied.data());
    ::GlobalUnlock(data);
    ::CloseClipboard();
    EXPECT_EQ(copied, bytes);

    // An outside reader takes the copy for a metafile.
    const std::string copy = writeFile("copy.wmf", copied), svg = at("copy.svg");
    const std::string command = "wmf2svg -o '" + svg + "' '" + copy + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(busplan::fileText(svg).find("<svg"), std::string::npos);
}

} // namespace
