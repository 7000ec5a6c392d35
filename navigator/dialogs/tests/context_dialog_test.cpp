// The context dialog on the sample standard catalogue "STD": rows from the settings' ATTR
// keys with the values that have a display text, the remembered choices written back under
// the keys they were read from, the switch greying every row, the view type, the height and
// rows laid out, a huge NB_ATTR bounded, and the place written on every way out.
#include "cnavi/context_dialog.h"

#include "search_fixture.h"

#include <navres_search_ids.h>

#include <map>
#include <vector>

using namespace cnavi;

namespace {

class ContextDialogTest : public SearchDialogTest {
protected:
    void SetUp() override
    {
        SearchDialogTest::SetUp();
        ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 202, (install + "/stdnorm").c_str(), 1120, 0), 0);
    }
    // Three ATTR keys, the second empty: two rows, ADDR reading CHOICE0 and PROTECT CHOICE2.
    void writeContext(const std::string& more)
    {
        writeSettings("[CONTEXT]\nNB_ATTR=3\nATTR1=ADDR\nATTR2=\nATTR3=PROTECT\nCHOICE0=2\nCHOICE1=0\nCHOICE2=1\n" + more +
                      "[ADDR]\nLIBELLE=Address\nAdresse simple=Single\nAdresse A/B=A/B pair\n"
                      "[PROTECT]\nLIBELLE=Protection\nIP67=Sealed IP67\n");
    }
    INT_PTR run(CContextDialog& dialog, std::deque<DialogDriver::Step> steps)
    {
        DialogDriver driver(std::move(steps));
        const INT_PTR result = dialog.DoModal();
        overrun = driver.overrun();
        return result;
    }
    static std::vector<std::string> items(CComboBox* combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            texts.emplace_back(LPCSTR(text));
        }
        return texts;
    }
    int overrun = 0;
};

TEST_F(ContextDialogTest, RowsOfValuesWithATextAndTheChoicesWrittenBackWhereTheyWereRead)
{
    writeContext("TYPE=3\n");
    CContextDialog dialog(&settings, nullptr);
    dialog.SetUseContext(1);
    std::vector<std::string> address, protection;
    int addressSelected = -2, protectionSelected = -2;
    CRect window, client, ok, cancel, label0, combo1;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                               ASSERT_EQ(dialog.GetRowCount(), 2);
                               address = items(dialog.GetCombo(0));
                               protection = items(dialog.GetCombo(1));
                               addressSelected = dialog.GetCombo(0)->GetCurSel();
                               protectionSelected = dialog.GetCombo(1)->GetCurSel();
                               ::GetWindowRect(d, &window);
                               ::GetClientRect(d, &client);
                               ok = ClientRectOf(d, IDOK);
                               cancel = ClientRectOf(d, IDCANCEL);
                               dialog.GetLabel(0)->GetWindowRect(&label0);
                               dialog.GetCombo(1)->GetWindowRect(&combo1);
                               ::MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&label0), 2);
                               ::MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&combo1), 2);
                               dialog.GetCombo(0)->SetCurSel(1);
                               ::PostMessage(d, WM_COMMAND, IDOK, 0);
                           }}),
              IDOK);
    EXPECT_EQ(overrun, 0);
    const std::string none = "(none)";
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(std::vector<std::string>(address.begin() + 1, address.end()), (std::vector<std::string>{"Single", "A/B pair"}));
    EXPECT_EQ(std::vector<std::string>(protection.begin() + 1, protection.end()), (std::vector<std::string>{"Sealed IP67"}))
        << "IP20 has no text in the settings";
    EXPECT_EQ(addressSelected, 2) << "CHOICE0";
    EXPECT_EQ(protectionSelected, 1) << "CHOICE2, the key of ATTR3";
    EXPECT_EQ(window.Height(), 2 * 30 + 120);
    EXPECT_EQ(ok.right, client.right - 240 + ok.Width());
    EXPECT_EQ(ok.bottom, client.bottom - 5);
    EXPECT_EQ(cancel.left, client.right - 120);
    EXPECT_EQ(label0.TopLeft(), CPoint(20, 52));
    EXPECT_EQ(combo1.left, client.Width() / 2 + 20);
    EXPECT_EQ(combo1.top, 80);

    // Each row's choice goes back under its own key: PROTECT keeps CHOICE2.
    EXPECT_EQ(setting("CONTEXT", "CHOICE0"), 1);
    EXPECT_EQ(setting("CONTEXT", "CHOICE2"), 1);
    EXPECT_EQ(setting("CONTEXT", "CHOICE1"), 0) << "the empty ATTR2's key is not written";
    EXPECT_EQ(setting("CONTEXT", "TYPE"), 3);
    CStringArray names, codes;
    WORD viewType = 0;
    dialog.GetChoices(names, codes, viewType);
    std::map<std::string, std::string> pairs;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) pairs[LPCSTR(names[i])] = LPCSTR(codes[i]);
    EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"ADDR", "Adresse simple"}, {"PROTECT", "IP67"}}));
    EXPECT_EQ(viewType, 3);
    EXPECT_EQ(dialog.GetUseContext(), 1u);
    EXPECT_NE(setting("POSCONTEXT", "X"), -12345);
}

