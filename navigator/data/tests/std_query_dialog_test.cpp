// The standard-table query dialog on a copy of the sample table (two more rows: an entry
// point the market base does not know and an empty one) over the sample market base,
// driven through the input driver: values typed and chosen, search, clear, close, the
// list's labels and extent, the place kept in POSSTD, and a capture.
#include "navdata/std_query_dialog.h"

#include <busplan/scratch_folder.h>
#include <cnavi/mm_base.h>
#include <cnavi/program_start.h>
#include <mm_text_base.h>
#include <widgetry/list_hier.h>
#include <win32/user_input.h>

#include "../../../platform/mfc/tests/window_capture.h"
#include "navres_query_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The dialog's parent: it records the notifications the dialog posts.
class RecordingParent : public CWnd {
public:
    std::vector<WPARAM> notifications;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NAV_STD_QUERY) notifications.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class StdQueryDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        const std::string folder = scratch.path().string();
        table = folder + "/slaves.txt";
        std::ofstream(table, std::ios::binary) << readWholeFile(MMSamplePath("asi_slaves.txt")) << "ZZ-9\tDIGITAL\t8\t0\t10\tIP67\t(26.5..31.6)\tS-0.0\tM12\n"
                                               << "\tDIGITAL\t8\t0\t11\tIP67\t(26.5..31.6)\tS-0.0\tM12\n";
        ini = folder + "/cnavi.ini";
        std::ofstream(ini) << "[PARAM]\nTASK=NOTASK\n[SLAVES]\nLABEL=Choosing a slave\nPATH=" << table
                           << "\nNB_ATTR=5\nATTR1=GST_ENTR\nATTR2=TYPE\nATTR3=INPUTS\nATTR4=OUTPUTS\nATTR5=CURRENT\n"
                              "[GST_ENTR]\nWAY=2\n[TYPE]\nLIBELLE=Kind\nWAY=1\nFORME=COMBO\n"
                              "[INPUTS]\nLIBELLE=Inputs\nWAY=3\nFORME=EDIT\n[OUTPUTS]\nLIBELLE=Outputs\nFORME=EDIT\n"
                              "[CURRENT]\nLIBELLE=Current\nUNIT=mA\nWAY=2\nFORME=EDIT\n";
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(MMSamplePath("market.txt"), folder + "/MK", error)) << error;
        ASSERT_EQ(base.Open((folder + "/MK").c_str(), "MK", nullptr, 0), 1);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Navigator", WS_POPUP | WS_VISIBLE, CRect(40, 30, 640, 530), nullptr, 0));
        dialog = std::make_unique<CStdQueryDialog>(ini.c_str(), "SLAVES", &base, &parent);
        ASSERT_NE(dialog->GetSafeHwnd(), nullptr);
        dialog->ShowWindow(SW_SHOW);
        win32PumpMessages();
    }
    void TearDown() override
    {
        dialog.reset();
        parent.DestroyWindow();
        base.Close();
        cnavi::SetNavigatorResources(nullptr);
        ::FreeLibrary(resources);
    }
    // Clicks the toolbar button of `command` as the user would.
    void clickTool(UINT command)
    {
        CToolBar& bar = dialog->GetToolBar();
        CRect button;
        bar.GetItemRect(bar.CommandToIndex(command), &button);
        CPoint centre = button.CenterPoint();
        bar.ClientToScreen(&centre);
        win32MouseClick(Win32MouseButton::Left, centre.x, centre.y);
        win32PumpMessages();
    }
    // Clicks into an input and types its text.
    void typeInto(CWnd* input, const char* text)
    {
        CRect place;
        input->GetWindowRect(&place);
        win32MouseClick(Win32MouseButton::Left, place.left + 5, place.CenterPoint().y);
        win32PumpMessages();
        win32TypeText(text);
        win32PumpMessages();
    }
    cnavi::CCtrlAttrStd* input(const char* name)
    {
        for (int i = 0; i < dialog->GetControlCount(); ++i)
            if (dialog->GetControl(i)->GetName() == name) return dialog->GetControl(i);
        return nullptr;
    }
    std::vector<std::string> labels()
    {
        std::vector<std::string> shown;
        CListHier& list = *dialog->GetEntryList();
        for (int line = 0; line < list.GetCount(); ++line) {
            char text[64] = {};
            list.GetText(line, text, sizeof text);
            shown.push_back(text);
        }
        return shown;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"stdquery_"};
    HMODULE resources = nullptr;
    std::string table, ini;
    CMMBase base;
    RecordingParent parent;
    std::unique_ptr<CStdQueryDialog> dialog;
};

