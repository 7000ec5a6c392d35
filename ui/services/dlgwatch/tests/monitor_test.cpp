// Monitors through the exports: the table of slots and the active monitor, invalid
// monitors, the unresolved-actions dialog answered both ways, the host's initialisation.
#include "dialog_driver.h"
#include "monitor.h"
#include "monitor_fixture.h"

using namespace grammar_bytes;
using Names = std::vector<std::string>;
using dlgwatch_tests::messageBoxes;

namespace {

Grammar simpleGrammar(std::vector<Action> actions = {})
{
    Grammar g;
    std::vector<Cell> cells;
    for (uint16_t i = 0; i < actions.size(); ++i) cells.push_back(act(i));
    cells.push_back(in(1));
    cells.push_back(act(0));
    cells.push_back(p(';'));
    g.rules = {{"start", cells}};
    g.actions = std::move(actions);
    return g;
}

class MonitorExportsTest : public dlgwatch_tests::MonitorTest {};

} // namespace

TEST_F(MonitorExportsTest, SlotsAndTheActiveMonitor)
{
    host.addNames({{"A", 0}});
    CMoniteur* first = load(simpleGrammar({{"A", 0}}));
    CMoniteur* second = load(simpleGrammar({{"A", 0}}));
    EXPECT_EQ(first->m_slot, 0);
    EXPECT_EQ(second->m_slot, 1);
    EXPECT_EQ(dlgwatch::activeMonitor(), second);
    EXPECT_EQ(MO_ActiveMoniteur(first), 1);
    EXPECT_EQ(dlgwatch::activeMonitor(), first);
    MO_ActiveMoniteur(second);
    EXPECT_EQ(MO_DetruireMoniteur(first), 1);
    monitors_.erase(monitors_.begin());
    EXPECT_EQ(dlgwatch::activeMonitor(), nullptr) << "destroying any monitor clears the active one";
    CMoniteur* third = load(simpleGrammar({{"A", 0}}));
    EXPECT_EQ(third->m_slot, 0) << "the freed slot is taken again";
    EXPECT_TRUE(dlgwatch::isRegistered(second));

    // Addresses that are no live monitor are ignored.
    int notAMonitor = 0;
    auto* fake = reinterpret_cast<CMoniteur*>(&notAMonitor);
    EXPECT_EQ(MO_DetruireMoniteur(fake), 1);
    MO_LancerMoniteur(fake);
    MO_ActiveMoniteur(third);
    MO_ActiveMoniteur(fake);
    EXPECT_EQ(dlgwatch::activeMonitor(), third);
    EXPECT_EQ(MO_FilterDllMsg(nullptr), 0) << "no application object";
}

TEST_F(MonitorExportsTest, TheTableHoldsAtMost255Monitors)
{
    host.addNames({{"A", 0}});
    save(scratch("g.d32"), write(simpleGrammar({{"A", 0}})));
    std::vector<CMoniteur*> made;
    for (int i = 0; i < 256; ++i) made.push_back(host.createMonitor(scratch("g.d32")));
    EXPECT_TRUE(dlgwatch::isRegistered(made[254]));
    EXPECT_FALSE(dlgwatch::isRegistered(made[255])) << "slot 255 is never given out";
    EXPECT_TRUE(made[255]->m_valid);
    const size_t calls = host.calls.size();
    MO_LancerMoniteur(made[255]);
    EXPECT_EQ(host.calls.size(), calls) << "an unregistered monitor does not run";
    for (CMoniteur* m : made) MO_DetruireMoniteur(m);
    CMoniteur* again = load(simpleGrammar({{"A", 0}}));
    EXPECT_EQ(again->m_slot, 0);
}

TEST_F(MonitorExportsTest, TheHostInitialisesWithTheStatusRecord)
{
    host.addNames({{"A", 0}});
    CMoniteur* m = load(simpleGrammar({{"A", 0}}));
    ASSERT_EQ(host.callNames(), (Names{"__Initialise"}));
    EXPECT_EQ(host.record, &m->m_status);
    EXPECT_EQ(host.resolverAsked,
              (Names{"A", "__Initialise", "__ActiveOutil", "__DesactiveOutil", "__RestaureOutil", "__SauvegardeOutil",
                     "__ActivationOutilSecours", "__AfficheBarreEtat"}));
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(MonitorExportsTest, UnresolvedActionsAreListedSortedAndTheUserChooses)
{
    host.addNames({{"Mid", 0}});
    Grammar g = simpleGrammar({{"Zeta", 0}, {"Mid", 0}, {"Alpha", 0}});
    g.rules = {{"start", {act(1), act(0), act(2), p(';')}}};
    {
        dlgwatch_tests::DialogDriver driver({2});
        CMoniteur* abandoned = load(g);
        ASSERT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.seen[0].caption, "Actions non r\xE9solues");
        EXPECT_EQ(driver.seen[0].listed, (Names{"Alpha", "Zeta"}));
        EXPECT_FALSE(abandoned->m_valid) << "Abandonner";
        EXPECT_FALSE(dlgwatch::isRegistered(abandoned));
        EXPECT_EQ(host.callNames(), Names{}) << "an abandoned monitor is not initialised";
    }
    {
        dlgwatch_tests::DialogDriver driver({1});
        CMoniteur* kept = load(g);
        ASSERT_EQ(driver.seen.size(), 1u);
        ASSERT_TRUE(kept->m_valid) << "Continuer";
        MO_LancerMoniteur(kept);
        EXPECT_EQ(host.callNames(), (Names{"__Initialise", "Mid", "__DesactiveOutil"}))
            << "an unresolved action is false: the rule stops there";
    }
}
