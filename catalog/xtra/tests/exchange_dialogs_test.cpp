// The exchange dialogs driven as a person would, through the exports: the import file
// dialog with its initial folder and captions, the verification (Yes, No, line errors),
// the export with the standard-mode question, the format dialog and its format files, the
// assistants' clicks at character positions, and the progress bar's pixels.
#include <gtest/gtest.h>

#include <dlgs.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assist_dialogs.h"
#include "catalogue_fixture.h"
#include "dialog_steps.h"
#include "exchange_dialog_set.h"
#include "format_dialog.h"
#include "widgetry/data_grid_wnd.h"
#include "win32/msgbox.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/format_field.h"
#include "xtra/xtra.h"
#include "xtra/xtra_app.h"

using namespace xtratest;

namespace {

std::vector<std::string> messages;
int messageAnswer = IDOK;
int answerMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    messages.push_back(text != nullptr ? text : "");
    return messageAnswer;
}

std::string line(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) text += item + "@";
    return text + "\r\n";
}

const std::string partOne = line({"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Dir", "DI", "P-1",
                                  "Part one", "2", "10", "1", "5", "1", "1234", "230"});
const std::string partTwo = line({"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Dir", "DI", "P-2",
                                  "Part two", "2", "10", "1", "5", "1", "1234", "230"});
// The standard format's header, without field lines: every field keeps its place.
const std::string standardFormat = "VERSION=200\r\nTYPE=0  \r\nSEP=@         \r\nSTRUCT=0  \r\n";

std::string exchangeCell(CDataGridWnd* grid, UINT row, UINT col)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

template <class T>
T* objectOf(HWND window)
{
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(window));
}

class ExchangeDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32UseManualClock(true);
        previousHook = win32SetMessageBoxHook(answerMessage);
        messages.clear();
        messageAnswer = IDOK;
        database = folder.sub("db");
        articles = folder.sub("art");
        inFolder = folder.sub("in");
        outFolder = folder.sub("out");
        ASSERT_TRUE(createCatalogue(database));
        ASSERT_TRUE(createArticleBase(articles, exchangeDataTypes()));
        const std::vector<BYTE> request = openRequest("USR", "TSK", database, folder.path() + "/");
        const std::vector<BYTE> base = articleBlock(articles);
        ASSERT_EQ(XTRA_OpenActivCat(key, reinterpret_cast<const XtraOpenRecord*>(request.data()), 1,
                                    reinterpret_cast<const XtraArticleBaseRecord*>(base.data()), XTRA_MODE_WRITE,
                                    "Client"),
                  0);
        char windows[MAX_PATH] = "";
        GetWindowsDirectory(windows, sizeof windows);
        ini = std::string(windows) + "/CATX.INI";
        WritePrivateProfileString("Client", "PATH_IMPORT", inFolder.c_str(), "CATX.INI");
        WritePrivateProfileString("XTRA", "PATH_EXPORT", outFolder.c_str(), "CATX.INI");
        WritePrivateProfileString("XTRA", "PATH_IMPORT", outFolder.c_str(), "CATX.INI");
        ASSERT_TRUE(caller.CreateEx(0, AfxRegisterWndClass(0), "Client", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, 300, 200), NULL, 0));
    }
    void TearDown() override
    {
        XTRA_CloseActivCat(key);
        caller.DestroyWindow();
        win32SetMessageBoxHook(previousHook);
        std::filesystem::remove(ini);
        CWnd::DeleteTempMap();
        win32PumpMessages();
    }
    std::string write(const std::string& name, const std::string& content)
    {
        const std::string path = folder.path() + "/" + name;
        writeFile(path, content);
        return path;
    }
    WORD parts(const char* reference)
    {
        WORD count = 0;
        XTRA_InqRefExistNb(key, "M1", reference, &count);
        return count;
    }
    CAddCatalogue& catalogue() { return *xtraApp()->FindCatalogue(key); }

    const LONG key = 7301;
    TempFolder folder;
    std::string database, articles, inFolder, outFolder, ini;
    CWnd caller;
    MessageBoxHook previousHook = nullptr;
};