TEST_F(StdQueryDialog, InputsToolbarAndAttributeList)
{
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, "Choosing a slave");
    ASSERT_EQ(dialog->GetControlCount(), 3) << "TYPE, INPUTS, OUTPUTS; CURRENT and GST_ENTR are outputs only";
    EXPECT_NE(input("TYPE"), nullptr);
    EXPECT_EQ(input("CURRENT"), nullptr);
    CToolBar& bar = dialog->GetToolBar();
    const UINT buttons[] = {ID_NAV_STD_SEARCH, 0, ID_NAV_STD_CLEAR, 0, 0, ID_NAV_STD_CLOSE};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bar.GetItemID(i), buttons[i]) << "button " << i;
    CRect button;
    bar.GetItemRect(0, &button);
    EXPECT_EQ(button.Size(), CSize(25, 25));

    // The list's title and the list stand below the last input (OUTPUTS, on its item's row 3).
    auto placeOf = [&](CWnd* control) {
        CRect place;
        control->GetWindowRect(&place);
        dialog->ScreenToClient(&place);
        return place;
    };
    const CRect lastInput = placeOf(input("OUTPUTS")->GetInputControl());
    const CRect titlePlace = placeOf(dialog->GetDlgItem(IDC_NAV_STD_LIST_TITLE));
    EXPECT_EQ(titlePlace.left, 5);
    EXPECT_GT(titlePlace.top, lastInput.bottom);
    EXPECT_EQ(placeOf(dialog->GetEntryList()).top, titlePlace.top + 25);
    EXPECT_GE(placeOf(&bar).bottom, button.bottom) << "the bar's place holds its buttons";

    const CStdAttrList& list = dialog->GetAttrList();
    ASSERT_EQ(list.GetItemCount(0), 5);
    CString name, label, unit, value;
    WORD way = 0;
    EXPECT_EQ(list.GetItem(0, 4, name, label, unit, way), 1);
    EXPECT_EQ(name + "|" + label, "CURRENT|Current");
    EXPECT_EQ(way, kStdWayOutput);
    EXPECT_EQ(dialog->GetStdValueCount(1), 3) << "ANALOGUE, DIGITAL, RULE";
    EXPECT_EQ(dialog->GetStdValueText(1, 0), "ANALOGUE");
    EXPECT_EQ(dialog->GetStdValueText(9, 0), "") << "no such attribute";
}

TEST_F(StdQueryDialog, SearchListsTheEntryPointsTheBaseKnows)
{
    clickTool(ID_NAV_STD_SEARCH);
    EXPECT_EQ(labels(), (std::vector<std::string>{"asi-2: (2)", "asi-4: (1)", "asi-15: (1)", "asi-210: (1)", "asi-211: (1)",
                                                  "asi-212: (1)", "asi-290: (2)"}))
        << "with every input empty: every entry point the base knows, one item for two rows";
    EXPECT_EQ(parent.notifications, std::vector<WPARAM>{kStdQuerySearched});

    // The list is as wide as its widest label.
    CListHier& list = *dialog->GetEntryList();
    CClientDC dc(&list);
    CFont* previous = dc.SelectObject(list.GetFont());
    const int widest = dc.GetTextExtent("asi-210: (1)").cx;
    dc.SelectObject(previous);
    EXPECT_EQ(list.GetHorizontalExtent(), widest);

    typeInto(input("INPUTS")->GetInputControl(), "8");
    clickTool(ID_NAV_STD_SEARCH);
    EXPECT_EQ(labels(), std::vector<std::string>{"asi-290: (2)"}) << "ZZ-9 and the empty entry point are left out";

    // A value chosen in the combo box: its first value, ANALOGUE, with inputs 8: none.
    CWnd* combo = input("TYPE")->GetInputControl();
    combo->SetFocus();
    win32KeyPress(VK_DOWN);
    win32PumpMessages();
    CString chosen;
    ASSERT_TRUE(input("TYPE")->GetValue(chosen));
    EXPECT_EQ(chosen, "ANALOGUE");
    clickTool(ID_NAV_STD_SEARCH);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(parent.notifications.size(), 3u);

    clickTool(ID_NAV_STD_CLEAR);
    CString value;
    EXPECT_FALSE(input("INPUTS")->GetValue(value)) << "cleared";
    EXPECT_FALSE(input("TYPE")->GetValue(value));
    clickTool(ID_NAV_STD_SEARCH);
    EXPECT_EQ(labels().size(), 7u) << "the criteria of the earlier searches are gone";
    StdAttrEntry* entries = nullptr;
    EXPECT_EQ(dialog->GetStdAttributes(7, &entries, nullptr), 0) << "no such line";
    EXPECT_EQ(entries, nullptr);
}

TEST_F(StdQueryDialog, ClosingNotifiesTheParentAndThePlaceIsKept)
{
    parent.notifications.clear();
    clickTool(ID_NAV_STD_CLOSE);
    dialog->SendMessage(WM_CLOSE);
    dialog->SendMessage(WM_COMMAND, IDOK);
    win32PumpMessages();
    EXPECT_EQ(parent.notifications, (std::vector<WPARAM>{kStdQueryClosed, kStdQueryClosed, kStdQueryClosed}));
    EXPECT_TRUE(::IsWindow(dialog->GetSafeHwnd())) << "the parent destroys it";

    clickTool(ID_NAV_STD_SEARCH);
    // The main window shows the list and gives the dialog its room.
    dialog->SetWindowPos(nullptr, 0, 0, 320, 360, SWP_NOZORDER);
    dialog->GetEntryList()->ShowWindow(SW_SHOW);
    dialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    win32PumpMessages();
    const Capture capture(dialog->GetSafeHwnd(), "std_query_dialog");
    CRect list;
    dialog->GetEntryList()->GetWindowRect(&list);
    dialog->ScreenToClient(&list);
    EXPECT_GT(capture.count(list, RGB(255, 255, 0)), 0) << "the entry image is drawn beside each label";

    CRect window;
    dialog->GetWindowRect(&window);
    dialog.reset();
    const int saved[] = {int(GetPrivateProfileInt("POSSTD", "X", -9, ini.c_str())), int(GetPrivateProfileInt("POSSTD", "Y", -9, ini.c_str())),
                         int(GetPrivateProfileInt("POSSTD", "CX", -9, ini.c_str())), int(GetPrivateProfileInt("POSSTD", "CY", -9, ini.c_str()))};
    EXPECT_EQ(saved[0], window.left);
    EXPECT_EQ(saved[1], window.top);
    EXPECT_EQ(saved[2], window.Width());
    EXPECT_EQ(saved[3], window.Height());
}

} // namespace
