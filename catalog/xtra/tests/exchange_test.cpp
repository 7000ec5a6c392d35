// Import and export of exchange files through a scripted dialog interface: the layouts,
// filter, defaults, generated codes, moves and line errors, the export's lines, and an
// export imported into an empty catalogue giving back the same catalogue.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "prdx/prdx.h"
#include "win32/msgbox.h"
#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"

using namespace xtratest;

namespace {

// Dialog answers given in turn; every call is noted.
class ScriptedDialogs : public CXtraDialogs {
public:
    std::vector<std::string> files;  // answers of the file dialogs; "" cancels
    std::vector<int> verifications;  // answers of the verification dialog; IDOK when none left
    std::vector<int> verifiedLines;
    CString defaults[5];
    int defaultsAsked = 0;
    std::vector<std::string> parts;
    int lastPercent = -1;

    int ChooseImportFile(HWND, CObArray&, const CMapStringToString*, const CString&, const CString&,
                         xtra::CXtraFileChoice& choice) override
    {
        return answerFile(choice);
    }
    int ChooseExportFile(HWND, CObArray&, const CMapStringToString*, const CString&, const CString&,
                         xtra::CXtraFileChoice& choice) override
    {
        return answerFile(choice);
    }
    int AskImportDefaults(HWND, CString answers[5]) override
    {
        ++defaultsAsked;
        for (int i = 0; i < 5; ++i) answers[i] = defaults[i];
        return IDOK;
    }
    int VerifyImport(HWND, const CObArray&, WORD, int line) override
    {
        verifiedLines.push_back(line);
        if (verifications.empty()) return IDOK;
        const int answer = verifications.front();
        verifications.erase(verifications.begin());
        return answer;
    }
    void BeginProgress(HWND, const CString&) override {}
    void SetProgressPercent(int percent) override { lastPercent = percent; }
    void SetProgressLine(long) override {}
    void SetProgressPart(const CString& part) override { parts.push_back(std::string(part)); }
    void EndProgress() override {}

private:
    int answerFile(xtra::CXtraFileChoice& choice)
    {
        if (files.empty() || files.front().empty()) return IDCANCEL;
        choice.path = files.front().c_str();
        files.erase(files.begin());
        return IDOK;
    }
};

std::vector<std::string> exchangeMessages;
int recordExchangeMessage(HWND, LPCSTR text, LPCSTR, UINT)
{
    exchangeMessages.push_back(text != nullptr ? text : "");
    return IDOK;
}

// One line of the standard format of the exchange data types (all columns shown):
// manufacturer name, code, prefix, country, group name, code, prefix, voltage, directory
// name, prefix, part number, description, minimum, maximum, increment, batch, unit, price
// in hundredths, labour in hundredths of an hour, and the extra columns.
std::string formatLine(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) text += item + "@";
    return text + "\r\n";
}

class Exchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousHook = win32SetMessageBoxHook(recordExchangeMessage);
        exchangeMessages.clear();
    }
    void TearDown() override
    {
        for (auto& catalogue : catalogues) catalogue->Close();
        win32SetMessageBoxHook(previousHook);
    }

    // A catalogue with its article base, registered under its own key.
    CAddCatalogue& open(const std::string& name, int extraColumns = 0)
    {
        const std::string database = folder.sub(name + "/db");
        const std::string articles = folder.sub(name + "/art");
        EXPECT_TRUE(createCatalogue(database));
        EXPECT_TRUE(createArticleBase(articles, exchangeDataTypes(extraColumns)));
        catalogues.push_back(std::make_unique<CAddCatalogue>());
        CAddCatalogue& catalogue = *catalogues.back();
        catalogue.SetNumber(LONG(9000 + catalogues.size()));
        catalogue.SetDialogs(&dialogs);
        EXPECT_EQ(openFiles(catalogue, name), 0);
        return catalogue;
    }
    // Opens the files of catalogue `name` again, as another session would find them.
    short openFiles(CAddCatalogue& catalogue, const std::string& name)
    {
        const std::vector<BYTE> request =
            openRequest("USR", "X" + std::to_string(catalogue.GetNumber() - 9000), folder.sub(name + "/db"),
                        folder.path() + "/");
        const std::vector<BYTE> block = articleBlock(folder.sub(name + "/art"));
        return catalogue.Open(request.data(), 1, block.data(), "x", 0);
    }
    std::string file(const std::string& name, const std::string& content)
    {
        const std::string path = folder.path() + "/" + name;
        writeFile(path, content);
        return path;
    }
    BOOL importStandard(CAddCatalogue& catalogue, const std::string& content)
    {
        EXPECT_TRUE(catalogue.BuildStandardFormat());
        return catalogue.ImportFile(NULL, file("in.qma", content).c_str(), FALSE);
    }
    std::string exportStandard(CAddCatalogue& catalogue, const std::string& name = "out.qma")
    {
        EXPECT_TRUE(catalogue.BuildStandardFormat());
        const std::string path = folder.path() + "/" + name;
        EXPECT_TRUE(catalogue.ExportFile(NULL, path.c_str()));
        return readFile(path);
    }
    std::string articleValue(CAddCatalogue& catalogue, const char* fabr, const char* reference, WORD dataId)
    {
        std::vector<BYTE> records(64 * 44);
        WORD count = 0;
        if (PRDXADD_ArtInqData(catalogue.GetNumber(), fabr, reference, 64, &count, records.data()) != 0) return "?";
        for (WORD i = 0; i < count; ++i)
            if (records[i * 44 + 4] == (dataId & 0xFF) && records[i * 44 + 5] == dataId >> 8)
                return std::string(xtra::fieldText(&records[i * 44 + 6], 32));
        return "?";
    }
    std::vector<std::string> pathOf(CAddCatalogue& catalogue, const char* fabr, const char* reference)
    {
        BYTE located[116] = {};
        std::memcpy(located + 2, fabr, std::strlen(fabr));
        std::memcpy(located + 38, reference, std::strlen(reference));
        WORD depth = 0;
        char names[10][32] = {};
        if (catalogue.LocatePart(located, 10, &depth, names[0]) != 0) return {};
        return std::vector<std::string>(names, names + depth);
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<std::unique_ptr<CAddCatalogue>> catalogues;
    MessageBoxHook previousHook = nullptr;
};