TEST_F(ExchangeDialogs, ImportAsksTheFileAndTheFirstLine)
{
    writeFile(inFolder + "/parts.qma", partOne + partTwo);
    const std::string captions = write("captions.txt", "[XTRA]\nVIMPORT_YES = \"Oui\"\nIMPORT_FORMAT = \"Format...\"\n");
    ASSERT_EQ(XTRA_SetResource(key, captions.c_str()), 0);
    UINT beepType = 0;
    const UINT beepsBefore = win32BeepCount(&beepType);
    int verifications = 0;
    auto verify = [&](bool yes) {
        return [&, yes](HWND dialog) {
            ++verifications;
            EXPECT_EQ(DialogSteps::text(dialog), "File import");
            EXPECT_EQ(DialogSteps::text(dialog, 1050), "Is file format valid ?");
            EXPECT_EQ(DialogSteps::text(dialog, IDOK), "Oui");
            CVerifImportDlg* verification = objectOf<CVerifImportDlg>(dialog);
            ASSERT_NE(verification, nullptr);
            ASSERT_NE(verification->GetGrid(), nullptr);
            EXPECT_EQ(exchangeCell(verification->GetGrid(), 1, 0), "Manufacturer");
            EXPECT_EQ(exchangeCell(verification->GetGrid(), 1, 1), "Manufacturer name");
            EXPECT_EQ(exchangeCell(verification->GetGrid(), 1, 2), "Maker");
            EXPECT_EQ(exchangeCell(verification->GetGrid(), 0, 2), "Value");
            DialogSteps::click(dialog, yes ? IDOK : IDCANCEL);
        };
    };
    auto chooseFile = [&](HWND frame) {
        EXPECT_EQ(DialogSteps::text(frame), "Import in the catalogue ");
        char shown[MAX_PATH] = "";
        SendMessage(frame, CDM_GETFOLDERPATH, sizeof shown, LPARAM(shown));
        EXPECT_EQ(std::string(shown), inFolder) << "PATH_IMPORT of the owner task's section";
        HWND child = DialogSteps::templateChild(frame, 1200);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(DialogSteps::text(child, 1200), "Format...");
        win32AnswerCommonDialog(frame, "parts.qma", TRUE);
    };
    DialogSteps steps({chooseFile, verify(false), chooseFile, verify(true)});
    EXPECT_EQ(XTRA_ImportRef(key, caller.m_hWnd, nullptr, nullptr), 0);
    EXPECT_EQ(steps.remaining(), 0u);
    EXPECT_EQ(verifications, 2) << "No showed the file dialog again";
    EXPECT_EQ(parts("P-1"), 1);
    EXPECT_EQ(parts("P-2"), 1);
    EXPECT_GE(win32BeepCount(&beepType), beepsBefore + 2) << "a beep for each question";
    EXPECT_EQ(xtra::exchangeDialogs().GetProgress(), nullptr) << "the progress window goes with the import";

    // Cancelling the file dialog: 1, nothing more.
    DialogSteps cancel({[](HWND frame) { win32AnswerCommonDialog(frame, NULL, FALSE); }});
    EXPECT_EQ(XTRA_ImportRef(key, caller.m_hWnd, nullptr, nullptr), 1);
}

TEST_F(ExchangeDialogs, FaultyLinesAskWhetherToGoOn)
{
    const std::string format = write("standard.fma", standardFormat);
    const std::string file = write("faulty.qma", "Maker@M1@\r\n" + partTwo);
    for (bool goOn : {false, true}) {
        SCOPED_TRACE(goOn);
        UINT type = 0;
        const UINT beeps = win32BeepCount(&type);
        DialogSteps steps({[&](HWND dialog) {
            EXPECT_EQ(DialogSteps::text(dialog, 1050), "Incoherence of file in line 1. Continue import ?");
            CVerifImportDlg* verification = objectOf<CVerifImportDlg>(dialog);
            ASSERT_NE(verification, nullptr);
            EXPECT_EQ(exchangeCell(verification->GetGrid(), 4, 2), "=== ERROR ===") << "the group name lies beyond the line";
            EXPECT_EQ(win32BeepCount(&type), beeps + 2) << "an exclamation, then a beep";
            DialogSteps::click(dialog, goOn ? IDOK : IDCANCEL);
        }});
        EXPECT_EQ(XTRA_ImportRef(key, caller.m_hWnd, file.c_str(), format.c_str()), goOn ? 0 : -802);
        EXPECT_EQ(steps.remaining(), 0u);
        EXPECT_EQ(parts("P-2"), goOn ? 1 : 0);
    }
}

