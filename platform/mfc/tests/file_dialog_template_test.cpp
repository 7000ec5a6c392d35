// CFileDialog with a caller's child template: the object attached to the child window,
// its OnInitDialog, message map, centring and OnOK, the typed name read through the
// parent, and OnFileNameOK keeping the dialog open.
#include "window_fixture.h"

#include <afxdlgs.h>
#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr UINT extraTemplate = 220;
constexpr UINT extraButton = 1200;

class CExtraFileDialog : public CFileDialog {
public:
    CExtraFileDialog() : CFileDialog(TRUE, "txt", NULL, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ENABLETEMPLATE)
    {
        m_ofn.hInstance = ::GetModuleHandle(NULL);
        m_ofn.lpTemplateName = MAKEINTRESOURCE(extraTemplate);
    }

    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        ++initialised;
        childAtInit = m_hWnd;
        frameAtInit = GetParent()->m_hWnd;
        CenterWindow();
        return TRUE;
    }
    BOOL OnFileNameOK() override { return refusals-- > 0; }
    void OnOK() override
    {
        chosen = GetPathName();
        CFileDialog::OnOK();
    }
    void OnInitDone() override { ++initDone; }

    void OnExtra()
    {
        char typed[MAX_PATH] = "";
        GetParent()->GetDlgItem(edt1)->GetWindowText(typed, sizeof typed);
        typedAtClick = typed;
    }

    int initialised = 0;
    int initDone = 0;
    int refusals = 0;
    HWND childAtInit = NULL;
    HWND frameAtInit = NULL;
    std::string typedAtClick;
    CString chosen;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExtraFileDialog, CFileDialog)
    ON_BN_CLICKED(extraButton, OnExtra)
END_MESSAGE_MAP()

CExtraFileDialog* running = nullptr;
std::string folder;
int answers = 0;