const std::string lineOne = formatLine({"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Dir", "DI", "P-1",
                                  "Part one", "2", "10", "1", "5", "1", "1234", "230"});
const std::string lineTwo = formatLine({"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Other", "OT", "A-0",
                                  "Part two", "1", "9999", "1", "1", "0", "-705", "-15"});

TEST_F(Exchange, StandardImportFillsTheCatalogueAndTheArticleData)
{
    CAddCatalogue& catalogue = open("one");
    ASSERT_TRUE(importStandard(catalogue, lineOne + lineTwo));
    EXPECT_EQ(pathOf(catalogue, "M1", "P-1"), (std::vector<std::string>{"Maker", "Group", "Dir"}));
    EXPECT_EQ(pathOf(catalogue, "M1", "A-0"), (std::vector<std::string>{"Maker", "Group", "Other"}));
    CRefRecord ref(catalogue.GetDb());
    ASSERT_TRUE(catalogue.FindRef("M1", "P-1", ref));
    EXPECT_EQ(ref.GetMinimum(), 2);
    EXPECT_EQ(ref.GetMaximum(), 10);
    EXPECT_EQ(ref.GetBatch(), 5);
    EXPECT_EQ(ref.GetUnit(), 1);
    EXPECT_EQ(std::string(ref.GetText40()), "Part one");
    EXPECT_EQ(articleValue(catalogue, "M1", "P-1", 5), "12.34");
    EXPECT_EQ(articleValue(catalogue, "M1", "P-1", 85), "230");
    EXPECT_EQ(articleValue(catalogue, "M1", "A-0", 5), "-7.05");
    EXPECT_EQ(dialogs.parts, (std::vector<std::string>{"P-1", "A-0"}));
}

TEST_F(Exchange, ExportWritesKeyOrderAndReadsBackTheSameCatalogue)
{
    CAddCatalogue& first = open("first");
    ASSERT_TRUE(importStandard(first, lineOne + lineTwo));
    const std::string exported = exportStandard(first);
    EXPECT_EQ(exported, lineTwo + lineOne) << "part-number key order; money in hundredths";

    CAddCatalogue& second = open("second");
    ASSERT_TRUE(importStandard(second, exported));
    EXPECT_EQ(exportStandard(second, "again.qma"), exported);
    EXPECT_EQ(pathOf(second, "M1", "A-0"), (std::vector<std::string>{"Maker", "Group", "Other"}));
}

