// The project file: golden bytes of an empty project, projects written and read back, the
// banner and version checks, objects of the wrong class or named twice, and the document's
// formats, pages, numbering and store search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <infoform/info_gen.h>

#include "document_fixture.h"
#include "fake_network.h"
#include "framework/framework_document.h"

// A record of the data block that owns an object it reads inside its own data, as a
// title-block attribute owns its instances.
class CRecordEssai : public CObject {
    DECLARE_SERIAL(CRecordEssai)
public:
    CRecordEssai() = default;
    explicit CRecordEssai(CObject* item) : m_pItem(item) {}
    ~CRecordEssai() override { delete m_pItem; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar.WriteObject(m_pItem);
        else
            m_pItem = ar.ReadObject(NULL);
    }
    CObject* m_pItem = nullptr;   // owned
};
IMPLEMENT_SERIAL(CRecordEssai, CObject, 0)

// A choice the archive can make again.
class CChoixEnregistre : public frameworktest::CChoixEssai {
    DECLARE_SERIAL(CChoixEnregistre)
};
IMPLEMENT_SERIAL(CChoixEnregistre, CChoixCatalogue, 0)

namespace {

using frameworktest::CChoixEssai;
using frameworktest::CDonneeEssai;

CStringArray* texts(LPCTSTR text) {
    auto* array = new CStringArray;
    array->Add(text);
    return array;
}

class ProjectFile : public frameworktest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        theApp().WriteProfileString("FondPlan", NULL, NULL);
        GetMonitorDocumentHooks().serialize = nullptr;
    }
    std::vector<BYTE> save(CDezorodoDoc& doc) {
        return frameworktest::archiveBytes([&](CArchive& ar) { doc.Serialize(ar); });
    }
    void load(CDezorodoDoc& doc, const std::vector<BYTE>& bytes) {
        frameworktest::readArchive(bytes, [&](CArchive& ar) { doc.Serialize(ar); });
    }
    // The cause of the archive exception reading the bytes raises, or -1.
    int loadFailure(const std::vector<BYTE>& bytes) {
        CDezorodoDoc doc;
        try {
            load(doc, bytes);
        } catch (CArchiveException* error) {
            int cause = error->m_cause;
            EXPECT_TRUE(error->m_strFileName.IsEmpty());
            error->Delete();
            return cause;
        }
        return -1;
    }
};

std::vector<BYTE> banner() {
    std::vector<BYTE> bytes(4 + 53);
    bytes[0] = 53;
    std::memcpy(bytes.data() + 4, kBanniereProjet, 53);
    return bytes;
}

void append(std::vector<BYTE>& bytes, std::initializer_list<BYTE> more) { bytes.insert(bytes.end(), more); }

TEST_F(ProjectFile, AnEmptyProjectsGoldenBytes) {
    CDezorodoDoc doc;
    std::vector<BYTE> expected = banner();
    append(expected, {3, '#', '2', '#'});             // version text
    append(expected, {0, 0, 0, 0, 0, 0});             // no data block, store, title block
    append(expected, {4, 0, 1, 0, 0, 0, 3, 0, 8, 0}); // A4, landscape, plan 0x80003
    append(expected, {0, 0, 0, 0, 0, 0});             // reserved word, last number
    append(expected, {0, 0, 0, 0, 0, 0});             // properties, released and used names
    EXPECT_EQ(save(doc), expected);
    EXPECT_EQ(std::string(kBanniereProjet, 20), "\r\n\t______________\r\n\t");
}

