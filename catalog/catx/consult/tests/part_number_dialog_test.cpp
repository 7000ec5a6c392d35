// The part-number dialog on generated catalogues: its opening and labels, typing in the
// search field, paging, chapters, the records of OK, Cancel, the quantity modes and the
// settings files.
#include "part_number_fixture.h"

#include "consult_snapshot.h"
#include "scratch_folder.h"

using namespace consulttest;

namespace {

using PartNumberDialog = PartNumberFixture;

TEST_F(PartNumberDialog, OpensOnTheFirstPageOfTheFirstCatalogue)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    const int result = run(dialog, {[&] {
                                        CPartCatListHier& list = dialog.GetCatalogueList();
                                        ASSERT_EQ(list.GetCount(), 2);
                                        char name[64] = {};
                                        list.GetText(0, name, sizeof name);
                                        EXPECT_STREQ(name, "Generated catalogue GEN");
                                        EXPECT_EQ(list.GetCurSel(), 0);
                                        EXPECT_EQ(cell(dialog, 1), partNumber(1));
                                        EXPECT_EQ(cell(dialog, 1, 2), "Generated part " + partNumber(1));
                                        EXPECT_EQ(cell(dialog, 99), partNumber(99));
                                        EXPECT_FALSE(enabled(dialog, 609));
                                        EXPECT_FALSE(enabled(dialog, 612));
                                        EXPECT_TRUE(enabled(dialog, 611));
                                        EXPECT_TRUE(enabled(dialog, 610));
                                        // Labels: a translation, an empty value, the template.
                                        EXPECT_EQ(field(dialog, 2), "Leave");
                                        EXPECT_EQ(field(dialog, 1402), "Part number");
                                        EXPECT_EQ(field(dialog, 1), "&Ok");
                                        CString title;
                                        dialog.GetGrid()->GetCellText(0, 2, title);
                                        EXPECT_EQ(title, "Description");
                                        EXPECT_FALSE(visible(dialog, 1609));
                                        EXPECT_FALSE(visible(dialog, 1610));
                                        EXPECT_FALSE(visible(dialog, 1200));
                                        EXPECT_TRUE(::IsDlgButtonChecked(dialog.m_hWnd, 1250));
                                        expectSnapshot(dialog.m_hWnd, "part_number_dialog");
                                    },
                                    [&] { close(dialog, IDCANCEL); }});
    EXPECT_EQ(result, IDCANCEL);
}

} // namespace

namespace {

TEST_F(PartNumberDialog, TypingSearchesFromTheTypedTextAndBackspaceNever)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     typeInto(dialog, "R00001");
                     EXPECT_EQ(cell(dialog, 1), partNumber(100));
                     EXPECT_EQ(cell(dialog, 99), partNumber(198));
                     // The field shows the first part number with the untyped rest selected.
                     EXPECT_EQ(field(dialog, 1100), partNumber(100));
                     DWORD start = 0, end = 0;
                     ::SendDlgItemMessage(dialog.m_hWnd, 1100, EM_GETSEL, WPARAM(&start), LPARAM(&end));
                     EXPECT_EQ(start, 6u);
                     EXPECT_EQ(end, 8u);
                     // Backspace deletes the selection and never searches.
                     win32KeyPress(VK_BACK);
                     win32PumpMessages();
                     EXPECT_EQ(field(dialog, 1100), "R00001");
                     EXPECT_EQ(cell(dialog, 1), partNumber(100));
                 },
                 [&] {
                     // Nothing begins with "AB": the search keeps the text in capitals and the
                     // field is not replaced.
                     typeInto(dialog, "ab");
                     EXPECT_TRUE(dialog.IsNoMatch());
                     EXPECT_EQ(dialog.GetSearch(), "AB");
                     EXPECT_EQ(field(dialog, 1100), "AB");
                     EXPECT_EQ(cell(dialog, 1), partNumber(1));
                 },
                 [&] {
                     // A page shorter than 99 rows leaves NEXT and END disabled.
                     typeInto(dialog, "R00003");
                     EXPECT_EQ(cell(dialog, 1), partNumber(300));
                     EXPECT_EQ(cell(dialog, 2), "");
                     EXPECT_TRUE(enabled(dialog, 609));
                     EXPECT_FALSE(enabled(dialog, 611));
                     EXPECT_FALSE(enabled(dialog, 610));
                 },
                 [&] { close(dialog, IDCANCEL); }});
}