TEST_F(Exchange, RoundTripBeyondFiftyColumns)
{
    CAddCatalogue& first = open("wide", 38);
    std::vector<std::string> items = {"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Dir", "DI", "P-9",
                                      "Wide part", "1", "20", "1", "1", "0", "750"};
    // The article data types come in the order of their numbers: 5, 20 to 57, 85.
    for (int i = 0; i < 38; ++i) items.push_back("v" + std::to_string(i));
    items.push_back("205");
    const std::string wide = formatLine(items);
    ASSERT_TRUE(importStandard(first, wide));
    EXPECT_EQ(articleValue(first, "M1", "P-9", 5), "7.50");
    EXPECT_EQ(articleValue(first, "M1", "P-9", 85), "205");
    EXPECT_EQ(articleValue(first, "M1", "P-9", 57), "v37");
    const std::string exported = exportStandard(first);
    EXPECT_EQ(exported, wide) << "57 items, each written";
    CAddCatalogue& second = open("wider", 38);
    ASSERT_TRUE(importStandard(second, exported));
    EXPECT_EQ(exportStandard(second, "again.qma"), wide);
}

TEST_F(Exchange, EmptyCatalogueAndFormatFileExports)
{
    CAddCatalogue& catalogue = open("empty");
    const std::string out = folder.path() + "/empty.qma";
    std::string format = "VERSION=200\r\nTYPE=0  \r\nSEP=@         \r\nSTRUCT=0  \r\n";
    EXPECT_EQ(catalogue.ExportRef(NULL, out.c_str(), file("std.fma", format).c_str()), 0);
    EXPECT_EQ(readFile(out), "");

    ASSERT_TRUE(importStandard(catalogue, lineOne));
    // Only the part number, at position 3.
    for (int i = 0; i < 20; ++i)
        format += std::string(32, ' ') + (i == 11 ? "@003@000@000@\r\n" : "@000@000@000@\r\n");
    EXPECT_EQ(catalogue.ExportRef(NULL, out.c_str(), file("part.fma", format).c_str()), 0);
    EXPECT_EQ(readFile(out), "@@P-1@\r\n");
    EXPECT_EQ(catalogue.ExportRef(NULL, out.c_str(), file("bad.fma", "VERSION=300\r\n").c_str()), -803);

    // A failed export (the target is a folder) leaves the folder and no file beside it.
    const std::string blocked = folder.path() + "/blocked.qma";
    std::filesystem::create_directory(blocked);
    const auto names = [&] {
        std::set<std::string> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) inFolder.insert(entry.path().filename());
        return inFolder;
    };
    const std::string formatFile = file("part2.fma", format);
    const std::set<std::string> before = names();
    EXPECT_EQ(catalogue.ExportRef(NULL, blocked.c_str(), formatFile.c_str()), -802);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(names(), before);
}

TEST_F(Exchange, ExportIsWrittenAsideUnderANameOfItsOwn)
{
    CAddCatalogue& catalogue = open("aside");
    ASSERT_TRUE(importStandard(catalogue, lineOne));
    // Neither a folder nor a link at "<name>.tmp" is in the way or written through.
    const std::string out = folder.path() + "/aside.qma";
    std::filesystem::create_directory(out + ".tmp");
    const std::string kept = file("kept.txt", "the user's");
    const std::string linked = folder.path() + "/linked.qma";
    std::filesystem::create_symlink(kept, linked + ".tmp");
    const auto names = [&] {
        std::set<std::string> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) inFolder.insert(entry.path().filename());
        return inFolder;
    };
    std::set<std::string> expected = names();
    expected.insert({"aside.qma", "linked.qma"});
    EXPECT_EQ(exportStandard(catalogue, "aside.qma"), lineOne);
    EXPECT_EQ(exportStandard(catalogue, "linked.qma"), lineOne);
    EXPECT_EQ(readFile(kept), "the user's");
    EXPECT_TRUE(std::filesystem::is_symlink(linked + ".tmp"));
    EXPECT_EQ(names(), expected) << "no file left aside";
}

TEST_F(Exchange, ExportDialogPathsAndTheStandardModeQuestion)
{
    CAddCatalogue& catalogue = open("dialogs");
    ASSERT_TRUE(importStandard(catalogue, lineOne));
    const std::string out = folder.path() + "/chosen.qma";
    dialogs.files = {""};
    EXPECT_EQ(catalogue.ExportRef(NULL, nullptr, nullptr), 1) << "cancelled";
    dialogs.files = {out};
    EXPECT_EQ(catalogue.ExportRef(NULL, nullptr, nullptr), 0);
    EXPECT_EQ(readFile(out), lineOne);
    catalogue.SetDialogs(nullptr);
    EXPECT_EQ(catalogue.ExportRef(NULL, nullptr, nullptr), 1) << "no dialogs: as cancelled";
}

