// The application's printer services: the default printer's orientation, and printing
// prepared with or without the print dialog.
#include "framework_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_app.h"

#include <commdlg.h>

namespace {

std::vector<UINT>& printDialogs() {
    static std::vector<UINT> kinds;
    return kinds;
}
BOOL pressOk = TRUE;

void answerPrint(HWND dialog, UINT kind, void*) {
    printDialogs().push_back(kind);
    ::SendMessage(dialog, WM_COMMAND, pressOk ? IDOK : IDCANCEL, 0);
}

class ModeP : public CModeIntegre {
public:
    BOOL IsIntegrated() override { return TRUE; }
};

class PrinterTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        printDialogs().clear();
        pressOk = TRUE;
        previousHook = win32SetCommonDialogHook(answerPrint);
    }
    void TearDown() override {
        win32SetCommonDialogHook(previousHook);
        FrameworkTest::TearDown();
    }
    frameworktest::RegisteredFakes fakes;
    CDezorodoApp app{"Impression"};
    Win32CommonDialogHook previousHook = nullptr;
};

TEST_F(PrinterTest, OrientationOfTheDefaultPrinter) {
    for (short orientation : {DMORIENT_LANDSCAPE, DMORIENT_PORTRAIT}) {
        app.SetPrinterOrientation(orientation);
        short read = 0;
        ASSERT_TRUE(app.GetPrinterOrientation(&read));
        EXPECT_EQ(read, orientation);
    }
    EXPECT_TRUE(printDialogs().empty());
}

TEST_F(PrinterTest, IntegratedWithThePSwitchPrintingShowsNoDialog) {
    struct Case {
        bool modeP;
        BOOL ok;
        BOOL prepared;
        size_t dialogs;
    } cases[] = {{true, TRUE, TRUE, 0}, {false, TRUE, TRUE, 1}, {false, FALSE, FALSE, 1}};
    for (const Case& c : cases) {
        delete app.m_pModeIntegre;
        app.m_pModeIntegre = c.modeP ? new ModeP : new CModeIntegre;
        app.m_pModeIntegre->m_bModeP = 1;
        printDialogs().clear();
        pressOk = c.ok;
        CPrintInfo info;
        info.SetMinPage(2);
        EXPECT_EQ(app.PreparerImpression(&info), c.prepared) << c.modeP << c.ok;
        EXPECT_EQ(printDialogs().size(), c.dialogs) << c.modeP << c.ok;
        EXPECT_EQ(info.m_pPD->m_pd.nFromPage, 2);
        if (c.prepared) {
            EXPECT_EQ(std::string(info.m_strPageDesc), "Page %u\nPages %u-%u\n");
            EXPECT_NE(info.m_hPrinterDC, nullptr) << "the job prints on the printer's DC";
        }
        if (info.m_pPD->m_pd.hDC) ::DeleteDC(info.m_pPD->m_pd.hDC);
    }
}

// A drawing's print dialog asks for page numbers; it opens on the whole page range (a new
// dialog's range ends before it starts, which the dialog refuses: nothing was printed).
TEST_F(PrinterTest, ThePrintDialogOfPageNumbersOpensOnTheWholeRange) {
    struct Case {
        UINT maxPage;
        WORD to;
    } cases[] = {{4, 4}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        printDialogs().clear();
        CPrintInfo info;
        delete info.m_pPD;
        info.m_pPD = new CPrintDialog(FALSE, PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_PAGENUMS);
        info.SetMinPage(1);
        info.SetMaxPage(c.maxPage);
        EXPECT_TRUE(app.PreparerImpression(&info)) << c.maxPage;
        EXPECT_EQ(printDialogs().size(), 1u) << "the dialog was shown";
        EXPECT_EQ(info.m_pPD->m_pd.nFromPage, 1);
        EXPECT_EQ(info.m_pPD->m_pd.nToPage, c.to);
        EXPECT_NE(info.m_hPrinterDC, nullptr);
    }
}

} // namespace
