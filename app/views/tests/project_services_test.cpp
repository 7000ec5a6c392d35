// What the application answers the framework about the active project: the power-segment
// check of its consumption page and the summary texts of its document.
#include "project_fixture.h"

#include "views/asi_split.h"

#include "framework/upward_services.h"
#include "network/asi_document.h"
#include "network/consumption_view.h"

namespace {

class ProjectServices : public viewstest::ProjectTest {};

TEST_F(ProjectServices, ThePowerSegmentCheckRunsOnTheActiveProjectsConsumptionPage) {
    framework::Application().TesterSegmentsAlim();
    EXPECT_TRUE(frameworktest::boxes().empty()) << "no project: nothing";
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* conso = dynamic_cast<CAsiConsoView*>(split->GetAsiWorkingView()->GetView(4));
    ASSERT_NE(conso, nullptr);
    auto* segment = new CConsoSegment;
    segment->m_dCapacite = 1.0;
    segment->m_dDemande = 2.5;
    conso->m_mapSegments.SetAt(7, segment);
    frameworktest::boxes().clear();
    framework::Application().TesterSegmentsAlim();
    EXPECT_EQ(frameworktest::boxes().size(), 1u) << "one overloaded segment";
}

TEST_F(ProjectServices, SummaryTextsAreTheDocumentsInTheirOrder) {
    CAsiSplit* split = openFrame();
    ASSERT_NE(split, nullptr);
    auto* document = dynamic_cast<CAsiDoc*>(split->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    CStringArray summary;
    document->GetResume(summary);
    ASSERT_EQ(summary.GetSize(), 9);
    for (int n = 0; n < 9; ++n) EXPECT_STREQ(framework::Application().GetTexteResume(document, n), summary[n]) << n;
    EXPECT_TRUE(framework::Application().GetTexteResume(document, 9).IsEmpty());
    EXPECT_TRUE(framework::Application().GetTexteResume(document, -1).IsEmpty());
    CDocument other;
    EXPECT_TRUE(framework::Application().GetTexteResume(&other, 0).IsEmpty());
}

}  // namespace
