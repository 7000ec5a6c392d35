// Catalogue interface objects and choices: their archive form, copies, comparisons,
// origins, quantities, references and characteristic values; damaged data parts.
#include "network_fixture.h"

#include "network/catalogue_task.h"

namespace {

using namespace networktest;

template <class T> T* roundTrip(const CObjetInterface& object) {
    auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(&object); });
    T* back = nullptr;
    readArchive(bytes, [&](CArchive& ar) { back = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(CObjetInterface))); });
    return back;
}

TEST(InterfaceObjects, FieldsBlockAndLevel) {
    CObjetInterface::SetOrigineParDefaut("NAVI");
    CObjetInterface object(0xDEADBEEF, "#X.1");
    CObjetInterface::SetOrigineParDefaut(nullptr);
    CObjetInterface later;
    EXPECT_STREQ(object.m_strOrigine, "NAVI");
    EXPECT_STREQ(later.m_strOrigine, "");
    object.m_strNomFonctionnel = "K1";
    object.m_wNiveau = 3;
    object.m_dwTailleDonnees = 3;
    object.m_pDonnees = new BYTE[3]{0, 0x80, 0xFF};
    CObjetInterface copy(object);
    EXPECT_EQ(copy.m_wNiveau, 0xFFFF);
    EXPECT_TRUE(copy.EstIdentique(&object, 3, nullptr));
    EXPECT_NE(copy.m_pDonnees, object.m_pDonnees);
    std::unique_ptr<CObjetInterface> back(roundTrip<CObjetInterface>(object));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_wNiveau, 0xFFFF);
    EXPECT_TRUE(back->EstIdentique(&object, 3, nullptr));
    // A size without a block stores 0 and no bytes.
    CObjetInterface empty;
    empty.m_dwTailleDonnees = 10;
    EXPECT_EQ(empty.GetTailleDonnees(), 0u);
    auto bytes = archiveBytes([&](CArchive& ar) { empty.Serialize(ar); });
    EXPECT_EQ(bytes, (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(InterfaceObjects, Comparison) {
    CObjetInterface a, b;
    a.m_dwCle = 1;
    CString reason = "x";
    EXPECT_TRUE(a.EstIdentique(&b, 0, &reason)) << "flags 0 compare only the blocks";
    EXPECT_EQ(reason, "");
    EXPECT_FALSE(a.EstIdentique(&b, 1, &reason));
    EXPECT_EQ(reason, "???");
    EXPECT_FALSE(a.EstIdentique(nullptr, 0, &reason));
    CUniteChiffrage unit;
    EXPECT_FALSE(b.EstIdentique(&unit, 2, nullptr));
    a.m_pDonnees = new BYTE[2]{1, 2};
    a.m_dwTailleDonnees = 2;
    b.m_pDonnees = new BYTE[3]{1, 2, 3};
    b.m_dwTailleDonnees = 3;
    EXPECT_FALSE(a.EstIdentique(&b, 0, nullptr));
}

TEST(InterfaceObjects, ConfiguredOrigins) {
    struct Case { const char* origin; bool configured; const char* first; bool marked; const char* after; };
    const Case cases[] = {
        {"NAVI", false, "NAVI", true, "NAVI;CFG"},
        {"NAVI;cFg", true, "NAVI", true, "NAVI;cFg"},
        {"NAVI;cfg;plus", true, "NAVI", true, "NAVI;cfg;plus"},
        {"NAVI;xyz", false, "NAVI", false, "NAVI;CFG"},
        {"NAVI;xyz;plus", false, "NAVI", false, "NAVI;CFG;plus"},
    };
    for (const Case& c : cases) {
        CObjetInterface o;
        o.m_strOrigine = c.origin;
        CString first;
        EXPECT_EQ(o.EstConfigure(first), c.configured) << c.origin;
        EXPECT_STREQ(first, c.first);
        EXPECT_EQ(o.MarquerConfigure(), c.marked) << c.origin;
        EXPECT_STREQ(o.m_strOrigine, c.after);
    }
}

TEST(InterfaceObjects, RecordsAndTheMultimediaObject) {
    CRequeteInfos record(7);
    record.m_strTexte1 = "K1";
    record.m_strTexte4 = CMultimedia::GetTagClasse();
    record.m_dwTaille = 8;
    CMultimedia media;
    media.LireRequete(&record);
    EXPECT_EQ(media.m_dwCle, 7u);
    EXPECT_STREQ(media.m_strType, "#Multimedia.1");
    std::vector<BYTE> bytes(8, 0xAB);
    readArchive(bytes, [&](CArchive& ar) { media.SerializeDonnees(ar, &record); });
    EXPECT_EQ(media.GetTailleDonnees(), 0u);
    CRequeteInfos out;
    media.RemplirRequete(&out);
    EXPECT_STREQ(out.m_strTexte1, "K1");
    media.RemplirRequete(nullptr);
}

class MakerChoices : public NetworkTest {};

TEST_F(MakerChoices, QuantitiesAndTheirUnit) {
    std::unique_ptr<CChoixConstructeur> single(makerChoice({}, {}, {{"3RK1", "", 6}}));
    EXPECT_EQ(single->GetQuantite(), 6);
    catalogue.divided = 3;
    std::unique_ptr<CChoixConstructeur> choice(makerChoice({{1, 3}, {2, 7}}, {}, {{"3RK1", "", 6}, {"X", "", 1}}));
    EXPECT_EQ(choice->GetQuantite(), 3);
    choice->RamenerALUnite();
    EXPECT_EQ(network::champ32(choice->Enregistrement(CChoixConstructeur::Modeles, 0), 12), 1u);
    EXPECT_EQ(network::champ32(choice->Enregistrement(CChoixConstructeur::Modeles, 1), 12), 3u);
    EXPECT_EQ(network::champ32(choice->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 10), 2u);
    catalogue.divided = -1;
    EXPECT_EQ(choice->GetQuantite(), 0) << "a failed query counts nothing";
}

TEST_F(MakerChoices, ReferencesBySubTypeAndSymbols) {
    catalogue.subTypes = {{"B", 2}};
    std::unique_ptr<CChoixConstructeur> choice(makerChoice(
        {}, {}, {{"A", "ta", 1}, {"B", "tb", 1}, {"S", "ts", 1, kRefSymbole, "4x"}, {"T", "tt", 1, kRefSymbole, "6x"}}));
    CStringArray numbers, labels, thirds;
    CDWordArray quantities, batches;
    EXPECT_EQ(choice->GetReferences(numbers, labels, quantities, batches), 1);
    EXPECT_STREQ(numbers[0], "A");
    EXPECT_EQ(choice->GetReferencesSymboles(numbers, labels, thirds, '4'), 1);
    EXPECT_STREQ(numbers[0], "S");
    EXPECT_STREQ(thirds[0], "");
    catalogue.texts = {{"A", "texte A"}};
    CStringArray texts;
    EXPECT_EQ(choice->GetTextesReferences(texts, 0), 1) << "B has no text";
    ASSERT_EQ(texts.GetSize(), 2);
    EXPECT_STREQ(texts[0], "texte A");
}

TEST_F(MakerChoices, CharacteristicValuesByModel) {
    std::unique_ptr<CChoixConstructeur> choice(
        makerChoice({{10, 1, "A"}, {20, 1, "AB"}}, {{5, 1, "24V", "A"}, {5, 2, "48V", "AB"}}, {}));
    CString value;
    WORD index = 0;
    EXPECT_TRUE(choice->GetValeurCaract(5, value, index));
    EXPECT_STREQ(value, "24V");
    EXPECT_TRUE(choice->GetValeurCaract(5, value, index, 20));
    EXPECT_STREQ(value, "48V");
    EXPECT_EQ(index, 2);
    value = "untouched";
    EXPECT_FALSE(choice->GetValeurCaract(5, value, index, 99));
    EXPECT_FALSE(choice->GetValeurCaract(6, value, index));
    EXPECT_STREQ(value, "untouched");
}

TEST_F(MakerChoices, FunctionalNameFieldKeepsSevenCharacters) {
    CChoixConstructeur choice;
    choice.SetNomFonctionnel("ABCDEFGHIJ");
    EXPECT_STREQ(choice.m_strNomFonctionnel, "ABCDEFGHIJ");
    EXPECT_EQ(network::champTexte(choice.m_infoModele, 18, 8), "ABCDEFG");
    EXPECT_EQ(choice.m_infoModele[25], 0);
}

TEST_F(MakerChoices, ComparisonsWithAndWithoutOrder) {
    std::unique_ptr<CChoixConstructeur> a(makerChoice({{1, 1}}, {{5, 1, "x"}, {6, 1, "s", "A", kValeurSymbole}}, {{"P", "", 1}}));
    std::unique_ptr<CChoixConstructeur> b(makerChoice({{1, 1}}, {{5, 1, "x"}, {6, 2, "t", "A", kValeurSymbole}}, {{"P", "", 1}}));
    CString reason;
    EXPECT_TRUE(a->EstIdentique(b.get(), 0, &reason));
    EXPECT_FALSE(a->EstIdentique(b.get(), 16, &reason));
    EXPECT_STREQ(reason, " CST.1");
    std::unique_ptr<CChoixConstructeur> c(makerChoice({{1, 1}}, {{5, 1, "x"}, {6, 1, "s", "A", kValeurSymbole}}, {{"P", "", 1}}));
    EXPECT_TRUE(a->EstIdentique(c.get(), 16 | 8, nullptr));
    CChoixAdditionnel additional;
    EXPECT_FALSE(a->EstIdentique(&additional, 0, nullptr));
}

TEST_F(MakerChoices, DataPartAndSizeRoundTrip) {
    std::unique_ptr<CChoixConstructeur> choice(makerChoice({{1, 2}}, {{5, 1, "x"}}, {{"P", "", 1}}));
    EXPECT_EQ(choice->GetTailleDonnees(), 114u + 64 + 82 + 100);
    std::unique_ptr<CChoixConstructeur> back(roundTrip<CChoixConstructeur>(*choice));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->EstIdentique(choice.get(), 1 | 2 | 8 | 16, nullptr));
    std::unique_ptr<CChoixCatalogue> copy(choice->Dupliquer(TRUE));
    EXPECT_TRUE(copy->EstIdentique(choice.get(), 1 | 2 | 8 | 16, nullptr));
    std::unique_ptr<CChoixCatalogue> blank(choice->Dupliquer(FALSE));
    EXPECT_EQ(static_cast<CChoixConstructeur*>(blank.get())->Nombre(CChoixConstructeur::Modeles), 0);
}

TEST_F(MakerChoices, CountsPastTheArchiveFail) {
    std::unique_ptr<CChoixConstructeur> choice(makerChoice({{1, 2}}, {}, {}));
    auto bytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(choice.get()); });
    // The model count (third of seven) sits after the class record and the base part.
    const size_t counts = bytes.size() - 64 - 100 - 14;
    for (BYTE high : {0x7F, 0x40, 0x01}) {
        std::vector<BYTE> damaged = bytes;
        damaged[counts + 5] = high;
        EXPECT_NE(readFailure(damaged, [](CArchive& ar) { delete ar.ReadObject(RUNTIME_CLASS(CObjetInterface)); }), -1)
            << int(high);
    }
}