TEST_F(PartNumberDialog, PagingButtonsWalkTheCatalogueAndKeepTheirStates)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    struct Expect {
        int button;
        int first;   // part number of row 1
        int lastRow; // the last row that holds a part number, and its part number
        int last;
        bool begin, end; // BEGIN/PREV and NEXT/END enabled
    };
    const Expect walk[] = {
        {610, 202, 99, 300, true, false}, // END: the last 99, in catalogue order
        {611, 202, 99, 300, true, false}, // NEXT on the last page: END again
        {612, 103, 99, 201, true, true},  // PREV
        {612, 4, 99, 102, true, true},
        // Fewer than a page before: the rows go on with the exact match of the text.
        {612, 1, 4, 4, true, true},
        {612, 1, 99, 99, false, true}, // PREV on the first page: BEGIN
        {611, 100, 99, 198, true, true}, // NEXT
        {609, 1, 99, 99, false, true},   // BEGIN
    };
    std::deque<DialogSteps::Step> steps;
    for (const Expect& e : walk) {
        steps.push_back([&dialog, e] { press(dialog, e.button); });
        steps.push_back([&dialog, e] {
            EXPECT_EQ(cell(dialog, 1), partNumber(e.first)) << e.button;
            EXPECT_EQ(cell(dialog, e.lastRow), partNumber(e.last)) << e.button;
            if (e.lastRow < 99) {
                EXPECT_EQ(cell(dialog, e.lastRow + 1), "") << e.button;
            }
            EXPECT_EQ(enabled(dialog, 609), e.begin) << e.button;
            EXPECT_EQ(enabled(dialog, 612), e.begin) << e.button;
            EXPECT_EQ(enabled(dialog, 611), e.end) << e.button;
            EXPECT_EQ(enabled(dialog, 610), e.end) << e.button;
        });
    }
    steps.push_back([&] { close(dialog, IDCANCEL); });
    run(dialog, std::move(steps));
}

TEST_F(PartNumberDialog, ACatalogueWithChaptersPagesItsFirstChapter)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     chooseCatalogue(dialog, 1);
                     EXPECT_EQ(cell(dialog, 1), partNumber(1));
                     EXPECT_EQ(cell(dialog, 99), partNumber(99));
                 },
                 [&] { press(dialog, 611); },
                 [&] {
                     // CH1 holds 150: the next page is short.
                     EXPECT_EQ(cell(dialog, 1), partNumber(100));
                     EXPECT_EQ(cell(dialog, 51), partNumber(150));
                     EXPECT_EQ(cell(dialog, 52), "");
                     EXPECT_FALSE(enabled(dialog, 611));
                     EXPECT_FALSE(enabled(dialog, 610));
                 },
                 [&] { press(dialog, 612); },
                 [&] {
                     // Backward, the page fills from its last row up.
                     EXPECT_EQ(cell(dialog, 99), partNumber(99));
                     EXPECT_EQ(cell(dialog, 1), partNumber(1));
                     expectSnapshot(dialog.m_hWnd, "part_number_dialog_chapter");
                 },
                 [&] {
                     // A text no part number of the chapter begins with empties the page.
                     typeInto(dialog, "X");
                     EXPECT_EQ(cell(dialog, 1), "");
                 },
                 [&] { close(dialog, IDCANCEL); }});
}

TEST_F(PartNumberDialog, OkWritesBothRecordsByteForByteAndTheLastCatalogue)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    const int result = run(dialog, {[&] {
                                        typeInto(dialog, "R0000042");
                                        HWND quantity = ::GetDlgItem(dialog.m_hWnd, 1103);
                                        ::SetFocus(quantity);
                                        ::SendMessage(quantity, EM_SETSEL, 0, -1);
                                        win32TypeText("12");
                                        win32PumpMessages();
                                    },
                                    [&] { close(dialog, IDOK); }});
    ASSERT_EQ(result, IDOK);
    std::string expected(100, '\0');
    expected[10] = 12;                      // quantity
    expected[14] = 1;                       // multiple
    expected[18] = char(1310 & 0xFF);       // entry type 1310
    expected[19] = char(1310 >> 8);
    expected.replace(20, 8, partNumber(42));
    const std::string designation = "Generated part " + partNumber(42);
    expected.replace(40, designation.size(), designation);
    std::string got(reinterpret_cast<char*>(entry), 100);
    // The batch (offset 16) is the reference information's first word.
    WORD batch = 0;
    std::memcpy(&batch, entry + 16, 2);
    expected[16] = char(batch & 0xFF);
    expected[17] = char(batch >> 8);
    EXPECT_EQ(got, expected);

    std::string model(100, '\0');
    model.replace(8, 3, "GEN");
    model[26] = char(1370 & 0xFF);
    model[27] = char(1370 >> 8);
    const std::string name = "Generated catalogue GEN";
    model.replace(32, name.size(), name);
    model.replace(64, 3, "GEN");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), 100), model);

    char last[32] = {};
    GetPrivateProfileString("COMMON", "CAT", "", last, sizeof last, "CATX.INI");
    EXPECT_STREQ(last, "GEN");
}

