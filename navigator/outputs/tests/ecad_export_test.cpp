// The ECAD export over a fake catalogue: the records of both modes byte for byte, the
// paging of the search (counting, pages of 100, create then append), the progress from a
// total of 200, the answers that never move on, and the dialog's states and messages
// through the input driver.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "cnavi/configur.h"
#include "cnavi/ecad_export.h"
#include "cnavi/ecad_export_dialog.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "ecad_fake_catalogue.h"
#include "message_boxes.h"
#include "nav_test_folder.h"
#include "navres_ecad_ids.h"
#include "navres_ids.h"
#include "validation_fixture.h"

using cnavi::EcadSearch;
using ecadfake::FakeCatalogue;

namespace {

std::string recordText(const EcadReference& r)
{
    auto field = [](const char* text, size_t size) { return std::string(text, strnlen(text, size)); };
    return field(r.catCode, 4) + "|" + field(r.manufacturer, 32) + "|" + field(r.reference, 18) + "|" +
           field(r.internalCode, 18) + "|" + field(r.designation, 60) + "|" + std::to_string(r.quantity);
}

EcadSearch searchOf(std::initializer_list<const char*> patterns)
{
    EcadSearch search;
    search.catalogueCode = "TL";
    search.brand = "Brand TL";
    for (const char* p : patterns) search.patterns.push_back(p);
    return search;
}

class RecordingGauge : public cnavi::IProgressGauge {
public:
    void SetRange(int count, COLORREF bar, COLORREF text) override
    {
        calls.push_back("range " + std::to_string(count) + " " + std::to_string(bar) + " " + std::to_string(text));
    }
    void SetPos(int position, LPCSTR) override { calls.push_back("pos " + std::to_string(position)); }
    std::vector<std::string> calls;
};

} // namespace

TEST(EcadExport, TheRecordIsPackedFieldByFieldAndTextsKeepTheirTerminator)
{
    const std::string longText(100, 'x');
    const EcadReference r = cnavi::MakeEcadRecord("TLXY", longText.c_str(), longText.c_str(), longText.c_str(),
                                                  longText.c_str(), 0x1234);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(std::string(r.catCode, 3), "TLX");
    for (size_t end : {3u, 35u, 53u, 71u, 131u}) EXPECT_EQ(bytes[end], 0) << end;
    EXPECT_EQ(bytes[4], 'x');
    EXPECT_EQ(bytes[36], 'x');
    EXPECT_EQ(bytes[54], 'x');
    EXPECT_EQ(bytes[72], 'x');
    EXPECT_EQ(bytes[132], 0x34);
    EXPECT_EQ(bytes[133], 0x12);
}

TEST(EcadExport, TwoHundredAndFiftyMatchesAreWrittenAsThreePagesCreatedThenAppended)
{
    FakeCatalogue catalogue;
    catalogue.AddReferences("TL", "AB", 250);
    EcadSearch search = searchOf({"AB"});
    RecordingGauge gauge;
    std::vector<int> opened;
    search.openProgress = [&](int pages) {
        opened.push_back(pages);
        return &gauge;
    };
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(catalogue, "out.vgr", search);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.exported, 250);
    ASSERT_EQ(catalogue.writes.size(), 3u);
    const std::vector<std::pair<size_t, WORD>> expected = {{100, 0}, {100, 1}, {50, 1}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(catalogue.writes[i].records.size(), expected[i].first);
        EXPECT_EQ(catalogue.writes[i].append, expected[i].second);
        EXPECT_EQ(catalogue.writes[i].path, "out.vgr");
    }
    EXPECT_EQ(recordText(catalogue.writes[0].records[0]), "TL|Brand TL|AB0000||Part AB0000|1");
    EXPECT_EQ(recordText(catalogue.writes[2].records[49]), "TL|Brand TL|AB0249||Part AB0249|1");
    // Each page starts after the last reference of the one before.
    EXPECT_EQ(catalogue.Searches("0"), "AB> AB>AB0099 AB>AB0199");
    EXPECT_EQ(opened, std::vector<int>{3});
    EXPECT_EQ(gauge.calls, (std::vector<std::string>{"range 3 16711680 16777215", "pos 0", "pos 1", "pos 2"}));
}

