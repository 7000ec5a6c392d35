// The reference search and reference choice dialogs on the real catalogue access and the
// sample catalogues: patterns searched in order, the filter typed, picks handed to the main
// view with the dialog left open, the window's place, and the choice of a continuation.
#include "cnavi/ref_search_dialogs.h"

#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"
#include "mm_fixture.h"
#include "search_fixture.h"

#include <navres_search_ids.h>

#include <vector>

using namespace cnavi;

namespace {

std::vector<std::string> linesOf(CListHier& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        char text[256] = {};
        list.GetText(i, text, int(sizeof text));
        lines.emplace_back(text);
    }
    return lines;
}

std::vector<std::string> referencesOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> references;
    for (const std::string& line : lines) references.push_back(line.substr(0, line.find(" - ")));
    return references;
}

using RefSearchDialogs = SearchDialogTest;

TEST_F(RefSearchDialogs, PatternsAreSearchedInOrderAndTheFilterNarrowsTheList)
{
    CRefMMDialog dialog("ZA-2AI-U;ZD-4I*;[11,13]", &settings, nullptr);
    dialog.SetCatalogueCode("ASI");
    std::vector<std::string> all, filtered, cleared, nothing;
    DialogDriver driver({
        [&](HWND d) {
            all = referencesOf(linesOf(dialog.GetList()));
            ::SetDlgItemText(d, IDC_NAV_REF_FILTER, "ab");
            filtered = referencesOf(linesOf(dialog.GetList()));
            ::SetDlgItemText(d, IDC_NAV_REF_FILTER, "no such text");
            nothing = linesOf(dialog.GetList());
            ::SetDlgItemText(d, IDC_NAV_REF_FILTER, "");
            cleared = referencesOf(linesOf(dialog.GetList()));
            ::PostMessage(d, WM_NULL, 0, 0);
        },
        DialogDriver::press(IDCANCEL),
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.overrun(), 0);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], "ZA-2AI-U") << "the first pattern's answers first";
    EXPECT_EQ(filtered, (std::vector<std::string>{"ZD-4I-AB", "ZD-4I4O-AB"}));
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(cleared, all);
}