TEST_F(PartNumberDialog, CancelLeavesTheRecordsAndTheTaskCodes)
{
    std::memset(entry, 0x5A, sizeof entry);
    std::memset(block, 0xA5, sizeof block);
    block[26] = 0, block[27] = 0;
    task()->SetOpenCatCode("OPENCAT");
    task()->SetOpenChapCode("OPENCHP");
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    const std::string entryBefore(reinterpret_cast<char*>(entry), 100), blockBefore(reinterpret_cast<char*>(block), 100);
    EXPECT_EQ(run(dialog, {[&] { typeInto(dialog, "R00002"); }, [&] { win32KeyPress(VK_ESCAPE); }}), IDCANCEL);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(entry), 100), entryBefore);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block), 100), blockBefore);
    EXPECT_EQ(task()->GetCurCatCode(), "OPENCAT");
    EXPECT_EQ(task()->GetCurChapCode(), "OPENCHP");
}

TEST_F(PartNumberDialog, QuantityModesHideTheirControls)
{
    struct Case {
        WORD mode;
        bool quantity, name;
    };
    for (const Case c : {Case{1371, true, false}, Case{1373, false, true}, Case{1370, true, true}}) {
        CGetPartNumberDlg dialog(nullptr);
        prepare(dialog, false);
        dialog.SetQtyVis(c.mode);
        run(dialog, {[&] {
                         EXPECT_EQ(visible(dialog, 1250), c.quantity) << c.mode;
                         EXPECT_EQ(visible(dialog, 1103), c.quantity) << c.mode;
                         EXPECT_EQ(visible(dialog, 1251), c.name) << c.mode;
                         EXPECT_EQ(visible(dialog, 1102), c.name) << c.mode;
                         EXPECT_FALSE(visible(dialog, 1609)) << c.mode;
                         if (c.mode == 1373) {
                             EXPECT_TRUE(::IsDlgButtonChecked(dialog.m_hWnd, 1251));
                         }
                     },
                     [&] { close(dialog, IDCANCEL); }});
    }
}

TEST_F(PartNumberDialog, QuantityStaysWithinItsRangeWithTheArrows)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     HWND spin = NULL;
                     for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                         char name[64] = {};
                         ::GetClassName(child, name, sizeof name);
                         if (std::string(name) == "msctls_updown32") spin = child;
                     }
                     ASSERT_NE(spin, HWND(NULL));
                     NMUPDOWN step{};
                     step.hdr = {spin, 1007, UDN_DELTAPOS};
                     step.iDelta = -1;
                     ::SendMessage(dialog.m_hWnd, WM_NOTIFY, 1007, LPARAM(&step));
                     EXPECT_EQ(field(dialog, 1103), "2");
                     step.iDelta = 1;
                     for (int i = 0; i < 3; ++i) ::SendMessage(dialog.m_hWnd, WM_NOTIFY, 1007, LPARAM(&step));
                     EXPECT_EQ(field(dialog, 1103), "1") << "never below 1";
                     ::SetDlgItemText(dialog.m_hWnd, 1103, "999");
                     step.iDelta = -1;
                     ::SendMessage(dialog.m_hWnd, WM_NOTIFY, 1007, LPARAM(&step));
                     EXPECT_EQ(field(dialog, 1103), "999") << "never above 999";
                 },
                 [&] { close(dialog, IDCANCEL); }});
}

TEST_F(PartNumberDialog, FunctionalNameModeOpensWithTheStoredNameAndNeedsOne)
{
    block[26] = char(1372 & 0xFF);
    block[27] = char(1372 >> 8);
    std::memcpy(block + 18, "K12", 4);
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     EXPECT_TRUE(::IsDlgButtonChecked(dialog.m_hWnd, 1251));
                     EXPECT_EQ(field(dialog, 1102), "K12");
                     ::SetDlgItemText(dialog.m_hWnd, 1102, "");
                 },
                 [&] { press(dialog, IDOK); },
                 [&] {
                     // Still open: the functional name is empty.
                     EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
                     ::SetDlgItemText(dialog.m_hWnd, 1102, "MOTOR1");
                 },
                 [&] { close(dialog, IDOK); }});
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block + 18)), "MOTOR1");
    WORD mode = 0;
    std::memcpy(&mode, block + 26, 2);
    EXPECT_EQ(mode, 1372);
    DWORD quantity = 0;
    std::memcpy(&quantity, entry + 10, 4);
    EXPECT_EQ(quantity, 1u);
}