TEST_F(ProjectFile, AProjectReadsBackWhole) {
    CDezorodoDoc doc;
    doc.SetFormat(2, FALSE, nullptr);
    doc.m_nFondPlan = 0x12345678;
    doc.m_nDernierNumero = 41;
    doc.SetPropriete("Client", "Usine \xE9st");
    CBasicData* root = doc.GetRacineDonnees(0);
    auto* motor = new CDonneeEssai("moteur", "M1");
    root->AjouterEnfant(motor);
    motor->AjouterEnfant(new CDonneeEssai("capteur", "C1"));
    doc.GetRacineMagasin(0)->AjouterEnfant(new CDonneeEssai("en stock", "S1"));
    doc.GetDocData(0)->m_mapElements.SetAt(0x80000007, texts("sept"));
    doc.GetDocData(0)->m_aAttributs.Add(texts("attribut"));
    auto* info = new CInfoGenListe;
    info->AjouteGroupe(CInfoGroupe("Projet", "_PRJ"));
    doc.SetInfoGen(info);
    doc.ReserverNomFonc("M1", motor);
    doc.ReserverNomFonc("ORPHELIN", motor);   // in use, but carried by no object
    doc.ReserverNomFonc("ANCIEN", motor);
    doc.LibererNomFonc("ANCIEN");
    std::vector<BYTE> bytes = save(doc);

    CDezorodoDoc back;
    load(back, bytes);
    EXPECT_EQ(back.m_nVersion, 2);
    EXPECT_STREQ(back.m_strVersion, "#2#");
    EXPECT_EQ(back.m_nFormat, 2);
    EXPECT_EQ(back.m_bPaysage, 0);
    EXPECT_EQ(back.m_nFondPlan, 0x12345678u);
    EXPECT_EQ(back.m_nDernierNumero, 41u);
    CString value;
    EXPECT_TRUE(back.GetPropriete("Client", value));
    EXPECT_STREQ(value, "Usine \xE9st");
    ASSERT_NE(back.m_pDocData, nullptr);
    CBasicData* backRoot = back.m_pDocData->m_pRacine;
    ASSERT_NE(backRoot, nullptr);
    auto* backMotor = dynamic_cast<CDonneeEssai*>(backRoot->m_pEnfant);
    ASSERT_NE(backMotor, nullptr);
    EXPECT_STREQ(backMotor->m_strNom, "moteur");
    ASSERT_NE(backMotor->m_pEnfant, nullptr);
    CObject* element = nullptr;
    ASSERT_TRUE(back.m_pDocData->m_mapElements.Lookup(0x80000007, element));
    EXPECT_STREQ((*static_cast<CStringArray*>(element))[0], "sept");
    ASSERT_EQ(back.m_pDocData->m_aAttributs.GetSize(), 1);
    ASSERT_NE(back.GetRacineMagasin(-1), nullptr);
    ASSERT_NE(back.GetInfoGen(FALSE), nullptr);
    EXPECT_NE(back.GetInfoGen(FALSE)->FindGroupe("_PRJ"), nullptr);

    // The names in use are rebuilt from the objects read.
    CObject* record = nullptr;
    ASSERT_TRUE(back.m_mapNomsUtilises.Lookup("M1", record));
    EXPECT_EQ(static_cast<CInfoNomFonc*>(record)->m_pProprietaire, backMotor);
    EXPECT_TRUE(back.m_mapNomsUtilises.Lookup("C1", record));
    EXPECT_TRUE(back.m_mapNomsUtilises.Lookup("S1", record)) << "the store's names too";
    EXPECT_FALSE(back.m_mapNomsUtilises.Lookup("ORPHELIN", record));
    ASSERT_TRUE(back.m_mapNomsLiberes.Lookup("ORPHELIN", record)) << "a name nobody carries is released";
    EXPECT_STREQ(static_cast<CInfoNomFonc*>(record)->m_strDescription, "Description de moteur");
    EXPECT_TRUE(back.m_mapNomsLiberes.Lookup("ANCIEN", record));

    std::vector<BYTE> again = save(back);
    CDezorodoDoc third;
    load(third, again);
    EXPECT_EQ(save(third), again) << "what is read writes the same bytes";
}