TEST_F(MakerChoices, StandardAttributes) {
    CChoixConstStandard standard(*std::unique_ptr<CChoixConstructeur>(makerChoice({{1, 1}}, {}, {})));
    EXPECT_STREQ(standard.m_strType, " CST;STD.1");
    standard.AllouerTableaux(0, 0, 1, 0, 0, 0, 0, 3);
    standard.m_nNb[CChoixConstructeur::Modeles] = 1;
    network::poser16(standard.m_blocStandard, 14, 3);
    const char* families[] = {"MOT_A", "MOT_B", "VAL_A"};
    const char* names[] = {"P", "U", "P"};
    for (int i = 0; i < 3; ++i) {
        BYTE* r = standard.m_pAttributs + i * kTailleAttributStandard;
        network::poserTexte(r, 4, 10, families[i]);
        network::poserTexte(r, 14, 12, names[i]);
        network::poser32(r, 28, 1500);
        network::poser32(r, 32, 2500);
    }
    EXPECT_EQ(standard.GetTailleDonnees(), 114u + 64 + 16 + 3 * 68);
    std::unique_ptr<CChoixConstStandard> back(roundTrip<CChoixConstStandard>(standard));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->EstIdentique(&standard, 4, nullptr));
    CStringArray excluded;
    excluded.Add("U");
    EXPECT_EQ(standard.FiltrerAttributsStandards("MOT", &excluded), 1);
    EXPECT_EQ(standard.NombreAttributs(), 1);
    EXPECT_FALSE(back->EstIdentique(&standard, 4, nullptr));
    EXPECT_TRUE(back->EstIdentique(&standard, 0, nullptr)) << "without flag 4 attributes do not count";
}

