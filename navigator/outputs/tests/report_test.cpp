// The RTF report: composition of groups and single results in the work and visible editors,
// the file saved and read by an outside reader, the printout read back, the parts and nodes
// that are missing, and the dialog opened modeless and through the table of services.
#include "report_fixture.h"

#include "cnavi/cnavi_app.h"
#include "cnavi/output_services.h"
#include "cnavi/rapport_dialog.h"
#include "modal_step.h"

#include <win32/commdlg_common.h>
#include <win32/msgbox.h>

namespace {

using cnavi::ComposeReport;

// Results of groups 1 and 2 (members interleaved with single results in the list) and three
// single results, the last of a model no base knows.
class ReportCompositionTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        addResult("G1-A", "ASI", 7, 1);
        addResult("S-1", "ASI", 8);
        addResult("G2-A", "ASI", 9, 2);
        addResult("G1-B", "ASI", 8, 1);
        addResult("S-2", "ASI", 9);
        addResult("S-3", "ZZ", 99);
        addGroupData(1, {{"GD1-A", "Group one first", "2"}, {"GD1-B", "Group one second", "3"}});
        addGroupData(2, {{"GD2-A", "Group two", "1"}});
    }
};

const std::vector<std::string> kReportOrder = {
    "Selection report", "Design office, AS-i network",
    // Group 1: heading, its table, then its two members in list order.
    "Product group", "GD1-A", "Group one first", "GD1-B", "Group one second",
    "Direct starter", "Descriptif", "Starts a motor directly", "G1-A", "Voltage G1-A", "24 V", "Mounting G1-A",
    "Reversing starter", "G1-B", "Voltage G1-B",
    // Group 2.
    "Product group", "GD2-A", "Group two", "Safety module", "G2-A", "Voltage G2-A",
    // The single results, the last without a node.
    "Reversing starter", "S-1", "Voltage S-1", "Safety module", "S-2", "Voltage S-2", "S-3", "Voltage S-3",
    "Document without contractual value"};