TEST_F(ProjectFile, ABannerOffByOneIsRefusedWithCauseFive) {
    std::vector<BYTE> good;
    {
        CDezorodoDoc doc;
        good = save(doc);
    }
    EXPECT_EQ(loadFailure(good), -1);
    struct Case { const char* what; size_t at; BYTE value; };
    const Case cases[] = {
        {"one underscore changed", 4 + 5, '-'},
        {"the currency sign", 4 + 21, 0xA5},
        {"the length one more", 0, 54},
        {"the length one less", 0, 52},
        {"a huge length", 3, 0x80},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = good;
        bytes[c.at] = c.value;
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex) << c.what;
        EXPECT_EQ(CArchiveException::badIndex, 5);
    }
    std::vector<BYTE> cut(good.begin(), good.begin() + 30);
    EXPECT_NE(loadFailure(cut), -1) << "a file cut in its banner";
}

TEST_F(ProjectFile, OlderVersionsReadWithoutTheTwoLaterFields) {
    struct Case { const char* version; short expected; };
    const Case cases[] = {{"#1#", 1}, {"#0#", 0}, {"1", 0}, {"##", 0}, {"#12", 0}, {"", 0}};
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = banner();
        bytes.push_back(BYTE(strlen(c.version)));
        bytes.insert(bytes.end(), c.version, c.version + strlen(c.version));
        append(bytes, {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 9, 0, 0, 0});   // A1, portrait, plan 9
        append(bytes, {0, 0, 0, 0, 0, 0});
        CDezorodoDoc doc;
        doc.m_nDernierNumero = 77;
        ASSERT_NO_THROW(load(doc, bytes)) << c.version;
        EXPECT_EQ(doc.m_nVersion, c.expected) << c.version;
        EXPECT_EQ(doc.m_nFormat, 3);
        EXPECT_EQ(doc.m_bPaysage, 0);
        EXPECT_EQ(doc.m_nFondPlan, 9u);
        EXPECT_EQ(doc.m_nDernierNumero, 77u) << "not read before version 2";
    }
}

TEST_F(ProjectFile, ObjectsOfAnotherClassOrNamedTwiceAreRefused) {
    // A string array where the data block stands.
    CStringArray other;
    std::vector<BYTE> wrongClass = banner();
    append(wrongClass, {3, '#', '2', '#'});
    auto array = frameworktest::archiveBytes([&](CArchive& ar) { ar << &other; });
    wrongClass.insert(wrongClass.end(), array.begin(), array.end());
    EXPECT_EQ(loadFailure(wrongClass), CArchiveException::badClass);

    // An object array holding a data object there: refused before anything is made.
    CObArray holder;
    holder.Add(new CDonneeEssai("moteur", "M1"));
    std::vector<BYTE> arrayOfData = banner();
    append(arrayOfData, {3, '#', '2', '#'});
    auto held = frameworktest::archiveBytes([&](CArchive& ar) { ar << &holder; });
    arrayOfData.insert(arrayOfData.end(), held.begin(), held.end());
    delete holder[0];
    const long before = CBasicData::GetNombreObjets();
    EXPECT_EQ(loadFailure(arrayOfData), CArchiveException::badClass);
    EXPECT_EQ(CBasicData::GetNombreObjets(), before);

    // The used names' record is a back-reference to the released names' one.
    std::vector<BYTE> shared = banner();
    append(shared, {3, '#', '2', '#', 0, 0, 0, 0, 0, 0, 4, 0, 1, 0, 0, 0, 3, 0, 8, 0, 0, 0, 0, 0, 0, 0});
    append(shared, {0, 0});                                            // no property
    append(shared, {1, 0, 1, 'A', 0xFF, 0xFF, 0, 0, 12, 0});           // released "A": new class
    shared.insert(shared.end(), {'C', 'I', 'n', 'f', 'o', 'N', 'o', 'm', 'F', 'o', 'n', 'c'});
    append(shared, {0});                                               // its empty description
    std::vector<BYTE> valid = shared;
    append(valid, {0, 0});
    EXPECT_EQ(loadFailure(valid), -1);
    append(shared, {1, 0, 1, 'B', 2, 0});                              // used "B": object 2 again
    EXPECT_EQ(loadFailure(shared), CArchiveException::badIndex);
}

