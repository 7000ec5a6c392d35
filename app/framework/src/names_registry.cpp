// The registry of functional names over the document's two maps: names in use (with their
// owner) and released names (kept without owner). A name is in at most one of the two.
#include <vector>

#include "framework/dialog_ids.h"
#include "framework/message_box.h"
#include "framework/names_registry.h"
#include "framework/nls_string.h"

IMPLEMENT_SERIAL(CInfoNomFonc, CObject, 0)

void CInfoNomFonc::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_strDescription;
    else
        ar >> m_strDescription;
}

namespace {

CInfoNomFonc* recordOf(const CMapNomsFonc& map, LPCTSTR name) {
    CObject* record = nullptr;
    return map.Lookup(name, record) ? static_cast<CInfoNomFonc*>(record) : nullptr;
}

void deleteRecords(CMapNomsFonc& map) {
    POSITION position = map.GetStartPosition();
    while (position) {
        CString name;
        CObject* record = nullptr;
        map.GetNextAssoc(position, name, record);
        delete record;
    }
    map.RemoveAll();
}

}  // namespace

BOOL CRegistreNomsFonc::ReserverNomFonc(LPCTSTR name, CBasicData* owner) {
    if (!name || !*name) return FALSE;
    if (CInfoNomFonc* used = recordOf(m_mapUtilises, name)) return used->m_pProprietaire == owner;
    if (CInfoNomFonc* record = recordOf(m_mapLiberes, name)) {
        record->m_pProprietaire = owner;
        m_mapLiberes.MoveKeyTo(name, m_mapUtilises);
        return TRUE;
    }
    CString description;
    if (owner) owner->GetDescription(description, 0);
    m_mapUtilises.SetAt(name, new CInfoNomFonc("0", description, owner));
    return TRUE;
}

BOOL CRegistreNomsFonc::EstNomPrisParAutre(LPCTSTR name, CBasicData* owner) const {
    if (!name || !*name) return FALSE;
    CInfoNomFonc* used = recordOf(m_mapUtilises, name);
    return used && used->m_pProprietaire != owner;
}

BOOL CRegistreNomsFonc::LibererNomFonc(LPCTSTR name) {
    if (!name) return FALSE;
    CInfoNomFonc* record = recordOf(m_mapUtilises, name);
    if (!record) return FALSE;
    record->m_pProprietaire = nullptr;
    // A name is in one map only; a stale record of the same name gives way.
    CObject* stale = nullptr;
    m_mapUtilises.MoveKeyTo(name, m_mapLiberes, &stale);
    delete stale;
    return TRUE;
}

BOOL CRegistreNomsFonc::SupprimerNomFonc(LPCTSTR name) {
    if (!name) return TRUE;
    if (CInfoNomFonc* record = recordOf(m_mapUtilises, name)) {
        m_mapUtilises.RemoveKey(name);
        delete record;
    }
    if (CInfoNomFonc* record = recordOf(m_mapLiberes, name)) {
        m_mapLiberes.RemoveKey(name);
        delete record;
    }
    return TRUE;
}

BOOL CRegistreNomsFonc::ChangerNomFonc(LPCTSTR oldName, LPCTSTR newName, CBasicData* owner) {
    CString before = oldName ? oldName : "";
    CString after = newName ? newName : "";
    if (before == after) return FALSE;
    if (!before.IsEmpty()) LibererNomFonc(before);
    if (!after.IsEmpty()) ReserverNomFonc(after, owner);
    return TRUE;
}

void CRegistreNomsFonc::EnregistrerNomsFonc(const CObArray& objects) {
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = dynamic_cast<CBasicData*>(objects[i]);
        if (!object) continue;
        CString name;
        object->GetNomFonc(name);
        if (!ReserverNomFonc(name, object)) object->SetNomFonc("");
    }
}

void CRegistreNomsFonc::EnregistrerArbre(CBasicData* root) {
    // Depth first without recursion: a node's children come before its next sibling.
    std::vector<CBasicData*> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        CBasicData* object = pending.back();
        pending.pop_back();
        CString name;
        if (object->GetTexte(3, name) && !name.IsEmpty()) ReserverNomFonc(name, object);
        if (object->m_pSuivant) pending.push_back(object->m_pSuivant);
        if (object->m_pEnfant) pending.push_back(object->m_pEnfant);
    }
}

void CRegistreNomsFonc::LibererNomsFonc(const CObArray& objects) {
    int remembered = -1;
    const int count = int(objects.GetSize());
    for (int i = 0; i < count; ++i) {
        auto* object = dynamic_cast<CBasicData*>(objects[i]);
        if (!object) continue;
        CString name;
        object->GetNomFonc(name);
        if (!name.IsEmpty()) {
            int named = 0;
            for (int k = i; k < count; ++k) {
                auto* other = dynamic_cast<CBasicData*>(objects[k]);
                CString otherName;
                if (other) other->GetNomFonc(otherName);
                named += !otherName.IsEmpty();
            }
            if (remembered != 2 && remembered != 3) {
                CString format, question;
                CNlsString::ChargerTexte(IDS_QUESTION_NOM_LIBERE, format);
                question.Format(format, (LPCTSTR)name);
                remembered = MessageBoxChoix(question, NULL, kIconeExclamation,
                                             named < 2 ? IDS_BOUTONS_NOM_UN : IDS_BOUTONS_NOM_PLUSIEURS, 0, -1);
            }
            if (remembered == 0 || remembered == 2)
                LibererNomFonc(name);
            else if (remembered == 1 || remembered == 3)
                SupprimerNomFonc(name);
        }
        object->SetNomFonc("");
    }
}

void CRegistreNomsFonc::ReprendreNomsLiberes(const CMapNomsFonc& names) {
    Vider();
    POSITION position = names.GetStartPosition();
    while (position) {
        CString name;
        CObject* object = nullptr;
        names.GetNextAssoc(position, name, object);
        auto* source = static_cast<CInfoNomFonc*>(object);
        if (source) m_mapLiberes.SetAt(name, new CInfoNomFonc(source->m_strPremier, source->m_strDescription, nullptr));
    }
}

void CRegistreNomsFonc::LibererTout() {
    const size_t inUse = size_t(m_mapUtilises.GetCount());
    std::vector<CString> names;
    names.reserve(inUse);
    // The released names' index grows once, to what it will hold.
    m_mapLiberes.Reserve(size_t(m_mapLiberes.GetCount()) + inUse);
    POSITION position = m_mapUtilises.GetStartPosition();
    while (position) {
        CString name;
        CObject* record = nullptr;
        m_mapUtilises.GetNextAssoc(position, name, record);
        names.push_back(std::move(name));
    }
    for (const CString& name : names) LibererNomFonc(name);
}

void CRegistreNomsFonc::Vider() {
    deleteRecords(m_mapUtilises);
    deleteRecords(m_mapLiberes);
}