TEST_F(ReportCompositionTest, GroupsThenSingleResultsAreSavedInOrderForAnotherReader)
{
    CharacteristicsBySource sources(settings);
    ASSERT_TRUE(ComposeReport(input(), visible, work, sources));
    const std::string text = savedText("report.rtf");
    EXPECT_TRUE(inOrder(text, kReportOrder));
    // Only the first node's description differs from its label; only it has a picture.
    EXPECT_EQ(text.find("Descriptif", text.find("Descriptif") + 1), std::string::npos) << text;
    const std::string rtf = read(at("report.rtf"));
    EXPECT_NE(rtf.find("\\pict"), std::string::npos);
    EXPECT_EQ(rtf.find("\\pict", rtf.find("\\pict") + 1), std::string::npos);
    // Titles bold, rows plain; the last row of each table carries the bottom border.
    EXPECT_NE(rtf.find("{\\b Characteristic}"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("{\\b 24 V}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\clbrdrb\\brdrs\\brdrw10"), std::string::npos) << rtf;
    // The report asks for every characteristic (the session's report, not the assistant's).
    EXPECT_EQ(sources.asked, std::vector<BOOL>(6, TRUE));
}

TEST_F(ReportCompositionTest, PrintingToThePdfPrinterShowsTheSameTexts)
{
    CharacteristicsBySource sources(settings);
    ASSERT_TRUE(ComposeReport(input(), visible, work, sources));
    const std::string pdf = at("report.pdf");
    ASSERT_TRUE(visible.SetPrinter("PDF", "WINSPOOL", pdf.c_str(), nullptr));
    ASSERT_TRUE(visible.Print(0));
    const std::string text = busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_TRUE(inOrder(text, kReportOrder));
    // A page for each group and one for the single results.
    EXPECT_GE(busplan::pdfPageCount(pdf), 3);
}

TEST_F(ReportCompositionTest, TheAssistantsReportAsksOnlyForTheDeterminingCharacteristics)
{
    CharacteristicsBySource sources(settings);
    ASSERT_TRUE(ComposeReport(input(TRUE), visible, work, sources));
    EXPECT_EQ(sources.asked, std::vector<BOOL>(6, FALSE));
}

TEST_F(ReportCompositionTest, AGroupWithoutDataIsLeftOutWhole)
{
    settings.RemoveGroupData(2);
    CharacteristicsBySource sources(settings);
    ASSERT_TRUE(ComposeReport(input(), visible, work, sources));
    const std::string text = savedText("report.rtf");
    EXPECT_EQ(text.find("G2-A"), std::string::npos) << text;
    EXPECT_EQ(text.find("Product group", text.find("Product group") + 1), std::string::npos) << "one heading\n" << text;
    EXPECT_TRUE(inOrder(text, {"Product group", "G1-A", "G1-B", "S-1", "S-2", "S-3"}));
}

TEST_F(ReportCompositionTest, GivenGroupDataStandsForEveryGroup)
{
    CStringArray numbers, designations, quantities;
    numbers.Add("GIVEN-1");
    designations.Add("Given data");
    quantities.Add("7");
    CResultData given;
    given.SetArrays(numbers, designations, &quantities);
    cnavi::ReportInput in = input();
    in.groupData = &given;
    CharacteristicsBySource sources(settings);
    ASSERT_TRUE(ComposeReport(in, visible, work, sources));
    const std::string text = savedText("report.rtf");
    EXPECT_TRUE(inOrder(text, {"GIVEN-1", "G1-A", "G1-B", "GIVEN-1", "G2-A"}));
    EXPECT_EQ(text.find("GD1-A"), std::string::npos) << text;
}

// A result of a model no base knows has its tables only; missing report parts are left
// out; the real sources read the request (no characteristics for a typed part number).
TEST_F(ReportTest, AResultNoBaseKnowsHasOnlyItsTablesAndMissingPartsAreLeftOut)
{
    addResult("UNKNOWN-1", "ZZ", 99);
    cnavi::ReportInput in = input();
    in.partsFolder = at("no_parts/").c_str();
    cnavi::SettingsReportSources sources(settings);
    ASSERT_TRUE(ComposeReport(in, visible, work, sources));
    const std::string text = savedText("alone.rtf");
    const std::string rtf = read(at("alone.rtf"));
    EXPECT_TRUE(inOrder(text, {"Reference", "Designation", "Qty", "UNKNOWN-1", "2"}));
    for (const char* absent :
         {"Selection report", "Document without contractual value", "Descriptif", "Characteristic"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
    EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
}

TEST_F(ReportTest, WithoutResultsNothingIsComposed)
{
    cnavi::ReportInput in = input();
    in.results = nullptr;
    cnavi::SettingsReportSources sources(settings);
    EXPECT_FALSE(ComposeReport(in, visible, work, sources));
    DWORD size = 0;
    HGLOBAL block = visible.GetBuffer(size);
    const std::string content(static_cast<const char*>(::GlobalLock(block)), size);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
    EXPECT_EQ(content.find("Selection report"), std::string::npos);
}

// ---- The dialog ----

std::vector<std::string>& shownBoxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

int recordReportBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    shownBoxes().push_back(text != nullptr ? text : "");
    return IDOK;
}

std::string& answeredFile()
{
    static std::string name;
    return name;
}

std::vector<UINT>& askedDialogs()
{
    static std::vector<UINT> kinds;
    return kinds;
}

void answerDialogs(HWND dialog, UINT kind, void*)
{
    askedDialogs().push_back(kind);
    win32AnswerCommonDialog(dialog, kind == WIN32_CD_SAVE ? answeredFile().c_str() : nullptr, TRUE);
}

class ReportDialogTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        shownBoxes().clear();
        askedDialogs().clear();
        previousBox = win32SetMessageBoxHook(&recordReportBox);
        previousDialogs = win32SetCommonDialogHook(&answerDialogs);
    }
    void TearDown() override
    {
        win32SetCommonDialogHook(previousDialogs);
        win32SetMessageBoxHook(previousBox);
        ReportTest::TearDown();
    }
    MessageBoxHook previousBox = nullptr;
    Win32CommonDialogHook previousDialogs = nullptr;
};