TEST_F(ContextDialogTest, UncheckingTheSwitchGreysEveryRowAndAFirstItemYieldsNoPair)
{
    writeContext("VIEW_TYPE=1\nTYPE=1\n");
    CContextDialog dialog(&settings, nullptr);
    dialog.SetUseContext(1);
    bool rowsEnabled = true, viewShown = false, radioOne = false;
    CRect window;
    run(dialog, {[&](HWND d) {
        ::GetWindowRect(d, &window);
        viewShown = ::IsWindowVisible(::GetDlgItem(d, IDC_NAV_VIEW_TYPE_FRAME)) != FALSE;
        radioOne = ::IsDlgButtonChecked(d, IDC_NAV_VIEW_TYPE_1) == BST_CHECKED;
        ::SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_NAV_CONTEXT_ON, BN_CLICKED), 0);  // the box itself is not clicked
        ::CheckDlgButton(d, IDC_NAV_CONTEXT_ON, BST_UNCHECKED);
        ::SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_NAV_CONTEXT_ON, BN_CLICKED), 0);
        rowsEnabled = dialog.GetCombo(0)->IsWindowEnabled() || dialog.GetLabel(1)->IsWindowEnabled() ||
                      ::IsWindowEnabled(::GetDlgItem(d, IDC_NAV_VIEW_TYPE_1));
        dialog.GetCombo(0)->SetCurSel(0);
        dialog.GetCombo(1)->SetCurSel(0);
        ::PostMessage(d, WM_COMMAND, IDOK, 0);
    }});
    EXPECT_FALSE(rowsEnabled);
    EXPECT_TRUE(viewShown);
    EXPECT_TRUE(radioOne);
    EXPECT_EQ(window.Height(), 2 * 30 + 120 + 100);
    EXPECT_EQ(dialog.GetUseContext(), 0u);
    CStringArray names, codes;
    WORD viewType = 0;
    dialog.GetChoices(names, codes, viewType);
    EXPECT_EQ(names.GetSize(), 0);
    EXPECT_EQ(viewType, 1);
    EXPECT_EQ(setting("CONTEXT", "TYPE"), 1);
}

TEST_F(ContextDialogTest, AHugeAttributeCountReadsNoMoreKeysThanTheSectionHolds)
{
    writeContext("");
    writeSettings("[CONTEXT]\nNB_ATTR=2000000000\nATTR1=ADDR\n[ADDR]\nLIBELLE=Address\nAdresse simple=Single\n");
    CContextDialog dialog(&settings, nullptr);
    INT_PTR rows = -1;
    EXPECT_EQ(run(dialog, {[&](HWND d) {
                               rows = dialog.GetRowCount();
                               ::PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                           }}),
              IDCANCEL);
    EXPECT_EQ(rows, 1);
}

TEST_F(ContextDialogTest, EveryWayOutWritesThePlaceAndOffTheScreenBecomesZero)
{
    const std::vector<DialogDriver::Step> waysOut = {
        DialogDriver::press(IDOK),
        DialogDriver::press(IDCANCEL),
        [](HWND d) { ::PostMessage(d, WM_CLOSE, 0, 0); },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        writeContext("[POSCONTEXT]\nX=5000\nY=" + std::to_string(20 + i) + "\nCX=400\nCY=200\n");
        CContextDialog dialog(&settings, nullptr);
        CRect window;
        run(dialog, {[&](HWND d) {
                         ::GetWindowRect(d, &window);
                         ::PostMessage(d, WM_NULL, 0, 0);
                     },
                     waysOut[i]});
        EXPECT_EQ(overrun, 0) << "way " << i;
        EXPECT_EQ(window.left, 0);
        EXPECT_EQ(window.Width(), 400) << "the width is kept, the height follows the rows";
        EXPECT_EQ(setting("POSCONTEXT", "X"), 0) << "way " << i;
        EXPECT_EQ(setting("POSCONTEXT", "Y"), int(20 + i)) << "way " << i;
        EXPECT_EQ(setting("POSCONTEXT", "CY"), 2 * 30 + 120) << "way " << i;
    }
}

} // namespace
