// The open and save dialogs answered through the common-dialog hook by messages: the
// structure's errors, names resolved and written back, folders and filters, the OFN_
// checks and their prompts, multiple selection, the explorer hook, GetFileTitle.
#include "comdlg_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

using namespace testwin;

namespace {

class FileDialogTest : public CommonDialogTest {};

TEST_F(FileDialogTest, RefusesABadStructureWithItsExtendedError) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.lStructSize = sizeof ofn - 1;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
    ofn = request(nullptr, 0);
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_INITIALIZATION));
    ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_ENABLEHOOK | OFN_EXPLORER;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_NOHOOK));
    ofn.Flags = OFN_ENABLETEMPLATE;
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_NOHINSTANCE));
    EXPECT_FALSE(GetOpenFileName(nullptr));
}

TEST_F(FileDialogTest, CancelAnswersZeroWithoutErrorAndNothingWaitsForAPerson) {
    char buffer[MAX_PATH] = "proposed.txt";
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    EXPECT_FALSE(GetOpenFileName(&ofn)) << "no hook, no display: cancelled";
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    UINT kind = 0;
    hooked() = [&](HWND dialog, UINT k, void*) {
        kind = k;
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(kind, UINT(WIN32_CD_SAVE));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(buffer, "proposed.txt") << "a cancelled dialog leaves the buffer";
    EXPECT_TRUE(IsWindowEnabled(parent));
}

TEST_F(FileDialogTest, ShowsTheInitialFolderThroughTheFilterAndAnswersThePath) {
    char buffer[MAX_PATH] = {}, title[32] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrTitle = "Choose a network";
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    hooked() = [&](HWND dialog, UINT kind, void* request) {
        EXPECT_EQ(kind, UINT(WIN32_CD_OPEN));
        EXPECT_EQ(request, &ofn);
        EXPECT_EQ(windowText(dialog), "Choose a network");
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDOK)), "&Open");
        EXPECT_EQ(GetDlgItem(dialog, chx1), nullptr) << "read-only box hidden";
        EXPECT_FALSE(IsWindowEnabled(parent)) << "the owner waits";
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"Sub", "Zeta", "alpha.txt", "beta.txt"}))
            << "folders first, hidden files left out, the filter applied";
        EXPECT_EQ(SendDlgItemMessage(dialog, cmb1, CB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, edt1));
        win32AnswerCommonDialog(dialog, "beta.txt", TRUE);
    };
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(std::string(buffer), path("beta.txt"));
    EXPECT_EQ(std::string(buffer + ofn.nFileOffset), "beta.txt");
    EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "txt");
    EXPECT_STREQ(title, "beta.txt");
    EXPECT_EQ(ofn.nFilterIndex, 1u);
    char current[MAX_PATH] = {};
    GetCurrentDirectory(sizeof current, current);
    EXPECT_EQ(std::string(current), folder.string()) << "the current folder follows the choice";
}