TEST(AdditionalChoices, QuantitiesReferencesAndSizes) {
    CChoixAdditionnel choice;
    choice.SetQuantite(5);
    choice.SetTexte(38, 18, "REF-1");
    network::poser16(choice.m_blocReference, 0, 10);
    EXPECT_EQ(choice.GetQuantite(), 5);
    CStringArray numbers, labels;
    CDWordArray quantities, batches;
    EXPECT_EQ(choice.GetReferences(numbers, labels, quantities, batches), 1);
    EXPECT_EQ(quantities[0], 1u);
    EXPECT_EQ(batches[0], 10u);
    EXPECT_EQ(choice.GetListeReferences(numbers), 0);
    EXPECT_STREQ(numbers[0], "REF-1");
    EXPECT_EQ(choice.RamenerALUnite(), 5);
    EXPECT_EQ(choice.GetQuantite(), 1);
    auto dataSize = [](CChoixAdditionnel& c) {
        return archiveBytes([&](CArchive& ar) { c.SerializeDonnees(ar, nullptr); }).size();
    };
    EXPECT_EQ(dataSize(choice), 192u);
    choice.m_nNbHierarchies = 3;
    EXPECT_EQ(dataSize(choice), 288u);
    EXPECT_EQ(choice.GetTailleDonnees(), 288u);
    std::unique_ptr<CChoixAdditionnel> back(roundTrip<CChoixAdditionnel>(choice));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->EstIdentique(&choice, 3, nullptr));
    CChoixAdditionnel other(choice);
    network::poser16(other.m_blocReference, 0, 11);
    CString reason;
    EXPECT_FALSE(other.EstIdentique(&choice, 0, &reason));
    EXPECT_STREQ(reason, " AddREF.1");
}