TEST_F(ExchangeDialogs, ExportAsksForTheStandardLayout)
{
    const std::string fixed = write("fixed.fma", "VERSION=200\r\nTYPE=1  \r\nSEP=@         \r\nSTRUCT=0  \r\n");
    const std::string input = write("in.qma", partOne);
    ASSERT_EQ(XTRA_ImportRef(key, caller.m_hWnd, input.c_str(), write("standard.fma", standardFormat).c_str()), 0);
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        messageAnswer = answer;
        messages.clear();
        DialogSteps steps({[&](HWND frame) {
            EXPECT_EQ(DialogSteps::text(frame), "Export catalogue");
            char shown[MAX_PATH] = "";
            SendMessage(frame, CDM_GETFOLDERPATH, sizeof shown, LPARAM(shown));
            EXPECT_EQ(std::string(shown), outFolder) << "no PATH_EXPORT for the task: section XTRA";
            win32AnswerCommonDialog(frame, "out.qma", TRUE);
        }});
        EXPECT_EQ(XTRA_ExportRef(key, caller.m_hWnd, nullptr, fixed.c_str()), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Export can only run in standard mode.\nDo you want to change format ?");
        EXPECT_EQ(std::filesystem::exists(outFolder + "/out.qma"), answer == IDOK);
    }
    EXPECT_EQ(readFile(outFolder + "/out.qma"), partOne) << "the standard layout, as imported";
}

// "&Import format..." opens the format dialog on the typed file's preview; its separator
// and type come back into the file dialog.
TEST_F(ExchangeDialogs, TheFormatButtonOpensThePreviewedFormat)
{
    writeFile(inFolder + "/parts.qma", partOne);
    CImportFileDlg* fileDialog = nullptr;
    DialogSteps steps({
        [&](HWND frame) {
            SetDlgItemText(frame, edt1, "parts.qma");
            HWND child = DialogSteps::templateChild(frame, 1200);
            fileDialog = objectOf<CImportFileDlg>(child);
            DialogSteps::click(child, 1200);
        },
        [&](HWND dialog) {
            EXPECT_EQ(DialogSteps::text(dialog), "File format");
            EXPECT_EQ(DialogSteps::text(dialog, 1252).substr(0, 9), "Maker@M1@");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1204))) << "a preview enables the assistant";
            EXPECT_EQ(DialogSteps::text(dialog, 1250), "@") << "\"other\" holds the separator";
            CFormatDlg* format = objectOf<CFormatDlg>(dialog);
            ASSERT_NE(format, nullptr);
            EXPECT_EQ(exchangeCell(format->GetGrid(), 0, 2), "Location");
            EXPECT_EQ(exchangeCell(format->GetGrid(), 1, 1), "Filter");
            EXPECT_EQ(exchangeCell(format->GetGrid(), 2, 1), "Manufacturer name");
            EXPECT_EQ(exchangeCell(format->GetGrid(), 2, 2), "1");
            SendDlgItemMessage(dialog, 1150, CB_SETCURSEL, 1, 0);
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(1150, CBN_SELCHANGE), LPARAM(GetDlgItem(dialog, 1150)));
            DialogSteps::click(dialog, IDOK);
        },
        [&](HWND frame) {
            ASSERT_NE(fileDialog, nullptr);
            EXPECT_EQ(std::string(fileDialog->m_strSeparator), ";");
            win32AnswerCommonDialog(frame, NULL, FALSE);
        },
    });
    EXPECT_EQ(XTRA_ImportRef(key, caller.m_hWnd, nullptr, nullptr), 1);
    EXPECT_EQ(steps.remaining(), 0u);
}

