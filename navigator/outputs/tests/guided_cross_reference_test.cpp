// The cross-reference lookup tried first by the model-guide routine, on the sample market's
// catalogue: a part number the complete-product list resolves becomes head and body results
// of the catalogue, validated, without the choice guide's consultation ever being opened; one
// the list does not know goes on to the consultation.
#include <gtest/gtest.h>

#include <windows.h>

#include "choice_guide_fake.h"
#include "cnavi/guided_selection.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"
#include "dialog_driver.h"
#include "dialog_ender.h"
#include "message_boxes.h"
#include "navres_ecad_ids.h"
#include "navres_ids.h"
#include "sample_market.h"

namespace guided = cnavi::guided;

namespace {

// Head selector ASI;1 and body selector ASI;3 of the guide file; the fake's tables hold
// nothing that yields the part numbers, so only a call made to it would show.
gdcfake::Guide emptyGuide()
{
    gdcfake::Guide guide;
    guide.models["ASI;1"] = {{101}, {}};
    guide.models["ASI;3"] = {{101}, {}};
    return guide;
}

class GuidedCrossReference : public SampleMarket {
protected:
    void SetUp() override
    {
        SampleMarket::SetUp();
        ASSERT_NE(resources.handle(), nullptr);
        connectCatalogue(task);
        // The complete product ZX-PAIR is the head ZD-4I (model 2 of ASI, a node of the
        // market) with the body ZM-2100-PB (a part number without a node).
        write(at("complete.txt"), "ZX-PAIR\tZD-4I\tZM-2100-PB\t\t\nZX-OTHER\tZD-4O\tZM-2200-PB\t\t\n");
        guideFile = at("guide.ini");
        write(guideFile, "[IDMODEL]\nMODELGUIDETETE=ASI;1\nMODELGUIDECORPS=ASI;3\n[PRODUITCOMPLET]\nFILE=complete.txt\n");
        ASSERT_TRUE(::WritePrivateProfileString("PATH", "CROSSREF", scratch.path().string().c_str(),
                                                settings.GetIniFile()));
    }
    void TearDown() override
    {
        task.Close();
        results.RemoveAll();
        SampleMarket::TearDown();
    }

    ::NavigatorResources resources;
    CTaskCATX task;
    CListResult results;
    std::string guideFile;
};

} // namespace

TEST_F(GuidedCrossReference, APartNumberTheListResolvesNeverOpensTheConsultation)
{
    gdcfake::Session fake(emptyGuide());
    std::vector<std::string> pages;
    DialogDriver driver({[&](HWND d) {
        auto* dialog = dynamic_cast<cnavi::CTabValid*>(CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr) << "the validation dialog shows the results";
        for (int i = 0; i < dialog->GetResultPageCount(); ++i) pages.push_back(dialog->m_pStrip->Page(i)->m_pszLabel);
        ::PostMessage(d, WM_COMMAND, IDOK, 0);
    }});
    MessageBoxRecorder boxes;
    int code = -1;
    EXPECT_EQ(guided::FindGuidePair(nullptr, "NAVTEST", guideFile.c_str(), &results, settings, "ZX-PAIR", code), 1);
    EXPECT_EQ(fake.Calls(), "") << "no consultation, no model";
    EXPECT_EQ(code, IDOK);
    EXPECT_EQ(pages, (std::vector<std::string>{"Accessory", "Option"})) << "head, then body";
    ASSERT_EQ(results.GetCount(), 2);
    EXPECT_STREQ(results.GetAt(0)->GetModelCode(), "ASI");
    EXPECT_EQ(results.GetAt(0)->GetModelNumber(), 2);
    EXPECT_STREQ(results.GetAt(0)->GetLabel(), "ZD-4I");
    // The body's part number has no node: a result of the part number itself.
    EXPECT_EQ(results.GetAt(1)->GetKind(), CResult::kindReference);
    CDWordArray quantities;
    CStringArray references, texts;
    results.GetAt(1)->GetReferences(quantities, references, texts, FALSE);
    ASSERT_EQ(references.GetSize(), 1);
    EXPECT_STREQ(references[0], "ZM-2100-PB");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GuidedCrossReference, APartNumberTheListDoesNotKnowGoesToTheConsultation)
{
    gdcfake::Session fake(emptyGuide());
    MessageBoxRecorder boxes;
    DialogEnder ender({IDCANCEL});
    int code = -1;
    EXPECT_EQ(guided::FindGuidePair(nullptr, "NAVTEST", guideFile.c_str(), &results, settings, "ZX-PAI", code), 1);
    const std::string calls = fake.Calls();
    EXPECT_EQ(calls.rfind("Begin(", 0), 0u) << calls;
    EXPECT_NE(calls.find("Init(ASI;1)"), std::string::npos) << calls;
    EXPECT_EQ(fake.LiveRequests(), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u) << "no pair yields it";
    EXPECT_EQ(boxes.boxes()[0].text, std::string(cnavi::LoadNavigatorString(IDS_NAV_GUIDE_NOT_FOUND)));
    EXPECT_EQ(results.GetCount(), 0);
}