TEST(EcadExport, TheProgressShowsFromATotalOfTwoHundred)
{
    for (int total : {199, 200}) {
        FakeCatalogue catalogue;
        catalogue.AddReferences("TL", "AB", total);
        EcadSearch search = searchOf({"AB"});
        std::vector<int> opened;
        search.openProgress = [&](int pages) -> cnavi::IProgressGauge* {
            opened.push_back(pages);
            return nullptr;
        };
        cnavi::ExportSearch(catalogue, "out.vgr", search);
        EXPECT_EQ(opened, total >= 200 ? std::vector<int>{2} : std::vector<int>{}) << total;
    }
}

TEST(EcadExport, CountingGoesOnFromTheLastReferenceWhileTheAnswersAreFull)
{
    FakeCatalogue catalogue;
    catalogue.AddReferences("TL", "AB", 1700);
    EXPECT_EQ(cnavi::CountEcadMatches(catalogue, searchOf({"AB"})), 1700);
    EXPECT_EQ(catalogue.Searches("99"), "AB> AB>AB0799 AB>AB1599");
}

TEST(EcadExport, AnswersThatNeverMoveOnEndTheSearch)
{
    struct Case {
        const char* name;
        std::function<void(FakeCatalogue&)> change;
        long exported;
        size_t writes;
    };
    const std::vector<Case> cases = {
        {"counting answers always full at the same reference", [](FakeCatalogue& c) { c.stuckCounting = true; }, 1600, 2},
        {"pages always full at the same reference", [](FakeCatalogue& c) { c.stuckPages = true; }, 150, 2},
        {"a page count beyond the page", [](FakeCatalogue& c) { c.pageCountOverstated = 900; }, 150, 2},
    };
    for (const Case& c : cases) {
        FakeCatalogue catalogue;
        catalogue.AddReferences("TL", "AB", 150);
        c.change(catalogue);
        const cnavi::EcadOutcome outcome = cnavi::ExportSearch(catalogue, "out.vgr", searchOf({"AB"}));
        EXPECT_EQ(outcome.exported, c.exported) << c.name;
        EXPECT_EQ(catalogue.writes.size(), c.writes) << c.name;
        for (const auto& w : catalogue.writes) EXPECT_LE(w.records.size(), 100u) << c.name;
    }
}

TEST(EcadExport, FailuresSetTheFlagAndWhatWasWrittenStays)
{
    FakeCatalogue catalogue;
    catalogue.AddReferences("TL", "AB", 250);
    catalogue.failingWrite = 2;
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(catalogue, "out.vgr", searchOf({"AB", "AB"}));
    EXPECT_TRUE(outcome.failed);
    // The failing write ends its pattern; the next pattern goes on appending.
    EXPECT_EQ(catalogue.writes.size(), 5u);
    EXPECT_EQ(catalogue.writes[2].append, 1);
    FakeCatalogue refusing;
    refusing.AddReferences("TL", "AB", 10);
    refusing.failingSearch = true;
    EXPECT_TRUE(cnavi::ExportSearch(refusing, "out.vgr", searchOf({"AB"})).failed);
    EXPECT_TRUE(refusing.writes.empty());
}

class EcadResults : public NavFolderTest {};

TEST_F(EcadResults, ResultsGiveOneRecordPerPartLineInSlicesACountHolds)
{
    const std::string ini = at("results.ini");
    write(ini, "[BRANDS]\nSE=Brand SE\n");
    CListResult results;
    CResult* first = navtest::MakeResult({{"AB12", "Relay", 3}, {"CD34", "Switch", 1}});
    first->GetRequest()->GetPartModel(0)->batchQuantity = 7;
    results.Add(first);
    FakeCatalogue catalogue;
    cnavi::EcadOutcome outcome = cnavi::ExportResults(catalogue, "res.vgr", results, ini.c_str());
    EXPECT_EQ(outcome.exported, 2);
    ASSERT_EQ(catalogue.writes.size(), 1u);
    EXPECT_EQ(catalogue.writes[0].append, 0);
    ASSERT_EQ(catalogue.writes[0].records.size(), 2u);
    // The code of the result's model, the brand of its model block, the batch value.
    EXPECT_EQ(recordText(catalogue.writes[0].records[0]), std::string(first->GetModelCode()) + "|Brand SE|AB12||Relay|7");

    std::vector<navtest::PartLine> many(30000, navtest::PartLine{"EF56", "Lamp", 1});
    CListResult large;
    for (int i = 0; i < 3; ++i) large.Add(navtest::MakeResult(many));
    FakeCatalogue big;
    outcome = cnavi::ExportResults(big, "big.vgr", large, ini.c_str());
    EXPECT_EQ(outcome.exported, 90000);
    ASSERT_EQ(big.writes.size(), 2u);
    EXPECT_EQ(big.writes[0].records.size(), 65535u);
    EXPECT_EQ(big.writes[1].records.size(), 90000u - 65535u);
    EXPECT_EQ(big.writes[1].append, 1);

    CListResult none;
    FakeCatalogue empty;
    EXPECT_TRUE(cnavi::ExportResults(empty, "none.vgr", none, ini.c_str()).failed) << "the writer refuses 0 records";
}

