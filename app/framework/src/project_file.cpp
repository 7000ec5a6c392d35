// The opening of every project file, written and read through the class library's archive:
// the grammar's own data first (its serialise hook), then a signature banner, a version
// text, the document data block, the store, the title-block information, the sheet
// format and background plan, two fields from version 2 on, the properties and the two
// maps of functional names. Every object read is checked against the class expected
// there, and must be made where it is read (framework::ReadOwnedObject): each has one
// owner, so a mention of an object read before, or a collection that would own nothing it
// reads, is refused.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <infoform/info_gen.h>
#include <mfc/owned_object.h>

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"

IMPLEMENT_SERIAL(CMapDWordToOb, CObject, 0)
IMPLEMENT_SERIAL(CDocData, CObject, 0)

const char kBanniereProjet[] =
    "\r\n\t______________\r\n\t\xa4 Apmin #001 \xa4\r\n\t\xa4 ZLT        \xa4\r\n";
static_assert(sizeof kBanniereProjet - 1 == kLongueurBanniere, "the banner's length");

void DeleteWholeTree(CBasicData* object);   // basic_data_storage.cpp

namespace {

constexpr short kVersionCourante = 2;

// Deletes an object just read that nobody may keep; a data object with the whole tree it read.
void deleteObjectRead(CObject* object) {
    if (auto* data = dynamic_cast<CBasicData*>(object))
        DeleteWholeTree(data);
    else
        delete object;
}

// Objects the reading replaced live until it ends: the archive still maps them.
class RetiredObjects {
public:
    void retire(CObject* object) { retired_.emplace_back(object); }

private:
    std::vector<std::unique_ptr<CObject>> retired_;
};

// The project being read, so that the maps of its data block keep what they replace alive.
thread_local RetiredObjects* projectReading = nullptr;

struct ProjectReadingScope {
    explicit ProjectReadingScope(RetiredObjects& retired) : previous(projectReading) { projectReading = &retired; }
    ~ProjectReadingScope() { projectReading = previous; }
    RetiredObjects* previous;
};

// An object a key or name given twice replaced.
void retireReplaced(CObject* object) {
    if (projectReading)
        projectReading->retire(object);
    else
        delete object;
}

// A text-to-object map of functional names as the class library stores one: a count, then
// each name and its archived record. A name given twice keeps its last record.
void writeNames(CArchive& ar, const CMapNomsFonc& names) {
    ar.WriteCount(DWORD(names.GetCount()));
    POSITION position = names.GetStartPosition();
    while (position) {
        CString name;
        CObject* record = nullptr;
        names.GetNextAssoc(position, name, record);
        ar << name;
        ar.WriteObject(record);
    }
}

void readNames(CArchive& ar, CMapNomsFonc& names, RetiredObjects& retired) {
    DWORD count = ar.ReadCount();
    names.ReserveRead(count);
    for (DWORD i = 0; i < count; ++i) {
        CString name;
        ar >> name;
        auto* record = static_cast<CInfoNomFonc*>(framework::ReadOwnedObject(ar, RUNTIME_CLASS(CInfoNomFonc)));
        CObject* previous = nullptr;
        if (record) {
            if (names.SetAtListed(name, record, &previous)) retired.retire(previous);
        } else if (names.Lookup(name, previous)) {
            retired.retire(previous);
            names.RemoveKey(name);
        }
    }
}

}  // namespace

// The data block's map owns nothing it holds either (its owner deletes the objects).
CObject* framework::ReadOwnedObject(CArchive& ar, const CRuntimeClass* expected) {
    return mfc::ReadOwnedObject(ar, expected, {RUNTIME_CLASS(CMapDWordToOb)});
}

// An object of the data block's map or array: one of the block's own records, made by this
// read, never a data object of its tree (owned by the tree) nor a data block.
static CObject* readRecord(CArchive& ar) {
    CObject* object = framework::ReadOwnedObject(ar, RUNTIME_CLASS(CObject));
    if (object && (object->IsKindOf(RUNTIME_CLASS(CBasicData)) || object->IsKindOf(RUNTIME_CLASS(CDocData)))) {
        deleteObjectRead(object);
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    return object;
}

// ---- the map by key ----

BOOL CMapDWordToOb::RemoveKey(DWORD key, BOOL deleteObject) {
    CObject* object = nullptr;
    if (!Lookup(key, object)) return FALSE;
    Map::RemoveKey(key);
    if (deleteObject) delete object;
    return TRUE;
}

void CMapDWordToOb::RemoveAll(BOOL deleteObjects) {
    if (deleteObjects) {
        POSITION position = GetStartPosition();
        while (position) {
            DWORD key = 0;
            CObject* object = nullptr;
            GetNextAssoc(position, key, object);
            delete object;
        }
    }
    Map::RemoveAll();
}

void CMapDWordToOb::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        POSITION position = GetStartPosition();
        while (position) {
            DWORD key = 0;
            CObject* object = nullptr;
            GetNextAssoc(position, key, object);
            ar << WORD(1) << key;
            ar.WriteObject(object);
        }
        ar << WORD(0);
        return;
    }
    for (;;) {
        WORD marker = 0;
        ar >> marker;
        if (marker == 0) break;
        if (marker != 1) AfxThrowArchiveException(CArchiveException::badSchema);
        DWORD key = 0;
        ar >> key;
        CObject* object = readRecord(ar);
        // A key given twice keeps its last object.
        CObject* previous = nullptr;
        if (Lookup(key, previous)) {
            Map::RemoveKey(key);
            retireReplaced(previous);
        }
        if (object) SetAtListed(key, object);
    }
}

// ---- the properties ----

