// Network elements: currents and consumption from the product, A/B addressing, channels,
// families while they serve as connections, copies and the archive form of each class.
#include "catalogue_info_fixture.h"

#include <memory>

namespace {

using namespace networktest;

class AsiData : public CatalogueInfoTest {
protected:
    void SetUp() override {
        CatalogueInfoTest::SetUp();
        init();
    }
    // CONSO is characteristic 6, CONSO_CST 7, CONSO_FIL_NOIR 8, NB_VOIES 9 in the file.
    static CAsiDataMat* hardware(WORD type, std::vector<Caract> caracts) {
        auto* e = new CAsiDataMat(type);
        e->SetChoix(makerChoice({{110, 1}}, caracts, {}), TRUE);
        return e;
    }
};

TEST_F(AsiData, ConsumptionWithAFactor) {
    struct Case { std::vector<Caract> caracts; LONG full, consumption; };
    const std::vector<Case> cases = {
        {{{6, 1, "30"}, {7, 1, "10"}}, 30, 20},
        {{{6, 1, "30"}}, 30, 15},
        {{{7, 1, "10"}}, 0, 10},
        {{{6, 1, "5"}, {7, 1, "10"}}, 5, 8},   // a negative variable part truncates towards zero
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CAsiDataMat> slave(hardware(kTypeEsclave, c.caracts));
        EXPECT_EQ(slave->GetCourant(FALSE), c.full) << c.caracts.size();
        EXPECT_EQ(slave->GetCourantConso(0.5), c.consumption) << c.caracts.size();
    }
    std::unique_ptr<CAsiDataMat> black(hardware(kTypeEsclave, {{6, 1, "30"}, {8, 1, "45"}, {7, 1, "5"}}));
    EXPECT_TRUE(black->CalculerFilNoir());
    black->m_bFilNoir = TRUE;
    EXPECT_EQ(black->GetCourant(FALSE), 45);
    EXPECT_EQ(black->GetCourantConso(0.5), 5 + 20);
    CAsiDataMat product(kTypeNonAsi);
    product.SetCourants("40", "25");
    EXPECT_EQ(product.GetCourant(FALSE), 40);
    EXPECT_EQ(product.GetCourantConso(0.5), 20);
    product.m_bFilNoir = TRUE;
    EXPECT_EQ(product.GetCourant(TRUE), 25);
    EXPECT_EQ(product.GetCourantConso(0.5), 12);
    EXPECT_STREQ(product.m_strFamille, "NON ASI");
}

TEST_F(AsiData, ExtendedAddressing) {
    struct Case { WORD type; const char* profile; BOOL ab; };
    const Case cases[] = {
        {kTypeEsclave, "7.A.E", TRUE}, {kTypeEsclave, "7.F.E", FALSE}, {kTypeEsclave, "S-7.A.E", FALSE},
        {kTypeAsiTiers, "B.A.E", TRUE}, {kTypeRepActif, "7.A.", TRUE}, {kTypeAlim, "7.A.E", FALSE},
        {kTypeMaitre, "M4E", TRUE}, {kTypeMaitre, "M3", TRUE}, {kTypeMaitre, "M2", FALSE}, {kTypeMaitre, "", TRUE},
        {kTypeMaitre, "m4e", TRUE},
    };
    for (const Case& c : cases) {
        CAsiData e(c.type);
        e.m_strProfil = c.profile;
        EXPECT_EQ(e.EstAdressageAB(), c.ab) << c.type << " " << c.profile;
    }
}

TEST_F(AsiData, ProfileVersionAndChannelsFromTheChoice) {
    CAsiData slave(kTypeEsclave);
    EXPECT_EQ(slave.GetVersionProduit(), 0xFFFF);
    EXPECT_EQ(slave.SetChoix(makerChoice({{110, 1}}, {{5, 3, "S-7.A.E"}, {4, 21, "V21"}}, {}), TRUE), 1);
    EXPECT_STREQ(slave.GetProfil(), "S-7.A.E");
    EXPECT_EQ(slave.GetVersionProduit(), 21);
    EXPECT_EQ(slave.SetChoix(new CChoixAdditionnel, TRUE), 0);
    EXPECT_STREQ(slave.GetProfil(), "S-7.A.E") << "kept without a maker choice";

    CAsiDataVueMat connector;
    connector.m_nType = kTypeConnecteur;
    EXPECT_EQ(connector.MajNbVoies(), 1000);
    connector.SetChoix(makerChoice({{140, 1}}, {{9, 1, "4"}}, {}), TRUE);
    EXPECT_EQ(connector.m_nNbVoies, 4);
    CAsiDataVueMat cable;
    cable.m_nType = kTypeRallonge;
    EXPECT_EQ(cable.CalculerNbVoies(), 0);
    CAsiDataVueMat active;
    active.m_nType = kTypeRepActif;
    active.SetChoix(makerChoice({{150, 1}}, {{21, 1, "6"}}, {}), TRUE);
    EXPECT_EQ(active.m_nNbVoies, 6);
}

TEST_F(AsiData, FamiliesAndConnections) {
    CAsiData e(kTypeEsclave);
    e.SetFamille("ASI;Esclaves");
    e.SetFamilleConnexion();
    e.SetFamilleConnexion();
    CString family;
    e.GetFamille(family);
    EXPECT_STREQ(family, "CONNEXION");
    EXPECT_STREQ(e.GetFamillePrecedente(), "CONNEXION");
    e.RestaurerFamille();
    EXPECT_STREQ(e.m_strFamille, "CONNEXION");
    CAsiData grouped(kTypeEsclave);
    grouped.SetFamille("Stock");
    grouped.SetChoix(makerChoice({{110, 1}}, {}, {}), TRUE);
    CInfoCat::SetFamilleModele(110, "ASI;Esclaves;IP67");
    grouped.GetFamille(family);
    EXPECT_STREQ(family, "ASI;Esclaves;IP67");
    grouped.SetEtat(0x1000, TRUE);
    grouped.GetFamille(family);
    EXPECT_STREQ(family, "Stock");
    CAsiDataVueMat view;
    UINT image = 0;
    EXPECT_FALSE(view.GetImage(1, image));
    view.SetFamilleConnexion();
    EXPECT_TRUE(view.GetImage(2, image));
    EXPECT_EQ(image, 385u);
}

TEST_F(AsiData, SymbolNamesAndReferences) {
    CAsiData none(kTypeEsclave), product(kTypeNonAsi);
    CString name;
    none.GetNomSymbole(name);
    EXPECT_STREQ(name, "ASDEF");
    product.GetNomSymbole(name);
    EXPECT_STREQ(name, "");
    CStringArray texts;
    EXPECT_FALSE(none.GetReferences(texts));
    CAsiData slave(kTypeEsclave);
    slave.SetChoix(makerChoice({{110, 1}}, {}, {{"3RK1", "Module", 1}, {"SYM1", "", 1, kRefSymbole, "4"}}), TRUE);
    slave.GetNomSymbole(name);
    EXPECT_STREQ(name, "SYM1");
    EXPECT_TRUE(slave.GetReferences(texts));
    ASSERT_EQ(texts.GetSize(), 1);
    EXPECT_STREQ(texts[0], "3RK1");
    EXPECT_TRUE(slave.GetTextesReferences(texts));
    EXPECT_STREQ(texts[0], "Module");
}

TEST_F(AsiData, CopiesAndClones) {
    std::unique_ptr<CAsiDataMat> source(hardware(kTypeAsiTiers, {}));
    source->m_nCourantAsi = 40;
    source->m_nCourantAux = 0;
    source->m_strAdresse = "12A";
    source->m_nSegment = 2;
    source->m_strFamillePrecedente = "P";
    std::unique_ptr<CBasicData> clone(source->Cloner(TRUE));
    ASSERT_EQ(std::string(clone->GetRuntimeClass()->m_lpszClassName), "CAsiData");
    auto* plain = static_cast<CAsiData*>(clone.get());
    EXPECT_EQ(plain->m_nCourantAsi, 40);
    EXPECT_STREQ(plain->m_strFamillePrecedente, "P");
    EXPECT_STREQ(plain->m_strVersion, "-1");
    // A hardware element made from another one copies its two currents one by one: a
    // product of another maker without auxiliary current stays off the black cable.
    CAsiDataMat copy(source.get());
    EXPECT_EQ(copy.m_nCourantAsi, 40);
    EXPECT_EQ(copy.m_nCourantAux, 0);
    EXPECT_FALSE(copy.m_bFilNoir);
    EXPECT_EQ(copy.m_nSegment, 1);
    EXPECT_STREQ(copy.m_strAdresse, "");
    EXPECT_NE(copy.m_pChoix, source->m_pChoix);
}

TEST_F(AsiData, EachClassReadsBackWhatItWrote) {
    CAsiDataVueMat element;
    element.m_nType = kTypeEsclave;
    element.SetChoix(makerChoice({{110, 1}}, {}, {}), TRUE);   // recounts the channels
    element.m_nCourantAsi = -5;
    element.m_nCourantAux = 2000000000;
    element.m_strProfil = "S-7.A.E";
    element.m_nPositionTopo = 77;
    element.m_strFamillePrecedente = "Avant";
    element.m_strAdresse = "31B";
    element.m_nSegment = 3;
    element.m_bFilNoir = TRUE;
    element.m_nNbVoies = 8;
    element.m_strTexteVue = "not saved";
    element.SetMarque(9);
    auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(&element); });
    // The classes' own fields close the object: position, currents, texts, flag, segment,
    // address, channels.
    std::vector<BYTE> tail;
    appendDword(tail, 77);
    appendDword(tail, DWORD(-5));
    appendDword(tail, 2000000000);
    appendText(tail, "Avant");
    appendText(tail, "S-7.A.E");
    appendDword(tail, 1);
    appendDword(tail, 3);
    appendText(tail, "31B");
    appendDword(tail, 8);
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - tail.size(), bytes.end()), tail);
    CBasicData* back = nullptr;
    readArchive(bytes, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, &back); });
    std::unique_ptr<CBasicData> owned(back);
    auto* read = dynamic_cast<CAsiDataVueMat*>(back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nCourantAux, 2000000000);
    EXPECT_EQ(read->m_nNbVoies, 8);
    EXPECT_STREQ(read->m_strTexteVue, "");
    EXPECT_EQ(read->GetMarque(), 0u);
    EXPECT_STREQ(read->m_strVersion, "-1");
    EXPECT_EQ(read->m_nNumero, -1);
    EXPECT_EQ(static_cast<CChoixConstructeur*>(read->m_pChoix)->GetNumeroModele(), 110);
}

}  // namespace
