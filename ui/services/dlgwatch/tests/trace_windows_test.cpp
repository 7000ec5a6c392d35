// The rule-trace window and its step bar, driven through the input driver: the lines a run
// writes, stepping, continuous mode, termination, the list kept short, closing.
#include "dialog_driver.h"
#include "monitor.h"
#include "monitor_fixture.h"
#include "trace_windows.h"

#include <filesystem>

using namespace grammar_bytes;
using dlgwatch_tests::DialogDriver;
using Names = std::vector<std::string>;

namespace {

constexpr int kAvance = 1, kContinu = 2, kTermine = 602;

Grammar tracedGrammar()
{
    Grammar g;
    g.rules = {{"start", {call(2), p(';')}},
               {"", {}, 0, 0, true},
               {"saisie", {in(1), act(0), act(1), p(';')}}};
    g.actions = {{"A", 0}, {"B", 0}};
    g.inputs = {{"clic", 1}};
    return g;
}

Names traceLines(CMoniteur* m)
{
    Names lines;
    HWND list = GetDlgItem(m->m_trace->GetSafeHwnd(), IDC_TRACE_LIST);
    char text[256];
    const LRESULT n = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        lines.push_back(text);
    }
    return lines;
}

class TraceWindowsTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        host.addNames({{"A", 0}, {"B", 0}});
    }
};

} // namespace

TEST_F(TraceWindowsTest, ARunInContinuousModeWritesItsSteps)
{
    DialogDriver driver({kContinu, kContinu});
    CMoniteur* m = load(tracedGrammar(), true);
    ASSERT_TRUE(m->debugMode());
    ASSERT_EQ(driver.seen.size(), 1u) << "creation enters step mode at once";
    // The step bar: below list 201, at its left edge, above every window.
    RECT list;
    GetWindowRect(GetDlgItem(m->m_trace->GetSafeHwnd(), IDC_TRACE_LIST), &list);
    EXPECT_EQ(driver.seen[0].window.left, list.left);
    EXPECT_EQ(driver.seen[0].window.top, list.bottom + 4);
    EXPECT_TRUE(driver.seen[0].exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLong(m->m_trace->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    host.script("B", {{0}});
    host.post(1);
    MO_LancerMoniteur(m);
    EXPECT_EQ(traceLines(m), (Names{"Vous etes en mode pas a pas", "saisie ->", "....clic consommee", "....@A",
                                    "....@B [Faux]", "Vous etes en mode pas a pas", "<- saisie [Erreur]"}));
    char text[128];
    GetDlgItemText(m->m_trace->GetSafeHwnd(), IDC_TRACE_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "Non-terminal courant : start");
    EXPECT_EQ(driver.remaining(), 0u);
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(win32CaptureWindow(m->m_trace->GetSafeHwnd(), "test-output/dlgwatch_trace_window.png"));
}

TEST_F(TraceWindowsTest, StepsWaitForAvanceAndTermineEndsTheRun)
{
    // Creation, then "saisie ->" and the consumed input, then termination.
    DialogDriver driver({kAvance, kAvance, kAvance, kTermine});
    CMoniteur* m = load(tracedGrammar(), true);
    host.post(1);
    MO_LancerMoniteur(m);
    EXPECT_EQ(driver.seen.size(), 4u);
    EXPECT_EQ(traceLines(m), (Names{"Vous etes en mode pas a pas", "saisie ->", "....clic consommee", "....@A",
                                    "<- saisie [Retour]"}))
        << "each line stopped the run until Termine";
    EXPECT_EQ(host.callNames(), (Names{"__Initialise", "A", "__DesactiveOutil"})) << "B never runs after Termine";
}

TEST_F(TraceWindowsTest, TheListKeepsItsNewestLinesAndClosingEndsDebugMode)
{
    DialogDriver driver({kContinu});
    CMoniteur* m = load(tracedGrammar(), true);
    for (int i = 0; i < 101; ++i) m->m_trace->AddLine("ligne " + std::to_string(i));
    EXPECT_EQ(traceLines(m).size(), 52u) << "the 102nd line drops the 50 oldest";
    EXPECT_EQ(traceLines(m).front(), "ligne 49");
    SendMessage(m->m_trace->GetSafeHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    win32PumpMessages();
    EXPECT_FALSE(m->debugMode());
    host.post(1);
    MO_LancerMoniteur(m);
    EXPECT_EQ(host.callNames(), (Names{"__Initialise", "A", "B", "__DesactiveOutil"})) << "the run goes on untraced";
}
