// The document list: its lines by table, the refresh from a multi-brand base, opening each
// kind of document, saving, the context menu and the drag onto the owner.
#include "document_list_fixture.h"

#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "mm_text_base.h"

#include <navres_viewer_ids.h>
#include <win32/commdlg_common.h>
#include <win32/user_menus.h>

#include <filesystem>

using namespace cnavi;

namespace {

using Lines = std::vector<std::string>;

struct SectionCase {
    const char* name;
    std::vector<DocumentListTest::Doc> documents;
    bool nodeZeroOpened;
    const char* settings;
    Lines expected;
};

void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.name; }

class DocumentSections : public DocumentListTest, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(DocumentSections, ShowTheLinesOfTheDocuments)
{
    const SectionCase& c = GetParam();
    writeSettings(c.settings);
    show(c.documents, c.nodeZeroOpened);
    EXPECT_EQ(shownLines(), c.expected);
}

const char kShowLabels[] = "";
const char kHideLabels[] = "[PARAM]\nHIDE_PDF_LABEL=1\n";

INSTANTIATE_TEST_SUITE_P(
    Table, DocumentSections,
    ::testing::Values(
        SectionCase{"NoDocuments", {}, false, kShowLabels, {"No documents [9999]"}},
        SectionCase{"EqualSheetsAreNumbered",
                    {{"Manual", "MAN.PDF", 22}, {"Manual", "MAN2.PDF", 22}, {"Manual", "MAN3.PDF", 22}},
                    false,
                    kShowLabels,
                    {"User manuals [9999]", "  Manual [1]", "  Manual (2) [2]", "  Manual (3) [3]"}},
        SectionCase{"HiddenLabelsLeaveTheGroupOpeningTheFirst",
                    {{"Manual", "MAN.PDF", 22}, {"Manual", "MAN2.PDF", 22}, {"Manual", "MAN3.PDF", 22}},
                    false,
                    kHideLabels,
                    {"User manuals [1]"}},
        SectionCase{"DrawingsMakeOneLine",
                    {{"Front", "A.DXF", 5}, {"Side", "B.DXF", 5}, {"Top", "C.DXF", 5}},
                    false,
                    kShowLabels,
                    {"Drawings [9998]"}},
        SectionCase{"PicturesInFoldersComeLast",
                    {{"A\\B\\photo", "P.BMP", 2}, {"A\\other", "Q.BMP", 2}, {"Sheet", "S.PDF", 20}},
                    false,
                    kShowLabels,
                    {"Data sheets [9999]", "  Sheet [1]", "A [9999]", "  B [9999]", "    photo [2]", "  other [3]"}},
        SectionCase{"TypesFollowTheirPriority",
                    {{"S", "S.PDF", 20}, {"Page", "PAGE.HTM", 60}, {"N", "N.PDF", 21}, {"G", "G.HTM", 62}},
                    false,
                    kShowLabels,
                    {"Product page [1]", "Selection guide [2]", "Catalogues [9999]", "  N [3]", "Data sheets [9999]",
                     "  S [4]"}},
        SectionCase{"TypeFortyOneShowsOnlyWithHiddenLabels",
                    {{"Sheet", "X.PDF", 41}}, false, kShowLabels, {}},
        SectionCase{"TypeFortyOneWithHiddenLabels",
                    {{"Sheet", "X.PDF", 41}}, false, kHideLabels, {"Product sheet [1]"}},
        SectionCase{"LowTypesStayUnderTheParentAndTypeOneShowsNothing",
                    {{"Note", "NOTE.PDF", 5}, {"Main", "MAIN.PDF", 1}, {"Other", "X.TXT", 3}},
                    false,
                    kShowLabels,
                    {"Note [1]"}},
        SectionCase{"ANodeThatOpensASectionShowsItsTitle",
                    {{"First", "M1.PDF", 22}, {"Title", "", 8}, {"Second", "M2.PDF", 22}},
                    true,
                    kShowLabels,
                    {"Title [9999]", "  User manuals [9999]", "    Second [1]", "    First [2]"}}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentListTest, ManyDocumentsShowTheirFoldersAndGroupsCollapsed)
{
    std::vector<Doc> documents;
    for (int i = 0; i < 60; ++i) documents.push_back({"Manual", "MAN.PDF", 22});
    documents.push_back({"A\\photo", "P.BMP", 2});
    show(documents);
    EXPECT_EQ(shownLines(), (Lines{"User manuals [9999]", "A [9999]"}));
}

TEST_F(DocumentListTest, ALineHeightOfZeroStillLaysTheListOut)
{
    list.m_nLineHeight = 0;
    show({{"Manual", "MAN.PDF", 22}});
    EXPECT_EQ(shownLines(), (Lines{"User manuals [9999]", "  Manual [1]"}));
}

TEST_F(DocumentListTest, ThePlaceholderIsTheOnlyLine)
{
    show({{"Manual", "MAN.PDF", 22}});
    list.ShowPlaceholder();
    EXPECT_EQ(shownLines(), (Lines{"No product chosen [9999]"}));
    // The documents went with their lines: nothing is left to open or save.
    EXPECT_EQ(list.GetFiles().GetSize(), 0);
    EXPECT_FALSE(list.AreDocumentsShown());
}

TEST_F(DocumentListTest, TheFirstPictureIsTheFirstBitmapFile)
{
    show({{"Sheet", "S.PDF", 20}, {"Photo", "P.BMP", 1}, {"Other", "Q.BMP", 2}});
    EXPECT_STREQ(list.GetFirstPicture(), "P.BMP");
    show({{"Sheet", "S.PDF", 20}});
    EXPECT_STREQ(list.GetFirstPicture(), "");
}

class DocumentBaseTest : public DocumentListTest {
protected:
    void SetUp() override
    {
        DocumentListTest::SetUp();
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(std::string(BUSPLAN_TEST_DATA_DIR) + "/documents_base.txt", at("DOC"), error))
            << error;
        ASSERT_EQ(base.Open(at("DOC").c_str(), "DOC", nullptr, 1), 1);
    }
    void TearDown() override
    {
        base.Close();
        DocumentListTest::TearDown();
    }
    CMMBase base;
};

