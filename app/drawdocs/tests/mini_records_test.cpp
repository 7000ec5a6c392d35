// The engine-object records and the title-block records: their ties, their archive forms
// byte for byte, and readers that take only objects the read itself makes.
#include "mini_fixture.h"

#include "drawdocs/title_block.h"

#include "../../../platform/mfc/tests/archive_bytes.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace minitest {
IMPLEMENT_SERIAL(CDonneeTest, CBasicData, 0)
} // namespace minitest

namespace {

using minitest::CDonneeTest;
using minitest::MiniTest;

std::vector<BYTE> Store(CObject* object) {
    return mfctest::archiveBytes([&](CArchive& ar) { ar.WriteObject(object); });
}

// Reads one object back; null when the archive refused the bytes.
CObject* Load(std::vector<BYTE> bytes, UINT* cause = nullptr) {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load);
        CObject* object = framework::ReadOwnedObject(ar, RUNTIME_CLASS(CObject));
        ar.Close();
        return object;
    } catch (CArchiveException* error) {
        if (cause != nullptr)
            *cause = UINT(error->m_cause);
        error->Delete();
    } catch (CException* error) {
        error->Delete();
    }
    return nullptr;
}

// The bytes after the class record ("CSketchData" with schema 0).
std::vector<BYTE> Fields(const std::vector<BYTE>& stored, const char* className) {
    const size_t header = 2 + 2 + 2 + std::strlen(className);
    return std::vector<BYTE>(stored.begin() + header, stored.end());
}

TEST(SketchDataRecord, StoresTwentyBytesAndFindsItsDataObject) {
    CSketchData record(0x01020304);
    record.m_dwCleDonnee = 0xA0B0C0D0;
    record.m_x = -2;
    EXPECT_EQ(record.AddSize(5, -7), -7);
    const std::vector<BYTE> fields = Fields(Store(&record), "CSketchData");
    const std::vector<BYTE> expected = {4, 3, 2, 1, 0xD0, 0xC0, 0xB0, 0xA0, 0, 0, 0, 0,
                                        3, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(fields, expected);

    std::unique_ptr<CObject> back(Load(Store(&record)));
    auto* read = dynamic_cast<CSketchData*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_y, -7);

    CBasicData root;
    auto* child = new CDonneeTest("esclave");
    child->m_dwCle = 0xA0B0C0D0;
    auto* grand = new CDonneeTest("borne");
    grand->m_dwCle = 77;
    root.AjouterEnfant(child, FALSE);
    child->AjouterEnfant(grand, FALSE);
    EXPECT_EQ(record.TrouverDonnee(&root), child);
    record.m_dwCleDonnee = 77;
    EXPECT_EQ(record.TrouverDonnee(&root), grand) << "the search descends";
    record.m_dwCleDonnee = 0;
    EXPECT_EQ(record.TrouverDonnee(&root), nullptr) << "data key 0 searches nothing";
    EXPECT_EQ(record.TrouverDonnee(nullptr), nullptr);
    CBasicData other;
    CObArray groups;
    groups.Add(&other);
    groups.Add(&root);
    record.m_dwCleDonnee = 77;
    EXPECT_EQ(record.TrouverDonneeDans(groups), grand);
    root.SupprimerEnfants(0);
}

TEST(TitleBlockRecords, InstancesStoreTwentyAndTwentyFourBytes) {
    CInstanceAttribut old;
    old.m_nNumero = 3;
    old.m_x = -10;
    old.m_y = 20;
    old.m_dwTexte = 0x11;
    old.m_dwSymbole = 0x22;
    EXPECT_EQ(Fields(Store(&old), "CInstanceAttribut").size(), 20u);
    EXPECT_EQ(old.GetKind(), 0xFFFF);
    CInstanceAttributNew current(4);
    const std::vector<BYTE> fields = Fields(Store(&current), "CInstanceAttributNew");
    ASSERT_EQ(fields.size(), 24u);
    EXPECT_EQ(fields[20], 1);
    EXPECT_EQ(fields[22], 4);
    EXPECT_EQ(CInstanceAttributNew().GetKind(), 0xFFFF);
}

TEST(TitleBlockRecords, AttributeRoundTripsWithOlderInstancesAndNullValue) {
    CAttributFondPlan attribute("NUMFOL", "Folio");
    attribute.SetValeur(nullptr);
    attribute.SetPosition(-300, 40, 0x1003, 1);
    attribute.m_bNumerote = 1;
    auto* old = new CInstanceAttribut;
    old->m_nNumero = 0;
    attribute.m_aInstances.Add(old);
    attribute.m_aInstances.Add(nullptr);
    attribute.m_aInstances.Add(new CInstanceAttributNew(0));
    const std::vector<BYTE> bytes = Store(&attribute);
    std::unique_ptr<CObject> back(Load(bytes));
    auto* read = dynamic_cast<CAttributFondPlan*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_strNom, "NUMFOL");
    EXPECT_EQ(read->m_strValeur, "") << "a null value is an empty text";
    EXPECT_EQ(read->m_nDx, -300);
    EXPECT_EQ(read->m_nOrientation, 1);
    ASSERT_EQ(read->m_aInstances.GetSize(), 3);
    EXPECT_EQ(read->GetInstance(0)->GetKind(), 0xFFFF) << "the older instance is kept";
    EXPECT_EQ(read->GetInstance(1), nullptr);
    EXPECT_EQ(read->GetInstance(2)->GetKind(), 0);
}

