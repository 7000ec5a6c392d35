// The multi-brand base and node objects over a copy of the sample market's base, to which
// the tests add a symbol link, a motor-starter assistant node and its guide document; and
// the motor-starter entry of the exports, which finds them.
#include "cnavi/cnavi_exports.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_parts.h"
#include "core_fixture.h"

#include <filesystem>

namespace {

class MultiBrand : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        const std::string install = buildSamples();
        bases = at("bases");
        std::filesystem::create_directories(bases);
        std::filesystem::copy(install + "/asi/gh", bases + "/CI");
        std::filesystem::copy(install + "/asi/gh", bases + "/DE");
        addAssistant();
    }

    // A symbol link on node 5 and the motor-starter assistant node with its guide.
    void addAssistant()
    {
        int32_t handle = 0;
        ASSERT_EQ(LBDMM_OpenBase((bases + "/CI").c_str(), 1, handle), LBDMM_OK);
        CMMNodeData symbol;
        symbol.code = "SYM_MOTOR1";
        symbol.category = 3;
        symbol.documentType = 1;
        ASSERT_EQ(LBDMM_CreateDocument(handle, symbol), LBDMM_OK);
        CMMNodeData guide;
        guide.code = "DPMGUIDE";
        guide.category = 10;
        guide.documentType = 1;
        guide.title = "DPM_ASSISTANT GUIDE";
        guide.filePath = "dpm.scx";
        ASSERT_EQ(LBDMM_CreateDocument(handle, guide), LBDMM_OK);
        CStringArray links;
        links.Add("SYM_MOTOR1");
        ASSERT_EQ(LBDMM_AddNodeLinks(handle, 5, links), LBDMM_OK);
        CMMNodeInfo node;
        node.code = "CIGDCDMASSISTANT";
        node.label = "Motor starters";
        node.modelCode = "CI";
        node.modelNumber = 9;
        node.nodeType = 4;
        CStringArray documents;
        documents.Add("DPMGUIDE");
        int32_t number = 0;
        ASSERT_EQ(LBDMM_CreateModelNode(handle, node, documents, number), LBDMM_OK);
        ASSERT_EQ(LBDMM_AttachNode(handle, "CIGDCDMASSISTANT", 1, 0), LBDMM_OK);
        ASSERT_EQ(LBDMM_CloseBase(handle), LBDMM_OK);
    }

    std::string bases;
};

TEST_F(MultiBrand, ABaseOpensOnceAndClosesOnce)
{
    CMMBase base;
    EXPECT_EQ(base.IsOpen(), 0);
    EXPECT_EQ(base.Open((bases + "/CI").c_str(), "CI", nullptr, 1), 1);
    const int32_t handle = base.GetHandle();
    EXPECT_NE(handle, 0);
    EXPECT_STREQ(base.GetCode(), "CI");
    EXPECT_EQ(base.Open((bases + "/CI").c_str(), "CI", nullptr, 1), 1);
    EXPECT_EQ(base.GetHandle(), handle) << "no second session";
    EXPECT_EQ(base.Close(), 1);
    EXPECT_EQ(base.IsOpen(), 0);
    EXPECT_EQ(base.GetHandle(), 0);
    EXPECT_EQ(base.Close(), 1) << "closing a closed base";
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MultiBrand, FailuresAreShownWithTheirTexts)
{
    CMMBase missing;
    EXPECT_EQ(missing.Open((bases + "/XX").c_str(), "XX", nullptr, 1), 0);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "The product base " + bases + "/XX cannot be opened.");

    CMMBase unfiltered;
    EXPECT_EQ(unfiltered.Open((bases + "/CI").c_str(), "CI", at("nofilter.txt").c_str(), 0), 1);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text.rfind("The filter " + at("nofilter.txt") + " cannot be applied (status -", 0), 0u)
        << boxes()[1].text;
    EXPECT_EQ(unfiltered.IsOpen(), 1) << "the base is used unfiltered";
}

TEST_F(MultiBrand, NodesAreFoundByNumberCodeAndModel)
{
    CMMBase base;
    ASSERT_EQ(base.Open((bases + "/CI").c_str(), "CI", nullptr, 1), 1);
    const CMMNode byNumber(base.GetHandle(), 3);
    ASSERT_EQ(byNumber.IsValid(), 1);
    CString label;
    byNumber.GetLabel(label);
    EXPECT_STREQ(label, "Passerelles bus de terrain");
    const CMMNode byCode(base.GetHandle(), "P-ZM2100");
    ASSERT_EQ(byCode.IsValid(), 1);
    EXPECT_EQ(byCode.GetNodeNumber(), 3);
    CString code;
    byCode.GetOwnerCode(code);
    EXPECT_STREQ(code, "P-ZM2100");
    byCode.GetModelCode(code);
    EXPECT_STREQ(code, "ASI");
    EXPECT_EQ(byCode.GetNumber(), 1);
    const CMMNode byModel(base.GetHandle(), "ASI", WORD(1));
    EXPECT_EQ(byModel.IsValid(), 1);
    EXPECT_EQ(byModel.GetNodeNumber(), 3);
    const CMMNode assistant(base.GetHandle(), "CIGDCDMASSISTANT");
    ASSERT_EQ(assistant.IsValid(), 1);
    EXPECT_EQ(assistant.GetType(), 4);
    EXPECT_EQ(assistant.HasModel(), 1);
    for (const CMMNode* missing : {new CMMNode(base.GetHandle(), 99999), new CMMNode(base.GetHandle(), "NOPE"),
                                   new CMMNode(base.GetHandle(), "ASI", WORD(77))}) {
        EXPECT_EQ(missing->IsValid(), 0);
        delete missing;
    }
}

