// The hooks of the framework drawing document around selection, deletion, move and copy:
// each engine object brings along the objects its data object ties to it, deleting
// symbols deletes (or sends back) their data objects, and copies clone their data objects.
// The windows that show the same data hear of each change through "#DataMiseAJour".
#include "drawdocs/doc_mini.h"

#include "doc_mini_common.h"
#include "drawdocs/sketch_data.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/message_box.h"
#include "framework/network_objects.h"

#include <bpres_docmini_ids.h>
#include <sketch/sketch.h>

namespace {

bool Contains(const CDWordArray& ids, DWORD id) {
    for (int i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id)
            return true;
    return false;
}

// The objects and their sub-objects, for the registry of functional names.
void CollectSubtrees(const CObArray& objects, CObArray& out) {
    out.RemoveAll();
    for (int i = 0; i < objects.GetSize(); ++i)
        if (auto* object = dynamic_cast<CBasicData*>(objects[i]))
            object->GetDonneesArbre(out, FALSE, FALSE);
}

} // namespace

void CDocMini::NotifierDonnees(WPARAM code, CObject* object) {
    if (CMDIChildWnd* child = docmini::ActiveChildFrame())
        child->SendMessage(framework::msgDataMiseAJour, code, reinterpret_cast<LPARAM>(object));
}

BOOL CDocMini::OnPreSelect(CDWordArray& ids, CDWordArray&) {
    CDWordArray gathered;
    for (int i = 0; i < ids.GetSize(); ++i) {
        const DWORD id = ids[i];
        if (EG_GetCalcObj(m_hSketch, id) & docmini::kCalquePlan)
            continue;
        if (CBasicData* object = GetDonnee(id))
            object->GetObjetsGraphiques(1, id, gathered);
        else
            gathered.Add(id);
    }
    ids.RemoveAll();
    for (int i = 0; i < gathered.GetSize(); ++i)
        if (gathered[i] != 0 && !Contains(ids, gathered[i]))
            ids.Add(gathered[i]);
    return TRUE;
}

BOOL CDocMini::OnPreUnselect(CDWordArray& ids) { return EtendreIds(2, ids, nullptr) >= 0; }

BOOL CDocMini::OnPreMove(CDWordArray& ids, LONG dx, LONG dy) {
    POINT target{m_ptOrigine.x + dx, m_ptOrigine.y + dy};
    if (!VerifierGhost(&target, FALSE))
        return FALSE;
    return EtendreIds(5, ids, nullptr) > 0;
}

BOOL CDocMini::OnPreCopy(CDWordArray& ids, LONG dx, LONG dy) {
    POINT target{m_ptOrigine.x + dx, m_ptOrigine.y + dy};
    if (!VerifierGhost(&target, FALSE))
        return FALSE;
    return EtendreIds(6, ids, nullptr) > 0;
}

BOOL CDocMini::OnPostMove(CDWordArray& ids, LONG dx, LONG dy, CPointArray* area) {
    for (int i = 0; i < ids.GetSize(); ++i)
        if (CSketchData* record = GetElement(ids[i]))
            record->AddSize(dx, dy);
    CDWordArray attached;
    attached.Copy(ids);
    EtendreIds(3, attached, nullptr);
    for (int i = 0; i < attached.GetSize(); ++i) {
        const DWORD id = attached[i];
        if (Contains(ids, id))
            continue;
        docmini::AddObjectRect(m_hSketch, id, area);
        EG_TransformObject(m_hSketch, nullptr, id, 1.0, 1.0, 0, dx, 0, FALSE);
        docmini::AddObjectRect(m_hSketch, id, area);
        if (CSketchData* record = GetElement(id))
            record->AddSize(dx, 0);
    }
    return TRUE;
}

BOOL CDocMini::OnPostCopy(CDWordArray& newIds, CDWordArray&, LONG dx, LONG dy, CPointArray* area) {
    CMapPtrToPtr clones;   // source data object -> its clone (null when cloning failed)
    CObArray made;
    for (int i = 0; i < newIds.GetSize(); ++i) {
        const DWORD id = newIds[i];
        CBasicData* source = GetDonnee(id);   // the copy still carries its source's key
        if (source == nullptr) {
            EG_ModifyCarac(m_hSketch, id, 0);
            continue;
        }
        void* found = nullptr;
        if (!clones.Lookup(source, found)) {
            CBasicData* clone = source->Cloner(TRUE);
            OnCopieDonnee(source);
            if (clone != nullptr) {
                clone->m_dwCle = id;
                clone->EffacerObjetsGraphiques();
                if (CChoixCatalogue* choice = dynamic_cast<CChoixCatalogue*>(clone->m_pChoix))
                    choice->m_dwNumero = 0;
                made.Add(clone);
            }
            clones.SetAt(source, clone);
            found = clone;
        }
        auto* clone = static_cast<CBasicData*>(found);
        if (clone == nullptr) {
            EG_ModifyCarac(m_hSketch, id, 0);
            continue;
        }
        if (CSketchData* record = NouvelElement(id, clone)) {
            record->AddSize(dx, dy);
            if (record->m_dwCleDonnee == 0)
                delete record;   // not registered: no map to keep it
            else
                clone->AjouterObjetGraphique(id, -1);
        }
    }
    for (int i = 0; i < made.GetSize(); ++i) {
        auto* clone = static_cast<CBasicData*>(made[i]);
        if (CBasicData* group = GetGroupeParent(clone))
            group->AjouterEnfant(clone, FALSE);
        clone->EnfantPlace(clone);
    }
    if (CDezorodoDoc* framework = CDezorodoDoc::GetActiveDoc()) {
        CObArray all;
        CollectSubtrees(made, all);
        framework->EnregistrerNomsFonc(all);
        DessinerNomsFonctionnels(made, area);
    }
    NotifierDonnees(2, &made);
    return TRUE;
}