TEST_F(PartNumberDialog, ThePageOfACatalogueIsRestoredFromItsSettingsFile)
{
    {
        CGetPartNumberDlg dialog(nullptr);
        prepare(dialog, false);
        run(dialog, {[&] { press(dialog, 611); }, [&] { close(dialog, IDCANCEL); }});
    }
    const std::string saved = readBytes(install.folder("tree") + "/GEN.m05");
    EXPECT_EQ(saved, std::string("\x08") + partNumber(100) + std::string("\x01\x00", 2));
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog, false);
    run(dialog, {[&] { EXPECT_EQ(cell(dialog, 1), partNumber(100)); }, [&] { close(dialog, IDCANCEL); }});
}

TEST_F(PartNumberDialog, ARecordOfAListedCatalogueOpensOnItsPartNumber)
{
    std::memcpy(block + 64, "GEN", 4);
    std::memcpy(entry + 20, "R0000250", 9);
    entry[10] = 7;
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     EXPECT_EQ(cell(dialog, 1), partNumber(250));
                     EXPECT_EQ(field(dialog, 1103), "7");
                 },
                 [&] { close(dialog, IDCANCEL); }});
}

} // namespace

namespace {

TEST_F(PartNumberDialog, GridKeysPageAndValidate)
{
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog);
    const int result = run(dialog, {[&] {
                                        dialog.GetGrid()->SendMessage(WM_CHAR, 0x22);
                                        EXPECT_EQ(cell(dialog, 1), partNumber(100)) << "page down: next page";
                                        dialog.GetGrid()->SendMessage(WM_CHAR, 0x21);
                                        EXPECT_EQ(cell(dialog, 1), partNumber(1)) << "page up: previous page";
                                        dialog.GetGrid()->SetCurrentCell(5, 0, FALSE);
                                        EXPECT_EQ(field(dialog, 1100), partNumber(5));
                                        dialog.GetGrid()->SendMessage(WM_CHAR, VK_TAB);
                                        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, IDOK));
                                    },
                                    [&] { dialog.GetGrid()->SendMessage(WM_CHAR, VK_RETURN); }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(entry + 20)), partNumber(5));
}

TEST_F(PartNumberDialog, WithoutTaskTheDialogStaysEmptyAndOkDoesNothing)
{
    CGetPartNumberDlg dialog(nullptr);
    dialog.SetPartEntry(entry);
    dialog.SetModelBlock(block);
    const int result = run(dialog, {[&] {
                                        EXPECT_EQ(dialog.GetCatalogueList().GetCount(), 0);
                                        EXPECT_EQ(cell(dialog, 1), "");
                                        EXPECT_TRUE(visible(dialog, 1609)) << "no task: the +/- buttons stay";
                                    },
                                    [&] { press(dialog, IDOK); },
                                    [&] { close(dialog, IDCANCEL); }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(entry), 100), std::string(100, '\0'));
}

} // namespace

namespace {

TEST_F(PartNumberDialog, TheLastCatalogueOfCatxIniIsReopened)
{
    for (const char* last : {"GEN", "CHP"}) {
        WritePrivateProfileString("COMMON", "CAT", last, "CATX.INI");
        CGetPartNumberDlg dialog(nullptr);
        prepare(dialog, false);
        run(dialog, {[&] {
                         char name[64] = {};
                         CPartCatListHier& list = dialog.GetCatalogueList();
                         ASSERT_GE(list.GetCurSel(), 0) << last;
                         list.GetText(list.GetCurSel(), name, sizeof name);
                         EXPECT_EQ(std::string(name), std::string("Generated catalogue ") + last);
                         EXPECT_EQ(cell(dialog, 1), partNumber(1)) << last;
                     },
                     [&] { close(dialog, IDCANCEL); }});
    }
}

TEST_F(PartNumberDialog, AnEmptyCatEntryIsWrittenAsZero)
{
    WritePrivateProfileString("COMMON", "CAT", NULL, "CATX.INI");
    CGetPartNumberDlg dialog(nullptr);
    prepare(dialog, false);
    run(dialog, {[&] { close(dialog, IDCANCEL); }});
    char last[16] = {};
    GetPrivateProfileString("COMMON", "CAT", "", last, sizeof last, "CATX.INI");
    EXPECT_STREQ(last, "0");
}

} // namespace
