// The way from a dialog to its session's navigator window, and the outputs' services with
// and without a registration.
#include "cnavi/navigator_places.h"
#include "cnavi/output_services.h"

#include "cnavi/configur.h"
#include "recording_navigator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cnavi;
using navtest::CallLog;

namespace {

TEST(NavigatorPlaces, TheSessionsWindowIsFoundByItsSessionNumber)
{
    CConfigur settings;
    settings.SetSessionNumber(7);
    CallLog calls;
    navtest::RecordingNavigatorWindow window(calls);
    EXPECT_EQ(SessionNavigatorPlaces(settings), nullptr);
    {
        navtest::SessionWindowScope session(7, &window);
        EXPECT_EQ(SessionNavigatorPlaces(settings), &window);
        settings.SetSessionNumber(8);
        EXPECT_EQ(SessionNavigatorPlaces(settings), nullptr);
        settings.SetSessionNumber(7);
        // A window that offers nothing is not taken.
        CWnd plain;
        navtest::SessionWindowScope other(9, &plain);
        settings.SetSessionNumber(9);
        EXPECT_EQ(SessionNavigatorPlaces(settings), nullptr);
    }
    settings.SetSessionNumber(7);
    EXPECT_EQ(SessionNavigatorPlaces(settings), nullptr);
}

TEST(OutputServices, WithoutTheOutputsNothingIsFoundOrShown)
{
    // The outputs fill the table when the library loads: empty it for the defaults' sake.
    const OutputServices registered = RegisteredOutputServices();
    RegisteredOutputServices() = OutputServices{};
    CConfigur settings;
    std::unique_ptr<DocumentList> list(CreateDocumentList());
    ASSERT_NE(list, nullptr);
    CWnd form;
    EXPECT_FALSE(list->Attach(&form, 1025));
    list->Refresh();
    EXPECT_EQ(list->GetDocumentCount(), 0);
    EXPECT_STREQ(list->GetDocumentFile(0), "");
    int taken = 5;
    EXPECT_EQ(FindGuidePair(nullptr, "CAT", "GUIDE.INI", nullptr, settings, "AB12", taken), 0);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(RunReportDialog(settings, nullptr, nullptr, nullptr, TRUE), IDCANCEL);
    RegisteredOutputServices() = registered;
}

TEST(OutputServices, RegisteredServicesTakeTheCallsAndAreRemovedAfter)
{
    const OutputServices registered = RegisteredOutputServices();
    CConfigur settings;
    CallLog calls;
    {
        navtest::RecordingOutputServices services(calls);
        services.documents = {"A.BMP", "B.PDF"};
        services.guideTakes = 1;
        std::unique_ptr<DocumentList> list(CreateDocumentList());
        CWnd form;
        EXPECT_TRUE(list->Attach(&form, 1025));
        list->Init("CNAVI.INI");
        list->SetNode(nullptr, "AB12");
        list->Refresh();
        EXPECT_EQ(list->GetDocumentCount(), 2);
        EXPECT_STREQ(list->GetDocumentFile(1), "B.PDF");
        int taken = 0;
        EXPECT_EQ(FindGuidePair(nullptr, "CAT", "GUIDE.INI", nullptr, settings, "AB12", taken), 1);
        EXPECT_EQ(taken, 1);
        EXPECT_EQ(RunReportDialog(settings, nullptr, nullptr, nullptr, TRUE), IDOK);
    }
    EXPECT_EQ(calls, (CallLog{"CreateDocumentList", "DocumentList.Attach(1025)", "DocumentList.Init(CNAVI.INI)",
                              "DocumentList.SetNode(null, AB12)", "DocumentList.Refresh",
                              "FindGuidePair(CAT, GUIDE.INI, AB12)", "RunReportDialog(null, null, 1)"}));
    EXPECT_EQ(RegisteredOutputServices().createDocumentList, registered.createDocumentList);
    EXPECT_EQ(RegisteredOutputServices().findGuidePair, registered.findGuidePair);
    EXPECT_EQ(RegisteredOutputServices().runReportDialog, registered.runReportDialog);
}

} // namespace