void CMapProprietes::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetCount()));
        POSITION position = GetStartPosition();
        while (position) {
            CString name, value;
            GetNextAssoc(position, name, value);
            ar << name << value;
        }
        return;
    }
    // The names keep the file's order; a name given twice keeps its last value, in the
    // place of its first.
    DWORD count = ar.ReadCount();
    ReserveRead(count);
    for (; count > 0; --count) {
        CString name, value;
        ar >> name >> value;
        SetAtListed(name, value);
    }
}

// ---- the document data block ----

CDocData::~CDocData() {
    if (m_pRacine) {
        m_pRacine->SupprimerEnfants(0);
        delete m_pRacine;
    }
    m_mapElements.RemoveAll(TRUE);
    for (int i = 0; i < m_aAttributs.GetSize(); ++i) delete m_aAttributs[i];
    m_aAttributs.RemoveAll();
}

void CDocData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteObject(m_pRacine);
        m_mapElements.Serialize(ar);
        m_aAttributs.Serialize(ar);
        return;
    }
    CBasicData::ReadObjectBasicData(ar, &m_pRacine);
    // The root heads the tree: one read with a parent or an earlier sibling is damage, and
    // the document would never reach (nor free) what lies above or before it.
    if (m_pRacine && (m_pRacine->m_pParent || m_pRacine->m_pPrecedent)) {
        CBasicData* root = m_pRacine;
        m_pRacine = nullptr;
        DeleteWholeTree(root);
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    m_mapElements.Serialize(ar);
    // The array as the class library stores one, each object checked as the map's are.
    DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i)
        if (CObject* object = readRecord(ar)) m_aAttributs.Add(object);
}

// ---- the project file ----

LPCTSTR CDezorodoDoc::GetSignature() const { return kBanniereProjet; }

void CDezorodoDoc::EcrireVersion() {
    m_nVersion = kVersionCourante;
    m_strVersion.Format("#%d#", int(m_nVersion));
}

void CDezorodoDoc::LireVersion(const CString& text) {
    m_strVersion = text;
    m_nVersion = 0;
    if (text.GetLength() < 3 || text[0] != '#') return;
    int close = text.Mid(1).Find('#');
    if (close < 1) return;
    m_nVersion = short(std::atoi(text.Mid(1, close)));
}

void CDezorodoDoc::Serialize(CArchive& ar) {
    // The grammar's own data first, through the file's handle.
    CBaoDocumentMoniteur::Serialize(ar);
    if (ar.IsStoring())
        writeProject(ar);
    else
        readProject(ar);
}

void CDezorodoDoc::writeProject(CArchive& ar) {
    EcrireVersion();
    LPCTSTR banner = GetSignature();
    DWORD length = DWORD(std::strlen(banner));
    ar << length;
    ar.Write(banner, length);
    ar << m_strVersion;
    ar.WriteObject(m_pDocData);
    ar.WriteObject(m_pRacineMagasin);
    ar.WriteObject(m_pInfoGen);
    ar << m_nFormat << DWORD(m_bPaysage) << m_nFondPlan;
    if (m_nVersion > 1) ar << m_wReserve << m_nDernierNumero;
    m_mapProprietes.Serialize(ar);
    writeNames(ar, m_mapNomsLiberes);
    writeNames(ar, m_mapNomsUtilises);
}

void CDezorodoDoc::readProject(CArchive& ar) {
    // A file that does not begin with the exact banner is not a project: nothing more is read.
    LPCTSTR banner = GetSignature();
    DWORD expected = DWORD(std::strlen(banner));
    DWORD length = 0;
    ar >> length;
    if (length != expected) AfxThrowArchiveException(CArchiveException::badIndex);
    char read[256];
    if (expected > sizeof read || ar.Read(read, expected) != expected || std::memcmp(read, banner, expected) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex);

    CString version;
    ar >> version;
    LireVersion(version);

    deleteProjectData();
    RetiredObjects retired;
    ProjectReadingScope reading(retired);
    m_pDocData = static_cast<CDocData*>(framework::ReadOwnedObject(ar, RUNTIME_CLASS(CDocData)));
    CBasicData::ReadObjectBasicData(ar, &m_pRacineMagasin);
    // The store's root heads its tree as the data block's does.
    if (m_pRacineMagasin && (m_pRacineMagasin->m_pParent || m_pRacineMagasin->m_pPrecedent)) {
        CBasicData* root = m_pRacineMagasin;
        m_pRacineMagasin = nullptr;
        DeleteWholeTree(root);
        AfxThrowArchiveException(CArchiveException::badIndex);
    }
    m_pInfoGen = static_cast<CInfoGenListe*>(framework::ReadOwnedObject(ar, RUNTIME_CLASS(CInfoGenListe)));
    DWORD landscape = 0;
    ar >> m_nFormat >> landscape >> m_nFondPlan;
    m_bPaysage = LONG(landscape);
    if (m_nVersion > 1) ar >> m_wReserve >> m_nDernierNumero;
    m_mapProprietes.RemoveAll();
    m_mapProprietes.Serialize(ar);
    readNames(ar, m_mapNomsLiberes, retired);
    readNames(ar, m_mapNomsUtilises, retired);

    // In the integrated mode the partner's title-block information replaces the one read.
    if (auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp()))
        if (CInfoGenListe* integrated = app->CreerInfoGenerales(TRUE)) SetInfoGen(integrated);

    // The names in use are those the objects read carry: the others stay released.
    CRegistreNomsFonc registry = Registre();
    registry.LibererTout();
    registry.EnregistrerArbre(m_pRacineMagasin);
    registry.EnregistrerArbre(m_pDocData ? m_pDocData->m_pRacine : nullptr);
}