namespace {

class EcadDialog : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ini = at("CNAVI.INI");
        writeSettings("[BASES]\nCODES=DE,ci,FR\nDE=Germany\nCI=Ivory Coast\nFR=France\n[BRANDS]\nTL=Brand TL\nMG=Brand MG\n");
    }
    void writeSettings(const std::string& text) { write(ini, text); }
    // Runs the dialog; `act` sees it open and ends it.
    INT_PTR run(const char* filter, std::function<void(cnavi::CEcadExportDialog&, HWND)> act)
    {
        cnavi::CEcadExportDialog dialog(filter, &settings, nullptr);
        dialog.SetSettingsFile(ini.c_str());
        dialog.SetCatalogue(&catalogue);
        DialogDriver driver({[&](HWND d) { act(dialog, d); }});
        return dialog.DoModal();
    }
    static std::vector<std::string> markets(HWND d)
    {
        std::vector<std::string> names;
        HWND combo = ::GetDlgItem(d, IDC_ECAD_MARKET);
        const int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            ::SendMessage(combo, CB_GETLBTEXT, i, LPARAM(text));
            names.push_back(text);
        }
        return names;
    }

    ::NavigatorResources resources;
    CConfigur settings;
    FakeCatalogue catalogue;
    std::string ini;
};

} // namespace