TEST_F(Exchange, FilterAndBadFilterLines)
{
    CAddCatalogue& catalogue = open("filter");
    ASSERT_TRUE(catalogue.BuildStandardFormat());
    CFormatField* filter = catalogue.GetFormatField(0);
    filter->m_nPosition = 20;
    filter->m_strFilter = "ABC";
    const std::string keep = lineOne.substr(0, lineOne.size() - 2) + "ABC   @\r\n";
    const std::string skip = lineTwo.substr(0, lineTwo.size() - 2) + "abc@\r\n";
    const std::string path = file("filtered.qma", skip + keep + "\r\n" + lineTwo);
    EXPECT_FALSE(catalogue.ImportFile(NULL, path.c_str(), FALSE));
    ASSERT_EQ(exchangeMessages.size(), 1u);
    EXPECT_EQ(exchangeMessages[0], "Bad filter definition in line 3");
    CRefRecord ref(catalogue.GetDb());
    EXPECT_TRUE(catalogue.FindRef("M1", "P-1", ref)) << "the line before stays";
    EXPECT_FALSE(catalogue.FindRef("M1", "A-0", ref)) << "abc is skipped";
}

TEST_F(Exchange, IncoherentLinesAskAndStop)
{
    CAddCatalogue& catalogue = open("errors");
    // The second line lacks its last item (no line end after it).
    const std::string cut = lineTwo.substr(0, lineTwo.size() - 6);
    dialogs.verifications = {IDOK};
    EXPECT_TRUE(importStandard(catalogue, lineOne + "broken@line\r\n" + lineOne));
    EXPECT_EQ(dialogs.verifiedLines, (std::vector<int>{2}));
    dialogs.verifiedLines.clear();
    dialogs.verifications = {IDCANCEL};
    EXPECT_FALSE(importStandard(catalogue, cut));
    EXPECT_EQ(dialogs.verifiedLines, (std::vector<int>{1}));
    EXPECT_TRUE(catalogue.GetRetry());
    catalogue.SetDialogs(nullptr);
    EXPECT_FALSE(importStandard(catalogue, "broken\r\n")) << "without dialogs a line error stops";
    EXPECT_TRUE(importStandard(catalogue, "")) << "an empty file";
}

// A long file goes to the disk in runs of lines: whatever the answer to a faulty line in
// its middle, once the import returns the files hold exactly the lines it kept.
TEST_F(Exchange, ALongImportLeavesInTheFilesWhatEachAnswerKeeps)
{
    std::string content;
    for (int n = 1; n <= 700; ++n)
        content += n == 350 ? "broken@line\r\n"
                            : formatLine({"Maker", "M1", "MK", "FR", "Group", "G1", "GP", "24", "Dir " + std::to_string(n % 7),
                                    "DI", "P-" + std::to_string(n), "Part", "2", "10", "1", "5", "1", "1234", "230"});
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        const std::string name = answer == IDOK ? "goes-on" : "stops";
        CAddCatalogue& catalogue = open(name);
        dialogs.verifications = {answer};
        dialogs.verifiedLines.clear();
        EXPECT_EQ(importStandard(catalogue, content), answer == IDOK);
        EXPECT_EQ(dialogs.verifiedLines, (std::vector<int>{350}));
        catalogue.Close();
        ASSERT_EQ(openFiles(catalogue, name), 0);
        CRefRecord ref(catalogue.GetDb());
        for (const int n : {1, 256, 257, 349, 351, 512, 513, 700})
            EXPECT_EQ(catalogue.FindRef("M1", ("P-" + std::to_string(n)).c_str(), ref) != FALSE,
                      n < 350 || answer == IDOK)
                << n;
        EXPECT_EQ(articleValue(catalogue, "M1", "P-349", 5), "12.34");
    }
}

TEST_F(Exchange, InteractiveImportAsksAgainAfterARejectedFirstLine)
{
    CAddCatalogue& catalogue = open("interactive");
    const std::string path = file("ask.qma", lineOne);
    dialogs.files = {path, ""};
    dialogs.verifications = {IDCANCEL};
    EXPECT_EQ(catalogue.ImportRef(NULL, nullptr, nullptr), 1);
    EXPECT_EQ(dialogs.verifiedLines, (std::vector<int>{0}));
    CRefRecord ref(catalogue.GetDb());
    EXPECT_FALSE(catalogue.FindRef("M1", "P-1", ref));
    dialogs.files = {path};
    EXPECT_EQ(catalogue.ImportRef(NULL, nullptr, nullptr), 0);
    EXPECT_TRUE(catalogue.FindRef("M1", "P-1", ref));
    EXPECT_EQ(dialogs.defaultsAsked, 0) << "the manufacturer name is in the file";
}

