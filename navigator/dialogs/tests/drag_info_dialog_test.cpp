// The product information dialog: the core's information call runs it modally over the
// document list of the outputs (recorded here), every way out writes its place, a modeless
// one tells its parent and goes, documents are dragged only when the settings allow it,
// opening without a selected line does nothing, and the icon is drawn over the caption.
#include "cnavi/drag_info_dialog.h"

#include "cnavi/mm_node.h"
#include "cnavi/navigator_parts.h"
#include "mm_fixture.h"
#include "search_fixture.h"
#include "window_capture.h"

#include <navres_search_ids.h>

#include <vector>

using namespace cnavi;

namespace {

class DragInfoDialogTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(satellite.handle(), nullptr);
        SetNavigatorResources(satellite.handle());
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        settingsPath = std::string(windows) + "/CNAVIINF.INI";
        int32_t number = 0;
        ASSERT_EQ(LBDMM_CreateModelNode(base.handle, mmtest::nodeInfo(5, "Relais", "M01", 0, "", "ASI", 1),
                                        mmtest::codes({}), number),
                  LBDMM_OK);
        node = std::make_unique<CMMNode>(base.handle, number);
    }
    void TearDown() override { SetNavigatorResources(nullptr); }
    int setting(const char* key) const
    {
        return int(::GetPrivateProfileInt("POSINF", key, -12345, settingsPath.c_str()));
    }

    ::NavigatorResources satellite;
    std::string settingsPath;
    mmtest::EmptyBase base;
    std::unique_ptr<CMMNode> node;
    navtest::CallLog calls;
    navtest::RecordingOutputServices outputs{calls};
};

TEST_F(DragInfoDialogTest, TheInformationCallShowsTheNodesDocumentsAndEveryWayOutWritesThePlace)
{
    const std::vector<DialogDriver::Step> waysOut = {
        DialogDriver::press(IDCANCEL),
        DialogDriver::press(ID_NAV_CLOSE),
        [](HWND d) { ::PostMessage(d, WM_CLOSE, 0, 0); },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        write(settingsPath, "[POSINF]\nX=" + std::to_string(30 + i) + "\nY=2000\nCX=300\nCY=250\n");
        calls.clear();
        CRect window, list;
        UINT slot3 = 0, style3 = 0;
        int image3 = 0;
        DialogDriver driver({[&](HWND d) {
                                 ::GetWindowRect(d, &window);
                                 list = ClientRectOf(d, IDC_NAV_DOCUMENT_LIST);
                                 auto* dialog = static_cast<CDragInfoDialog*>(CWnd::FromHandlePermanent(d));
                                 dialog->GetToolBar().GetButtonInfo(3, slot3, style3, image3);
                                 ::PostMessage(d, WM_COMMAND, ID_NAV_OPEN_DOCUMENT, 0);  // no line: nothing
                             },
                             waysOut[i]});
        ShowNodeInformation("CNAVIINF.INI", *node);
        EXPECT_EQ(driver.overrun(), 0) << "way " << i;
        // The node is handed over before the run; the list box is taken over when it opens.
        EXPECT_EQ(calls, (navtest::CallLog{"CreateDocumentList", "DocumentList.SetNode(node, (null))",
                                           "DocumentList.Attach(1025)", "DocumentList.Init(CNAVIINF.INI)",
                                           "DocumentList.Refresh"}))
            << "way " << i;
        EXPECT_EQ(window.top, 0) << "a Y off the screen becomes 0";
        EXPECT_EQ(window.left, int(30 + i));
        EXPECT_EQ(list.top, CDragInfoDialog::kToolBarHeight);
        EXPECT_TRUE(style3 & TBBS_SEPARATOR) << "the close button is made a separator";
        EXPECT_EQ(setting("X"), int(30 + i)) << "way " << i;
        EXPECT_EQ(setting("Y"), 0) << "way " << i;
        EXPECT_EQ(setting("CX"), 300) << "way " << i;
    }
}

// A parent that records the messages the dialog posts to it.
class ParentWindow : public CWnd {
public:
    std::vector<UINT> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CDragInfoDialog::kMsgClosed) received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(DragInfoDialogTest, AModelessDialogTellsItsParentAndGoesAndDragsOnlyWhenAllowed)
{
    for (int drag : {0, 1}) {
        write(settingsPath, "[PARAM]\nDRAG_INFO=" + std::to_string(drag) + "\n");
        calls.clear();
        ParentWindow parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        auto* dialog = new CDragInfoDialog(&parent, "CNAVIINF.INI", FALSE);
        ASSERT_NE(dialog->GetSafeHwnd(), nullptr);
        const HWND handle = dialog->GetSafeHwnd();
        const bool dragged = std::find(calls.begin(), calls.end(), "DocumentList.SetDragWnd(window)") != calls.end();
        EXPECT_EQ(dragged, drag != 0) << "DRAG_INFO=" << drag;
        dialog->SendMessage(WM_COMMAND, ID_NAV_SAVE_DOCUMENT);
        EXPECT_EQ(calls.back(), "DocumentList.OnSaveAs");
        dialog->SendMessage(WM_CLOSE);  // the object deletes itself
        EXPECT_FALSE(::IsWindow(handle));
        win32PumpMessages();
        EXPECT_EQ(parent.received, (std::vector<UINT>{CDragInfoDialog::kMsgClosed}));
        parent.DestroyWindow();
    }
}

TEST_F(DragInfoDialogTest, TheIconIsDrawnOverTheCaption)
{
    write(settingsPath, "");
    ParentWindow parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    auto* dialog = new CDragInfoDialog(&parent, "CNAVIINF.INI", FALSE);
    dialog->SetNotifyParent(FALSE);
    dialog->ShowWindow(SW_SHOW);
    dialog->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    const Capture picture(dialog->GetSafeHwnd(), "drag_info_icon");
    // The icon's black frame runs down its column 4, its blue lines across row 8.
    EXPECT_EQ(picture.at(5 + 4, 5 + 15), RGB(0, 0, 0));
    EXPECT_EQ(picture.at(5 + 12, 5 + 8), RGB(0, 0, 160));
    dialog->SendMessage(WM_CLOSE);
    win32PumpMessages();
    EXPECT_TRUE(parent.received.empty()) << "the notification was turned off";
    parent.DestroyWindow();
}

} // namespace