TEST(FileDialogTemplate, TheObjectRunsOnTheChildWindow)
{
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("mfc_filetemplate_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::ofstream(scratch / "alpha.txt") << "x";
    folder = scratch.string();

    for (int refusals : {0, 1}) {
        SCOPED_TRACE(refusals);
        CExtraFileDialog dialog;
        dialog.refusals = refusals;
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        running = &dialog;
        answers = 0;
        win32SetCommonDialogHook([](HWND frame, UINT, void*) {
            ASSERT_NE(running->m_hWnd, nullptr) << "attached while the dialog runs";
            EXPECT_EQ(::GetParent(running->m_hWnd), frame);
            // The frame, grown by the child, is centred on the screen.
            RECT box;
            ::GetWindowRect(frame, &box);
            EXPECT_NEAR((box.left + box.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
            EXPECT_NEAR((box.top + box.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
            RECT child;
            ::GetWindowRect(running->m_hWnd, &child);
            EXPECT_LE(child.bottom, box.bottom) << "the child inside the frame";
            ::SetDlgItemText(frame, edt1, "alpha");
            HWND button = ::GetDlgItem(running->m_hWnd, extraButton);
            ASSERT_NE(button, nullptr);
            ::SendMessage(running->m_hWnd, WM_COMMAND, MAKEWPARAM(extraButton, BN_CLICKED), LPARAM(button));
            while (!win32AnswerCommonDialog(frame, "alpha.txt", TRUE) && ++answers < 3) {
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        win32SetCommonDialogHook(NULL);
        EXPECT_EQ(dialog.initialised, 1);
        EXPECT_EQ(dialog.initDone, 1);
        EXPECT_NE(dialog.childAtInit, nullptr);
        EXPECT_NE(dialog.frameAtInit, dialog.childAtInit);
        EXPECT_EQ(dialog.typedAtClick, "alpha") << "the typed name through the parent";
        EXPECT_EQ(answers, refusals) << "OnFileNameOK kept the dialog open";
        EXPECT_EQ(std::string(dialog.chosen), (scratch / "alpha.txt").string()) << "OnOK saw the path";
        EXPECT_EQ(dialog.m_hWnd, nullptr) << "detached after the run";
        EXPECT_EQ(dialog.m_ofn.lpfnHook, nullptr) << "the caller's hook field is given back";
        EXPECT_EQ(dialog.m_ofn.Flags & OFN_ENABLEHOOK, 0u);
    }
    running = nullptr;
    std::filesystem::remove_all(scratch);
}

// A caller's hook alone: the object attaches to the empty child and the hook still gets
// the messages the object leaves.
UINT hookMessages = 0;
UINT_PTR CALLBACK countingHook(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_SETFONT || message == WM_SHOWWINDOW || message == WM_USER + 7) ++hookMessages;
    return 0;
}

TEST(FileDialogTemplate, ACallersHookStillHearsTheRest)
{
    CFileDialog dialog(FALSE, "txt", "beta.txt", OFN_ENABLEHOOK | OFN_HIDEREADONLY);
    dialog.m_ofn.lpfnHook = countingHook;
    hookMessages = 0;
    static CFileDialog* current;
    current = &dialog;
    win32SetCommonDialogHook([](HWND frame, UINT, void*) {
        ASSERT_NE(current->m_hWnd, nullptr);
        const UINT before = hookMessages;
        ::SendMessage(current->m_hWnd, WM_USER + 7, 0, 0);
        EXPECT_EQ(hookMessages, before + 1);
        win32AnswerCommonDialog(frame, NULL, FALSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    win32SetCommonDialogHook(NULL);
    EXPECT_EQ(dialog.m_ofn.lpfnHook, &countingHook);
    EXPECT_NE(dialog.m_ofn.Flags & OFN_ENABLEHOOK, 0u);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

} // namespace

namespace {

// SetTemplate picks the child template; from the child, the object reads the shown folder
// (the current one while the dialog runs, given back at the end with OFN_NOCHANGEDIR),
// sets and hides the file dialog's controls and hears a new file selection.
class CFolderReadingDialog : public CFileDialog {
public:
    CFolderReadingDialog() : CFileDialog(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_NOCHANGEDIR)
    {
        SetTemplate(0, extraTemplate);
        m_ofn.hInstance = ::GetModuleHandle(NULL);
    }
    void OnFolderChange() override
    {
        char current[MAX_PATH] = "";
        ::GetCurrentDirectory(sizeof current, current);
        folders.push_back(std::string(GetFolderPath()) + "|" + current);
    }
    void OnFileNameChange() override { ++nameChanges; }

    std::vector<std::string> folders;
    int nameChanges = 0;
};

TEST(FileDialogTemplate, TheChildReachesTheFileDialogsControlsAndFolder)
{
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("mfc_filefolder_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "inner");
    std::ofstream(scratch / "inner" / "one.txt") << "x";
    const std::string top = scratch.string(), inner = (scratch / "inner").string();
    char before[MAX_PATH] = "";
    ::GetCurrentDirectory(sizeof before, before);

    CFolderReadingDialog dialog;
    EXPECT_NE(dialog.m_ofn.Flags & OFN_ENABLETEMPLATE, 0u);
    EXPECT_EQ(dialog.m_ofn.lpTemplateName, MAKEINTRESOURCE(extraTemplate)) << "the explorer style's template";
    dialog.m_ofn.lpstrInitialDir = top.c_str();
    static CFolderReadingDialog* current;
    current = &dialog;
    win32SetCommonDialogHook([](HWND frame, UINT, void*) {
        current->SetControlText(IDOK, "Take");
        char text[32] = "";
        ::GetDlgItemText(frame, IDOK, text, sizeof text);
        EXPECT_STREQ(text, "Take");
        current->HideControl(edt1);
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(frame, edt1)));
        win32AnswerCommonDialog(frame, "inner", TRUE);
        LVITEM item{};
        item.stateMask = item.state = LVIS_SELECTED;
        ::SendDlgItemMessage(frame, lst1, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
        win32AnswerCommonDialog(frame, NULL, FALSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    win32SetCommonDialogHook(NULL);
    current = nullptr;
    EXPECT_EQ(dialog.folders, (std::vector<std::string>{top + "|" + top, inner + "|" + inner}));
    EXPECT_EQ(dialog.nameChanges, 1);
    char after[MAX_PATH] = "";
    ::GetCurrentDirectory(sizeof after, after);
    EXPECT_STREQ(after, before);
    std::filesystem::remove_all(scratch);
}

} // namespace