// The format dialog's checks, its format files (a name longer than the name column, a tab
// separator, a version-100 file, the export version's refusals) and the engine reading
// what the dialog saved.
TEST_F(ExchangeDialogs, FormatDialogSavesWhatTheEngineReads)
{
    CAddCatalogue& owner = catalogue();
    ASSERT_TRUE(owner.BuildStandardFormat());
    CObArray& fields = owner.GetFormatFields();
    static_cast<CFormatField*>(fields[1])->m_strName = CString('N', 40);
    const int partRow = [&] {
        for (int i = 0; i < fields.GetSize(); ++i)
            if (static_cast<CFormatField*>(fields[i])->m_nItem == xtra::itemReference) return i + 1;
        return -1;
    }();
    const std::string saved = folder.path() + "/saved.fma";
    {
        CFormatDlg format(nullptr, FALSE, &caller);
        format.m_pFields = &fields;
        format.m_strSeparator = "0";
        DialogSteps steps({[&](HWND dialog) {
            CFormatDlg* f = objectOf<CFormatDlg>(dialog);
            EXPECT_EQ(SendDlgItemMessage(dialog, 1150, CB_GETCURSEL, 0, 0), 0) << "\"0\" stands for the tab here";
            CDataGridWnd* grid = f->GetGrid();
            grid->SetCellText(UINT(partRow), 2, "0", FALSE);
            DialogSteps::press(dialog, IDOK);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "Part numero code required");
            grid->SetCellText(UINT(partRow), 2, "31", FALSE);
            grid->SetCellText(1, 4, "ABC", FALSE);
            grid->SetCellText(1, 2, "7", FALSE);
            SendDlgItemMessage(dialog, 1101, BM_CLICK, 0, 0);
            SetDlgItemText(dialog, 1251, "0");
            EXPECT_TRUE(f->SaveFormatFile(saved.c_str()));
            DialogSteps::press(dialog, IDOK);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[1], "Manufacturer's code required") << "a fixed type wants a length too";
            grid->SetCellText(3, 3, "3", FALSE);
            DialogSteps::press(dialog, IDOK);
            ASSERT_EQ(messages.size(), 3u);
            EXPECT_EQ(messages[2], "Part numero code required");
            grid->SetCellText(UINT(partRow), 3, "17", FALSE);
            DialogSteps::click(dialog, IDOK);
        }});
        EXPECT_EQ(format.DoModal(), IDOK);
        EXPECT_EQ(format.m_nType, 1);
        EXPECT_EQ(std::string(format.m_strSeparator), "\t");
    }
    const std::string text = readFile(saved);
    EXPECT_EQ(text.substr(0, 51), "VERSION=200\r\nTYPE=1  \r\nSEP=\t         \r\nSTRUCT=0  \r\n");
    EXPECT_EQ(text.substr(51, 47), "Filter                          @007@000@ABC@\r\n");
    EXPECT_EQ(text.substr(98, 47), std::string(32, 'N') + "@001@000@000@\r\n") << "a long name is cut to 32";
    EXPECT_EQ(text.substr(145, 47), "Manufacturer code               @002@000@000@\r\n");
    EXPECT_EQ(static_cast<CFormatField*>(fields[partRow - 1])->m_nPosition, 31) << "OK stored the grid";

    // The engine reads the saved file as the dialog left it.
    ASSERT_TRUE(owner.BuildStandardFormat());
    ASSERT_TRUE(owner.ReadFormatFile(saved.c_str()));
    EXPECT_EQ(owner.GetLayoutKind(), 1);
    EXPECT_EQ(std::string(owner.GetSeparator()), "\t");
    EXPECT_EQ(owner.GetFormatField(0)->m_nPosition, 7);
    EXPECT_EQ(std::string(owner.GetFormatField(0)->m_strFilter), "ABC");
    EXPECT_EQ(owner.GetFormatField(partRow - 1)->m_nPosition, 31);

    // A version-100 file warns and is read; a short line reads 0; the export version
    // refuses the fixed type.
    const std::string old = write("old.fma", "VERSION=100\r\nTYPE=2\r\nSEP=0\r\nSTRUCT=12\r\nFilter@005\r\nName\r\n");
    for (BOOL exportVersion : {FALSE, TRUE}) {
        SCOPED_TRACE(exportVersion);
        messages.clear();
        CFormatDlg format(nullptr, exportVersion, &caller);
        format.m_pFields = &fields;
        DialogSteps steps({[&](HWND dialog) {
            CFormatDlg* f = objectOf<CFormatDlg>(dialog);
            EXPECT_TRUE(f->LoadFormatFile(old.c_str()));
            EXPECT_EQ(messages.front(), "File format has changed. Verify your datas");
            EXPECT_EQ(messages.size(), exportVersion ? 2u : 1u);
            if (exportVersion) {
                EXPECT_EQ(messages.back(), "Export can only run in standard mode.");
            }
            EXPECT_EQ(IsDlgButtonChecked(dialog, 1100 + (exportVersion ? 0 : 2)), BST_CHECKED);
            EXPECT_EQ(SendDlgItemMessage(dialog, 1150, CB_GETCURSEL, 0, 0), 4) << "\"0\" is a character here";
            EXPECT_EQ(DialogSteps::text(dialog, 1250), "0");
            EXPECT_EQ(DialogSteps::text(dialog, 1251), "12");
            EXPECT_EQ(exchangeCell(f->GetGrid(), 1, 2), "0") << "a line too short for the location";
            EXPECT_EQ(exchangeCell(f->GetGrid(), 2, 2), "0");
            DialogSteps::click(dialog, IDCANCEL);
        }});
        EXPECT_EQ(format.DoModal(), IDCANCEL);
    }
}