TEST_F(MultiBrand, DocumentsSymbolsAndGuidesOfANode)
{
    CMMBase base;
    ASSERT_EQ(base.Open((bases + "/CI").c_str(), "CI", nullptr, 1), 1);
    writeSettings("DOCS.INI", "[PATH]\nPDF=" + at("pdf") + "/\n");
    std::filesystem::create_directories(at("pdf"));
    write(at("pdf/REF1.PDF"), "%PDF");

    CStringArray labels, files;
    CWordArray types;
    const CMMNode masters(base.GetHandle(), 2);
    EXPECT_EQ(masters.GetDocuments(labels, files, types, "REF1", "DOCS.INI"), 2) << "the data sheet is not counted";
    ASSERT_EQ(labels.GetSize(), 3);
    EXPECT_STREQ(labels[0], "Main document") << "level 1: string 1051";
    EXPECT_EQ(CString(files[0]).Right(10), "MASTER.BMP") << "upper-cased";
    EXPECT_STREQ(labels[1], "Datasheet") << "right after the last level-1 document";
    EXPECT_STREQ(files[1], "REF1.PDF");
    EXPECT_EQ(types[1], 1);
    EXPECT_EQ(types[2], 2);

    const CMMNode bare(base.GetHandle(), 4);
    EXPECT_EQ(bare.GetDocuments(labels, files, types, "REF1", "DOCS.INI"), 0);
    ASSERT_EQ(labels.GetSize(), 1);
    EXPECT_STREQ(labels[0], "Datasheet");
    EXPECT_EQ(bare.GetDocuments(labels, files, types, "NOSHEET", "DOCS.INI"), 0);
    EXPECT_EQ(labels.GetSize(), 0);

    CString symbol = "untouched", text = "untouched";
    EXPECT_EQ(CMMNode(base.GetHandle(), 6).GetSymbol(symbol, text), 0) << "a level-3 code without SYM_";
    EXPECT_STREQ(symbol, "untouched");
    EXPECT_EQ(CMMNode(base.GetHandle(), 5).GetSymbol(symbol, text), 1);
    EXPECT_STREQ(symbol, "MOTOR1");
    EXPECT_STREQ(text, "Esclaves");

    CString guide;
    EXPECT_EQ(CMMNode(base.GetHandle(), "CIGDCDMASSISTANT").GetAssistantGuide(guide), 1);
    EXPECT_EQ(guide.Right(7), "DPM.SCX");
    EXPECT_EQ(CMMNode(base.GetHandle(), 2).GetAssistantGuide(guide), 0);
}

// The motor-starter entry: a registered run loop receives the guide's script; 0 when it
// delivered results, 1 when not, -1 when the market or its assistant node is missing.
struct AssistantRun {
    std::string script, task;
    int answer = 1;
};
AssistantRun& assistantRun()
{
    static AssistantRun run;
    return run;
}
int runAssistant(CWnd*, LPCSTR task, LPCSTR script, CListResult& results, CMMBase* base, CConfigur&)
{
    assistantRun().script = script;
    assistantRun().task = task;
    EXPECT_EQ(results.GetCount(), 0) << "the list is emptied first";
    EXPECT_STREQ(base->GetCode(), "CI");
    return assistantRun().answer;
}

TEST_F(MultiBrand, TheMotorStarterEntryRunsTheAssistantOfMarketCI)
{
    writeSettings("DPM.INI", "[PARAM]\nRESOURCE=NAVRES\nTASK=DPMTASK\n[PATH]\nBASES=" + bases +
                                 "\nGDC_SCRIPT=scripts\\\n[BASES]\nCODES=de,ci\n");
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(session, "dpm"), 1);
    // The configurator registers the real run loop when cnavi loads: put it back at the end.
    const auto registered = cnavi::RegisteredParts().runDPMAssistant;
    cnavi::RegisteredParts().runDPMAssistant = nullptr;
    EXPECT_EQ(CNAVIM_AssistDPM(session), 1) << "no run loop registered: nothing delivered";
    cnavi::RegisteredParts().runDPMAssistant = &runAssistant;
    assistantRun().answer = 1;
    EXPECT_EQ(CNAVIM_AssistDPM(session), 0);
    EXPECT_EQ(assistantRun().script.rfind("scripts\\"), 0u) << assistantRun().script;
    EXPECT_EQ(CString(assistantRun().script.c_str()).Right(7), "DPM.SCX");
    EXPECT_EQ(assistantRun().task, "DPMTASK");
    assistantRun().answer = 0;
    EXPECT_EQ(CNAVIM_AssistDPM(session), 1);
    CNAVIM_Close(session);

    writeSettings("NOCI.INI", "[PARAM]\nRESOURCE=NAVRES\n[PATH]\nBASES=" + bases + "\n[BASES]\nCODES=DE\n");
    const LONG other = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(other, "noci"), 1);
    assistantRun() = AssistantRun();
    EXPECT_EQ(CNAVIM_AssistDPM(other), -1) << "no market CI";
    EXPECT_TRUE(assistantRun().script.empty()) << "no assistant ran";
    CNAVIM_Close(other);
    cnavi::RegisteredParts().runDPMAssistant = registered;
}

} // namespace