// OFN_NOCHANGEDIR: the shown folder is the current one while the dialog runs, and the
// caller's comes back at the end.
TEST_F(FileDialogTest, TheShownFolderIsTheCurrentOneWhileTheDialogRuns) {
    auto current = [] {
        char text[MAX_PATH] = {};
        GetCurrentDirectory(sizeof text, text);
        return std::string(text);
    };
    const std::string before = current();
    for (DWORD flags : {DWORD(0), DWORD(OFN_NOCHANGEDIR)}) {
        SCOPED_TRACE(flags);
        SetCurrentDirectory(before.c_str());
        const bool follows = !(flags & OFN_NOCHANGEDIR);
        char buffer[MAX_PATH] = {};
        OPENFILENAME ofn = request(buffer, sizeof buffer);
        ofn.Flags = flags;
        std::vector<std::string> seen;
        hooked() = [&](HWND dialog, UINT, void*) {
            seen.push_back(current());
            win32AnswerCommonDialog(dialog, "Sub", TRUE);
            seen.push_back(current());
            // Up one level: the button of the toolbar (ctl1), pressed and released.
            HWND toolbar = FindWindowEx(dialog, nullptr, "ToolbarWindow32", nullptr);
            EXPECT_EQ(toolbar, GetDlgItem(dialog, ctl1));
            RECT button{};
            SendMessage(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
            const LPARAM at = MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
            SendMessage(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
            SendMessage(toolbar, WM_LBUTTONUP, 0, at);
            seen.push_back(current());
            win32AnswerCommonDialog(dialog, "Zeta", TRUE);
            command(dialog, IDCANCEL);
        };
        EXPECT_FALSE(GetOpenFileName(&ofn));
        const std::string top = folder.string(), sub = (folder / "Sub").string();
        EXPECT_EQ(seen, (std::vector<std::string>{top, sub, top}));
        EXPECT_EQ(current(), follows ? (folder / "Zeta").string() : before) << "a cancelled dialog leaves where it went";
    }
}

TEST_F(FileDialogTest, FoldersFiltersAndPatternsChangeTheList) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_NOCHANGEDIR;
    hooked() = [&](HWND dialog, UINT, void*) {
        win32AnswerCommonDialog(dialog, "Sub", TRUE); // a folder typed is opened
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"inner.txt"}));
        EXPECT_EQ(windowText(GetDlgItem(dialog, edt1)), "");
        EXPECT_EQ(SendDlgItemMessage(dialog, cmb2, CB_GETCURSEL, 0, 0) + 1,
                  SendDlgItemMessage(dialog, cmb2, CB_GETCOUNT, 0, 0))
            << "the look-in list ends at the shown folder";
        command(dialog, 0x04A0); // up one level
        SendDlgItemMessage(dialog, cmb1, CB_SETCURSEL, 1, 0);
        command(dialog, cmb1, CBN_SELCHANGE);
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"Sub", "Zeta", "alpha.txt", "beta.txt", "gamma.abc"}));
        win32AnswerCommonDialog(dialog, "*.abc", TRUE); // a pattern filters
        EXPECT_EQ(listed(dialog), (std::vector<std::string>{"Sub", "Zeta", "gamma.abc"}));
        win32AnswerCommonDialog(dialog, "Sub\\inner.txt", TRUE);
    };
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path("Sub/inner.txt")) << "backslashes typed, slashes answered";
    EXPECT_EQ(ofn.nFilterIndex, 2u);
}

// The look-in field shows the folder's picture and its name with no indent; the save
// dialog names its fields for saving.
TEST_F(FileDialogTest, LookInShowsTheFolderPictureAndSaveNamesItsFields) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_NOCHANGEDIR;
    std::vector<std::string> labels;
    const std::string png = testing::TempDir() + "look_in.png";
    auto readLabels = [&](HWND dialog) {
        labels.push_back(windowText(GetDlgItem(dialog, stc4)));
        labels.push_back(windowText(GetDlgItem(dialog, stc2)));
    };
    hooked() = [&](HWND dialog, UINT, void*) {
        readLabels(dialog);
        HWND lookIn = GetDlgItem(dialog, cmb2);
        char shown[MAX_PATH] = {};
        SendMessage(lookIn, CB_GETLBTEXT, SendMessage(lookIn, CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(shown));
        EXPECT_EQ(std::string(shown), folder.filename().string()) << "the name alone, no leading spaces";
        ASSERT_TRUE(win32CaptureWindow(dialog, png.c_str()));
        RECT frame, field;
        GetWindowRect(dialog, &frame);
        GetWindowRect(lookIn, &field);
        OffsetRect(&field, -frame.left, -frame.top);
        field.right = field.left + 24; // the picture stands at the field's left end
        EXPECT_GT(CapturedImage(png).count(field, RGB(255, 255, 0)), 20) << "the yellow folder";
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    hooked() = [&](HWND dialog, UINT, void*) {
        readLabels(dialog);
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetSaveFileName(&ofn));
    EXPECT_EQ(labels, (std::vector<std::string>{"Look &in:", "Files of &type:", "Save &in:", "Save as &type:"}));
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    char buffer[MAX_PATH] = "report";
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.lpstrDefExt = "txt";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    hooked() = [&](HWND dialog, UINT, void*) {
        EXPECT_EQ(windowText(dialog), "Save As");
        EXPECT_EQ(windowText(GetDlgItem(dialog, edt1)), "report");
        answers() = {IDNO};
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, "alpha", TRUE)) << "No keeps the dialog";
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], path("alpha.txt") + " already exists.\nDo you want to replace it?");
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, "Missing/x", TRUE)) << "no such folder";
        EXPECT_NE(prompts().back().find("folder does not exist"), std::string::npos);
        answers() = {IDYES};
        EXPECT_TRUE(win32AnswerCommonDialog(dialog, "alpha", TRUE));
    };
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path("alpha.txt"));
    EXPECT_FALSE(ofn.Flags & OFN_EXTENSIONDIFFERENT);

    hooked() = [&](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, "notes.", TRUE); };
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path("notes")) << "a final dot: no extension added";
    EXPECT_TRUE(ofn.Flags & OFN_EXTENSIONDIFFERENT);
    EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "");
}