// A mention of an object that another object read inside its own data (a record's item) is
// refused wherever the file hands the object to an owner of its own: the data block's map
// and array, and the maps of names. Nothing is freed twice, nothing is left behind.
TEST_F(ProjectFile, AMentionOfAnItemOfAnotherObjectIsRefused) {
    struct Case {
        const char* where;
        std::function<void(CDezorodoDoc&, CObject* item)> mention;   // puts the item a second time
        std::function<void(CDezorodoDoc&)> forget;                   // takes it out before destruction
    };
    const Case cases[] = {
        {"map", [](CDezorodoDoc& doc, CObject* item) { doc.GetDocData(0)->m_mapElements.SetAt(2, item); },
         [](CDezorodoDoc& doc) { doc.GetDocData(0)->m_mapElements.RemoveKey(2, FALSE); }},
        {"array", [](CDezorodoDoc& doc, CObject* item) { doc.GetDocData(0)->m_aAttributs.Add(item); },
         [](CDezorodoDoc& doc) { doc.GetDocData(0)->m_aAttributs.RemoveAll(); }},
        {"names", [](CDezorodoDoc& doc, CObject* item) { doc.m_mapNomsLiberes.SetAt("X", item); },
         [](CDezorodoDoc& doc) { doc.m_mapNomsLiberes.RemoveKey("X"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::vector<BYTE> bytes;
        {
            CDezorodoDoc doc;
            auto* item = new CInfoNomFonc;
            // The record comes first in the file: in the map under key 1, alone in its bucket's
            // chain with the mention (key 2) after it.
            c.mention(doc, item);
            doc.GetDocData(0)->m_mapElements.SetAt(1, new CRecordEssai(item));
            bytes = save(doc);
            c.forget(doc);
        }
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
    }

    // The same record alone reads back, with its item.
    CDezorodoDoc doc;
    doc.GetDocData(0)->m_mapElements.SetAt(1, new CRecordEssai(new CInfoNomFonc));
    CDezorodoDoc back;
    load(back, save(doc));
    CObject* record = nullptr;
    ASSERT_TRUE(back.m_pDocData->m_mapElements.Lookup(1, record));
    ASSERT_TRUE(record->IsKindOf(RUNTIME_CLASS(CRecordEssai)));
    EXPECT_NE(static_cast<CRecordEssai*>(record)->m_pItem, nullptr);
}

// The data block's records are the block's own. A map file recording one key twice keeps
// the second record and frees the first when the read ends; an object array among the
// records that mentions the first would keep it after that (and crash the next save), so a
// collection of objects is refused before it is made.
TEST_F(ProjectFile, AnArrayMentioningAReplacedRecordIsRefused) {
    std::vector<BYTE> bytes;
    {
        CDezorodoDoc doc;
        CDocData* data = doc.GetDocData(0);
        CStringArray* replaced = texts("premier");
        data->m_mapElements.SetAt(1, texts("second"));
        data->m_mapElements.SetAt(2, replaced);
        auto* mentions = new CObArray;
        mentions->Add(replaced);
        data->m_aAttributs.Add(mentions);
        bytes = save(doc);
    }
    // Key 2 (listed first, being the newer entry of the same bucket) becomes key 1 again.
    const BYTE entryOfKey2[] = {1, 0, 2, 0, 0, 0};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(entryOfKey2), std::end(entryOfKey2));
    ASSERT_NE(at, bytes.end());
    ASSERT_EQ(std::search(at + 1, bytes.end(), std::begin(entryOfKey2), std::end(entryOfKey2)), bytes.end());
    at[2] = 1;
    EXPECT_EQ(loadFailure(bytes), CArchiveException::badClass);
}

// Collections of the class library own nothing they hold: one in the data block's map or
// array holding a data object (which no tree knows) is refused before anything of it is
// made, and the load leaves no object behind.
TEST_F(ProjectFile, CollectionsOfDataObjectsAmongTheRecordsAreRefused) {
    struct Holder {
        const char* kind;
        std::function<CObject*(CObject* held)> make;
    };
    const Holder holders[] = {
        {"CObArray", [](CObject* held) { auto* c = new CObArray; c->Add(held); return c; }},
        {"CObList", [](CObject* held) { auto* c = new CObList; c->AddTail(held); return c; }},
        {"CMapStringToOb", [](CObject* held) { auto* c = new CMapStringToOb; c->SetAt("x", held); return c; }},
        {"CMapWordToOb", [](CObject* held) { auto* c = new CMapWordToOb; c->SetAt(7, held); return c; }},
        {"CMapDWordToOb", [](CObject* held) { auto* c = new CMapDWordToOb; c->SetAt(7, held); return c; }},
    };
    for (const Holder& holder : holders)
        for (bool inMap : {true, false}) {
            SCOPED_TRACE(std::string(holder.kind) + (inMap ? " in the map" : " in the array"));
            std::vector<BYTE> bytes;
            {
                CDezorodoDoc doc;
                CDocData* data = doc.GetDocData(0);
                auto held = std::make_unique<CBasicData>();
                CObject* collection = holder.make(held.get());
                if (inMap)
                    data->m_mapElements.SetAt(1, collection);
                else
                    data->m_aAttributs.Add(collection);
                bytes = save(doc);
            }
            const long before = CBasicData::GetNombreObjets();
            EXPECT_EQ(loadFailure(bytes), CArchiveException::badClass);
            EXPECT_EQ(CBasicData::GetNombreObjets(), before);
        }
}

// The title-block list owns its items: one that names an item the data block's array
// owns already is refused, and the item is deleted once.
TEST_F(ProjectFile, ATitleBlockItemOwnedByTheDataBlockIsRefused) {
    std::vector<BYTE> bytes;
    {
        CDezorodoDoc doc;
        auto* item = new CInfoGenElem;
        doc.GetDocData(0)->m_aAttributs.Add(item);
        auto* list = new CInfoGenListe;
        list->GetElems().Add(item);
        doc.SetInfoGen(list);
        bytes = save(doc);
        list->Vide();
    }
    EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
}

// Each data object owns its choice: a file in which a second object names the choice of
// the first is refused, and the choice is deleted once.
TEST_F(ProjectFile, AChoiceNamedByTwoObjectsIsRefused) {
    std::vector<BYTE> bytes;
    {
        CDezorodoDoc doc;
        CBasicData* root = doc.GetRacineDonnees(0);
        auto* first = new CDonneeEssai("moteur", "M1");
        auto* second = new CDonneeEssai("pompe", "P1");
        // The framework's own choice member (the test class keeps one of its own).
        CBasicData& a = *first;
        CBasicData& b = *second;
        a.m_pChoix = new CChoixEnregistre;
        b.m_pChoix = a.m_pChoix;
        root->AjouterEnfant(first);
        root->AjouterEnfant(second);
        bytes = save(doc);
        b.m_pChoix = nullptr;
    }
    const long before = CBasicData::GetNombreObjets();
    EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
    EXPECT_EQ(CBasicData::GetNombreObjets(), before);
}

// The data block's root heads its tree: a root saved below a parent or after a sibling
// (the whole tree goes with it) is refused, and nothing of that tree outlives the load.
TEST_F(ProjectFile, ARootThatIsNotTheTopIsRefused) {
    for (bool parent : {true, false}) {
        SCOPED_TRACE(parent ? "parent" : "earlier sibling");
        std::vector<BYTE> bytes;
        {
            CDezorodoDoc doc;
            CBasicData* root = doc.GetRacineDonnees(0);
            auto* other = new CDonneeEssai("autre", "A1");
            if (parent) {
                other->AjouterEnfant(root);
            } else {
                other->InsererApres(root);
            }
            root->AjouterEnfant(new CDonneeEssai("moteur", "M1"));
            bytes = save(doc);
            ASSERT_EQ(parent ? root->m_pParent : root->m_pPrecedent, other);
            root->Detacher();
            delete other;
        }
        const long before = CBasicData::GetNombreObjets();
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
        EXPECT_EQ(CBasicData::GetNombreObjets(), before);
    }
}

// The grammar's serialise hook reads and writes its own data through the file's handle;
// the archive around it stays in step with the file on both sides.
std::string hookSeen;
ActionStatus* serialiseThroughTheHandle(MonitorCell, MonitorCell handle, MonitorCell storing, MonitorCell) {
    HFILE file = HFILE(handle);
    if (storing) {
        _lwrite(file, "GRAMMAIRE", 9);
    } else {
        char read[9] = {};
        UINT got = _lread(file, read, 9);
        hookSeen.assign(read, got == UINT(HFILE_ERROR) ? 0 : got);
    }
    return ActionReussie();
}

TEST_F(ProjectFile, TheSerialiseHookWorksThroughTheFilesHandle) {
    GetMonitorDocumentHooks().serialize = serialiseThroughTheHandle;
    std::string name = path("hook.bpl");
    {
        CDezorodoDoc doc;
        doc.m_nFondPlan = 0x1234;
        CFile file(name.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << DWORD(0xA1B2C3D4);   // what an enclosing reader wrote before
        doc.Serialize(ar);
        ar << WORD(0x7788);        // what the derived document writes after
        ar.Close();
        file.Close();
    }
    CFile check(name.c_str(), CFile::modeRead);
    std::vector<BYTE> bytes(check.GetLength());
    check.Read(bytes.data(), UINT(bytes.size()));
    check.Close();
    ASSERT_GT(bytes.size(), 13u + 57u);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 13), "GRAMMAIRE") << "after what the archive held";
    EXPECT_EQ(bytes[13], 53) << "the banner's length follows the hook's data";

    hookSeen.clear();
    CDezorodoDoc back;
    CFile file(name.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    DWORD before = 0;
    ar >> before;
    back.Serialize(ar);
    WORD after = 0;
    ar >> after;
    EXPECT_EQ(before, 0xA1B2C3D4u);
    EXPECT_EQ(hookSeen, "GRAMMAIRE") << "read where the archive stood, not where its buffer had read to";
    EXPECT_EQ(back.m_nFondPlan, 0x1234u);
    EXPECT_EQ(after, 0x7788);
    GetMonitorDocumentHooks().serialize = nullptr;
}

TEST_F(ProjectFile, BackgroundPlanDefaultsComeTogether) {
    struct Case { const char* id; const char* format; const char* orientation; WORD f; LONG landscape; DWORD plan; };
    const Case cases[] = {
        {"12", "2", "0", 2, 0, 12},
        {"12", "2", "7", 2, 1, 12},
        {"", "2", "0", 4, 1, 0x80003},          // no identifier: all defaults
        {"12", nullptr, "0", 4, 1, 0x80003},    // a missing format
        {"12", "3", nullptr, 4, 1, 0x80003},    // a missing orientation
    };
    for (const Case& c : cases) {
        theApp().WriteProfileString("FondPlan", NULL, NULL);
        theApp().WriteProfileString("FondPlan", "ID", c.id);
        if (c.format) theApp().WriteProfileString("FondPlan", "Format", c.format);
        if (c.orientation) theApp().WriteProfileString("FondPlan", "Orientation", c.orientation);
        CDezorodoDoc doc;
        EXPECT_EQ(doc.m_nFormat, c.f) << c.id;
        EXPECT_EQ(doc.m_bPaysage, c.landscape) << c.id;
        EXPECT_EQ(doc.m_nFondPlan, c.plan) << c.id;
    }
}

TEST_F(ProjectFile, FormatAndPageRectangles) {
    CDezorodoDoc doc;
    RECT r;
    doc.SetFormat(4, TRUE, &r);
    EXPECT_EQ(CRect(r), CRect(-2970, 2100, 2970, -2100));
    struct Case { int page; CRect expected; };
    const Case cases[] = {{1, CRect(-2970, 0, 0, -2100)}, {2, CRect(0, 0, 2970, -2100)},
                          {3, CRect(-2970, 2100, 0, 0)}, {4, CRect(0, 2100, 2970, 0)}};
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.GetRectPage(c.page, &r));
        EXPECT_EQ(CRect(r), c.expected) << "page " << c.page;
    }
    EXPECT_FALSE(doc.GetRectPage(0, &r));
    EXPECT_FALSE(doc.GetRectPage(5, &r));
    doc.SetFormat(0, FALSE, &r);
    EXPECT_EQ(CRect(r), CRect(-8400, 11880, 8400, -11880));
    doc.SetFormat(5, TRUE, &r);
    EXPECT_TRUE(CRect(r).IsRectNull());
    int format = -1;
    BOOL landscape = FALSE;
    EXPECT_FALSE(doc.GetRectFormat(&format, &landscape, &r));
    EXPECT_EQ(format, 5);
    EXPECT_TRUE(landscape);
    EXPECT_FALSE(doc.GetRectPage(1, &r));
}

