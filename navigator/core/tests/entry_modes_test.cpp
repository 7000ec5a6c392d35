// The entry modes that open one dialog or editor instead of the navigator window, over the
// sample market: part-number configuration and update through a registered result builder,
// the information dialog of a node and the validation dialog in its information state.
#include "cnavi/cnavi_exports.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/result.h"
#include "core_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// What the registered parts saw, and how the builder's user answers.
struct Seen {
    std::vector<std::string> brandsAsked;
    int confirm = 1;
    short kindMade = CResult::kindCatalogue;
    std::string nodeShown;
    int validationRuns = 0;
    BOOL information = FALSE;
    int shownResults = 0;
    std::string title;
};
Seen& seen()
{
    static Seen s;
    return s;
}

// A catalogue result of the sample catalogue's model 1 (node P-ZM2100 of the market GH).
CResult* sampleResult(short kind)
{
    CResult* result = nullptr;
    if (kind == CResult::kindReference) result = new CResultReference;
    else result = new CResultCATX("ASI", 1);
    short counts[CRequete::kListCount] = {0, 0, 1, 0, 0, 0, 0};
    CatxModelBlock block{};
    std::memcpy(block.catCode, "ASI", 3);
    CatxModelEntry model{};
    model.internalId = 1;
    std::strcpy(model.name, "Master");
    const void* lists[CRequete::kListCount] = {nullptr, nullptr, &model, nullptr, nullptr, nullptr, nullptr};
    result->GetRequete()->SetData(counts, &block, lists);
    return result;
}

class Builder : public cnavi::ResultBuilder {
public:
    CResult* CreateFromReference(int, LPCSTR, LPCSTR brandCode) override
    {
        seen().brandsAsked.push_back(brandCode);
        // The first brand knows the part number only as a plain reference.
        return sampleResult(seen().brandsAsked.size() == 1 ? short(CResult::kindReference) : seen().kindMade);
    }
    int ModifyResult(CWnd*, CResult* result, int& confirmed) override
    {
        confirmed = seen().confirm;
        if (confirmed) result->SetTitle("edited");
        return 1;
    }
};

cnavi::ResultBuilder* makeBuilder(CConfigur&) { return new Builder; }
void showNode(LPCSTR, CMMNode& node)
{
    CString label;
    node.GetLabel(label);
    seen().nodeShown = LPCSTR(label);
}
INT_PTR runValidation(const cnavi::ValidationDialogCall& call)
{
    ++seen().validationRuns;
    seen().information = call.information;
    seen().shownResults = call.results->GetCount();
    seen().title = call.title != nullptr ? call.title : "";
    return IDOK;
}

class EntryModes : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        seen() = Seen();
        install = buildSamples();
        writeSettings("ENTRY.INI", "[PARAM]\nRESOURCE=NAVRES\n[PATH]\nBASES=" + install +
                                       "/asi\n[BASES]\nCODES=GH\n[BRANDS]\nCODES=B1,B2,B3\n");
        session = CNAVIM_Open();
        ASSERT_EQ(CNAVIM_SetTask(session, "entry"), 1);
        cnavi::NavigatorParts& parts = cnavi::RegisteredParts();
        parts.createResultBuilder = makeBuilder;
        parts.showNodeInformation = showNode;
        parts.runValidationDialog = runValidation;
    }
    void TearDown() override
    {
        cnavi::RegisteredParts() = cnavi::NavigatorParts();
        CNAVIM_Close(session);
        CoreTest::TearDown();
    }
    // A result file of one sample result.
    std::string resultFile(const char* name)
    {
        CListResult list;
        list.Add(sampleResult(CResult::kindCatalogue));
        const std::string path = at(name);
        EXPECT_EQ(list.SaveResFile(path.c_str()), 1);
        return path;
    }

    std::string install;
    LONG session = 0;
};

TEST_F(EntryModes, APartNumberIsConfiguredInTheFirstBrandThatMakesAProductOfIt)
{
    EXPECT_EQ(CNAVIM_PnbConfigure(session, nullptr, "ZM-2100-PB"), 1);
    EXPECT_EQ(seen().brandsAsked, (std::vector<std::string>{"B1", "B2"})) << "a plain reference is passed over";
    EXPECT_EQ(CNAVIM_GetNbConfiguration(session), 1);
    seen() = Seen();
    seen().confirm = 0;
    EXPECT_EQ(CNAVIM_PnbConfigure(session, "", "ZM-2100-PB"), 0) << "the user did not confirm";
    EXPECT_EQ(CNAVIM_GetNbConfiguration(session), 1) << "the list as it was";
    seen() = Seen();
    EXPECT_EQ(CNAVIM_PnbConfigure(session, "B7", "ZM-2100-PB"), 2) << "the one brand given answers a plain reference";
    EXPECT_EQ(seen().brandsAsked, std::vector<std::string>{"B7"});
}

TEST_F(EntryModes, AnUpdateReopensTheLastResultAndWritesItsFileBack)
{
    EXPECT_EQ(CNAVIM_Update(session, nullptr), -3) << "an empty session";
    const std::string file = resultFile("update.res");
    EXPECT_EQ(CNAVIM_Update(session, file.c_str()), 0);
    CListResult back;
    ASSERT_EQ(back.LoadResFile(file.c_str()), 1);
    EXPECT_STREQ(back.GetAt(0)->GetTitle(), "edited");
    seen().confirm = 0;
    EXPECT_EQ(CNAVIM_Update(session, file.c_str()), 1) << "not confirmed";
    EXPECT_EQ(CNAVIM_Update(session, at("missing.res").c_str()), -1) << "the reader's answer";
}

TEST_F(EntryModes, AnUpdateWhoseFileCannotBeWrittenAnswersMinusOne)
{
    const std::string folder = at("locked");
    ::mkdir(folder.c_str(), 0700);
    CListResult list;
    list.Add(sampleResult(CResult::kindCatalogue));
    const std::string file = folder + "/update.res";
    ASSERT_EQ(list.SaveResFile(file.c_str()), 1);
    ::chmod(folder.c_str(), 0500);
    if (::access(folder.c_str(), W_OK) == 0) {
        ::chmod(folder.c_str(), 0700);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    EXPECT_EQ(CNAVIM_Update(session, file.c_str()), -1);
    ::chmod(folder.c_str(), 0700);
}

TEST_F(EntryModes, TheInformationDialogShowsTheNodeOfItsCode)
{
    EXPECT_EQ(CNAVIM_Info(session, 0, "P-ZM2100", nullptr), 1);
    EXPECT_EQ(seen().nodeShown, "Passerelles bus de terrain");
    EXPECT_EQ(CNAVIM_Info(session, 0, "NOPE", nullptr), -1);
    EXPECT_EQ(CNAVIM_Info(session, 0, "P-ZM2100", "missing"), -2) << "a task whose settings file is missing";
}

TEST_F(EntryModes, TheValidationDialogShowsAResultFileInItsInformationState)
{
    EXPECT_EQ(CNAVIM_CallDlgInfos(session, resultFile("info.res").c_str(), "Products", 3), 1);
    EXPECT_EQ(seen().validationRuns, 1);
    EXPECT_TRUE(seen().information);
    EXPECT_EQ(seen().shownResults, 1);
    EXPECT_EQ(seen().title, "Products");
    EXPECT_EQ(CNAVIM_CallDlgInfos(session, at("none.res").c_str(), "t", 0), -1) << "the reader's answer";
    EXPECT_EQ(CNAVIM_GetNbConfiguration(session), 0) << "the session's own list is not touched";
}

} // namespace