TEST_F(Exchange, FixedWidthAndFixedRecords)
{
    CAddCatalogue& catalogue = open("fixed");
    auto layout = [&](WORD kind, WORD recordLength) {
        ASSERT_TRUE(catalogue.BuildStandardFormat());
        catalogue.SetLayoutKind(kind);
        catalogue.SetRecordLength(recordLength);
        for (int i = 1; i < catalogue.GetFormatFields().GetSize(); ++i) catalogue.GetFormatField(i)->m_nPosition = 0;
        const int fields[][3] = {{1, 1, 10}, {2, 11, 3}, {5, 14, 10}, {9, 24, 10}, {11, 34, 10}};
        for (const auto& f : fields) {
            catalogue.GetFormatField(f[0])->m_nPosition = WORD(f[1]);
            catalogue.GetFormatField(f[0])->m_nFileLength = WORD(f[2]);
        }
    };
    layout(1, 0);
    const std::string fixedLine = "Maker     M1 Group     Dir       P-FIX-1";
    ASSERT_TRUE(catalogue.ImportFile(NULL, file("fixed.txt", fixedLine + "\r\n").c_str(), FALSE));
    EXPECT_EQ(pathOf(catalogue, "M1", "P-FIX-1"), (std::vector<std::string>{"Maker", "Group", "Dir"}))
        << "the last value loses its line end";
    layout(2, 43);
    const std::string records = fixedLine + "   " + "Maker     M1 Group     Dir       P-REC-2   " + "short";
    ASSERT_TRUE(catalogue.ImportFile(NULL, file("records.bin", records).c_str(), FALSE));
    CRefRecord ref(catalogue.GetDb());
    EXPECT_TRUE(catalogue.FindRef("M1", "P-REC-2", ref));
    layout(2, 0);
    EXPECT_FALSE(catalogue.ImportFile(NULL, file("records.bin", records).c_str(), FALSE));
}

TEST_F(Exchange, DefaultsGeneratedCodesMovesAndQuantities)
{
    CAddCatalogue& catalogue = open("defaults");
    for (WORD column : {400, 402}) ASSERT_TRUE(catalogue.SetColumnVis(421, column));
    ASSERT_TRUE(catalogue.BuildStandardFormat());
    // Without code columns: name, prefix, country, group name, prefix, voltage, directory,
    // prefix, part, description, minimum, maximum, increment, batch, unit, price, labour.
    const std::string unnamed = formatLine({"", "", "", "Relays", "", "", "Dir", "", "P-1", "d", "0", "0", "0", "0", "0",
                                      "", ""});
    ASSERT_TRUE(catalogue.ImportFile(NULL, file("a.qma", unnamed).c_str(), FALSE));
    EXPECT_EQ(pathOf(catalogue, "000", "P-1"), (std::vector<std::string>{"?????", "Relays", "Dir"}));
    CFabrRecord node(catalogue.GetDb());
    for (BOOL found = node.FirstOfType(); found; found = node.NextInFile()) {
        if (node.GetName() == "Relays") {
            EXPECT_EQ(std::string(node.GetText34()), "Relays");
        }
    }
    CRefRecord ref(catalogue.GetDb());
    ASSERT_TRUE(catalogue.FindRef("000", "P-1", ref));
    EXPECT_EQ(ref.GetMinimum(), 1) << "minimum 0 becomes 1";
    EXPECT_EQ(ref.GetMaximum(), 1);
    const std::string moved = formatLine({"", "", "", "relays", "", "", "Elsewhere", "", "P-1", "d2", "5", "3", "0", "0",
                                    "0", "", ""});
    ASSERT_TRUE(catalogue.ImportFile(NULL, file("b.qma", moved).c_str(), FALSE));
    EXPECT_EQ(pathOf(catalogue, "000", "P-1"), (std::vector<std::string>{"?????", "relays", "Elsewhere"}))
        << "moved; the group found ignoring case takes the line's name";
    ASSERT_TRUE(catalogue.FindRef("000", "P-1", ref));
    EXPECT_EQ(ref.GetMinimum(), 5);
    EXPECT_EQ(ref.GetMaximum(), 5) << "a maximum below the minimum";
    // Quantities not in the file keep their values on a re-import.
    for (int i = 11; i <= 15; ++i) catalogue.GetFormatField(i)->m_nPosition = 0;
    ASSERT_TRUE(catalogue.ImportFile(NULL, file("c.qma", moved).c_str(), FALSE));
    ASSERT_TRUE(catalogue.FindRef("000", "P-1", ref));
    EXPECT_EQ(ref.GetMinimum(), 5);
}

} // namespace