TEST_F(FileDialogTest, OpenChecksThatTheFileExistsAndOffersToCreateIt) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_FILEMUSTEXIST;
    hooked() = [&](HWND dialog, UINT, void*) {
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, "absent.txt", TRUE));
        EXPECT_EQ(prompts().back(), path("absent.txt") + "\nFile not found.\nCheck the file name and try again.");
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, "bad|name", TRUE));
        EXPECT_EQ(prompts().back(), "bad|name\nThe file name is not valid.");
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    ofn.Flags = OFN_CREATEPROMPT;
    hooked() = [&](HWND dialog, UINT, void*) {
        answers() = {IDYES};
        win32AnswerCommonDialog(dialog, "new.txt", TRUE);
    };
    EXPECT_TRUE(GetOpenFileName(&ofn));
    EXPECT_NE(prompts().back().find("Create the file?"), std::string::npos);
    EXPECT_EQ(std::string(buffer), path("new.txt"));
}

// The dialog and its prompts in the user's language, French or English, every text whole.
TEST_F(FileDialogTest, SpeaksTheUsersLanguageWithEveryTextWhole) {
    struct Case {
        const char* lang;
        bool save;
        std::vector<std::string> shown;  // caption, look-in, name, type, OK, Cancel
        std::string prompt;              // after the folder of the missing file
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", false,
         {"Ouvrir", "Regarder &dans :", "&Nom de fichier :", "&Type de fichier :", "&Ouvrir", "Annuler"},
         "\nFichier introuvable.\nV\xE9rifiez le nom du fichier et r\xE9" "essayez."},
        {"fr_FR.UTF-8", true,
         {"Enregistrer sous", "&Enregistrer dans :", "&Nom de fichier :", "&Type :", "&Enregistrer", "Annuler"},
         "\nLe dossier n'existe pas.\nV\xE9rifiez le chemin d'acc\xE8s et r\xE9" "essayez."},
        {"en_GB.UTF-8", false, {"Open", "Look &in:", "File &name:", "Files of &type:", "&Open", "Cancel"},
         "\nFile not found.\nCheck the file name and try again."},
        {"C", true, {"Save As", "Save &in:", "File &name:", "Save as &type:", "&Save", "Cancel"},
         "\nThe folder does not exist.\nCheck the path and try again."},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        char buffer[MAX_PATH] = {};
        OPENFILENAME ofn = request(buffer, sizeof buffer);
        ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_SHOWHELP;
        std::vector<std::string> shown;
        hooked() = [&](HWND dialog, UINT, void*) {
            shown.push_back(windowText(dialog));
            for (int id : {stc4, stc3, stc2, IDOK, IDCANCEL}) shown.push_back(windowText(GetDlgItem(dialog, id)));
            expectTextsFit(dialog);
            EXPECT_FALSE(win32AnswerCommonDialog(dialog, c.save ? "Missing/x.txt" : "absent.txt", TRUE));
            command(dialog, IDCANCEL);
        };
        EXPECT_FALSE(c.save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn));
        EXPECT_EQ(shown, c.shown) << c.lang << (c.save ? " save" : " open");
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().back(), path(c.save ? "Missing/x.txt" : "absent.txt") + c.prompt) << c.lang;
    }
}