TEST_F(RefSearchDialogs, APickBecomesAResultAndTheDialogStaysOpen)
{
    CRefMMDialog dialog("ZD-4I*", &settings, nullptr);
    dialog.SetCatalogueCode("ASI");
    bool stillOpen = false;
    DialogDriver driver({
        [&](HWND d) {
            dialog.GetList().SetCurLine(2);
            ::PostMessage(d, WM_COMMAND, ID_NAV_PICK_REFERENCE, 0);
        },
        [&](HWND d) {
            stillOpen = ::IsWindowVisible(d) != FALSE;
            dialog.GetList().SetCurLine(0);
            ::PostMessage(d, WM_COMMAND, MAKEWPARAM(IDC_NAV_REFERENCE_LIST, LBN_DBLCLK), LPARAM(dialog.GetList().GetSafeHwnd()));
        },
        DialogDriver::press(IDOK),  // does nothing
        DialogDriver::press(IDCANCEL),
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(driver.overrun(), 0);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(calls.size(), 2u);
    // The reference keeps its dashes: the line is cut at the separator it was written with.
    EXPECT_EQ(calls[0].rfind("AddReference(ASI, ZD-4I", 0), 0u) << calls[0];
    EXPECT_NE(calls[0].find(", 1, 1, -1)"), std::string::npos) << calls[0];
    EXPECT_EQ(settings.GetEndCode(), 2);
}

TEST_F(RefSearchDialogs, ThePlaceIsWrittenOnEveryWayOutAndOffTheScreenBecomesZero)
{
    const std::vector<DialogDriver::Step> waysOut = {
        DialogDriver::press(IDCANCEL),
        DialogDriver::press(ID_NAV_CLOSE),
        [](HWND d) { ::PostMessage(d, WM_CLOSE, 0, 0); },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        writeSettings("[POSREFMM]\nX=5000\nY=" + std::to_string(30 + i) + "\nCX=380\nCY=260\n");
        CRefMMDialog dialog("ZD-4I", &settings, nullptr);
        dialog.SetCatalogueCode("ASI");
        CRect window;
        MINMAXINFO limits{};
        DialogDriver driver({[&](HWND d) {
                                 ::GetWindowRect(d, &window);
                                 ::SendMessage(d, WM_GETMINMAXINFO, 0, LPARAM(&limits));
                                 ::PostMessage(d, WM_NULL, 0, 0);
                             },
                             waysOut[i]});
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(driver.overrun(), 0) << "way " << i;
        EXPECT_EQ(window.left, 0);
        EXPECT_EQ(setting("POSREFMM", "X"), 0) << "way " << i;
        EXPECT_EQ(setting("POSREFMM", "Y"), int(30 + i)) << "way " << i;
        EXPECT_EQ(setting("POSREFMM", "CX"), 380);
        EXPECT_EQ(limits.ptMinTrackSize.x, 200);
        EXPECT_EQ(limits.ptMinTrackSize.y, 120);
    }
}

TEST_F(RefSearchDialogs, TheChoiceOffersTheContinuationsOfTheResultsCode)
{
    CResultReference result(1, "ZD-4I", "ASI");
    struct Case { const char* name; std::function<void(HWND, CRefChoiceDialog&)> act; INT_PTR answer; const char* chosen; };
    const Case cases[] = {
        {"the second line, OK", [](HWND d, CRefChoiceDialog& c) { c.GetList().SetCurLine(1); ::PostMessage(d, WM_COMMAND, IDOK, 0); },
         IDOK, "ZD-4I-AB"},
        {"no line, OK", [](HWND d, CRefChoiceDialog& c) { c.GetList().SetCurSel(-1); ::PostMessage(d, WM_COMMAND, IDOK, 0); },
         IDCANCEL, ""},
        {"Cancel", [](HWND d, CRefChoiceDialog&) { ::PostMessage(d, WM_COMMAND, IDCANCEL, 0); }, IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        CRefChoiceDialog dialog(&settings, &result, nullptr, nullptr);
        std::vector<std::string> lines;
        DialogDriver driver({[&](HWND d) {
            lines = referencesOf(linesOf(dialog.GetList()));
            c.act(d, dialog);
        }});
        EXPECT_EQ(dialog.DoModal(), c.answer) << c.name;
        EXPECT_EQ(lines, (std::vector<std::string>{"ZD-4I", "ZD-4I-AB", "ZD-4I4O-AB"})) << c.name;
        EXPECT_EQ(dialog.GetAnsweringCode(), 1) << "XX answers nothing, ASI does";
        EXPECT_FALSE(dialog.IsNodeMode());
        EXPECT_EQ(dialog.GetChosenReference(), c.chosen) << c.name;
    }
}

} // namespace

namespace {

TEST_F(RefSearchDialogs, WithReferencesTheChoiceOffersTheNodesOfTheFirstBaseThatKnowsTheFirst)
{
    mmtest::EmptyBase empty;
    int32_t number = 0;
    for (const char* code : {"M01", "M02"})
        ASSERT_EQ(LBDMM_CreateModelNode(empty.handle, mmtest::nodeInfo(5, code[2] == '1' ? "Relais" : "Contacteur", code, 0, "",
                                                                        "ASI", 1),
                                        mmtest::codes({}), number),
                  LBDMM_OK);
    ASSERT_EQ(LBDMM_CloseBase(empty.handle), LBDMM_OK);
    CMMBase base;
    ASSERT_EQ(base.Open(empty.path().c_str(), "GH", nullptr, 1), 1);
    settings.GetBases()->Add(&base);
    struct Case { std::vector<const char*> references; std::vector<std::string> labels; };
    const Case cases[] = {
        {{"M01", "NONE", "M02"}, {"Relais", "Contacteur"}},  // a reference the base lacks is left out
        {{"M01"}, {}},                                       // one reference: nothing offered
        {{"NONE", "M01"}, {}},                               // no base knows the first
    };
    for (const Case& c : cases) {
        CStringArray references;
        for (const char* r : c.references) references.Add(r);
        CRefChoiceDialog dialog(&settings, nullptr, &references, nullptr);
        std::vector<std::string> labels;
        DialogDriver driver({[&](HWND d) {
            labels = linesOf(dialog.GetList());
            dialog.GetList().SetCurLine(int(labels.size()) - 1);
            ::PostMessage(d, WM_COMMAND, IDOK, 0);
        }});
        const INT_PTR answer = dialog.DoModal();
        EXPECT_TRUE(dialog.IsNodeMode());
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(answer, c.labels.empty() ? IDCANCEL : IDOK);
        if (!c.labels.empty()) {
            ASSERT_NE(dialog.GetChosenNode(), nullptr);
            CString label;
            dialog.GetChosenNode()->GetLabel(label);
            EXPECT_EQ(std::string(LPCSTR(label)), c.labels.back());
        }
    }
    settings.GetBases()->RemoveAll();
}

} // namespace