// An attribute whose instance array names an object read before (the attribute itself)
// would give that object two owners: the read is refused as a mention, before the object
// (which may be freed already) is touched to learn its class.
TEST(TitleBlockRecords, AMentionOfAnObjectReadBeforeIsRefused) {
    CAttributFondPlan attribute("NBPGT", "");
    attribute.m_aInstances.Add(new CInstanceAttributNew(0));
    std::vector<BYTE> bytes = Store(&attribute);
    // The instance's new-class record (0xFFFF, schema, name) becomes a mention of object 1.
    const char name[] = "CInstanceAttributNew";
    auto at = std::search(bytes.begin(), bytes.end(), name, name + sizeof name - 1);
    ASSERT_NE(at, bytes.end());
    const size_t tag = size_t(at - bytes.begin()) - 6;
    std::vector<BYTE> mention(bytes.begin(), bytes.begin() + long(tag));
    mention.push_back(2);   // index 1 is the attribute's class, 2 the attribute
    mention.push_back(0);
    UINT cause = 0;
    EXPECT_EQ(Load(mention, &cause), nullptr);
    EXPECT_EQ(cause, UINT(CArchiveException::badIndex));
}

TEST_F(MiniTest, RecordsTieObjectsToDataObjectsAndBreakTies) {
    const DWORD symbol = AddSymbol(0, 0);
    CDonneeTest* object = AddData("esclave", {symbol});
    EXPECT_EQ(EG_RetrieveCarac(Sketch(), symbol), symbol);
    ASSERT_NE(document.GetElement(symbol), nullptr);
    EXPECT_EQ(document.GetDonnee(symbol), object);
    EXPECT_FALSE(document.LierObjet(0, 0, 0, object, -1)) << "id 0 is never tied";
    EXPECT_EQ(document.GetElement(0), nullptr);

    // A record filed again under its key replaces the old one (which is deleted, not leaked).
    auto* again = new CSketchData(symbol);
    again->m_dwCleDonnee = object->m_dwCle;
    EXPECT_TRUE(document.EnregistrerElement(again));
    EXPECT_EQ(document.GetElement(symbol), again);
    EXPECT_FALSE(document.EnregistrerElement(nullptr));
    CSketchData zero;
    EXPECT_FALSE(document.EnregistrerElement(&zero));

    object->events.clear();
    document.DelierObjet(symbol, TRUE, TRUE);
    EXPECT_EQ(document.GetElement(symbol), nullptr);
    ASSERT_EQ(object->events.size(), 2u);
    EXPECT_EQ(object->events[0], std::make_pair(-4, LONG(symbol)));
    EXPECT_EQ(object->events[1], std::make_pair(-1, LONG(0)));
}

TEST_F(MiniTest, ACopyByTheEngineKeepsItsSourcesKeyUntilTiedAnew) {
    const DWORD symbol = AddSymbol(0, 0);
    CDonneeTest* object = AddData("esclave", {symbol});
    const DWORD copy = EG_TransformObject(Sketch(), nullptr, symbol, 1.0, 1.0, 0, 500, 0, TRUE);
    ASSERT_NE(copy, 0u);
    EXPECT_EQ(document.GetElement(copy), document.GetElement(symbol));
    EXPECT_EQ(document.GetDonnee(copy), object);

    auto* clone = new CDonneeTest("copie");
    clone->m_dwCle = 4242;
    data.m_pRacine->AjouterEnfant(clone, FALSE);
    CSketchData* record = document.NouvelElement(copy, clone);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_dwCleDonnee, 4242u);
    EXPECT_EQ(EG_RetrieveCarac(Sketch(), copy), copy);
    EXPECT_EQ(document.GetDonnee(copy), clone);
}

TEST_F(MiniTest, DistinctDataObjectsOfIdsInFirstSeenOrder) {
    const DWORD a1 = AddSymbol(0, 0), a2 = AddSymbol(200, 0), b = AddSymbol(400, 0), loose = AddSymbol(600, 0);
    CDonneeTest* first = AddData("a", {a1, a2});
    CDonneeTest* second = AddData("b", {b});
    CDWordArray ids;
    for (DWORD id : {b, a1, loose, a2})
        ids.Add(id);
    CObArray objects;
    BOOL incomplete = FALSE;
    EXPECT_EQ(document.GetDonneesIds(ids, objects, &incomplete), 2);
    EXPECT_EQ(objects[0], second);
    EXPECT_EQ(objects[1], first);
    EXPECT_TRUE(incomplete) << "an id without data object";

    // Extension: a data object adds its related ids; an id without one stays itself.
    first->related[5] = {a2, 0, a1};
    CDWordArray extend;
    extend.Add(a1);
    extend.Add(loose);
    EXPECT_EQ(document.EtendreIds(5, extend, nullptr), 3);
    EXPECT_EQ(extend[0], a2);
    EXPECT_EQ(extend[1], a1);
    EXPECT_EQ(extend[2], loose);
    EXPECT_EQ(document.EtendreIds(5, extend, reinterpret_cast<CDWordArray*>(-1)), 3) << "-1 only counts";
}

} // namespace
