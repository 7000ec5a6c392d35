// The ties between the engine objects of a framework drawing document and the network's
// data objects: records kept in the framework document's map under the engine object's
// key, which the engine object carries as its characteristic value.
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/sketch_data.h"

#include "framework/network_objects.h"
#include "framework/project_file.h"

#include <sketch/sketch.h>

#include <new>

BOOL CDocMini::EnregistrerElement(CSketchData* record) {
    if (record == nullptr || record->m_dwCle == 0 || m_pMapElements == nullptr)
        return FALSE;
    // A record already filed under the key is replaced: it is deleted, not left behind.
    CObject* previous = nullptr;
    if (m_pMapElements->Lookup(record->m_dwCle, previous) && previous != record)
        delete previous;
    m_pMapElements->SetAt(record->m_dwCle, record);
    return TRUE;
}

CSketchData* CDocMini::GetElement(DWORD id) {
    if (id == 0 || m_hSketch == 0 || m_pMapElements == nullptr)
        return nullptr;
    const DWORD key = EG_RetrieveCarac(m_hSketch, id);
    if (key == 0 || key == DWORD(-1))
        return nullptr;
    CObject* record = nullptr;
    if (!m_pMapElements->Lookup(key, record))
        return nullptr;
    return dynamic_cast<CSketchData*>(record);
}

CBasicData* CDocMini::GetDonnee(DWORD id) {
    CSketchData* record = GetElement(id);
    return record != nullptr ? record->TrouverDonnee(m_pDonnees) : nullptr;
}

CSketchData* CDocMini::NouvelElement(DWORD id, CBasicData* object) {
    auto* record = new (std::nothrow) CSketchData(id);
    if (record == nullptr)
        return nullptr;
    const DWORD old = m_hSketch != 0 ? EG_RetrieveCarac(m_hSketch, id) : 0;
    BOOL tied = FALSE;
    if (object != nullptr && EnregistrerElement(record)) {
        record->m_dwCleDonnee = object->m_dwCle;
        object->Renumeroter(old, id, TRUE);
        tied = TRUE;
    }
    if (m_hSketch != 0)
        EG_ModifyCarac(m_hSketch, id, tied ? id : 0);
    return record;
}

BOOL CDocMini::LierObjet(DWORD id, LONG x, LONG y, CBasicData* object, LONG extra) {
    if (id == 0)
        return FALSE;
    BOOL tied = FALSE;
    if (object != nullptr) {
        auto* record = new (std::nothrow) CSketchData(id);
        if (record != nullptr) {
            record->m_dwCleDonnee = object->m_dwCle;
            record->m_x = x;
            record->m_y = y;
            if (EnregistrerElement(record)) {
                object->AjouterObjetGraphique(id, int(extra));
                tied = TRUE;
            } else {
                delete record;
            }
        }
    }
    if (m_hSketch != 0)
        EG_ModifyCarac(m_hSketch, id, tied ? id : 0);
    return tied;
}

void CDocMini::DelierObjet(DWORD id, BOOL notifyRemoval, BOOL notifyReset) {
    CSketchData* record = GetElement(id);
    if (record == nullptr)
        return;
    if (notifyRemoval || notifyReset) {
        if (CBasicData* object = record->TrouverDonnee(m_pDonnees)) {
            if (notifyRemoval)
                object->SetAttribut(-4, LONG(id));
            if (notifyReset)
                object->SetAttribut(-1, 0);
        }
    }
    m_pMapElements->RemoveKey(record->m_dwCle, FALSE);
    delete record;
}

int CDocMini::GetDonneesIds(const CDWordArray& ids, CObArray& objects, BOOL* incomplete) {
    objects.RemoveAll();
    if (incomplete != nullptr)
        *incomplete = FALSE;
    for (int i = 0; i < ids.GetSize(); ++i) {
        CBasicData* object = GetDonnee(ids[i]);
        if (object == nullptr) {
            if (incomplete != nullptr)
                *incomplete = TRUE;
            continue;
        }
        bool seen = false;
        for (int j = 0; j < objects.GetSize() && !seen; ++j)
            seen = objects[j] == object;
        if (!seen)
            objects.Add(object);
    }
    return int(objects.GetSize());
}

int CDocMini::GetElementsSelection(CObArray& records, BOOL* incomplete) {
    records.RemoveAll();
    if (incomplete != nullptr)
        *incomplete = FALSE;
    CDWordArray ids;
    GetSelectedIds(ids);
    for (int i = 0; i < ids.GetSize(); ++i) {
        CSketchData* record = GetElement(ids[i]);
        if (record != nullptr)
            records.Add(record);
        else if (incomplete != nullptr)
            *incomplete = TRUE;
    }
    return int(records.GetSize());
}

int CDocMini::GetDonneesDistinctes(CObArray& objects, BOOL* incomplete) {
    CDWordArray ids;
    GetSelectedIds(ids);
    return GetDonneesIds(ids, objects, incomplete);
}

CBasicData* CDocMini::GetGroupeParent(CBasicData*) { return m_pDonnees; }

WORD CDocMini::GetGraphismeDonnee(CBasicData* object) { return object != nullptr ? object->GetGraphisme(0) : 0; }

int CDocMini::EtendreIds(int code, CDWordArray& ids, CDWordArray* result) {
    CDWordArray gathered;
    for (int i = 0; i < ids.GetSize(); ++i) {
        if (CBasicData* object = GetDonnee(ids[i]))
            object->GetObjetsGraphiques(code, ids[i], gathered);
        else
            gathered.Add(ids[i]);
    }
    CDWordArray distinct;
    CMapPtrToPtr seen;
    for (int i = 0; i < gathered.GetSize(); ++i) {
        const DWORD id = gathered[i];
        void* unused = nullptr;
        if (id == 0 || seen.Lookup(reinterpret_cast<void*>(uintptr_t(id)), unused))
            continue;
        seen.SetAt(reinterpret_cast<void*>(uintptr_t(id)), nullptr);
        distinct.Add(id);
    }
    if (result == reinterpret_cast<CDWordArray*>(-1))
        return int(distinct.GetSize());
    (result != nullptr ? *result : ids).Copy(distinct);
    return int(distinct.GetSize());
}

void CDocMini::DetacherDonnee(CBasicData* object, BOOL clear) {
    if (object == nullptr)
        return;
    if (clear) {
        object->m_dwCle = 0;
        if (CChoixCatalogue* choice = dynamic_cast<CChoixCatalogue*>(object->m_pChoix))
            choice->m_dwNumero = 0;
    }
    for (CBasicData* child = object->m_pEnfant; child != nullptr; child = child->m_pSuivant)
        DetacherDonnee(child, clear);
}
