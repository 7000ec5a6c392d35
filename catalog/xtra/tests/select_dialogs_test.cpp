// The part selection dialogs driven as a person would, alone and through the selection
// exports: the quantity modes, the quantity buttons, the records written byte for byte
// after OK (all or nothing), the path as far as the caller has room, the grid limits of
// both forms, the state kept for the next opening, and the exports' checks in order.
#include <cstring>

#include "part_fixture.h"
#include "widgetry/list_hier.h"
#include "xtra/select_dialogs.h"

using namespace xtratest;

namespace {

using Step = DialogSteps::Step;

template <class Form>
Form* formOf(HWND window)
{
    return dynamic_cast<Form*>(CWnd::FromHandlePermanent(window));
}

bool visible(HWND d, int id) { return (GetWindowLong(GetDlgItem(d, id), GWL_STYLE) & WS_VISIBLE) != 0; }
bool enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != FALSE; }

// Expands the one-list form's lines named, then selects the last.
void walk(HWND d, std::initializer_list<const char*> names)
{
    CListHier* list = formOf<CPartSelectDlg>(d)->GetList();
    int line = -1;
    for (const char* name : names) {
        line = -1;
        for (int l = 0; l < list->GetCount() && line < 0; ++l) {
            char text[64] = {};
            list->GetText(l, text, sizeof text);
            if (std::string(text) == name) line = l;
        }
        ASSERT_GE(line, 0) << name;
        list->Expand(list->GetItemId(line), FALSE);
    }
    list->SetCurSel(line);
    SendMessage(d, WM_COMMAND, MAKEWPARAM(CPartSelectDlg::listId, LBN_SELCHANGE), LPARAM(list->m_hWnd));
}

std::string cell(CDataGridWnd* grid, UINT row)
{
    CString text;
    grid->GetCellText(row, 1, text);
    return std::string(text);
}

class SelectDialogs : public PartCatalogue {
protected:
    template <class Form>
    int run(Form& dialog, std::deque<Step> script)
    {
        script.push_back([](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); });
        DialogSteps steps(std::move(script));
        return int(dialog.DoModal());
    }
    void manyParts(RdmAddr dir, int count)
    {
        VistaTransaction transaction(dynamic_cast<VistaAppTask*>(db()->GetTask()));
        CFabrRecord owner(db());
        ASSERT_TRUE(owner.SetAddress(dir) && owner.SetOwner(xtra::nodeReferencesSet));
        for (int i = 1; i <= count; ++i) {
            CRefRecord ref(db());
            char name[16];
            std::snprintf(name, sizeof name, "R%04d", i);
            ref.SetDataText(name);
            ref.SetFabr("M1");
            ASSERT_TRUE(ref.CreateAtEnd(xtra::nodeReferencesSet));
        }
        transaction.Commit();
    }
};

TEST_F(SelectDialogs, QuantityModesByForm)
{
    part("P1");
    const struct {
        WORD mode;
        bool groupOn;
        std::vector<int> hidden, disabledOne, disabledThree;
        WORD returned;  // with the radio as opened
    } cases[] = {
        {1370, false, {}, {}, {}, 1370},
        {1371, false, {1101, 1251}, {}, {}, 1371},
        {1372, true, {}, {}, {}, 1372},
        {1373, true, {1100, 1250, 500, 501}, {}, {}, 1373},
        {1374, false, {1101, 1251}, {1250, 500, 501, 1100}, {1250, 500, 501}, 1374},
        {1375, true, {1100, 1250, 500, 501}, {1251, 1101}, {1251}, 1375},
    };
    for (const auto& c : cases) {
        for (bool oneList : {true, false}) {
            XtraQuantityRecord quantity{};
            CPartSelectDlg one(catalogue().GetCaptionMap(), &caller);
            CPartSelect3Dlg three(catalogue().GetCaptionMap(), &caller);
            CPartSelectBase& dialog = oneList ? static_cast<CPartSelectBase&>(one) : three;
            dialog.SetQuantityMode(c.mode);
            dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(&quantity));
            const Step check = [&](HWND d) {
                if (oneList) walk(d, {"User parts", "Maker", "Group", "Dir"});
                EXPECT_EQ(IsDlgButtonChecked(d, 1101) != 0, c.groupOn) << c.mode;
                EXPECT_EQ(IsDlgButtonChecked(d, 1100) != 0, !c.groupOn) << c.mode;
                for (int id : {1100, 1101, 1250, 1251, 500, 501}) {
                    const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), id) != c.hidden.end();
                    EXPECT_EQ(visible(d, id), !hidden) << c.mode << " " << id;
                    const auto& off = oneList ? c.disabledOne : c.disabledThree;
                    if (!hidden) {
                        EXPECT_EQ(enabled(d, id), std::find(off.begin(), off.end(), id) == off.end())
                            << c.mode << " " << id << (oneList ? " one" : " three");
                    }
                }
                DialogSteps::click(d, IDOK);
            };
            EXPECT_EQ(run(dialog, {check}), IDOK) << c.mode;
            EXPECT_EQ(quantity.mode, c.returned);
        }
    }
}