TEST_F(ProjectFile, ChoicesAreNumberedInTreeOrder) {
    CDezorodoDoc doc;
    doc.m_nDernierNumero = 10;
    CBasicData* root = doc.GetRacineDonnees(0);
    auto make = [](LPCTSTR name, DWORD number) {
        auto* o = new CDonneeEssai(name);
        o->m_pChoix = new CChoixEssai;
        o->m_pChoix->m_dwNumero = number;
        return o;
    };
    CDonneeEssai* a = make("a", 0);
    CDonneeEssai* b = make("b", 0);
    CDonneeEssai* c = make("c", 25);
    CDonneeEssai* a1 = make("a1", 0);
    CDonneeEssai* d = make("d", 0);
    root->AjouterEnfant(a);
    root->AjouterEnfant(b);
    root->AjouterEnfant(c);
    root->AjouterEnfant(d);
    a->AjouterEnfant(a1);
    doc.NumeroterDonnees(b, FALSE, TRUE);   // a and its child, then b
    EXPECT_EQ(a->m_pChoix->m_dwNumero, 11u);
    EXPECT_EQ(a1->m_pChoix->m_dwNumero, 12u);
    EXPECT_EQ(b->m_pChoix->m_dwNumero, 13u);
    EXPECT_EQ(d->m_pChoix->m_dwNumero, 0u) << "next siblings not followed";
    doc.NumeroterDonnees(c, TRUE, FALSE);
    EXPECT_EQ(doc.m_nDernierNumero, 26u) << "a larger number raises the last one";
    EXPECT_EQ(d->m_pChoix->m_dwNumero, 26u);
}