TEST_F(FileDialogTest, TooSmallABufferGivesTheSizeItNeeds) {
    char buffer[8] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    hooked() = [&](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, "alpha.txt", TRUE); };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(FNERR_BUFFERTOOSMALL));
    WORD needed = 0;
    std::memcpy(&needed, buffer, sizeof needed);
    EXPECT_EQ(needed, path("alpha.txt").size() + 1);
}

TEST_F(FileDialogTest, SeveralFilesSelectedComeBackAfterTheirFolder) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST;
    hooked() = [&](HWND dialog, UINT, void*) {
        HWND list = GetDlgItem(dialog, lst1);
        LVITEM state{};
        state.stateMask = state.state = LVIS_SELECTED;
        SendMessage(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state)); // alpha.txt
        SendMessage(list, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&state)); // beta.txt
        EXPECT_EQ(windowText(GetDlgItem(dialog, edt1)), "\"alpha.txt\" \"beta.txt\"");
        win32AnswerCommonDialog(dialog, nullptr, TRUE);
    };
    ASSERT_TRUE(GetOpenFileName(&ofn));
    std::string folderText = folder.string();
    EXPECT_EQ(std::string(buffer), folderText);
    EXPECT_EQ(ofn.nFileOffset, folderText.size() + 1);
    EXPECT_STREQ(buffer + ofn.nFileOffset, "alpha.txt");
    EXPECT_STREQ(buffer + ofn.nFileOffset + 10, "beta.txt");
    EXPECT_EQ(buffer[ofn.nFileOffset + 19], '\0') << "a second NUL ends the list";

    buffer[0] = '\0';
    hooked() = [&](HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, "gamma.abc", TRUE); };
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path("gamma.abc")) << "one file: its whole path";
    EXPECT_EQ(buffer[std::strlen(buffer) + 1], '\0');
}

TEST_F(FileDialogTest, TheSettingAnswersAHeadlessProgram) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    win32SetCommonDialogHook(nullptr);
    setenv("BUSPLAN_COMDLG_ANSWER", "gamma.abc", 1);
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path("gamma.abc"));
    setenv("BUSPLAN_COMDLG_ANSWER", "OK", 1);
    std::strcpy(buffer, "beta.txt");
    ASSERT_TRUE(GetOpenFileName(&ofn)) << "OK takes the proposed name";
    EXPECT_EQ(std::string(buffer), path("beta.txt"));
    setenv("BUSPLAN_COMDLG_ANSWER", "cancel", 1);
    EXPECT_FALSE(GetOpenFileName(&ofn));
    unsetenv("BUSPLAN_COMDLG_ANSWER");
}

std::vector<UINT> hookCodes;
std::string hookFolder;
bool refuseOnce = false;

UINT_PTR CALLBACK explorerHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        hookCodes.push_back(WM_INITDIALOG);
        return TRUE;
    }
    if (message != WM_NOTIFY) return 0;
    const auto* note = reinterpret_cast<const OFNOTIFY*>(lParam);
    hookCodes.push_back(note->hdr.code);
    if (note->hdr.code == CDN_FOLDERCHANGE) {
        char text[MAX_PATH] = {};
        SendMessage(GetParent(child), CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text));
        hookFolder = text;
    }
    if (note->hdr.code == CDN_FILEOK && refuseOnce) {
        refuseOnce = false;
        SetWindowLongPtr(child, DWLP_MSGRESULT, 1);
        return TRUE;
    }
    return 0;
}

TEST_F(FileDialogTest, TheExplorerHookIsToldAndMayRefuseTheName) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK;
    ofn.lpfnHook = explorerHook;
    hookCodes.clear();
    refuseOnce = true;
    hooked() = [&](HWND dialog, UINT, void*) {
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, "alpha.txt", TRUE)) << "the hook refused";
        EXPECT_TRUE(win32AnswerCommonDialog(dialog, "alpha.txt", TRUE));
    };
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(hookFolder, folder.string());
    EXPECT_EQ(hookCodes, (std::vector<UINT>{WM_INITDIALOG, CDN_FOLDERCHANGE, CDN_INITDONE, CDN_FILEOK, CDN_FILEOK}));
}

