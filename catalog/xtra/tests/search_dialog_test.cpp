// The part-number search driven as a person would and through its export: one line per
// manufacturer of the text typed, the neighbours in key order with a beep at the ends,
// the quantity buttons and modes, OK only on a chosen line, and the export completing the
// records while keeping the text and mode chosen.
#include <cstring>

#include "part_fixture.h"
#include "xtra/select_dialogs.h"

using namespace xtratest;

namespace {

CPartSearchDlg* formOf(HWND window) { return dynamic_cast<CPartSearchDlg*>(CWnd::FromHandlePermanent(window)); }

std::string searchCell(CDataGridWnd* grid, UINT row, UINT col)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

class SearchDialog : public PartCatalogue {
protected:
    // The same part number under a second manufacturer M2 ("Second maker").
    void secondMaker(const char* reference)
    {
        const XtraPathEntry path[3] = {pathEntry(XTRA_LEVEL_FABR, "Other maker", "OP", "M2"),
                                       pathEntry(XTRA_LEVEL_GROUP, "Group", "GP"),
                                       pathEntry(XTRA_LEVEL_DIRECTORY, "Dir", "DP")};
        XtraQuantityRules q{2, 20, 2, "m", "GP"};
        XtraPartRecord p{3, "M2", "", "Second"};
        std::strcpy(p.reference, reference);
        ASSERT_EQ(XTRA_RefCreate(0, 3, path, &q, &p), 0);
        ASSERT_EQ(PRDXADD_FabrCreate(number(), "M2", "Second maker", 0, nullptr), 0);
    }
};

TEST_F(SearchDialog, LinesPerManufacturerNeighboursAndOk)
{
    part("A100");
    part("B200");
    secondMaker("B200");
    part("C300");
    XtraQuantityRecord quantity{};
    XtraPartReference reference{};
    std::strcpy(reference.reference, "B200");
    std::strcpy(reference.description, "old");
    CPartSearchDlg dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetQuantityMode(1370);
    dialog.SetQuantity(-5);
    dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(&quantity));
    dialog.SetPartRecord(reinterpret_cast<BYTE*>(&reference));
    UINT beepType = 0;
    const UINT beeps = win32BeepCount(&beepType);
    DialogSteps steps({[&](HWND d) {
        CDataGridWnd* grid = formOf(d)->GetGrid();
        EXPECT_EQ(DialogSteps::text(d), "Part No searching");
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 1202)));  // a writable catalogue
        EXPECT_EQ(DialogSteps::text(d, 1251), "1");
        EXPECT_EQ(searchCell(grid, 0, 2), "Manufacturer");
        EXPECT_EQ(searchCell(grid, 1, 1) + "|" + searchCell(grid, 1, 2), "B200|Maker");
        EXPECT_EQ(searchCell(grid, 2, 1) + "|" + searchCell(grid, 2, 2) + "|" + searchCell(grid, 2, 3), "B200|Second maker|Second");
        EXPECT_EQ(searchCell(grid, 3, 1), "");
        // Neighbours in key order, and a beep past the last.
        DialogSteps::press(d, 1200);
        EXPECT_EQ(DialogSteps::text(d, 1250), "C300");
        DialogSteps::press(d, 1200);
        EXPECT_EQ(DialogSteps::text(d, 1250), "C300");
        SetDlgItemText(d, 1250, "B1");  // no such part number: the nearest below
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDOK)));
        DialogSteps::press(d, 1201);
        EXPECT_EQ(DialogSteps::text(d, 1250), "A100");
        SetDlgItemText(d, 1250, "B200");
        // The quantity buttons stay within 1 and one below 99999999.
        DialogSteps::press(d, 501);
        EXPECT_EQ(DialogSteps::text(d, 1251), "1");
        SetDlgItemText(d, 1251, "");
        DialogSteps::press(d, 501);
        EXPECT_EQ(DialogSteps::text(d, 1251), "");
        DialogSteps::press(d, 1101);
        SetDlgItemText(d, 1252, "LINE2");
        grid->SetCurrentCell(2, 1, FALSE);
        DialogSteps::click(d, IDOK);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(win32BeepCount(&beepType), beeps + 1);
    EXPECT_EQ(quantity.mode, 1372);
    EXPECT_EQ(quantity.quantity, 2);  // the second line's minimum, its range taken with the line
    EXPECT_STREQ(quantity.unit, "m");
    EXPECT_STREQ(quantity.groupText, "LINE2");
    EXPECT_EQ(reference.batch, 3);
    EXPECT_STREQ(reference.fabr, "M2");
    EXPECT_STREQ(reference.reference, "B200");
    EXPECT_STREQ(reference.description, "Second");
}

TEST_F(SearchDialog, ExportChecksAndCompletesTheRecords)
{
    part("A100", "Dir", 3, 30);
    HWND w = caller.m_hWnd;
    XtraQuantityRecord quantity{};
    XtraPartReference reference{};
    XtraIdentRecord ident{};
    XtraLevelName names[3] = {};
    WORD count = 0;
    EXPECT_EQ(XTRA_RefSearchRes(0, NULL, 1370, 1, "", 3, &count, names, &ident, &quantity, &reference),
              XTRA_ERR_WINDOW);
    EXPECT_EQ(XTRA_RefSearchRes(0, w, 1376, 1, "", 3, &count, names, &ident, &quantity, &reference), XTRA_ERR_MODE);
    EXPECT_EQ(XTRA_RefSearchRes(0, w, 1373, 1, "EIGHTCHR", 3, &count, names, &ident, &quantity, &reference),
              XTRA_ERR_GROUP_TEXT);
    EXPECT_EQ(XTRA_RefSearchRes(0, w, 1371, 1, "EIGHTCHR", 0, &count, names, &ident, &quantity, &reference),
              XTRA_ERR_CAPACITY);
    EXPECT_EQ(XTRA_RefSearchRes(7, w, 1371, 1, "", 3, &count, names, &ident, &quantity, &reference),
              XTRA_ERR_NOT_OPEN);
    std::strcpy(reference.reference, "A100");
    {
        DialogSteps steps({[](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); }});
        EXPECT_EQ(XTRA_RefSearchRes(0, w, 1371, 1, "", 3, &count, names, &ident, &quantity, &reference), 1);
    }
    {
        DialogSteps steps({[](HWND d) {
            DialogSteps::press(d, 1101);
            SetDlgItemText(d, 1252, "TXT");
            formOf(d)->GetGrid()->SetCurrentCell(1, 1, FALSE);
            DialogSteps::click(d, IDOK);
        }});
        EXPECT_EQ(XTRA_RefSearchRes(0, w, 1370, 1, "", 3, &count, names, &ident, &quantity, &reference), 0);
    }
    EXPECT_EQ(quantity.mode, 1372);
    EXPECT_STREQ(quantity.groupText, "TXT");
    EXPECT_EQ(quantity.quantity, 3);  // raised to the part's minimum by the location
    EXPECT_STREQ(quantity.groupPrefix, "DP");
    EXPECT_STREQ(reference.fabrName, "Maker");
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(names[2].name, "Dir");
    EXPECT_STREQ(ident.code, "USR");
}

} // namespace