TEST_F(ProjectFile, TheStoreAnswersItsBestScore) {
    CDezorodoDoc doc;
    EXPECT_EQ(doc.GetRacineMagasin(-1), nullptr) << "not made for -1";
    CBasicData* store = doc.GetRacineMagasin(0);
    ASSERT_NE(store, nullptr);
    auto add = [&](LPCTSTR name, int score, WORD flags) {
        auto* o = new CDonneeEssai(name);
        o->m_nScore = score;
        o->m_wFlags = flags;
        store->AjouterEnfant(o);
        return o;
    };
    add("hidden", 50, 0);
    CDonneeEssai* good = add("good", 5, kDonneeDansMagasin);
    add("tie", 5, kDonneeDansMagasin);
    add("negative", -9, kDonneeDansMagasin);
    EXPECT_EQ(doc.ChercherDansMagasin(1), good);
    EXPECT_EQ(doc.ChercherDansMagasin(-1), store->m_pEnfant->m_pSuivant->m_pSuivant->m_pSuivant);
    EXPECT_EQ(doc.ChercherDansMagasin(0), nullptr) << "no score above 0";
}

TEST_F(ProjectFile, TheDataBlockIsMadeOnFirstUse) {
    CDezorodoDoc doc;
    EXPECT_EQ(doc.m_pDocData, nullptr);
    CDocData* data = doc.GetDocData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(doc.GetDocData(0), data);
    EXPECT_NE(data->m_pRacine, nullptr);
    EXPECT_EQ(doc.GetRacineDonnees(0), data->m_pRacine);
    CString value = "stale";
    EXPECT_FALSE(doc.GetPropriete(NULL, value));
    EXPECT_FALSE(doc.GetPropriete("absent", value));
    EXPECT_STREQ(value, "");
    EXPECT_FALSE(doc.SetPropriete(NULL, "x"));
}


