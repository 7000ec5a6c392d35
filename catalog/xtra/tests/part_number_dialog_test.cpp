// The part-number form driven as a person would: defaults of a new part number, the
// quantity rules, units, characteristics by type code with the labels and value lists of
// the article data file, and every refusal that leaves the dialog open with nothing
// written; renames keep the article data until the renamed record is stored.
#include <functional>

#include "part_fixture.h"
#include "widgetry/data_grid_wnd.h"
#include "xtra/part_number_dialog.h"

using namespace xtratest;

namespace {

using Grid = CDataGridWnd;
constexpr UINT V = 1;  // the value column
// The characteristic rows: Length, Weight, Grade, Colour, Code.
constexpr UINT lengthRow = 8, weightRow = 9, gradeRow = 10, colourRow = 11, codeRow = 12;

std::string cell(Grid* grid, UINT row, UINT col = V)
{
    CString text;
    grid->GetCellText(row, col, text);
    return std::string(text);
}

class PartNumberDialog : public PartCatalogue {
protected:
    // Runs the dialog on the directory's part numbers; `fill` acts on its grid, then OK
    // (and Cancel when OK left it open).
    int run(CPartNumberDlg& dialog, std::function<void(Grid*)> fill)
    {
        dialog.SetDatabase(db());
        dialog.SetCatalogueNo(number());
        dialog.SetFabrRecord(maker());
        dialog.SetFamRecord(group());
        CFabrRecord dir(db());
        EXPECT_TRUE(dir.SetAddress(directory()) && dir.SetOwner(xtra::nodeReferencesSet));
        DialogSteps steps({[&](HWND d) {
                               fill(dialog.GetGrid());
                               DialogSteps::click(d, IDOK);
                           },
                           [](HWND d) { DialogSteps::click(d, IDCANCEL); }});
        return int(dialog.DoModal());
    }
    CRefRecord record(RdmAddr address)
    {
        CRefRecord ref(db());
        EXPECT_TRUE(ref.SetAddress(address));
        return ref;
    }
    void dataFile(const std::string& content)
    {
        const std::string path = folder.path() + "/data.ini";
        writeFile(path, content);
        ASSERT_EQ(XTRA_SetFileDataArticle(0, path.c_str()), 0);
    }
};

TEST_F(PartNumberDialog, NewPartNumberStoresItsRecordAndCharacteristics)
{
    part("Existing");
    dataFile("[USR_ART_DATA]\n0004=Shade\n[USR_ART_0004]\nLIST0=Navy\nVAL0=NV\nLIST1=Dark red\nVAL1=DR\n"
             "LIST2=Green\nVAL2=GR\nDEFAULT=2\n");
    CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
    const int result = run(dialog, [](Grid* g) {
        // What a new part number shows.
        EXPECT_EQ(g->GetRowCount(), 13);
        EXPECT_EQ(cell(g, 0), "Values");
        const char* labels[] = {"Part No.",         "Description",     "Quantity unit", "Minimum quantity",
                                "Maximum quantity", "No incrementation", "Batch quantity", "Length",
                                "Weight",           "Grade",           "Shade",         "Code"};
        for (UINT r = 1; r <= 12; ++r) EXPECT_EQ(cell(g, r, 0), labels[r - 1]) << r;
        EXPECT_EQ(cell(g, 1), "");
        EXPECT_EQ(cell(g, 3), "pce");
        EXPECT_EQ(cell(g, 4) + "/" + cell(g, 5) + "/" + cell(g, 6) + "/" + cell(g, 7), "1/9999/1/1");
        EXPECT_EQ(cell(g, colourRow), "Blue");  // the initial value, whatever the preselection
        EXPECT_EQ(cell(g, lengthRow), "");
        EXPECT_EQ(g->GetCurrentCell(), MAKELONG(1, 1));
        g->SetCellText(1, V, "P-100-ABCDEFGHIJKLMN", FALSE);
        g->SetCellText(2, V, std::string(80, 'd').c_str(), FALSE);
        g->SetCellEnumIndex(3, V, 1, FALSE);
        g->SetCellText(4, V, "0", FALSE);
        g->SetCellText(5, V, "-3", FALSE);
        g->SetCellText(6, V, "5", FALSE);
        g->SetCellText(7, V, "2", FALSE);
        g->SetCellText(lengthRow, V, "12345", FALSE);
        g->SetCellText(weightRow, V, "1.5", FALSE);
        g->SetCellText(gradeRow, V, "AB", FALSE);
        g->SetCellEnumIndex(colourRow, V, 1, FALSE);
        g->SetCellText(codeRow, V, "ABCDEF", FALSE);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_TRUE(messages().empty());
    const CRefRecord ref = record(dialog.GetRecord());
    EXPECT_EQ(ref.GetDataText(), "P-100-ABCDEFGHIJK");
    EXPECT_EQ(ref.GetText40(), CString(std::string(59, 'd').c_str()));
    EXPECT_EQ(ref.GetMinimum(), 1);
    EXPECT_EQ(ref.GetMaximum(), 1);
    EXPECT_EQ(ref.GetIncrement(), 5);
    EXPECT_EQ(ref.GetBatch(), 2);
    EXPECT_EQ(ref.GetUnit(), 1);
    EXPECT_EQ(ref.GetFabr(), "M1");
    // Filed under the directory the form was given.
    CFabrRecord dir(db());
    CRefRecord member(db());
    ASSERT_TRUE(dir.SetAddress(directory()) && dir.SetOwner(xtra::nodeReferencesSet));
    std::vector<std::string> filed;
    for (BOOL found = member.FirstMember(); found; found = member.NextMember())
        filed.push_back(std::string(member.GetDataText()));
    EXPECT_EQ(filed, (std::vector<std::string>{"Existing", "P-100-ABCDEFGHIJK"}));
    const std::map<int, std::string> data = articleData("P-100-ABCDEFGHIJK");
    EXPECT_EQ(data.at(1), "12345");
    EXPECT_EQ(data.at(3), "A");
    EXPECT_EQ(data.at(4), "DR");
    EXPECT_EQ(data.at(5), "ABC");
}

TEST_F(PartNumberDialog, RefusalsLeaveTheDialogOpenAndNothingWritten)
{
    part("Taken");
    const struct {
        UINT row;
        const char* text;
        const char* reference;
        const char* message;
    } cases[] = {
        {4, "12345", "New", "Too many digits in \"Minimum quantity\""},
        {7, "-12345", "New", "Too many digits in \"Batch quantity\""},
        {lengthRow, "123456", "New", "Too many digits in \"Length\""},
        {weightRow, "1234.5", "New", "Too many digits in \"Weight\""},
        {2, "x", "", "Part numero code required"},
        {2, "x", "Taken", "Part no already exists !"},
    };
    for (const auto& c : cases) {
        messages().clear();
        CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
        EXPECT_EQ(run(dialog,
                      [&](Grid* g) {
                          g->SetCellText(1, V, c.reference, FALSE);
                          g->SetCellText(c.row, V, c.text, FALSE);
                      }),
                  IDCANCEL)
            << c.message;
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(articleData("New").empty());
        CRefRecord probe(db());
        probe.SetDataText("New");
        probe.SetFabr("M1");
        EXPECT_FALSE(probe.Exists());
    }
}

TEST_F(PartNumberDialog, ModifyRenamesWithItsData)
{
    const RdmAddr address = part("ab12");
    ASSERT_EQ(PRDXADD_ArtCreate(number(), "M1", "G1", "ab12", 0, nullptr), 0);
    part("Other");
    // A case-only rename is not a duplicate; the data goes with the part number.
    {
        CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetRecord(address);
        ASSERT_EQ(run(dialog,
                      [](Grid* g) {
                          EXPECT_EQ(cell(g, 1), "ab12");
                          EXPECT_EQ(cell(g, 5), "10");
                          g->SetCellText(1, V, "AB12", FALSE);
                          g->SetCellText(lengthRow, V, "42", FALSE);
                      }),
                  IDOK);
        EXPECT_EQ(dialog.GetRecord(), address);
        EXPECT_EQ(record(address).GetDataText(), "AB12");
        EXPECT_EQ(articleData("AB12").at(1), "42");
        EXPECT_TRUE(articleData("ab12").empty());
    }
    // Onto another part number: refused.
    {
        CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetRecord(address);
        EXPECT_EQ(run(dialog, [](Grid* g) { g->SetCellText(1, V, "Other", FALSE); }), IDCANCEL);
        EXPECT_EQ(messages(), std::vector<std::string>{"Part no already exists !"});
    }
    // Onto a name the article base still holds data for: the create fails, so the record
    // keeps its name and the old data stays.
    ASSERT_EQ(PRDXADD_ArtCreate(number(), "M1", "G1", "Orphan", 0, nullptr), 0);
    {
        CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetRecord(address);
        EXPECT_EQ(run(dialog, [](Grid* g) { g->SetCellText(1, V, "Orphan", FALSE); }), IDCANCEL);
        EXPECT_EQ(record(address).GetDataText(), "AB12");
        EXPECT_EQ(articleData("AB12").at(1), "42");
    }
}

TEST_F(PartNumberDialog, ModifyShowsStoredValuesAndHiddenRowsAreStillSaved)
{
    dataFile("[USR_ART_0004]\nLIST0=Navy\nVAL0=NV\nLIST1=Dark red\nVAL1=DR\n");
    const RdmAddr address = part("P1", "Dir", 3, 40);
    ASSERT_EQ(PRDXADD_ArtCreate(number(), "M1", "G1", "P1", 0, nullptr), 0);
    ASSERT_TRUE(catalogue().SetColumnVis(xtra::columnHidden, 412));
    CRefRecord stored = record(address);
    stored.SetUnit(7);  // outside the unit list
    ASSERT_TRUE(stored.Write());
    {
        CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
        dialog.SetRecord(address);
        ASSERT_EQ(run(dialog,
                      [](Grid* g) {
                          EXPECT_EQ(cell(g, 3), "");
                          EXPECT_EQ(cell(g, 4), "3");
                          EXPECT_EQ(cell(g, 5), "40");
                          EXPECT_EQ(cell(g, colourRow), "Navy");  // no stored value matches: the first entry
                          RECT hidden{}, shown{};
                          g->GetCellRect(5, V, &hidden);
                          g->GetCellRect(4, V, &shown);
                          EXPECT_EQ(hidden.bottom - hidden.top, 0);
                          EXPECT_GT(shown.bottom - shown.top, 0);
                          g->SetCellText(colourRow, V, "Typed", FALSE);
                      }),
                  IDOK);
    }
    const CRefRecord ref = record(address);
    EXPECT_EQ(ref.GetUnit(), 0);
    EXPECT_EQ(ref.GetMaximum(), 40);
    EXPECT_EQ(articleData("P1").at(4), "Typed");  // no display text matches: stored as typed
    // Stored values select their entry.
    ASSERT_EQ(PRDXADD_ArtModify(number(), "M1", "P1", 0, nullptr), 0);
    std::vector<BYTE> one(PRDX_DATA_ENTRY_SIZE * 6, 0);
    WORD got = 0;
    ASSERT_EQ(PRDXADD_ArtInqData(number(), "M1", "P1", 6, &got, one.data()), 0);
    for (WORD i = 0; i < got; ++i)
        if (one[size_t(i) * PRDX_DATA_ENTRY_SIZE + 4] == 4) std::strcpy((char*)&one[size_t(i) * PRDX_DATA_ENTRY_SIZE + 6], "DR");
    ASSERT_EQ(PRDXADD_ArtModify(number(), "M1", "P1", got, one.data()), 0);
    CPartNumberDlg again(catalogue().GetCaptionMap(), &caller);
    again.SetRecord(address);
    EXPECT_EQ(run(again, [](Grid* g) { EXPECT_EQ(cell(g, colourRow), "Dark red"); }), IDOK);
    EXPECT_EQ(articleData("P1").at(4), "DR");
}

TEST_F(PartNumberDialog, CharacteristicCellsByTypeCode)
{
    const struct {
        WORD type;
        UINT kind;
        const char* mask;
        int kept;
        bool number;
    } cases[] = {
        {0, 2, "", 5, true},        {1, 4, ".9", 5, true},      {3, 4, ".999", 5, true},    {5, 2, "", 5, true},
        {8, 4, ".999", 5, true},    {10, 4, ".", 31, true},     {13, 4, ".999", 31, true},  {15, 4, ".", 31, true},
        {20, 4, nullptr, 15, true}, {21, 4, ".", 31, true},     {25, 1, "", 8, false},      {26, 1, "", 5, false},
        {30, 1, "", 1, false},      {31, 1, "", 3, false},      {45, 1, "", 31, false},     {4, 0xFFFF, "", 31, false},
        {22, 0xFFFF, "", 31, false}, {46, 0xFFFF, "", 31, false}, {99, 0xFFFF, "", 31, false},
    };
    for (const auto& c : cases) {
        const CPartCharacteristics::Cell cell = CPartCharacteristics::CellOf(c.type);
        EXPECT_EQ(cell.kind, c.kind) << c.type;
        EXPECT_EQ(cell.kept, c.kept) << c.type;
        EXPECT_EQ(cell.number, c.number) << c.type;
        if (c.mask == nullptr)
            EXPECT_EQ(cell.mask, nullptr) << c.type;
        else
            EXPECT_STREQ(cell.mask, c.mask) << c.type;
    }
}

TEST_F(PartNumberDialog, ValueListsOfTheArticleDataFile)
{
    const struct {
        const char* section;
        int entries;
        int preselected;
    } cases[] = {
        {"LIST0=A\nVAL0=a\nLIST1=B\n", 1, 0},                               // a list without its value ends there
        {"LIST0=A\nVAL0=a\nLIST1=B\nVAL1=b\nLIST2=C\nVAL2=c\nDEFAULT=7\n", 3, 2},  // past the end: the last
        {"LIST0=A\nVAL0=a\nLIST1=B\nVAL1=b\nDEFAULT=-1\n", 2, -1},          // negative: none
        {"LIST0=A\nVAL0=a\nLIST1=B\nVAL1=b\nDEFAULT=1\n", 2, 1},
        {"LIST0=\nVAL0=a\n", 0, 0},
    };
    for (const auto& c : cases) {
        const std::string path = folder.path() + "/lists.ini";
        writeFile(path, std::string("[USR_ART_DATA]\n0003=Class\n[USR_ART_0003]\n") + c.section);
        CPartCharacteristics characteristics;
        ASSERT_EQ(characteristics.Describe(number()), 0);
        ASSERT_EQ(characteristics.Count(), 5);
        EXPECT_EQ(characteristics.Shown(), 5);
        characteristics.ReadDataFile(path.c_str(), "USR", "ART");
        const WORD grade = 2;
        EXPECT_EQ(characteristics.LabelOf(grade), "Class");
        EXPECT_EQ(characteristics.LabelOf(0), "Length");
        EXPECT_EQ(characteristics.DisplayTexts(grade).GetSize(), c.entries) << c.section;
        EXPECT_EQ(characteristics.StoredValues(grade).GetSize(), c.entries) << c.section;
        EXPECT_EQ(characteristics.Preselected(grade), c.preselected) << c.section;
    }
}

TEST_F(PartNumberDialog, UnitsFromTheCaptionFileElseTheTextRecords)
{
    CStringArray units;
    catalogue().GetUnitList(units);
    ASSERT_EQ(units.GetSize(), 2);
    EXPECT_EQ(units[0], "pce");
    EXPECT_EQ(units[1], "m");
    const std::string captions = folder.path() + "/captions.txt";
    writeFile(captions, "[XTRA]\nGPNB_TITLE = \"Article\"\n[USR]\nUNIT0=piece\nUNIT1=metre\nUNIT2=\nUNIT3=kg\n");
    ASSERT_EQ(XTRA_SetResource(0, captions.c_str()), 0);
    catalogue().GetUnitList(units);
    ASSERT_EQ(units.GetSize(), 2);
    EXPECT_EQ(units[1], "metre");
    part("Existing");
    CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
    std::string title;
    EXPECT_EQ(run(dialog,
                  [&](Grid* g) {
                      title = DialogSteps::text(GetParent(g->m_hWnd));
                      EXPECT_EQ(cell(g, 3), "piece");
                      g->SetCellText(1, V, "Q1", FALSE);
                      g->SetCellEnumIndex(3, V, 1, FALSE);
                  }),
              IDOK);
    EXPECT_EQ(title, "Article");
    EXPECT_EQ(record(dialog.GetRecord()).GetUnit(), 1);
}

TEST_F(PartNumberDialog, WithoutDatabaseTheDialogEndsAtOnce)
{
    CPartNumberDlg dialog(catalogue().GetCaptionMap(), &caller);
    EXPECT_EQ(dialog.DoModal(), 0);
    CPartNumberDlg unreadable(catalogue().GetCaptionMap(), &caller);
    unreadable.SetDatabase(db());
    unreadable.SetCatalogueNo(number());
    unreadable.SetRecord(123456);
    EXPECT_EQ(unreadable.DoModal(), 0);
}

} // namespace
