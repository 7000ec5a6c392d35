// CFileDialog over the open and save dialogs: the filter in the '|' form, DoModal's
// answer, and the chosen paths read back, one or several.
#include "window_fixture.h"

#include <afxdlgs.h>
#include <dlgs.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::string chosenFolder;

TEST(FileDialogWrapper, AnswersThePathItsNameAndExtension)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("mfc_comdlg_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "plan.pln") << "x";
    std::ofstream(folder / "other.pln") << "x";
    chosenFolder = folder.string();
    win32SetCommonDialogHook([](HWND dialog, UINT, void*) {
        char filter[64] = {};
        ::GetDlgItemText(dialog, cmb1, filter, sizeof filter);
        EXPECT_STREQ(filter, "Plans (*.pln)");
        win32AnswerCommonDialog(dialog, (chosenFolder + "/plan").c_str(), TRUE);
    });
    CFileDialog open(TRUE, "pln", NULL, OFN_FILEMUSTEXIST, "Plans (*.pln)|*.pln|All Files (*.*)|*.*||");
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(std::string(open.GetPathName()), (folder / "plan.pln").string());
    EXPECT_STREQ(open.GetFileName(), "plan.pln");
    EXPECT_STREQ(open.GetFileTitle(), "plan");
    EXPECT_STREQ(open.GetFileExt(), "pln");
    POSITION pos = open.GetStartPosition();
    EXPECT_EQ(std::string(open.GetNextPathName(pos)), (folder / "plan.pln").string());
    EXPECT_EQ(pos, nullptr);

    win32SetCommonDialogHook([](HWND dialog, UINT, void*) {
        win32AnswerCommonDialog(dialog, "\"other.pln\" \"plan.pln\"", TRUE);
    });
    CFileDialog several(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    several.m_ofn.lpstrInitialDir = chosenFolder.c_str();
    ASSERT_EQ(several.DoModal(), IDOK);
    pos = several.GetStartPosition();
    std::vector<std::string> paths;
    while (pos != NULL) paths.push_back(std::string(several.GetNextPathName(pos)));
    EXPECT_EQ(paths, (std::vector<std::string>{(folder / "other.pln").string(), (folder / "plan.pln").string()}));

    win32SetCommonDialogHook(NULL);
    CFileDialog cancelled(FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    std::filesystem::remove_all(folder);
}

// The chosen path splits into name, title and extension at either separator.
TEST(FileDialogWrapper, SplitsTheChosenPathAtBackslashesAndSlashes)
{
    struct Case { const char *path, *name, *title, *ext; };
    const Case cases[] = {
        {"C:\\Plans\\v1.d\\plan.pln", "plan.pln", "plan", "pln"},
        {"/home/plans/v1.d/plan.pln", "plan.pln", "plan", "pln"},
        {"C:\\Plans/mixed\\readme", "readme", "readme", ""},
        {"C:\\dir.d\\noext", "noext", "noext", ""},
        {"plan.pln", "plan.pln", "plan", "pln"},
    };
    for (const Case& c : cases) {
        CFileDialog dialog(TRUE);
        char buffer[MAX_PATH];
        strcpy(buffer, c.path);
        dialog.m_ofn.lpstrFile = buffer;
        EXPECT_STREQ(dialog.GetFileName(), c.name) << c.path;
        EXPECT_STREQ(dialog.GetFileTitle(), c.title) << c.path;
        EXPECT_STREQ(dialog.GetFileExt(), c.ext) << c.path;
    }
}

} // namespace