TEST_F(ReportDialogTest, CreatedModelessItCoversTheParentFromFiftyPixelsDown)
{
    addResult("S-1", "ASI", 8);
    parent.ShowWindow(SW_SHOW);
    cnavi::CRapportDialog dialog(&settings, &parent, nullptr, nullptr);
    ASSERT_TRUE(dialog.Create("Report", &parent));
    CRect area, placed, editor;
    parent.GetClientRect(&area);
    parent.ClientToScreen(&area);
    dialog.GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(area.left, area.top + 50, area.right, area.bottom));
    dialog.GetEditor().GetWindowRect(&editor);
    dialog.ScreenToClient(&editor);
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(editor, CRect(0, 40, client.right, client.bottom));
    EXPECT_NE(dialog.GetDlgItem(507)->GetStyle() & WS_VISIBLE, 0u) << "the print button is shown";
    // Composed from the settings' list: PATH/RTF names the parts.
    answeredFile() = at("saved.rtf");
    dialog.SendMessage(WM_COMMAND, 1027);
    EXPECT_TRUE(inOrder(readerText(at("saved.rtf")),
                        {"Selection report", "Reversing starter", "S-1", "Document without contractual value"}));
    dialog.SendMessage(WM_COMMAND, 1079);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(shownBoxes().empty());
}

// Run modally, its print command prints with the printer and the device mode of the print
// set-up. The set-up is the navigator library's own (its application object's, as every
// print set-up of the library), which starts as the default printer: WIN.INI's device, here
// the PDF printer writing dialog.pdf. A landscape device mode shows that the device mode
// reaches the printer: the PDF's page lies on its side.
TEST_F(ReportDialogTest, RunModallyItPrintsWithThePrinterAndDeviceModeOfThePrintSetUp)
{
    addResult("S-1", "ASI", 8);
    const std::string pdf = at("dialog.pdf");
    CCnaviApp* navigator = cnaviApp();
    ASSERT_NE(navigator, nullptr);
    ASSERT_TRUE(::WriteProfileString("windows", "device", ("PDF,WINSPOOL," + pdf).c_str()));
    navigator->UpdatePrinterSelection(TRUE);
    ASSERT_NE(navigator->m_hDevMode, nullptr);
    auto* mode = static_cast<DEVMODE*>(::GlobalLock(navigator->m_hDevMode));
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    mode->dmFields |= DM_ORIENTATION;
    ::GlobalUnlock(navigator->m_hDevMode);
    EXPECT_NE(cnavi::RegisteredOutputServices().runReportDialog, nullptr) << "the navigator's windows reach it";
    cnavi::CRapportDialog dialog(&settings, &parent, nullptr, nullptr);
    const INT_PTR answer = ModalStep::Run(dialog, [&] {
        dialog.SendMessage(WM_COMMAND, 507);
        dialog.SendMessage(WM_COMMAND, 1079);
        ModalStep::Ended();
    });
    // The next tests find the default printer of their own process folder again.
    ::WriteProfileString("windows", "device", nullptr);
    navigator->UpdatePrinterSelection(TRUE);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(askedDialogs(), std::vector<UINT>{WIN32_CD_PRINTSETUP});
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the printout went to the set-up printer's port";
    EXPECT_EQ(busplan::pdfPageCount(pdf), 1);
    const std::string info = busplan::commandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    EXPECT_NE(info.find("841.92 x 595.2 pts"), std::string::npos) << "A4 landscape\n" << info;
    const std::string text = busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_TRUE(inOrder(text, {"Selection report", "Reversing starter", "S-1", "Document without contractual value"}))
        << text;
}

TEST_F(ReportDialogTest, WithoutResultsTheUserIsTold)
{
    cnavi::CRapportDialog dialog(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(dialog.Create("Report", nullptr));
    EXPECT_EQ(shownBoxes(), std::vector<std::string>{"Erreur \xe0 la cr\xe9" "ation du rapport"});
    dialog.DestroyWindow();
}

TEST_F(ReportDialogTest, AFileThatCannotBeWrittenIsReported)
{
    addResult("S-1", "ASI", 8);
    cnavi::CRapportDialog dialog(&settings, &parent, nullptr, nullptr);
    ASSERT_TRUE(dialog.Create("Report", &parent));
    answeredFile() = at("missing/folder/saved.rtf");
    dialog.SendMessage(WM_COMMAND, 1027);
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_NE(shownBoxes()[0].find("could not be saved"), std::string::npos) << shownBoxes()[0];
    dialog.DestroyWindow();
}

} // namespace
