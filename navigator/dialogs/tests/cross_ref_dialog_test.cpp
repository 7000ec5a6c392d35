// The cross-reference search dialog on the real catalogue access and the sample catalogues:
// table hits shown in the grid and handed to the main view, catalogue searches with and
// without "*", the refused lone "*", long texts, the stored table written then reused, the
// guide offered a catalogue line first, and the window's place and history written on every
// way out.
#include "cnavi/cross_ref_dialog.h"

#include "search_fixture.h"

#include <navres_controls_ids.h>
#include <navres_search_ids.h>

#include <filesystem>
#include <vector>

using namespace cnavi;

namespace {

class CrossRefDialogTest : public SearchDialogTest {
protected:
    void SetUp() override
    {
        SearchDialogTest::SetUp();
        folder = at("crossref");
        std::filesystem::create_directories(folder);
        // Tables hold their lines in key order. The first line's reference is the sample
        // catalogue's: the tables are brand AS's.
        write(folder + "/maker.txt",
              "// other makers' references\n"
              "\n"
              "\tA200\tZA-2AI-U\n"
              "OTHER\tX100\tZD-4I\tDigital 4 in\tModule 4 E\n"
              "OTHER\tX101\tZD-4O\n"
              "OTHER\tY300\tZP-30-4A\tPower\tAlim\n");
        writeSettings("[PATH]\nCROSSREF=" + folder + "/\n");
    }

    // Runs the dialog with the steps; the history and place are in the settings afterwards.
    INT_PTR run(std::deque<DialogDriver::Step> steps)
    {
        CCrossRefDialog dialog(&settings, nullptr);
        dialog.SetGuideFile("guide.ini");
        current = &dialog;
        DialogDriver driver(std::move(steps));
        const INT_PTR result = dialog.DoModal();
        overrun = driver.overrun();
        current = nullptr;
        return result;
    }
    // A step: types the text in the search combo and asks for the search (command 1).
    DialogDriver::Step search(const char* text)
    {
        return [this, text](HWND) {
            current->GetSearchCombo().SetWindowText(text);
            current->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            gridRows = current->GetGrid().GetRowCount();
            listLines = current->GetReferenceList().GetCount();
            gridShown = current->GetGrid().IsWindowVisible() != FALSE;
            listShown = current->GetReferenceList().IsWindowVisible() != FALSE;
        };
    }
    std::vector<std::string> listTexts()
    {
        std::vector<std::string> texts;
        CListHier& list = current->GetReferenceList();
        for (int i = 0; i < list.GetCount(); ++i) {
            char text[256] = {};
            list.GetText(i, text, int(sizeof text));
            texts.emplace_back(text);
        }
        return texts;
    }
    static DialogDriver::Step close() { return DialogDriver::press(IDCANCEL); }