TEST_F(SelectDialogs, ModeFollowsTheRadioAndTheQuantityButtonsStayInRange)
{
    part("P1");
    XtraQuantityRecord quantity{};
    CPartSelect3Dlg dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetQuantity(-5);
    dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(&quantity));
    EXPECT_EQ(run(dialog, {[](HWND d) {
                  EXPECT_EQ(DialogSteps::text(d, 1250), "1");
                  DialogSteps::press(d, 501);
                  EXPECT_EQ(DialogSteps::text(d, 1250), "1");
                  DialogSteps::press(d, 500);
                  EXPECT_EQ(DialogSteps::text(d, 1250), "2");
                  SetDlgItemText(d, 1250, "99999998");
                  DialogSteps::press(d, 500);
                  EXPECT_EQ(DialogSteps::text(d, 1250), "99999998");
                  DialogSteps::press(d, 1101);
                  EXPECT_FALSE(enabled(d, 1250));
                  SetDlgItemText(d, 1251, "GRP1234");
                  DialogSteps::click(d, IDOK);
              }}),
              IDOK);
    EXPECT_EQ(quantity.mode, 1372);
    EXPECT_STREQ(quantity.groupText, "GRP1234");
    EXPECT_EQ(quantity.quantity, 1);
}

TEST_F(SelectDialogs, OkWritesTheRecordsAndTheLowestLevelsItHasRoomFor)
{
    part("P1", "Dir", 2, 40);
    part("P2", "Dir", 3, 30);
    const struct {
        bool oneList;
        short capacity;
        std::vector<std::string> names;
    } cases[] = {
        {true, 16, {"Maker", "Group", "Dir"}}, {true, 2, {"Group", "Dir"}},  {true, -1, {}},
        {false, 16, {"Maker", "Group", "Dir"}}, {false, 2, {"Group", "Dir"}}, {false, 1, {"Dir"}},
    };
    for (const auto& c : cases) {
        XtraQuantityRecord quantity{};
        XtraPartReference reference{};
        XtraLevelName names[4] = {};
        std::memset(names, 'x', sizeof names);
        WORD count = 99;
        CPartSelectDlg one(catalogue().GetCaptionMap(), &caller);
        CPartSelect3Dlg three(catalogue().GetCaptionMap(), &caller);
        CPartSelectBase& dialog = c.oneList ? static_cast<CPartSelectBase&>(one) : three;
        dialog.SetQuantity(12);
        dialog.SetPathCapacity(c.capacity);
        dialog.SetLevelCountOutput(&count);
        dialog.SetLevelNamesOutput(names[0].name);
        dialog.SetQuantityRecord(reinterpret_cast<BYTE*>(&quantity));
        dialog.SetPartRecord(reinterpret_cast<BYTE*>(&reference));
        const bool oneList = c.oneList;
        EXPECT_EQ(run(dialog, {[=](HWND d) {
                      if (oneList) walk(d, {"User parts", "Maker", "Group", "Dir"});
                      CDataGridWnd* grid = formOf<CPartSelectBase>(d)->GetGrid();
                      EXPECT_EQ(cell(grid, 2), "P2");
                      grid->SetCurrentCell(2, 1, FALSE);
                      DialogSteps::click(d, IDOK);
                  }}),
                  IDOK);
        EXPECT_EQ(count, 3);
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_STREQ(names[i].name, c.names[i].c_str());
        // Nothing past the room given.
        EXPECT_EQ(names[c.names.size()].name[0], 'x');
        XtraQuantityRecord expectedQuantity{};
        expectedQuantity.quantity = 12;
        expectedQuantity.mode = 1370;
        std::strcpy(expectedQuantity.unit, "pce");
        std::strcpy(expectedQuantity.groupText, "");
        std::strcpy(expectedQuantity.groupPrefix, "DP");
        EXPECT_EQ(std::memcmp(&quantity, &expectedQuantity, sizeof quantity), 0);
        XtraPartReference expectedPart{};
        expectedPart.batch = 1;
        std::strcpy(expectedPart.fabr, "M1");
        std::strcpy(expectedPart.fabrName, "Maker");
        std::strcpy(expectedPart.reference, "P2");
        std::strcpy(expectedPart.description, "Part");
        EXPECT_EQ(std::memcmp(&reference, &expectedPart, sizeof reference), 0);
    }
}

