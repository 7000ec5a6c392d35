// Printing the network tree: the application's tree printer made once for the controller's
// tree control, handed the job, and deleted with the controller; nothing printed without one.
#include "network_tree_fixture.h"

#include "network/network_host.h"
#include "network/tree_printer.h"

#include <string>
#include <vector>

namespace {

struct Journal {
    std::vector<std::string> calls;
    std::vector<CTreeCtrl*> trees;
};

class ImprimanteTemoin : public ImprimanteArbre {
public:
    explicit ImprimanteTemoin(Journal& journal) : journal_(journal) {}
    ~ImprimanteTemoin() override { journal_.calls.push_back("deleted"); }
    BOOL PreparerImpression(CPrintInfo* pInfo) override {
        pInfo->SetMaxPage(3);
        journal_.calls.push_back("prepare");
        return TRUE;
    }
    void Imprimer(CDC* pDC, CPrintInfo* pInfo, const RECT& rZone) override {
        journal_.calls.push_back("page " + std::to_string(pInfo->m_nCurPage) + (pDC ? " dc " : " none ") +
                                 std::to_string(rZone.left) + "," + std::to_string(rZone.bottom));
    }

private:
    Journal& journal_;
};

class PrintingHost : public NetworkHost {
public:
    ImprimanteArbre* CreerImpressionArbre(CTreeCtrl* tree) override {
        journal.trees.push_back(tree);
        return printing ? new ImprimanteTemoin(journal) : nullptr;
    }
    Journal journal;
    bool printing = true;
};

class NetworkTreePrintingTest : public networktest::NetworkTreeTest {
protected:
    void SetUp() override {
        NetworkTreeTest::SetUp();
        network::SetHost(&printingHost);
    }
    PrintingHost printingHost;
};

TEST_F(NetworkTreePrintingTest, TheApplicationsPrinterIsMadeOnceAndGetsTheJob) {
    CPrintInfo info;
    EXPECT_TRUE(arbre->PreparerImpression(&info));
    EXPECT_EQ(info.GetMaxPage(), 3u);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    for (UINT page : {1u, 2u}) {
        info.m_nCurPage = page;
        arbre->Imprimer(&dc, &info, RECT{20, 30, 400, 500});
    }
    EXPECT_EQ(printingHost.journal.trees, std::vector<CTreeCtrl*>{&tree}) << "one printer, for this tree";
    arbre.reset();
    EXPECT_EQ(printingHost.journal.calls,
              (std::vector<std::string>{"prepare", "page 1 dc 20,500", "page 2 dc 20,500", "deleted"}));
}

TEST_F(NetworkTreePrintingTest, WithoutAPrinterNothingIsPrinted) {
    printingHost.printing = false;
    CPrintInfo info;
    EXPECT_FALSE(arbre->PreparerImpression(&info));
    arbre->Imprimer(nullptr, &info, RECT{});
    EXPECT_TRUE(printingHost.journal.calls.empty());
    EXPECT_EQ(printingHost.journal.trees.size(), 2u) << "asked again at each call until it has one";
    network::SetHost(nullptr);
    EXPECT_FALSE(arbre->PreparerImpression(&info)) << "the default host has no printer";
}

}  // namespace