// A hook that makes the dialog a folder chooser when it starts, as the navigator's folder
// dialog does.
UINT_PTR CALLBACK folderChooserHook(HWND child, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return 0;
    SendMessage(GetParent(child), CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>("Choose"));
    SetWindowText(GetParent(child), "Choose a folder");
    return TRUE;
}

TEST_F(FileDialogTest, TheHookStartsAfterTheDialogSoItsTextsStay) {
    for (bool save : {false, true}) {
        char buffer[MAX_PATH] = {};
        OPENFILENAME ofn = request(buffer, sizeof buffer);
        ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK;
        ofn.lpfnHook = folderChooserHook;
        std::string title, ok;
        hooked() = [&](HWND dialog, UINT, void*) {
            title = windowText(dialog);
            ok = windowText(GetDlgItem(dialog, IDOK));
            command(dialog, IDCANCEL);
        };
        EXPECT_FALSE(save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn));
        EXPECT_EQ(title, "Choose a folder") << (save ? "save" : "open");
        EXPECT_EQ(ok, "Choose") << (save ? "save" : "open");
    }
}

// The look-in list names the drives of the drive table and, under the drive of the shown
// folder, the folders down to it; the field draws the name in the dialog's own face.
TEST_F(FileDialogTest, LookInListsTheDrivesAndTheFoldersOfTheCurrentOne) {
    const char* was = getenv("BUSPLAN_DRIVES");
    const std::string saved = was ? was : "";
    setenv("BUSPLAN_DRIVES", ("C=/;D=" + folder.string()).c_str(), 1);
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    const std::string sub = (folder / "Sub").string();
    ofn.lpstrInitialDir = sub.c_str();
    ofn.Flags = OFN_NOCHANGEDIR;
    std::vector<std::string> lines;
    int chosen = -1, textRows = 0;
    const std::string png = testing::TempDir() + "look_in_face.png";
    hooked() = [&](HWND dialog, UINT, void*) {
        HWND lookIn = GetDlgItem(dialog, cmb2);
        for (int i = 0; i < int(SendMessage(lookIn, CB_GETCOUNT, 0, 0)); ++i) {
            char line[MAX_PATH] = {};
            SendMessage(lookIn, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(line));
            lines.push_back(line);
        }
        chosen = int(SendMessage(lookIn, CB_GETCURSEL, 0, 0));
        ASSERT_TRUE(win32CaptureWindow(dialog, png.c_str()));
        RECT frame, field;
        GetWindowRect(dialog, &frame);
        GetWindowRect(lookIn, &field);
        OffsetRect(&field, -frame.left, -frame.top);
        CapturedImage image(png);
        // Rows of the field (past its picture, before its arrow) that hold dark text.
        const int height = int(SendMessage(lookIn, CB_GETITEMHEIGHT, WPARAM(-1), 0));
        for (int y = field.top + 3; y < field.top + height + 3; ++y) {
            bool dark = false;
            for (int x = field.left + 24; x < field.right - 20; ++x) {
                const COLORREF c = image.at(x, y);
                dark = dark || GetRValue(c) + GetGValue(c) + GetBValue(c) < 200;
            }
            textRows += dark;
        }
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    setenv("BUSPLAN_DRIVES", saved.c_str(), 1);
    if (!was) unsetenv("BUSPLAN_DRIVES");
    EXPECT_EQ(lines, (std::vector<std::string>{"(C:)", "(D:)", "Sub"})) << "no Unix path in the list";
    EXPECT_EQ(chosen, 2) << "the shown folder";
    EXPECT_GT(textRows, 4);
    EXPECT_LE(textRows, 10) << "the name in the dialog's 8-point face, not a large bold one";
}

// The toolbar's picture buttons: up, a new folder made under a free name, and the list
// and details views, one pressed at a time; the file list sits in a sunken edge.
TEST_F(FileDialogTest, PictureButtonsMakeAFolderAndSwitchTheView) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_NOCHANGEDIR;
    const std::string png = path("toolbar.png");
    hooked() = [&](HWND dialog, UINT, void*) {
        HWND toolbar = GetDlgItem(dialog, ctl1);
        ASSERT_EQ(SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0), 5) << "up, new folder, a gap, list, details";
        for (int i : {0, 1, 3, 4}) {
            TBBUTTON b{};
            SendMessage(toolbar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&b));
            EXPECT_GE(b.iBitmap, 0) << "button " << i << " has a picture";
            EXPECT_LE(SendMessage(toolbar, TB_GETBUTTONTEXT, WPARAM(b.idCommand), 0), 0) << "and no text";
        }
        ASSERT_TRUE(win32CaptureWindow(dialog, png.c_str()));
        RECT frame, bar;
        GetWindowRect(dialog, &frame);
        GetWindowRect(toolbar, &bar);
        OffsetRect(&bar, -frame.left, -frame.top);
        EXPECT_GT(CapturedImage(png).count(bar, RGB(255, 255, 0)), 20) << "the yellow folders of up and new folder";
        HWND list = GetDlgItem(dialog, lst1);
        EXPECT_TRUE(GetWindowLong(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_BORDER);

        command(dialog, 0xA002); // new folder
        command(dialog, 0xA002);
        const std::vector<std::string> names = listed(dialog);
        EXPECT_NE(std::find(names.begin(), names.end(), "New Folder"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "New Folder (2)"), names.end());

        command(dialog, 0xA004); // details
        EXPECT_EQ(GetWindowLong(list, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
        EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 0xA004, 0));
        EXPECT_FALSE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 0xA003, 0));
        char size[32] = {};
        LVITEM sub{};
        sub.iSubItem = 1;
        sub.pszText = size;
        sub.cchTextMax = sizeof size;
        const std::vector<std::string> shown = listed(dialog);
        const auto alpha = std::find(shown.begin(), shown.end(), "alpha.txt");
        ASSERT_NE(alpha, shown.end());
        SendMessage(list, LVM_GETITEMTEXT, WPARAM(alpha - shown.begin()), reinterpret_cast<LPARAM>(&sub));
        EXPECT_STREQ(size, "1 KB");
        command(dialog, 0xA003); // back to the list
        EXPECT_EQ(GetWindowLong(list, GWL_STYLE) & LVS_TYPEMASK, LVS_LIST);
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "New Folder"));
}