// The import definition lays a separated preview out in columns; a click at a character
// position selects a column, which is linked to a field.
TEST_F(ExchangeDialogs, AssistantLinksAColumnClickedInThePreview)
{
    const std::string file = write("semi.txt", "p;qq;r\r\nssss;t;uu\r\n");
    CAddCatalogue& owner = catalogue();
    ASSERT_TRUE(owner.BuildStandardFormat());
    CObArray& fields = owner.GetFormatFields();
    CFormatDlg format(nullptr, FALSE, &caller);
    format.m_pFields = &fields;
    format.m_strSeparator = ";";
    format.m_strImportPath = file.c_str();
    CAssistDefDlg* definition = nullptr;
    DialogSteps steps({
        [&](HWND dialog) { DialogSteps::click(dialog, 1204); },
        [&](HWND dialog) {
            definition = objectOf<CAssistDefDlg>(dialog);
            ASSERT_NE(definition, nullptr);
            EXPECT_EQ(DialogSteps::text(dialog, 1001), "p   qqr \r\nsssst uu\r\n");
            CColumnEdit& preview = definition->GetPreview();
            ASSERT_EQ(preview.GetSeparationCount(), 3);
            EXPECT_EQ(std::vector<int>({preview.GetSeparation(0), preview.GetSeparation(1), preview.GetSeparation(2)}),
                      std::vector<int>({4, 6, 8}));
            DialogSteps::clickAt(preview.m_hWnd, 5 * preview.GetCharWidth() + 1, 4);
        },
        [&](HWND dialog) {
            WORD start = 0, end = 0;
            definition->GetPreview().GetSelection(start, end);
            EXPECT_EQ(start, 4);
            EXPECT_EQ(end, 6);
            SendDlgItemMessage(dialog, 1150, CB_SETCURSEL, 2, 0);
            DialogSteps::press(dialog, 1200);
            char entry[128] = "";
            SendDlgItemMessage(dialog, 1002, LB_GETTEXT, 0, LPARAM(entry));
            EXPECT_STREQ(entry, ("( 2)  " + std::string(static_cast<CFormatField*>(fields[2])->m_strName)).c_str());
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 1200)));
            EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, 1202)));
            DialogSteps::click(dialog, IDOK);
        },
        [&](HWND dialog) {
            CFormatDlg* f = objectOf<CFormatDlg>(dialog);
            EXPECT_EQ(exchangeCell(f->GetGrid(), 3, 2), "2") << "the linked field takes column 2";
            EXPECT_EQ(exchangeCell(f->GetGrid(), 1, 2), "0") << "the others are out of the file";
            DialogSteps::click(dialog, IDCANCEL);
        },
    });
    EXPECT_EQ(format.DoModal(), IDCANCEL);
    EXPECT_EQ(steps.remaining(), 0u);
    EXPECT_EQ(static_cast<CFormatField*>(fields[1])->m_nPosition, 1) << "Cancel changes no field";
}