TEST_F(SelectDialogs, GridLimitsAndTheStateOfTheNextOpening)
{
    part("P1");
    manyParts(directory(), 59);
    for (bool oneList : {true, false}) {
        CPartSelectDlg one(catalogue().GetCaptionMap(), &caller);
        CPartSelect3Dlg three(catalogue().GetCaptionMap(), &caller);
        CPartSelectBase& dialog = oneList ? static_cast<CPartSelectBase&>(one) : three;
        EXPECT_EQ(run(dialog, {[=](HWND d) {
                      if (oneList) walk(d, {"User parts", "Maker", "Group", "Dir"});
                      CDataGridWnd* grid = formOf<CPartSelectBase>(d)->GetGrid();
                      EXPECT_EQ(cell(grid, 49), "R0048");
                      EXPECT_EQ(cell(grid, 60), oneList ? "" : "R0059");
                      grid->SetCurrentCell(5, 1, FALSE);
                      DialogSteps::click(d, IDOK);
                  }}),
                  IDOK);
        // Opened again: the same directory and the same part number.
        CPartSelectDlg oneAgain(catalogue().GetCaptionMap(), &caller);
        CPartSelect3Dlg threeAgain(catalogue().GetCaptionMap(), &caller);
        CPartSelectBase& again = oneList ? static_cast<CPartSelectBase&>(oneAgain) : threeAgain;
        EXPECT_EQ(run(again, {[](HWND d) {
                      EXPECT_EQ(LOWORD(formOf<CPartSelectBase>(d)->GetGrid()->GetCurrentCell()), 5);
                      EXPECT_EQ(cell(formOf<CPartSelectBase>(d)->GetGrid(), 1), "P1");
                  }}),
                  IDCANCEL);
    }
}

TEST_F(SelectDialogs, OneListAboveTheManufacturerWritesNothing)
{
    // A part filed directly under the manufacturer item's parent is out of reach: a part
    // number in the top directory has no manufacturer.
    part("P1");
    {
        VistaTransaction transaction(dynamic_cast<VistaAppTask*>(db()->GetTask()));
        CFabrRecord top(db());
        ASSERT_TRUE(top.SetAddress(catalogue().GetTopRecord()) && top.SetOwner(xtra::nodeReferencesSet));
        CRefRecord ref(db());
        ref.SetDataText("TOP1");
        ref.SetFabr("M1");
        ASSERT_TRUE(ref.CreateAtEnd(xtra::nodeReferencesSet));
        transaction.Commit();
    }
    XtraPartReference reference{};
    CPartSelectDlg dialog(catalogue().GetCaptionMap(), &caller);
    dialog.SetPartRecord(reinterpret_cast<BYTE*>(&reference));
    EXPECT_EQ(run(dialog, {[](HWND d) {
                  walk(d, {"User parts"});
                  EXPECT_EQ(cell(formOf<CPartSelectBase>(d)->GetGrid(), 1), "TOP1");
                  DialogSteps::click(d, IDOK);
              }}),
              IDCANCEL);
    EXPECT_EQ(reference.reference[0], 0);
}