// A caller's template with a caption and a frame is drawn as a part of the dialog: no
// caption or frame of its own, its controls at its top left.
TEST_F(FileDialogTest, TheCallersTemplateIsDrawnWithoutCaptionOrFrame) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_EXPLORER | OFN_ENABLETEMPLATE;
    ofn.hInstance = GetModuleHandle(nullptr);
    ofn.lpTemplateName = MAKEINTRESOURCE(300);
    hooked() = [&](HWND dialog, UINT, void*) {
        HWND label = GetDlgItem(FindWindowEx(dialog, nullptr, "#32770", nullptr), 1000);
        ASSERT_NE(label, nullptr);
        HWND child = GetParent(label);
        EXPECT_FALSE(GetWindowLong(child, GWL_STYLE) & (WS_CAPTION | WS_POPUP | DS_MODALFRAME));
        EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_CHILD);
        RECT window, client;
        GetWindowRect(child, &window);
        GetClientRect(child, &client);
        EXPECT_EQ(window.right - window.left, client.right) << "no frame";
        EXPECT_EQ(window.bottom - window.top, client.bottom) << "no caption";
        RECT text;
        GetWindowRect(label, &text);
        EXPECT_EQ(text.top, window.top) << "the label at the child's top";
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

TEST(FileTitle, IsTheNameWithoutItsFolder) {
    struct Case {
        const char* path;
        short answer;
        const char* title;
    } cases[] = {
        {"/home/net/plan.asi", 0, "plan.asi"}, {"C:\\net\\plan.asi", 0, "plan.asi"}, {"plan", 0, "plan"},
        {"/home/net/", -1, ""}, {"", -1, ""}, {"a/b?c", -1, ""},
    };
    for (const Case& c : cases) {
        char title[16] = {};
        EXPECT_EQ(GetFileTitle(c.path, title, sizeof title), c.answer) << c.path;
        EXPECT_STREQ(title, c.title) << c.path;
    }
    char small[4] = {};
    EXPECT_EQ(GetFileTitle("/x/plan.asi", small, sizeof small), 9) << "the size it needs";
}

} // namespace