TEST_F(ExchangeDialogs, AssistantSeparationsFollowTheClicks)
{
    const std::string file = write("fixed.txt", "AAAABBBBCC\r\nDDDDEEEEFF\r\n");
    CAssistDlg assistant(nullptr, &caller);
    assistant.m_strPath = file.c_str();
    assistant.m_initial.Add(4);
    DialogSteps steps({
        [&](HWND) {
            CColumnEdit& preview = assistant.GetPreview();
            const int w = preview.GetCharWidth();
            DialogSteps::clickAt(preview.m_hWnd, 1, 4);           // position 0: nothing
            DialogSteps::clickAt(preview.m_hWnd, 4 * w + 1, 4);   // already there
            DialogSteps::clickAt(preview.m_hWnd, 8 * w + 1, 4);   // added
            DialogSteps::clickAt(preview.m_hWnd, 30 * w + 1, 4);  // beyond the longest line
        },
        [&](HWND dialog) {
            CColumnEdit& preview = assistant.GetPreview();
            EXPECT_EQ(preview.GetSeparationCount(), 2);
            // The separations are drawn over the text as vertical lines.
            preview.Invalidate();
            preview.UpdateWindow();
            HDC dc = ::GetDC(preview.m_hWnd);
            const int w = preview.GetCharWidth();
            EXPECT_EQ(::GetPixel(dc, 8 * w, 40), RGB(0, 0, 255));
            EXPECT_EQ(::GetPixel(dc, 4 * w, 40), RGB(0, 0, 255));
            EXPECT_NE(::GetPixel(dc, 6 * w, 40), RGB(0, 0, 255));
            ::ReleaseDC(preview.m_hWnd, dc);
            EXPECT_TRUE(assistant.GetPreview().RemoveSeparation(4));
            EXPECT_FALSE(assistant.GetPreview().RemoveSeparation(5)) << "none stands there";
            DialogSteps::click(dialog, IDOK);
        },
    });
    EXPECT_EQ(assistant.DoModal(), IDOK);
    ASSERT_EQ(assistant.m_result.GetSize(), 1);
    EXPECT_EQ(assistant.m_result[0], 8);
}

// The bar is frame width × percent / 100 wide, red, and survives a repaint.
TEST_F(ExchangeDialogs, ProgressBarPixels)
{
    CProgressImportDlg progress(nullptr, &caller);
    EXPECT_FALSE(progress.SetLine(3)) << "no window yet";
    EXPECT_FALSE(progress.SetPercent(10));
    ASSERT_TRUE(progress.Create());
    ASSERT_TRUE(progress.Create()) << "once";
    EXPECT_TRUE(progress.SetTitle("Additional catalogue"));
    EXPECT_TRUE(progress.SetLine(70000));
    EXPECT_EQ(DialogSteps::text(progress.m_hWnd, 1051), "70000");
    EXPECT_FALSE(progress.SetPercent(150));
    EXPECT_EQ(progress.GetPercent(), 0);
    EXPECT_TRUE(progress.SetPercent(25));
    EXPECT_EQ(DialogSteps::text(progress.m_hWnd, 1052), "25");
    CRect frame;
    progress.GetDlgItem(1053)->GetWindowRect(&frame);
    progress.ScreenToClient(&frame);
    const int edge = frame.left + frame.Width() * 25 / 100;
    auto pixel = [&](int x) {
        HDC dc = ::GetDC(progress.m_hWnd);
        const COLORREF c = ::GetPixel(dc, x, frame.top + frame.Height() / 2);
        ::ReleaseDC(progress.m_hWnd, dc);
        return c;
    };
    EXPECT_EQ(pixel(edge - 1), RGB(255, 0, 0));
    EXPECT_NE(pixel(edge + 1), RGB(255, 0, 0));
    progress.Invalidate();
    progress.UpdateWindow();
    EXPECT_EQ(pixel(edge - 1), RGB(255, 0, 0)) << "painted again";
    EXPECT_TRUE(progress.SetPercent(100));
    EXPECT_EQ(pixel(frame.right - 2), RGB(255, 0, 0));
    EXPECT_FALSE(progress.SetPercent(50)) << "100 was shown";
}

} // namespace
