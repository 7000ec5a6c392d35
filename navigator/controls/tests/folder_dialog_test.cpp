// The folder chooser run modally and driven through the input driver: the controls it
// hides and moves, OK answering the folder shown, a double click entering a folder, Cancel.
#include "cnavi/folder_dialog.h"


#include <busplan/scratch_folder.h>

#include "satellite_fixture.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace cnavi;

namespace {

const UINT kDrive = WM_APP + 1;

// Records the standard dialog as the chooser left it, then runs `drive` once the dialog
// is shown and its modal loop runs.
class DrivenFolderDialog : public CFolderDialog {
public:
    DrivenFolderDialog(CString* folder, std::function<void(CWnd& dialog)> drive) : CFolderDialog(folder), drive_(drive) {}

    bool hidden[4] = {};
    CRect ok, cancel, list;
    CString okText, title;
    int chooserId = -1;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CFolderDialog::OnInitDialog();
        CWnd* dialog = GetParent();
        const UINT ids[4] = {1152, 1090, 1136, 1089};
        for (int i = 0; i < 4; ++i) hidden[i] = !dialog->GetDlgItem(ids[i])->IsWindowVisible();
        auto rectOf = [&](UINT id) {
            CRect r;
            dialog->GetDlgItem(id)->GetWindowRect(&r);
            dialog->ScreenToClient(&r);
            return r;
        };
        ok = rectOf(IDOK);
        cancel = rectOf(IDCANCEL);
        list = rectOf(1120);
        dialog->GetDlgItemText(IDOK, okText);
        dialog->GetWindowText(title);
        chooserId = GetDlgCtrlID();
        PostMessage(kDrive);
        return result;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDrive) {
            drive_(*GetParent());
            return 0;
        }
        return CFolderDialog::WindowProc(message, wParam, lParam);
    }

private:
    std::function<void(CWnd&)> drive_;
};

void clickControl(CWnd& dialog, UINT id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    win32MouseClick(Win32MouseButton::Left, rect.CenterPoint().x, rect.CenterPoint().y);
    win32PumpMessages();
}

void doubleClickItem(CWnd& dialog, const char* name)
{
    HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), 1120);
    LVFINDINFO find = {};
    find.flags = LVFI_STRING;
    find.psz = name;
    const int item = int(::SendMessage(list, LVM_FINDITEM, WPARAM(-1), reinterpret_cast<LPARAM>(&find)));
    ASSERT_GE(item, 0) << name;
    RECT rect = {};
    rect.left = LVIR_LABEL;
    ::SendMessage(list, LVM_GETITEMRECT, WPARAM(item), reinterpret_cast<LPARAM>(&rect));
    POINT point = {rect.left + 5, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(list, &point);
    win32MouseClick(Win32MouseButton::Left, point.x, point.y);
    win32MouseClick(Win32MouseButton::Left, point.x, point.y);
    win32PumpMessages();
}

class FolderDialog : public SatelliteFixture {
protected:
    void SetUp() override
    {
        SatelliteFixture::SetUp();
        std::filesystem::create_directories(scratch.path() / "alpha" / "inner");
        std::filesystem::create_directories(scratch.path() / "beta");
        ::GetCurrentDirectory(sizeof before, before);
        ASSERT_TRUE(::SetCurrentDirectory(scratch.path().string().c_str()));
        ::GetCurrentDirectory(sizeof start, start);
    }
    void TearDown() override
    {
        ::SetCurrentDirectory(before);
        SatelliteFixture::TearDown();
    }

    busplan::ScratchFolder scratch{"foldertest_"};
    char before[MAX_PATH] = {};
    char start[MAX_PATH] = {};
};

TEST_F(FolderDialog, OkAnswersTheFolderShownWithTheControlsRearranged)
{
    CString folder = "unchanged";
    DrivenFolderDialog dialog(&folder, [](CWnd& d) { clickControl(d, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(folder, start) << "OK without moving answers the folder it opened in";
    for (bool h : dialog.hidden) EXPECT_TRUE(h);
    EXPECT_EQ(dialog.ok.right, dialog.cancel.left - 4);
    EXPECT_EQ(dialog.ok.top, dialog.cancel.top);
    EXPECT_EQ(dialog.list.bottom, dialog.cancel.top - 4);
    EXPECT_EQ(dialog.okText, "Choose");
    EXPECT_EQ(dialog.title, "Choose a folder");
    EXPECT_EQ(dialog.chooserId, 0) << "the chooser is the child without an id";
}

TEST_F(FolderDialog, ADoubleClickEntersAFolderAndOkAnswersIt)
{
    CString folder;
    bool stillOpen = false;
    DrivenFolderDialog dialog(&folder, [&](CWnd& d) {
        doubleClickItem(d, "alpha");
        stillOpen = ::IsWindow(d.GetSafeHwnd()) && d.IsWindowVisible();
        clickControl(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen) << "a double click opens the folder, it does not end the dialog";
    EXPECT_EQ(std::filesystem::path(LPCSTR(folder)).filename().string(), "alpha");
}

TEST_F(FolderDialog, CancelLeavesTheOutputAlone)
{
    CString folder = "unchanged";
    DrivenFolderDialog dialog(&folder, [](CWnd& d) { clickControl(d, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(folder, "unchanged");
}

} // namespace
