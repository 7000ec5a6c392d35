// An AS-i network built from the sample catalogue's products, each element's maker choice
// made of its part number's combination as the catalogue access library answers it (model,
// characteristic values and their texts), dropped into a network tree the way the view
// drops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/address_table.h"
#include "network/catalogue_task.h"
#include "network/catx_catalogue_queries.h"
#include "network_tree_fixture.h"
#include "sample_installation.h"
#include "sample_products.h"

namespace networktest {
namespace {

class SampleNetworkTest : public NetworkTreeTest {
protected:
    void SetUp() override {
        NetworkTreeTest::SetUp();
        CInfoCat::Exit();
        const std::string error = installation.Build();
        ASSERT_EQ(error, "");
        network::SetCatalogueQueries(&network::CatalogueCatx());
    }
    void TearDown() override {
        NetworkTreeTest::TearDown();
        installation.Remove();
        network::SetCatalogueQueries(&network::CatalogueCatx());
    }

    // The element of a part number: its model's kind from the catalogue information, its
    // choice the characteristic values of the part number's combination.
    CAsiDataVueMat* produitCatalogue(const char* partNumber) {
        auto* element = new CAsiDataVueMat;
        CChoixConstructeur* choice = sampleChoice(partNumber);
        if (choice) element->m_nType = WORD(CInfoCat::GetGenre(choice->GetNumeroModele()));
        element->SetChoix(choice, TRUE);
        return element;
    }
    CAsiDataVueMat* poserCatalogue(const char* partNumber) {
        CAsiDataVueMat* element = produitCatalogue(partNumber);
        EXPECT_EQ(deposer(element, dessous()), 0) << partNumber;
        return element;
    }

    double cycle(const CAsiData* slave) const { return doc->GetTableAdresses()->GetTempsCycle(slave); }

    SampleInstallation installation;
};

// The A/B master takes standard slaves on whole addresses and A/B slaves on halves; the
// cycle is that of 3 single slaves and one address shared by two.
TEST_F(SampleNetworkTest, TheABMasterGivesHalfAddressesToABSlaves) {
    CAsiDataVueMat* master = poserCatalogue("Z2-M30");
    EXPECT_EQ(master->m_nType, kTypeMaitre);
    EXPECT_EQ(master->GetProfil(), "M4E");
    EXPECT_TRUE(master->EstAdressageAB());
    EXPECT_TRUE(doc->GetTableAdresses()->m_bAdressageAB);
    EXPECT_TRUE(CInfoCat::EstCompatible(master, "7.A.E"));
    EXPECT_EQ(poserCatalogue("Z2-P4A")->m_nType, kTypeAlim);
    std::vector<CAsiDataVueMat*> slaves;
    for (const char* part : {"Z2-S4I", "Z2-S4O-M8", "Z2-S4I-BK", "Z2-S4I-AB", "Z2-S4I-AB"}) slaves.push_back(poserCatalogue(part));
    EXPECT_EQ(adresses(), (std::vector<std::string>{"1", "2", "3", "4A", "4B"}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slaves[i]->m_nType, kTypeEsclave) << i;
        EXPECT_EQ(slaves[i]->GetProfil(), i < 3 ? "7.F.E" : "7.A.E") << i;
        EXPECT_EQ(slaves[i]->EstAdressageAB(), i >= 3) << i;
        EXPECT_DOUBLE_EQ(cycle(slaves[i]), i < 3 ? 936.0 : 1872.0) << i;
    }
    verifierComptes();
}

// The master without A/B addressing: its version's compatibility list refuses the A/B
// slave's profile; the analogue slave's cycle is that of a network without A/B addressing.
TEST_F(SampleNetworkTest, TheMasterWithoutABGivesWholeAddresses) {
    CAsiDataVueMat* master = poserCatalogue("Z2-M21");
    EXPECT_EQ(master->GetProfil(), "M2");
    EXPECT_FALSE(master->EstAdressageAB());
    EXPECT_FALSE(doc->GetTableAdresses()->m_bAdressageAB);
    EXPECT_FALSE(CInfoCat::EstCompatible(master, "7.A.E"));
    EXPECT_TRUE(CInfoCat::EstCompatible(master, "7.F.E"));
    poserCatalogue("Z2-S4I");
    EXPECT_NE(deposer(produitCatalogue("Z2-S4I-AB"), dessous()), 0);
    EXPECT_EQ(messages(), std::vector<std::string>{message(IDS_PROFIL_NON_GERE)});
    CAsiDataVueMat* analogue = poserCatalogue("Z2-A2I");
    EXPECT_EQ(analogue->GetProfil(), "7.3.E");
    EXPECT_TRUE(analogue->EstProfilAnalogique());
    EXPECT_EQ(adresses(), (std::vector<std::string>{"1", "2"}));
    EXPECT_DOUBLE_EQ(cycle(analogue), (2 + 2) * 156.0);
    WORD first = 0, second = 0, third = 0;
    BOOL analog = FALSE;
    ASSERT_TRUE(CInfoCat::GetCodeIO(analogue, first, second, third, analog));
    EXPECT_TRUE(analog);
}

}  // namespace
}  // namespace networktest