BOOL CDocMini::OnPreDelete(CDWordArray& ids) {
    for (int i = int(ids.GetSize()) - 1; i >= 0; --i)
        if (EG_GetObjectType(ids[i]) == docmini::kTypeTexte && GetDonnee(ids[i]) != nullptr)
            ids.RemoveAt(i);
    EtendreIds(8, ids, nullptr);
    ViderGhostData(TRUE);
    const int count = GetDonneesIds(ids, m_aGhostData, nullptr);
    if (m_bConfirmer && m_wModeSuppression != kGhostRenvoi && count > 0 && m_bConfirmerDonnees) {
        CString text;
        if (count == 1) {
            text.LoadString(IDS_DOCMINI_SUPPRIMER_UN);
        } else {
            CString format;
            format.LoadString(IDS_DOCMINI_SUPPRIMER_PLUSIEURS);
            text.Format(format, count);
        }
        if (!text.IsEmpty()) {
            const int answer = MessageBoxChoix(text, nullptr, kIconeExclamation, IDS_DOCMINI_BOUTONS_SUPPRIMER, 1, 2);
            if (answer == 0) {
                m_wModeSuppression = kGhostRenvoi;
            } else if (answer != 1) {
                m_aGhostData.RemoveAll();
                return FALSE;
            }
        }
    }
    m_wModeGhost = m_wModeSuppression == kGhostRenvoi ? kGhostRenvoi : kGhostSuppression;
    if (m_pMapElements != nullptr)
        for (int i = 0; i < ids.GetSize(); ++i)
            DelierObjet(ids[i], FALSE, TRUE);
    return TRUE;
}

BOOL CDocMini::OnPostDelete(CDWordArray&) {
    if (m_wModeGhost == kGhostRenvoi) {
        for (int i = 0; i < m_aGhostData.GetSize(); ++i) {
            auto* object = static_cast<CBasicData*>(m_aGhostData[i]);
            NotifierDonnees(5, object);
            object->SetAttribut(-1, 0);
            NotifierDonnees(7, object);
        }
        ViderGhostData(FALSE);
    } else if (m_wModeGhost == kGhostSuppression) {
        if (CDezorodoDoc* framework = CDezorodoDoc::GetActiveDoc()) {
            CObArray all;
            CollectSubtrees(m_aGhostData, all);
            framework->LibererNomsFonc(all);
        }
        NotifierDonnees(4, &m_aGhostData);
        ViderGhostData(TRUE);
    }
    if (m_wModeSuppression == kGhostRenvoi)
        m_wModeSuppression = 0;
    return TRUE;
}

BOOL CDocMini::SupprimerSelection(BOOL confirm, CPointArray* area) {
    const BOOL saved = m_bConfirmer;
    m_bConfirmer = confirm;
    const BOOL result = DeleteSelection(area);
    m_bConfirmer = saved;
    return result;
}

BOOL CDocMini::RenvoyerSelection(CPointArray* area) {
    m_wModeSuppression = kGhostRenvoi;
    const BOOL result = DeleteSelection(area);
    m_wModeSuppression = 0;
    return result;
}

void CDocMini::DetruireObjets(const CDWordArray& ids, CPointArray* area) {
    for (int i = 0; i < ids.GetSize(); ++i) {
        docmini::AddObjectRect(m_hSketch, ids[i], area);
        // The record goes with its object: left in the map it would be saved with the
        // project and found again by a later object given the same identifier.
        DelierObjet(ids[i], FALSE, FALSE);
        EG_DestroyObject(m_hSketch, ids[i]);
    }
}

BOOL CDocMini::AjouterDonnee(CBasicData* object) {
    if (object == nullptr || m_pDonnees == nullptr || m_pMapElements == nullptr || object == m_pDonnees ||
        object->IsDescendantDe(m_pDonnees))
        return FALSE;
    CObArray pair;
    pair.Add(object);
    pair.Add(object->m_pParent);
    NotifierDonnees(6, &pair);
    if (CBasicData* group = GetGroupeParent(object))
        group->AjouterEnfant(object, FALSE);
    object->SetAttribut(-1, 1);
    NotifierDonnees(8, &pair);
    return TRUE;
}

void CDocMini::OnCopieDonnee(CBasicData*) {}
void CDocMini::PlacerDonnee(CBasicData*, LONG, LONG) {}