TEST(AdditionalChoices, MoreThanSixteenHierarchyTextsFailTheLoad) {
    std::vector<BYTE> bytes;
    appendWord(bytes, 17);
    bytes.resize(2 + 17 * 32 + 190, 0);
    CChoixAdditionnel choice;
    EXPECT_EQ(readFailure(bytes, [&](CArchive& ar) { choice.SerializeDonnees(ar, nullptr); }), CArchiveException::badSchema);
    EXPECT_EQ(choice.m_nNbHierarchies, 0);
}

TEST_F(MakerChoices, TheTaskGuardOpensOnceAndClosesLast) {
    ASSERT_TRUE(CTacheCatalogue::SetNomTache("ASI"));
    {
        CTacheCatalogue outer;
        EXPECT_FALSE(CTacheCatalogue::SetNomTache("AUTRE"));
        {
            CTacheCatalogue inner;
            EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 2);
        }
        EXPECT_TRUE(catalogue.closed.empty());
    }
    EXPECT_EQ(catalogue.opened, (std::vector<std::string>{"ASI"}));
    EXPECT_EQ(catalogue.closed, (std::vector<std::string>{"ASI"}));
    // A task the process already has is used and never closed.
    catalogue.openTask = "NAVI";
    { CTacheCatalogue guard; }
    EXPECT_EQ(catalogue.closed.size(), 1u);
    EXPECT_STREQ(CTacheCatalogue::GetNomTache(), "NAVI");
    CTacheCatalogue::SetNomTache(nullptr);
}

}  // namespace