// The order a project lists its functional names and the entries of its data block's map
// in is part of its bytes: a project of several hundred of each (accented names, keys
// across the whole range, released names among the used ones) writes the same bytes, and
// once read back, the bytes it was read from.
TEST_F(ProjectFile, ManyNamesAndEntriesKeepTheirWrittenOrder) {
    auto fingerprint = [](const std::vector<BYTE>& bytes) {
        uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
        for (BYTE b : bytes) hash = (hash ^ b) * 1099511628211ull;
        return hash;
    };
    CDezorodoDoc doc;
    CBasicData* root = doc.GetRacineDonnees(0);
    CDocData* data = doc.GetDocData(0);
    for (int i = 0; i < 600; ++i) {
        CString name;
        name.Format(i % 3 == 0 ? "M%d" : i % 3 == 1 ? "V\xE9nt%03d" : "\xFF%dz", i);
        auto* object = new CDonneeEssai("objet", name);
        root->AjouterEnfant(object);
        ASSERT_TRUE(doc.ReserverNomFonc(name, object));
        const DWORD keys[] = {DWORD(i), 0x80000000u + DWORD(i) * 37u, 0xFFFFFFFFu - DWORD(i) * 4099u};
        data->m_mapElements.SetAt(keys[i % 3], texts(name));
    }
    for (int i = 0; i < 600; i += 7) {
        CString name;
        name.Format("M%d", i - i % 3);
        doc.Registre().LibererNomFonc(name);
    }
    const std::vector<BYTE> written = save(doc);
    EXPECT_EQ(fingerprint(written), 10817173013247984972ull);
    CDezorodoDoc back;
    load(back, written);
    EXPECT_EQ(back.m_mapNomsUtilises.GetCount(), 600) << "the names the objects carry are in use again";
    // The load gave the released names the objects still carry back to them; from there on
    // the project reads and writes its own bytes.
    const std::vector<BYTE> once = save(back);
    EXPECT_FALSE(once == written);
    CDezorodoDoc twice;
    load(twice, once);
    EXPECT_TRUE(save(twice) == once) << "read back, the project writes its own bytes again";
}

// The properties are listed in the class library's order for a text-to-text map of the
// same insertions: several hundred (accented names, names set twice) write the bytes that
// map writes, and read back, they write the same bytes again (the class library's own map,
// read back, would list each bucket the other way round).
TEST_F(ProjectFile, ManyPropertiesKeepTheClassLibrarysBytes) {
    CDezorodoDoc doc;
    CMapStringToString reference(10);
    for (int i = 0; i < 600; ++i) {
        CString name, value;
        name.Format(i % 3 == 0 ? "P%d" : i % 3 == 1 ? "Propri\xE9t\xE9%03d" : "\xFF%dz", i % 450);
        value.Format("valeur %d", i);
        ASSERT_TRUE(doc.SetPropriete(name, value));
        reference.SetAt(name, value);
    }
    auto bytesOf = [](auto& map) { return frameworktest::archiveBytes([&](CArchive& ar) { map.Serialize(ar); }); };
    const std::vector<BYTE> expected = bytesOf(reference);
    ASSERT_EQ(bytesOf(doc.m_mapProprietes), expected);

    CMapProprietes back;
    frameworktest::readArchive(expected, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.GetCount(), 450);
    EXPECT_TRUE(bytesOf(back) == expected);
}

}  // namespace
