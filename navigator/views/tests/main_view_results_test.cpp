// Choices and results in the main view: what counts as a choice, the validation dialog's
// place for a new result.
#include "pane_fixture.h"

#include "cnavi/list_result.h"
#include "cnavi/result.h"

#include "dialog_driver.h"

namespace {

class MainViewResults : public PaneTest {};

TEST_F(MainViewResults, ACrossReferenceSearchThatAddsNothingIsNoChoice)
{
    createPanes();
    settings.SetConfigureMode(1);
    settings.SetFlags(4);
    hierView().SetMode(2);
    activate(cnavi::CMainView::kListGridId, 1, 1);  // Drives
    ASSERT_EQ(shownLabels(), (std::vector<std::string>{"Slave three", "Cross"}));
    host->calls.clear();
    {
        DialogDriver driver({DialogDriver::press(IDCANCEL)});
        activate(cnavi::CMainView::kListGridId, 2, 1);
        EXPECT_EQ(driver.remaining(), 0u);
    }
    EXPECT_FALSE(host->called("exit"));
    EXPECT_FALSE(host->called("send -1"));
}

class ValidatedResults : public PaneTest {
protected:
    void fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* result = new CResult;
            result->SetModelCode(("OLD" + std::to_string(i)).c_str());
            settings.GetListResult()->Add(result);
        }
    }
    std::vector<std::string> codes()
    {
        std::vector<std::string> out;
        for (int i = 0; i < settings.GetListResult()->GetCount(); ++i)
            out.emplace_back(settings.GetListResult()->GetAt(i)->GetModelCode());
        return out;
    }
};

TEST_F(ValidatedResults, ANewResultTakesThePlaceItReplacesOrNoneWhenCancelled)
{
    createPanes();
    fill(5);
    auto* replacement = new CResult;
    replacement->SetModelCode("NEW");
    {
        DialogDriver driver({DialogDriver::press(IDOK)});
        EXPECT_EQ(mainView().ValidateResult(replacement, 2), 1);
    }
    EXPECT_EQ(codes(), (std::vector<std::string>{"OLD0", "OLD1", "NEW", "OLD3", "OLD4"}));
    auto* refused = new CResult;
    {
        DialogDriver driver({DialogDriver::press(IDCANCEL)});
        EXPECT_EQ(mainView().ValidateResult(refused, 1), 0);
    }
    EXPECT_EQ(codes(), (std::vector<std::string>{"OLD0", "OLD1", "NEW", "OLD3", "OLD4"}));
}

} // namespace