TEST_F(SelectDialogs, ExportsCheckInOrderAndOpenTheCatalogueForm)
{
    part("P1");
    HWND w = caller.m_hWnd;
    WORD count = 0;
    XtraLevelName names[3] = {};
    XtraQuantityRecord quantity{};
    XtraPartReference reference{};
    XtraIdentRecord ident{};
    const struct {
        short expected;
        HWND window;
        WORD resultMode, quantityMode;
        const char* text;
        short capacity;
        LONG key;
    } cases[] = {
        {XTRA_ERR_WINDOW, NULL, 1539, 1, "", 0, 7},
        {XTRA_ERR_MODE, w, 1539, 1, "", 0, 7},
        {XTRA_ERR_MODE, w, 1542, 1370, "", 3, 0},
        {XTRA_ERR_MOVE_KIND, w, 1540, 1369, "", 0, 7},
        {XTRA_ERR_GROUP_TEXT, w, 1540, 1372, "EIGHTCHR", 0, 7},
        {XTRA_ERR_CAPACITY, w, 1540, 1371, "EIGHTCHR", 0, 7},
        {XTRA_ERR_NOT_OPEN, w, 1543, 1370, "", -1, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XTRA_RefGetHierRes(c.key, c.window, c.resultMode, 0, nullptr, c.quantityMode, 1, c.text,
                                     c.capacity, &count, names, &ident, &quantity, &reference),
                  c.expected)
            << c.expected;
    // A preset path, then the three-list form (the catalogue's levels) chosen and confirmed.
    XtraLevelName preset[3] = {};
    std::strcpy(preset[0].name, "Maker");
    std::strcpy(preset[1].name, "Group");
    std::strcpy(preset[2].name, "Nowhere");
    EXPECT_EQ(XTRA_RefGetHierRes(0, w, 1540, 3, preset, 1370, 1, "", 3, &count, names, &ident, &quantity, &reference),
              XTRA_ERR_LEVEL_ENTRY);
    std::strcpy(preset[2].name, "Dir");
    {
        DialogSteps steps({[](HWND d) {
            EXPECT_NE(formOf<CPartSelect3Dlg>(d), nullptr);
            DialogSteps::click(d, IDOK);
        }});
        EXPECT_EQ(XTRA_RefGetHierRes(0, w, 1541, 3, preset, 1370, 4, "", 3, &count, names, &ident, &quantity,
                                     &reference),
                  0);
    }
    EXPECT_STREQ(reference.reference, "P1");
    EXPECT_STREQ(ident.code, "USR");
    EXPECT_EQ(quantity.quantity, 4);
    {
        DialogSteps steps({[](HWND d) { PostMessage(d, WM_SYSCOMMAND, SC_CLOSE, 0); }});
        EXPECT_EQ(XTRA_RefGetRes(0, w, 1370, 1, "", -1, &count, names, &ident, &quantity, &reference), 1);
    }
    // The update: its quantity record is checked, then the part is located and offered.
    quantity = XtraQuantityRecord{};
    quantity.mode = 1369;
    EXPECT_EQ(XTRA_RefUpdateRes(0, nullptr, 0, nullptr, w, 1540, 3, &ident, &quantity, &reference, &count, names),
              XTRA_ERR_QTY_MODE);
    quantity.mode = 1371;
    std::memcpy(quantity.groupPrefix, "ABCD", 4);
    EXPECT_EQ(XTRA_RefUpdateRes(0, nullptr, 0, nullptr, w, 1540, 3, &ident, &quantity, &reference, &count, names),
              XTRA_ERR_QTY_TEXT);
    quantity = XtraQuantityRecord{};
    quantity.mode = 1371;
    quantity.quantity = 7;
    XtraPartReference missing{};
    std::strcpy(missing.fabr, "M1");
    std::strcpy(missing.reference, "NONE");
    EXPECT_EQ(XTRA_RefUpdateRes(0, nullptr, 0, nullptr, w, 1540, 3, &ident, &quantity, &missing, &count, names),
              XTRA_ERR_PART_FABR);
    reference = XtraPartReference{};
    std::strcpy(reference.fabr, "M1");
    std::strcpy(reference.reference, "P1");
    {
        DialogSteps steps({[](HWND d) {
            EXPECT_EQ(DialogSteps::text(d, 1250), "7");
            DialogSteps::click(d, IDOK);
        }});
        EXPECT_EQ(XTRA_RefUpdateRes(0, nullptr, 0, nullptr, w, 1540, 3, &ident, &quantity, &reference, &count, names),
                  0);
    }
    EXPECT_EQ(quantity.mode, 1371);
    EXPECT_EQ(quantity.quantity, 7);
    EXPECT_STREQ(reference.fabrName, "Maker");
}

} // namespace