TEST_F(EcadDialog, AnEmptyResultListOffersTheSearchOfMarketsThatHaveACatalogue)
{
    struct Case {
        const char* filter;
        std::vector<std::string> names;
        std::vector<std::string> codes;
    };
    for (const Case& c : {Case{"", {"Ivory Coast", "Germany"}, {"TL", "MG"}}, Case{"DE", {"Germany"}, {"MG"}},
                          Case{"FR", {}, {}}}) {
        bool resultsEnabled = true, searchChecked = false, partsEnabled = false;
        std::vector<std::string> names;
        int selection = -2;
        std::vector<std::string> codes;
        run(c.filter, [&](cnavi::CEcadExportDialog& dialog, HWND d) {
            resultsEnabled = ::IsWindowEnabled(::GetDlgItem(d, IDC_ECAD_MODE_RESULTS)) != FALSE;
            searchChecked = ::IsDlgButtonChecked(d, IDC_ECAD_MODE_SEARCH) == BST_CHECKED;
            partsEnabled = ::IsWindowEnabled(::GetDlgItem(d, IDC_ECAD_PART_NUMBERS)) != FALSE;
            names = markets(d);
            selection = int(::SendDlgItemMessage(d, IDC_ECAD_MARKET, CB_GETCURSEL, 0, 0));
            for (INT_PTR i = 0; i < dialog.GetCatalogueCodes().GetSize(); ++i)
                codes.push_back(LPCSTR(dialog.GetCatalogueCodes()[i]));
            ::PostMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_FALSE(resultsEnabled) << c.filter;
        EXPECT_TRUE(searchChecked) << c.filter;
        EXPECT_TRUE(partsEnabled) << c.filter;
        EXPECT_EQ(names, c.names) << c.filter;
        EXPECT_EQ(codes, c.codes) << c.filter;
        EXPECT_EQ(selection, c.names.empty() ? CB_ERR : 0) << c.filter;
    }
}

TEST_F(EcadDialog, ResultsModeDisablesTheSearchUntilTheModeChanges)
{
    settings.GetListResult()->Add(navtest::MakeResult({{"AB12", "Relay", 1}}));
    writeSettings("[BASES]\nCODES=DE\nDE=Germany\n[PATH]\nLAST_ECAD=C:\\LAST.VGR\n");
    bool before = true, after = false;
    int modeBefore = -1, modeAfter = -1;
    std::string output;
    run("", [&](cnavi::CEcadExportDialog& dialog, HWND d) {
        before = ::IsWindowEnabled(::GetDlgItem(d, IDC_ECAD_MARKET)) != FALSE;
        modeBefore = dialog.GetMode();
        char text[64] = {};
        ::GetDlgItemText(d, IDC_ECAD_OUTPUT, text, sizeof text);
        output = text;
        ::CheckDlgButton(d, IDC_ECAD_MODE_RESULTS, BST_UNCHECKED);
        ::CheckDlgButton(d, IDC_ECAD_MODE_SEARCH, BST_CHECKED);
        ::SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_ECAD_MODE_SEARCH, BN_CLICKED), 0);
        after = ::IsWindowEnabled(::GetDlgItem(d, IDC_ECAD_MARKET)) != FALSE;
        modeAfter = dialog.GetMode();
        ::PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(before);
    EXPECT_EQ(modeBefore, 1);
    EXPECT_EQ(output, "C:\\LAST.VGR");
    EXPECT_TRUE(after);
    EXPECT_EQ(modeAfter, 0);
}

TEST_F(EcadDialog, OkTellsWhatWasExportedOrWhatIsMissing)
{
    catalogue.AddReferences("TL", "10", 3);
    catalogue.AddReferences("TL", "11", 2);
    catalogue.AddReferences("TL", "AB", 1);
    const std::string caption = LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_CAPTION));
    struct Case {
        const char* output;
        const char* parts;
        int failingWrite;
        std::string text, boxCaption;
        UINT icon;
    };
    const std::string path = at("out.vgr");
    const std::vector<Case> cases = {
        {"  ", "AB", 0, LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_NO_OUTPUT)), caption, MB_ICONWARNING},
        {path.c_str(), "  ", 0, LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_NO_PARTS)), caption, MB_ICONWARNING},
        {path.c_str(), "[10,12];ab", 0, "6 references were exported.",
         LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_DONE_TITLE)), MB_ICONINFORMATION},
        {path.c_str(), "ZZ", 0, LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_NOTHING)),
         LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_DONE_TITLE)), MB_ICONINFORMATION},
        {path.c_str(), "AB", 1, "The ECAD file " + path + " could not be written completely.",
         LPCSTR(cnavi::LoadNavigatorString(IDS_NAV_ECAD_FAILED_TITLE)), MB_ICONWARNING},
    };
    for (const Case& c : cases) {
        catalogue.writes.clear();
        catalogue.searches.clear();
        catalogue.failingWrite = c.failingWrite;
        MessageBoxRecorder boxes;
        EXPECT_EQ(run("", [&](cnavi::CEcadExportDialog&, HWND d) {
                      ::SetDlgItemText(d, IDC_ECAD_OUTPUT, c.output);
                      ::SetDlgItemText(d, IDC_ECAD_PART_NUMBERS, c.parts);
                      ::PostMessage(d, WM_COMMAND, IDOK, 0);
                  }),
                  IDOK)
            << c.parts;
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.parts;
        EXPECT_EQ(boxes.boxes()[0].text, c.text) << c.parts;
        EXPECT_EQ(boxes.boxes()[0].caption, c.boxCaption) << c.parts;
        EXPECT_EQ(boxes.boxes()[0].type & MB_ICONMASK, c.icon) << c.parts;
    }
    // The patterns in order, all in one file: created once, then appended; the first market
    // (CI) searches catalogue TL.
    EXPECT_EQ(read(ini).find("LAST_ECAD=" + path) != std::string::npos, true);
}

TEST_F(EcadDialog, ThePatternsOfOneEntryLandInOneFileInOrder)
{
    catalogue.AddReferences("TL", "10", 2);
    catalogue.AddReferences("TL", "12", 1);
    catalogue.AddReferences("TL", "AB", 1);
    MessageBoxRecorder boxes;
    const std::string path = at("out.vgr");
    run("", [&](cnavi::CEcadExportDialog&, HWND d) {
        ::SetDlgItemText(d, IDC_ECAD_OUTPUT, path.c_str());
        ::SetDlgItemText(d, IDC_ECAD_PART_NUMBERS, "[10,12];ab");
        ::PostMessage(d, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(catalogue.Searches("0"), "10> 11> 12> AB>");
    ASSERT_EQ(catalogue.writes.size(), 3u);
    EXPECT_EQ(catalogue.writes[0].append, 0);
    EXPECT_EQ(catalogue.writes[1].append, 1);
    EXPECT_EQ(catalogue.writes[2].append, 1);
    EXPECT_EQ(recordText(catalogue.writes[0].records[0]), "TL|Brand TL|100000||Part 100000|1");
}