TEST_F(DocumentBaseTest, RefreshShowsTheDocumentsOfTheNode)
{
    CMMNode product(base.GetHandle(), "P1");
    ASSERT_EQ(product.IsValid(), 1);
    list.SetNode(&product, "");
    list.Refresh();
    EXPECT_EQ(shownLines(), (Lines{"Drawings [9998]", "Product page [2]", "User manuals [9999]", "  Manual [3]",
                                   "  Manual (2) [4]", "Data sheets [9999]", "  Sheet [5]", "Main document [6]",
                                   "Views [9999]", "  Front [9999]", "    front [7]", "Open the product [9997]"}));
    EXPECT_TRUE(list.AreDocumentsShown());
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_STREQ(list.GetFiles()[3], "MAN-1.PDF");
}

TEST_F(DocumentBaseTest, AProductWithoutDocumentsOffersItselfAndSaysSo)
{
    CMMNode bare(base.GetHandle(), "P2");
    ASSERT_EQ(bare.IsValid(), 1);
    list.SetNode(&bare, "");
    list.Refresh();
    EXPECT_EQ(shownLines(), (Lines{"Open the product [9997]", "No documents [9999]"}));
    EXPECT_FALSE(list.AreDocumentsShown());
}

TEST_F(DocumentBaseTest, TheNomenclatureTextIsTheMemberOfTheKey)
{
    CMMNode product(base.GetHandle(), "P1");
    CString text;
    EXPECT_EQ(product.GetTextByKey("NOMABC", text), 17);
    EXPECT_STREQ(text, "N1=R1(2)&R2,N2=R4");
    EXPECT_EQ(product.GetTextByKey("NOMXYZ", text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(CMMNode(base.GetHandle(), "P2").GetTextByKey("NOMABC", text), 0) << "another node's member";
}

// ---- Opening ----

class DocumentOpening : public DocumentListTest {
protected:
    void SetUp() override
    {
        DocumentListTest::SetUp();
        for (const char* folder : {"pics", "others", "pdf", "exe", "tools"})
            std::filesystem::create_directories(at(folder));
        writeSettings("[READERS]\nBMP=" + at("tools/paint") + "\nPDF=" + at("tools/reader") + "\n[PATH]\nBMP=" +
                      at("pics") + "/\nOTHERS=" + at("others") + "/\nPDF=" + at("pdf") + "/\nEXE32=" +
                      at("exe/prog.exe") + "\n");
        write(at("others/NOTE.DOC"), "note");
    }
};

TEST_F(DocumentOpening, EachKindStartsItsProgramWithItsArguments)
{
    struct Case {
        const char* name;
        RecordedStart expected;
    };
    const Case cases[] = {
        {"PHOTO-1.BMP", {at("tools/paint"), {at("pics/PHOTO_1.BMP")}}},
        {"SHEET-2.PDF", {at("tools/reader"), {at("pdf/SHEET_2.PDF")}}},
        {"TOOL.EXE", {at("others/TOOL.EXE"), {}}},
        {"NOTE.DOC", {"(desktop)", {at("others/NOTE.DOC")}}},
        {"NOTE.DOC\xA4Label", {"(desktop)", {at("others/NOTE.DOC")}}},
    };
    for (const Case& c : cases) {
        recordedStarts().clear();
        list.LaunchFile(c.name);
        ASSERT_EQ(recordedStarts().size(), 1u) << c.name;
        EXPECT_EQ(recordedStarts()[0], c.expected) << c.name;
    }
    EXPECT_TRUE(recordedBoxes().empty());
}

TEST_F(DocumentOpening, ADocumentGoesToTheLauncherWhenItExists)
{
    write(at("exe/LAUNCH32.EXE"), "");
    list.LaunchFile("NOTE.DOC");
    ASSERT_EQ(recordedStarts().size(), 1u);
    EXPECT_EQ(recordedStarts()[0], (RecordedStart{at("exe/LAUNCH32.EXE"), {at("others/NOTE.DOC")}}));
}

TEST_F(DocumentOpening, ANameOutsideItsFolderStartsNothingAndSaysSo)
{
    for (const char* name : {"..", "SUB\\PIC.BMP", "C:TOOL.EXE", "../NOTE.DOC", "A/B.PDF"}) {
        recordedStarts().clear();
        recordedBoxes().clear();
        list.LaunchFile(name);
        EXPECT_TRUE(recordedStarts().empty()) << name;
        ASSERT_EQ(recordedBoxes().size(), 1u) << name;
        EXPECT_EQ(recordedBoxes()[0].rfind("Impossible de lancer le programme :\n", 0), 0u) << name;
    }
}

TEST_F(DocumentOpening, AFailedStartNamesTheCommand)
{
    SetProgramStarter([](LPCSTR, const std::vector<ProgramArgument>&) -> UINT { return 2; });
    list.LaunchFile("TOOL.EXE");
    ASSERT_EQ(recordedBoxes().size(), 1u);
    EXPECT_EQ(recordedBoxes()[0], "Impossible de lancer le programme :\n" + at("others/TOOL.EXE"));
}

TEST_F(DocumentOpening, OpeningALineLaunchesItsDocumentAndInertLinesDoNothing)
{
    show({{"Manual", "MAN.PDF", 22}});
    select("Manual");
    list.OpenDocument();
    ASSERT_EQ(recordedStarts().size(), 1u);
    EXPECT_EQ(recordedStarts()[0].arguments, std::vector<std::string>{at("pdf/MAN.PDF")});
    recordedStarts().clear();
    select("User manuals");
    list.OpenDocument();
    EXPECT_TRUE(recordedStarts().empty());
}

// ---- Saving ----

std::string& answeredName()
{
    static std::string name;
    return name;
}

void answerFileDialog(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, answeredName().c_str(), TRUE); }

class DocumentSaving : public DocumentListTest {
protected:
    void SetUp() override
    {
        DocumentListTest::SetUp();
        for (const char* folder : {"pdf", "dxf", "wmf", "out"}) std::filesystem::create_directories(at(folder));
        writeSettings("[PATH]\nPDF=" + at("pdf") + "/\nDXF=" + at("dxf") + "/\nWMF=" + at("wmf") + "/\n");
        previousDialogHook = win32SetCommonDialogHook(&answerFileDialog);
    }
    void TearDown() override
    {
        win32SetCommonDialogHook(previousDialogHook);
        DocumentListTest::TearDown();
    }
    void saveAs(const std::string& line, const std::string& destination)
    {
        answeredName() = destination;
        select(line);
        list.SaveDocumentAs();
    }
    Win32CommonDialogHook previousDialogHook = nullptr;
};

TEST_F(DocumentSaving, TheChosenFormIsCopiedByteForByte)
{
    const std::string sheet("%PDF-1.4\n\0\xff binary", 19);
    write(at("pdf/MAN_1.PDF"), sheet);
    write(at("dxf/GM_N&ABC.DXF"), "0\nSECTION\n");
    write(at("wmf/GM_N&ABC.WMF"), std::string("\xd7\xcd\xc6\x9a\0\0", 6));
    show({{"Manual", "MAN-1.PDF", 22}, {"Drawing", "GM-N&ABC.DXF", 5}});
    saveAs("Manual", at("out/manual.pdf"));
    EXPECT_EQ(read(at("out/manual.pdf")), sheet);
    saveAs("Drawings", at("out/drawing.wmf"));
    EXPECT_EQ(read(at("out/drawing.wmf")), read(at("wmf/GM_N&ABC.WMF"))) << "a metafile comes from the WMF folder";
    saveAs("Drawings", at("out/drawing.dxf"));
    EXPECT_EQ(read(at("out/drawing.dxf")), "0\nSECTION\n");
    EXPECT_TRUE(recordedBoxes().empty());
}

TEST_F(DocumentSaving, AMissingSourceSaysTheCopyFailed)
{
    show({{"Manual", "GONE.PDF", 22}});
    saveAs("Manual", at("out/gone.pdf"));
    EXPECT_FALSE(std::filesystem::exists(at("out/gone.pdf")));
    EXPECT_EQ(recordedBoxes(), (std::vector<std::string>{"The file could not be copied."}));
}

TEST_F(DocumentSaving, ANameOutsideItsFolderIsNotCopied)
{
    write(at("secret.PDF"), "secret");
    show({{"Manual", "..\\SECRET.PDF", 22}});
    saveAs("Manual", at("out/secret.pdf"));
    EXPECT_FALSE(std::filesystem::exists(at("out/secret.pdf")));
    EXPECT_EQ(recordedBoxes(), (std::vector<std::string>{"The file could not be copied."}));
}

// ---- Context menu and drag ----

struct MenuSeen {
    bool saveGreyed = false;
    int popups = 0;
};

UINT inspectMenu(HMENU popup, HWND, void* context)
{
    auto* seen = static_cast<MenuSeen*>(context);
    ++seen->popups;
    seen->saveGreyed = (::GetMenuState(popup, ID_NAV_SAVE_DOCUMENT_AS, MF_BYCOMMAND) & MF_GRAYED) != 0;
    return 0;
}

TEST_F(DocumentListTest, SaveAsIsGreyedOnLinesWithoutADocument)
{
    show({{"Manual", "MAN.PDF", 22}});
    const int lineHeight = list.GetLineHeight();
    for (const auto& [line, greyed] : {std::pair{0, true}, std::pair{1, false}}) {
        MenuSeen seen;
        Win32MenuTrackHook previous = win32SetMenuTrackHook(&inspectMenu, &seen);
        list.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(20, line * lineHeight + lineHeight / 2));
        win32SetMenuTrackHook(previous, nullptr);
        EXPECT_EQ(seen.popups, 1);
        EXPECT_EQ(seen.saveGreyed, greyed) << "line " << line;
        EXPECT_EQ(list.GetCurSel(), line);
    }
}

class CommandRecorder : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

TEST_F(DocumentListTest, ADocumentDroppedOutsideTheListAsksTheHostToSaveIt)
{
    CommandRecorder host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "Host", WS_POPUP | WS_VISIBLE, CRect(500, 0, 900, 600), nullptr, 0));
    list.SetDragHost(&host);
    show({{"Manual", "MAN.PDF", 22}});
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 25));
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 40));
    EXPECT_NE(host.GetDlgItem(100), nullptr) << "the outline follows the cursor";
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 25));
    EXPECT_TRUE(host.commands.empty()) << "released inside the list";
    EXPECT_EQ(host.GetDlgItem(100), nullptr);

    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 25));
    list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(600, 40));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(600, 40));
    EXPECT_EQ(host.commands, std::vector<UINT>{ID_NAV_SAVE_DOCUMENT_AS});
    host.DestroyWindow();
}

} // namespace
