// A task over the connected sample catalogues for the consultation tab dialog: ASI with
// its chapters C1 to C3 (C1 with the article base CA1) and its bases ART and SYM, MK2,
// the additional catalogue and the standard catalogue NRM; a tree folder for the settings
// files and a resource file with some translations and some empty values. The dialog is
// driven headless; the connect dialog is answered by the test.
#pragma once

#include "connected_fixture.h"
#include "dialog_steps.h"

#include "consult/cat_consult_dlg.h"
#include "consult/connect_cat_dlg.h"

#include <gtest/gtest.h>
#include <win32/msgbox.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace consulttest {

// What a page asked of the connect dialog, and the catalogues the test picks in it.
struct ConnectRequest {
    DWORD kinds = 0;
    std::string master;
    DWORD session = 0;
    std::string folder;
    bool asked = false;
};

// The tab dialog with the connect dialog answered by the test.
class TestConsultDlg : public CCatConsultDlg {
public:
    using CCatConsultDlg::CCatConsultDlg;
    INT_PTR RunConnectDialog(CConnectCatDlg& dialog) override
    {
        request.asked = true;
        request.kinds = dialog.GetCatKinds();
        request.master = LPCSTR(dialog.GetMasterCode());
        request.session = dialog.GetDbaSession();
        request.folder = dialog.m_ofn.lpstrInitialDir ? dialog.m_ofn.lpstrInitialDir : "";
        for (CCatInfo* info : picks) (dialog.*Chosen::list()).Add(info);
        picks.clear();
        return picks.empty() ? IDCANCEL : IDOK;
    }
    ConnectRequest request;
    std::vector<CCatInfo*> picks; // handed to the connect dialog's chosen list

private:
    // The connect dialog's chosen list, reached as the dialog itself fills it.
    struct Chosen : CConnectCatDlg {
        static CCatInfoList CConnectCatDlg::*list() { return &Chosen::m_chosen; }
    };
};

// Answers the message boxes with one button and remembers what they asked.
struct BoxAnswer {
    static inline int answer = IDCANCEL;
    static inline std::string text;
    static inline std::string caption;
    static inline UINT type = 0;
    static inline int count = 0;
    static int hook(HWND, LPCSTR t, LPCSTR c, UINT ty)
    {
        text = t ? t : "", caption = c ? c : "", type = ty, ++count;
        return answer;
    }
    explicit BoxAnswer(int value)
    {
        answer = value, count = 0, text.clear();
        win32SetMessageBoxHook(hook);
    }
    ~BoxAnswer() { win32SetMessageBoxHook(nullptr); }
};

class ConsultTabsFixture : public catx_test::ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        if (HasFatalFailure()) return;
        win32UseManualClock(true);
        // The task again, now with a tree folder and a resource file of translations.
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
        std::filesystem::create_directories(install.folder("tree"));
        catx_test::writeText(install.folder("catx.res"),
                             "[CATX]\nBUT_QUIT=Leave\nONG_CHAP=Chapters\nONG_SUBCAT=\nLIB_NAME=Title\nLIB_PATH=\n");
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + install.folder("tree")});
        openActive(1001);
    }
    void TearDown() override
    {
        win32UseManualClock(false);
        ConnectedFixture::TearDown();
    }
    std::string tree(const std::string& name) const { return install.folder("tree/" + name); }
    // The dialog as the exports build it.
    void prepare(CCatConsultDlg& dialog, bool subCatalogues = true, bool connect = false)
    {
        dialog.SetTask(task());
        dialog.SetSettingsDir(task()->GetTreeDir());
        dialog.SetTitle("Consult");
        dialog.SetSubCatPage(subCatalogues);
        dialog.SetConnectMode(connect);
    }
    // Runs the dialog with the steps, the last of which must close it.
    static int run(CCatConsultDlg& dialog, std::deque<DialogSteps::Step> steps)
    {
        DialogSteps driver(std::move(steps));
        const int result = int(dialog.DoModal());
        EXPECT_EQ(driver.remaining(), 0u);
        return result;
    }
    // The lines a list shows (its items are counted apart).
    static int lineTotal(CCatListHier& list) { return int(::SendMessage(list.m_hWnd, LB_GETCOUNT, 0, 0)); }
    // The texts of a list's lines.
    static std::vector<std::string> lines(CCatListHier& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < lineTotal(list); ++i) {
            char text[256] = {};
            list.GetText(i, text, sizeof text);
            out.emplace_back(text);
        }
        return out;
    }
    // Selects a line as a click would.
    static void choose(CDialog& page, CCatListHier& list, int line)
    {
        list.SetCurSel(line);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CATX_LIST_ID, LBN_SELCHANGE), LPARAM(list.m_hWnd));
    }
    static void doubleClick(CDialog& page, CCatListHier& list, int line)
    {
        list.SetCurSel(line);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CATX_LIST_ID, LBN_DBLCLK), LPARAM(list.m_hWnd));
    }
    static void press(CDialog& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static std::string text(CWnd& window, int id) { return DialogSteps::text(window.m_hWnd, id); }
    // Whether a control is shown on its page (the page itself may be hidden behind another).
    static bool shown(CWnd& window, int id)
    {
        return (::GetWindowLong(::GetDlgItem(window.m_hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static bool enabled(CWnd& window, int id) { return ::IsWindowEnabled(::GetDlgItem(window.m_hWnd, id)); }
    static std::vector<std::string> codes(const CCatInfoList& records)
    {
        std::vector<std::string> out;
        for (int i = 0; i < records.GetCount(); ++i) out.emplace_back(LPCSTR(records.At(i)->GetCode()));
        return out;
    }
    static std::vector<DWORD> kinds(const CCatInfoList& records)
    {
        std::vector<DWORD> out;
        for (int i = 0; i < records.GetCount(); ++i) out.push_back(records.At(i)->GetKind());
        return out;
    }
};

} // namespace consulttest