    std::string folder;
    CCrossRefDialog* current = nullptr;
    int overrun = 0;
    int gridRows = 0, listLines = 0;
    bool gridShown = false, listShown = false;
};

TEST_F(CrossRefDialogTest, ATableHitChosenByEnterBecomesAResultOfTheTablesBrand)
{
    int brand = -2;
    EXPECT_EQ(run({search("x10"),
                   [&](HWND) {
                       brand = current->GetCurrentBrand();
                       current->GetGrid().SetCurrentCell(2, 2, FALSE);
                       win32KeyPress(VK_RETURN);
                   },
                   close()}),
              IDCANCEL);
    EXPECT_EQ(overrun, 0);
    EXPECT_EQ(brand, 1) << "ASI knows ZD-4I, XX does not";
    EXPECT_EQ(gridRows, 3);
    EXPECT_TRUE(gridShown);
    EXPECT_FALSE(listShown);
    // The reference loses its dash; one piece, appended, not modified.
    EXPECT_EQ(calls, (navtest::CallLog{"AddReference(ASI, ZD4O, 1, 0, -1)"}));
    EXPECT_EQ(settingText("CB_CROSSREF", "CB_CROSSREF_0"), "x10") << "the text as typed";
}

TEST_F(CrossRefDialogTest, TheCataloguesAreSearchedWhenTheTablesKnowNothing)
{
    struct Case { const char* text; int lines; };
    const Case cases[] = {
        {"zd-4", 4},       // one asterisk appended: ZD-4I, ZD-4O, ZD-4I4O-AB, ZD-4I-AB
        {"ZD-4I*", 3},     // an asterisk given: searched unchanged (upper-cased)
        {"nothing", 0},    // nothing anywhere: the grid shows, no history
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        run({search(c.text), [&](HWND) { texts = listTexts(); }, close()});
        EXPECT_EQ(listLines, c.lines) << c.text;
        EXPECT_EQ(listShown, c.lines > 0) << c.text;
        EXPECT_EQ(gridShown, c.lines == 0) << c.text;
        for (const std::string& t : texts) EXPECT_NE(t.find(" - "), std::string::npos) << t;
    }
    EXPECT_EQ(settingText("CB_CROSSREF", "CB_CROSSREF_0"), "ZD-4I*");
    EXPECT_EQ(settingText("CB_CROSSREF", "CB_CROSSREF_1"), "zd-4");
    EXPECT_EQ(settingText("CB_CROSSREF", "CB_CROSSREF_2"), "");
}

TEST_F(CrossRefDialogTest, AThirtyCharacterTextIsLookedUpInTheTablesOnly)
{
    run({search("ZD-4IIIIIIIIIIIIIIIIIIIIIIIIIII"), close()});
    EXPECT_EQ(gridRows, 1);
    EXPECT_EQ(listLines, 0);
    EXPECT_TRUE(gridShown);
    run({search("ZD-4IIIIIIIIIIIIIIIIIIIIIIIIII"), close()});  // 29 characters: the catalogues answer nothing either
    EXPECT_EQ(listLines, 0);
}

TEST_F(CrossRefDialogTest, ALoneAsteriskIsRefusedWithAWarning)
{
    std::string warning;
    run({search("*"),
         [&](HWND box) {
             char text[256] = {};
             ::GetDlgItemText(box, 0xFFFF, text, sizeof text);
             warning = text;
             ::PostMessage(box, WM_COMMAND, IDOK, 0);
         },
         close()});
    EXPECT_NE(warning.find('*'), std::string::npos) << warning;
    EXPECT_EQ(overrun, 0);
}

TEST_F(CrossRefDialogTest, ADoubleClickedCatalogueLineGoesToTheGuideThenToTheMainView)
{
    navtest::RecordingOutputServices outputs(calls);
    struct Case { int guideTakes; navtest::CallLog calls; };
    const Case cases[] = {
        // The reference keeps its own dash: the line is cut at the " - " it was written with.
        {0, {"FindGuidePair(NAVTEST, guide.ini, ZD-4I)", "AddReference(ASI, ZD-4I, 1, 1, -1)"}},
        {1, {"FindGuidePair(NAVTEST, guide.ini, ZD-4I)"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        outputs.guideTakes = c.guideTakes;
        run({search("ZD-4I"),
             [&](HWND) {
                 CListHier& list = current->GetReferenceList();
                 list.SetCurLine(0);
                 CRect line;
                 list.GetItemRect(0, &line);
                 list.ClientToScreen(&line);
                 win32MouseClick(Win32MouseButton::Left, line.left + 40, line.top + 3);
                 win32MouseClick(Win32MouseButton::Left, line.left + 40, line.top + 3);
             },
             close()});
        EXPECT_EQ(calls, c.calls) << "guide takes " << c.guideTakes;
    }
}

TEST_F(CrossRefDialogTest, TheStoredTableIsWrittenOnceThenReusedAndADamagedOneIsRebuilt)
{
    const std::string stored = folder + "/crossref.bin";
    run({search("Y3"), close()});
    EXPECT_EQ(gridRows, 2);
    ASSERT_TRUE(std::filesystem::exists(stored));

    // The tables change; the stored form is read, not the tables.
    write(folder + "/maker.txt", "OTHER\tY999\tZD-4I\n");
    run({search("Y3"), close()});
    EXPECT_EQ(gridRows, 2);

    write(stored, "damaged");
    run({search("Y3"), close()});
    EXPECT_EQ(gridRows, 1) << "read as missing, the new tables imported";
    run({search("Y9"), close()});
    EXPECT_EQ(gridRows, 2);
    EXPECT_GT(std::filesystem::file_size(stored), 7u) << "written again";
}

TEST_F(CrossRefDialogTest, WithoutBrandsNothingBecomesAResult)
{
    writeSettings("[PATH]\nCROSSREF=" + folder + "/\n", "");
    CConfigur noBrands;
    noBrands.SetIniFile("CNAVIREF.INI");
    noBrands.SetSessionNumber(kSession);
    CCrossRefDialog dialog(&noBrands, nullptr);
    DialogDriver driver({[&](HWND) {
                             dialog.GetSearchCombo().SetWindowText("X10");
                             dialog.SendMessage(WM_COMMAND, IDOK, 0);
                             dialog.GetGrid().SetCurrentCell(1, 1, FALSE);
                             win32KeyPress(VK_RETURN);
                         },
                         close()});
    dialog.DoModal();
    EXPECT_EQ(noBrands.GetBrandCodes().GetSize(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CrossRefDialogTest, EveryWayOutWritesThePlaceAndASavedPlaceOffTheScreenBecomesZero)
{
    const std::vector<DialogDriver::Step> waysOut = {
        DialogDriver::press(IDCANCEL),
        DialogDriver::press(ID_NAV_CLOSE),
        [](HWND d) { ::PostMessage(d, WM_CLOSE, 0, 0); },
        [](HWND d) {
            ::SetActiveWindow(d);
            ::SetFocus(::GetDlgItem(d, IDC_NAV_SEARCH_COMBO));
            win32KeyPress(VK_ESCAPE);
            ::PostMessage(d, WM_NULL, 0, 0);
        },
    };
    for (size_t i = 0; i < waysOut.size(); ++i) {
        writeSettings("[PATH]\nCROSSREF=" + folder + "/\n[POSCROSSREF]\nX=5000\nY=" + std::to_string(40 + i) +
                      "\nCX=420\nCY=300\n");
        CRect window;
        MINMAXINFO limits{};
        EXPECT_EQ(run({[&](HWND d) {
                           ::GetWindowRect(d, &window);
                           ::SendMessage(d, WM_GETMINMAXINFO, 0, LPARAM(&limits));
                           ::PostMessage(d, WM_NULL, 0, 0);  // the loop idles again for the next step
                       },
                       waysOut[i]}),
                  IDCANCEL);
        EXPECT_EQ(overrun, 0) << "way " << i;
        EXPECT_EQ(window.left, 0) << "way " << i;
        EXPECT_EQ(window.Width(), 420);
        EXPECT_EQ(setting("POSCROSSREF", "X"), 0) << "way " << i;
        EXPECT_EQ(setting("POSCROSSREF", "Y"), int(40 + i)) << "way " << i;
        EXPECT_EQ(setting("POSCROSSREF", "CX"), 420) << "way " << i;
        EXPECT_EQ(setting("POSCROSSREF", "CY"), 300) << "way " << i;
        EXPECT_EQ(limits.ptMinTrackSize.x, 200);
        EXPECT_EQ(limits.ptMinTrackSize.y, 120);
    }
}

TEST_F(CrossRefDialogTest, TheGridAndTheListShareTheAreaBelowTheToolBand)
{
    CRect grid, list, client;
    run({[&](HWND d) {
             ::SetWindowPos(d, nullptr, 0, 0, 500, 350, SWP_NOMOVE | SWP_NOZORDER);
             ::GetClientRect(d, &client);
             current->GetGrid().GetWindowRect(&grid);
             current->GetReferenceList().GetWindowRect(&list);
             ::MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&grid), 2);
             ::MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&list), 2);
             ::PostMessage(d, WM_NULL, 0, 0);
         },
         close()});
    EXPECT_TRUE(grid == CRect(0, 40, client.right, client.bottom));
    EXPECT_TRUE(list == grid);
}

} // namespace
