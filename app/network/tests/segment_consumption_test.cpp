// The consumption of supply segments: sums, capacity, the overload flag, the lines of
// repeaters and supplies, the report, and the segments of a whole network.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network/segment_consumption.h"
#include "network_tree_fixture.h"

namespace networktest {
namespace {

class SegmentTest : public HardwareTest {
protected:
    // An element whose weighed current is its full current whatever the factor.
    CAsiDataVueMat* fixe(WORD type, LONG current) {
        elements.emplace_back(produit({type, current, current}));
        return elements.back().get();
    }
    std::vector<std::unique_ptr<CAsiDataVueMat>> elements;
};

TEST_F(SegmentTest, OverloadIsFlaggedWhenItBegins) {
    CConsoSegment segment;
    EXPECT_TRUE(segment.EstVide());
    EXPECT_TRUE(segment.SansAlimentation());
    segment.AjouterAlimentation(fixe(kTypeAlim, 2000));
    EXPECT_EQ(segment.AjouterConsommateur(fixe(kTypeEsclave, 600)), 0);
    EXPECT_EQ(segment.AjouterConsommateur(fixe(kTypeEsclave, 900)), 1);
    EXPECT_DOUBLE_EQ(segment.m_dDemande, 1500.0);
    EXPECT_DOUBLE_EQ(segment.m_dCapacite, 2000.0);
    EXPECT_EQ(segment.m_bSurcharge, 0);
    EXPECT_EQ(segment.AjouterConsommateur(fixe(kTypeEsclave, 600)), 2);
    EXPECT_DOUBLE_EQ(segment.m_dDemande, 2100.0);
    EXPECT_EQ(segment.m_bSurcharge, 1);
    segment.AjouterConsommateur(fixe(kTypeEsclave, 100));
    EXPECT_DOUBLE_EQ(segment.m_dDemande, 2200.0);
    EXPECT_EQ(segment.m_bSurcharge, 0) << "still overloaded, no longer new";
    EXPECT_FALSE(segment.EstVide());
}

TEST_F(SegmentTest, OneSupplyPerSegment) {
    CConsoSegment segment;
    CAsiDataVueMat* first = fixe(kTypeAlim, 2000);
    segment.AjouterAlimentation(first);
    segment.AjouterConsommateur(fixe(kTypeEsclave, 500));
    CAsiDataVueMat* second = fixe(kTypeAlim, 4000);
    segment.AjouterAlimentation(second);
    EXPECT_DOUBLE_EQ(segment.m_dCapacite, 4000.0);
    EXPECT_EQ(segment.m_listeAlimentations.GetCount(), 1);
    segment.RetirerAlimentation(first);
    EXPECT_DOUBLE_EQ(segment.m_dCapacite, 4000.0);
    segment.RetirerAlimentation(second);
    EXPECT_DOUBLE_EQ(segment.m_dCapacite, 0.0);
    EXPECT_EQ(segment.m_bSurcharge, 1);
    EXPECT_TRUE(segment.SansAlimentation());
}

TEST_F(SegmentTest, RepeaterLinesAreSharedAndRemovedOnce) {
    CConsoSegment segment;
    CAsiDataVueMat* slave = fixe(kTypeEsclave, 30);
    CAsiDataVueMat* repeater = fixe(kTypeRepeteur, 50);
    segment.AjouterConsommateur(slave);
    EXPECT_EQ(segment.AjouterRepeteur(repeater), 1);
    EXPECT_EQ(segment.m_listeConsommateurs.GetCount(), 2);
    EXPECT_EQ(segment.m_listeRepeteurs.GetCount(), 1);
    EXPECT_DOUBLE_EQ(segment.m_dCourantTotal, 80.0);
    EXPECT_EQ(segment.RetirerConsommateur(repeater), -1) << "a repeater leaves only as a repeater";
    EXPECT_EQ(segment.RetirerRepeteur(repeater), 1);
    EXPECT_EQ(segment.m_listeRepeteurs.GetCount(), 0);
    EXPECT_EQ(segment.m_listeConsommateurs.GetCount(), 1);
    EXPECT_EQ(segment.RetirerRepeteur(repeater), -1);
    EXPECT_EQ(segment.RetirerConsommateur(slave), 0);
    EXPECT_TRUE(segment.EstVide());
    EXPECT_DOUBLE_EQ(segment.m_dCourantTotal, 0.0);
}

TEST_F(SegmentTest, LinesReadTheirElements) {
    CConsoLigne empty(nullptr);
    EXPECT_EQ(empty.m_strNom, "");
    EXPECT_DOUBLE_EQ(empty.m_dCourant, 0.0);
    EXPECT_EQ(empty.MajCourant(), 0);
    CAsiDataVueMat* e = produit({kTypeEsclave, 45, 0, "S-3.F", "ZD-4I"});
    elements.emplace_back(e);
    e->SetLibelle("Vanne");
    CConsoLigne line(e);
    EXPECT_EQ(line.m_strNom, "Vanne");
    EXPECT_EQ(line.m_strReference, "ZD-4I");
    EXPECT_DOUBLE_EQ(line.m_dCourant, 45.0);
}

std::string rapport(const CConsoSegment& segment, const std::filesystem::path& folder) {
    const std::string path = (folder / "rapport.txt").string();
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        segment.EcrireRapport(file, 2);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The text-mode file ends its lines with a carriage return: compare them as lines.
    std::string lines;
    for (char c : text.str())
        if (c != '\r') lines += c;
    return lines;
}

TEST_F(SegmentTest, ReportOfASegment) {
    // (Written through the text-mode file: every line ends in a carriage return and a line feed.)
    const std::string rule(83, '-');
    CConsoSegment segment;
    segment.AjouterAlimentation(fixe(kTypeAlim, 2400));
    const std::string head = "\n\n\n\n" + rule + "\n" + message(IDS_CONSO_SEGMENT) + " 2\n\n" + message(IDS_CONSO_CAPACITE) +
                             " 2.400\n" + message(IDS_CONSO_COURANT_TOTAL) + " 0.000\n" + message(IDS_CONSO_DEMANDE) +
                             " 0.000\n" + rule + "\n\n\t" + message(IDS_CONSO_COLONNES) + "\n\n";
    EXPECT_EQ(rapport(segment, folder), head);

    CAsiDataVueMat* slave = produit({kTypeEsclave, 1234, 1234, "S-3.F", "ZD-4I"});
    elements.emplace_back(slave);
    slave->SetLibelle("Vanne");
    CAsiDataVueMat* black = produit({kTypeAsiTiers});
    elements.emplace_back(black);
    black->m_nCourantAux = 5;
    black->m_bFilNoir = TRUE;
    black->SetLibelle("Lampe");
    segment.AjouterConsommateur(slave);
    segment.AjouterConsommateur(black);
    const std::string text = rapport(segment, folder);
    EXPECT_NE(text.find(message(IDS_CONSO_COURANT_TOTAL) + " 1.239\n"), std::string::npos);
    EXPECT_NE(text.find("1\tVanne\tZD-4I\t" + message(IDS_CONSO_CABLE_JAUNE) + "\t1.234\n"), std::string::npos);
    EXPECT_NE(text.find("2\tLampe\t\t" + message(IDS_CONSO_CABLE_NOIR) + "\t0.005\n"), std::string::npos);
}

class NetworkSegmentsTest : public NetworkTreeTest {};

// Supply, master, 20 slaves, repeater; supply, 11 slaves: each segment's sums.
TEST_F(NetworkSegmentsTest, TwoSegmentsOfARealNetwork) {
    poser({kTypeAlim, 4000});
    poser({kTypeMaitre, 100, 0, "M3"});
    for (int i = 0; i < 20; ++i) poser({kTypeEsclave, 30, 10, "S-3.F"});
    poser({kTypeRepeteur, 50, 0});
    poser({kTypeAlim, 300});
    for (int i = 0; i < 11; ++i) poser({kTypeEsclave, 30, 10, "S-3.F"});

    CConsoSegment segments[3];
    CObArray all;
    doc->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i) {
        auto* e = static_cast<CAsiDataVueMat*>(all[i]);
        CConsoSegment& s = segments[e->m_nSegment - 1];
        if (e->m_nType == kTypeAlim)
            s.AjouterAlimentation(e);
        else if (e->m_nType == kTypeRepeteur)
            s.AjouterRepeteur(e);
        else
            s.AjouterConsommateur(e);
    }
    struct Expected {
        double full, demandHalf, demandWhole, capacity;
        int overloadWhole;
    };
    const Expected expected[] = {{700.0, 450.0, 700.0, 4000.0, 0}, {380.0, 245.0, 380.0, 300.0, 1}};
    for (int n = 0; n < 2; ++n) {
        CConsoSegment& s = segments[n];
        EXPECT_DOUBLE_EQ(s.m_dCourantTotal, expected[n].full) << n;
        EXPECT_DOUBLE_EQ(s.m_dDemande, expected[n].demandHalf) << n;
        EXPECT_DOUBLE_EQ(s.m_dCapacite, expected[n].capacity) << n;
        s.m_dFacteurVariable = 1.0;
        EXPECT_EQ(s.Recalculer(), expected[n].overloadWhole) << n;
        EXPECT_DOUBLE_EQ(s.m_dDemande, expected[n].demandWhole) << n;
        s.m_dFacteurGlobal = 0.5;
        s.Recalculer();
        EXPECT_DOUBLE_EQ(s.m_dDemande, expected[n].demandWhole / 2) << n;
    }
    EXPECT_TRUE(segments[2].EstVide());

    // The summary of the same network: 31 slaves, 2 segments, 2 x [CODE IO] S-3 each.
    CStringArray out;
    doc->CalculerResume(out, 0.5, 1.0);
    EXPECT_EQ(out[1], "31");
    EXPECT_EQ(out[2], "62");
    EXPECT_EQ(out[6], "2");
    EXPECT_EQ(out[7], "4000 mA, 300 mA");
    EXPECT_EQ(out[8], "720 mA");  // 50 + 31 x 20 + 2 x 25
}

}  // namespace
}  // namespace networktest
