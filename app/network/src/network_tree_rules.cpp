// Where a dragged element may go, whether the network accepts it, and its insertion with
// the connector its product needs; the drag feedback.
#include "bpres_network_ids.h"
#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/configuration.h"
#include "network/network_host.h"
#include "network/network_tree.h"
#include "resource_text.h"
#include "slave_kind.h"

namespace {

bool estNonAsi(const CAsiData* e) { return e && (e->m_nType == kTypeNonAsi || e->m_nType == kTypeNonAsiTiers); }

}  // namespace

BOOL CArbreReseau::GetCibleDepot(CPoint point, HTREEITEM& item, int& mode) const {
    item = nullptr;
    mode = 0;
    if (!m_pArbre) return FALSE;
    UINT flags = 0;
    HTREEITEM hit = m_pArbre->HitTest(point, &flags);
    if (!hit) {
        if (!(flags & TVHT_NOWHERE)) return FALSE;
        item = m_hRacine;
        return item != nullptr;
    }
    if (hit == m_hRacine) {
        item = hit;
        mode = 2;
        return TRUE;
    }
    const CAsiDataVueMat* element = GetData(hit);
    if (element && element->m_nType == kTypeConnecteur) {
        CRect rect;
        m_pArbre->GetItemRect(hit, &rect, FALSE);
        item = hit;
        mode = element->m_nNbVoies > 0 && point.y > rect.top + 10 ? 0 : 1;
        return TRUE;
    }
    HTREEITEM connector = nullptr, extension = nullptr;
    if (!GetConnecteurRallonge(hit, connector, extension)) return FALSE;
    if (!connector) {
        item = hit;
        mode = 1;
        return TRUE;
    }
    const CAsiDataVueMat* c = GetData(connector);
    if (!c || c->m_nNbVoies <= 0) return FALSE;
    item = extension ? extension : hit;
    mode = 1;
    return TRUE;
}

BOOL CArbreReseau::GetCibleDepotNonAsi(CPoint point, HTREEITEM& item, int& mode) const {
    item = nullptr;
    mode = 0;
    if (!m_pArbre) return FALSE;
    HTREEITEM hit = m_pArbre->HitTest(point);
    if (!hit || hit == m_hRacine) return FALSE;
    const CAsiDataVueMat* element = GetData(hit);
    if (!element) return FALSE;
    if (element->m_nType == kTypeRepActif) {
        if (element->m_nNbVoies <= 0) return FALSE;
        item = hit;
        return TRUE;
    }
    if (!estNonAsi(element)) return FALSE;
    HTREEITEM parent = GetItemParent(hit);
    if (!parent) return FALSE;
    const CAsiDataVueMat* visited = nullptr;
    for (HTREEITEM up = parent; up; up = GetItemParent(up)) {
        visited = GetData(up);
        if (visited && visited->m_nType == kTypeRepActif) break;
    }
    if (!visited || visited->m_nNbVoies < 1) return FALSE;
    item = hit;
    mode = 1;
    return TRUE;
}

BOOL CArbreReseau::PeutInserer(const CAsiDataVueMat* element, HTREEITEM target, int mode, CString& message) const {
    message.Empty();
    if (!element) return FALSE;
    UINT refusal = 0;
    switch (element->m_nType) {
    case kTypeAlim: {
        int segment;
        if (target == m_hRacine) {
            segment = mode == 2 ? 1 : GetDernierSegment();
        } else {
            const CAsiDataVueMat* t = GetData(target);
            segment = t ? int(t->m_nSegment) : 1;
            if (t && t->m_nType == kTypeRepeteur) --segment;
        }
        if (segment >= 1 && segment <= m_nSegments && m_phAlimentations && m_phAlimentations[segment - 1])
            refusal = IDS_SEGMENT_ALIMENTE;
        break;
    }
    case kTypeRepeteur:
        if (GetDernierSegment() + 1 > m_nSegments) refusal = IDS_TROP_DE_SEGMENTS;
        break;
    case kTypeMaitre:
        if (m_bMaitre) refusal = IDS_MAITRE_PRESENT;
        break;
    case kTypeEsclave:
    case kTypeAsiTiers:
    case kTypeRepActif:
        if (!CInfoCat::EstCompatible(m_pMaitre, element->GetProfil())) refusal = IDS_PROFIL_NON_GERE;
        break;
    default:
        break;
    }
    if (refusal) message = network::texteRessource(refusal);
    return refusal == 0;
}

int CArbreReseau::InsererElement(CAsiDataVueMat* element, CPoint point, CAsiDataVueMat*& connector,
                                 CAsiDataVueMat*& extension, CAsiDataVueMat*& sibling, CAsiDataVueMat*& parent,
                                 CObArray& changed, CObArray& removed) {
    connector = extension = sibling = parent = nullptr;
    if (!element || !m_pArbre) return 1;
    HTREEITEM target = nullptr;
    int mode = 0;
    const BOOL found = estNonAsi(element) ? GetCibleDepotNonAsi(point, target, mode) : GetCibleDepot(point, target, mode);
    if (!found) return 1;
    if (mode == 0)
        parent = GetData(target);
    else if (mode == 1)
        parent = GetData(m_pArbre->GetParentItem(target));
    CString message;
    if (!PeutInserer(element, target, mode, message)) {
        AfxMessageBox(message, MB_OK);
        return 1;
    }
    if (parent && CInfoCat::VerifierConnecteur(element, parent) == 1) {
        AfxMessageBox(network::texteRessource(IDS_CONNECTEUR_INADAPTE), MB_OK);
        return 1;
    }
    if (!CInfoCat::TesterConnFilNoir(element)) AfxMessageBox(network::texteRessource(IDS_PRODUIT_FIL_NOIR), MB_OK | MB_ICONINFORMATION);
    if (element->m_nType == kTypeMaitre && !VerifierMaitre(element, removed, changed)) return 1;
    if (m_nMoniteursSecurite <= 0 && element->EstProduitSecurite()) AfxMessageBox(network::texteRessource(IDS_MONITEUR_ABSENT), MB_OK);
    bool addressTaken = false;
    if (network::estEsclave(element)) {
        CString address;
        if (!m_pTableAdresses || m_pTableAdresses->AffecterPremiereLibre(address, element->EstAdressageAB()) != 0) {
            AfxMessageBox(network::texteRessource(IDS_PLUS_D_ADRESSE), MB_OK);
            return 1;
        }
        element->m_strAdresse = address;
        addressTaken = true;
    }

    // The connector its product needs: the last of its part numbers whose model is the
    // connector model and that the active frame's product map holds.
    CAsiDataVueMat* newConnector = nullptr;
    {
        CString task;
        CConfiguration::GetTache(task);
        CTacheCatalogue::SetNomTache(task);
        CTacheCatalogue guard;
        const CString catalogue = CInfoCat::GetCatalogue("ASI");
        const WORD connectorModel = CInfoCat::GetIdModele("CONNECTEUR");
        CStringArray parts;
        element->GetReferences(parts);
        CBasicData* product = nullptr;
        for (int i = 0; i < parts.GetSize(); ++i) {
            if (network::Catalogue().ModeleReference(catalogue, parts[i]) != connectorModel) continue;
            if (CBasicData* p = network::Host().ChercherProduit(parts[i])) product = p;
        }
        if (!parent && product) {
            newConnector = new CAsiDataVueMat(product);
            newConnector->MajNbVoies();
        }
    }

    HTREEITEM first = InsererItems(target, parent ? nullptr : newConnector, nullptr, element, mode);
    if (!first) {
        // The insertion did not complete: the address goes back to the table.
        if (addressTaken) m_pTableAdresses->LibererAdresse(element->m_strAdresse);
        delete newConnector;
        return 1;
    }
    sibling = GetData(m_pArbre->GetPrevSiblingItem(first));
    int segment = parent ? int(parent->m_nSegment) : sibling ? int(sibling->m_nSegment) : 1;
    if (element->m_nType == kTypeRepeteur) {
        element->m_nSegment = segment + 1;
        RenumeroterSegments(m_pArbre->GetNextSiblingItem(first), changed);
    } else {
        element->m_nSegment = segment;
        if (newConnector) newConnector->m_nSegment = segment;
    }
    HTREEITEM own = TrouverItem(first, element);
    if (element->m_nType == kTypeAlim) entrerAlimentation(element, own);
    m_pArbre->SelectItem(own);
    CAsiDataVueMat* channels = parent ? parent : newConnector;
    if (channels && channels->m_nNbVoies > 0) --channels->m_nNbVoies;
    if (parent)
        connector = nullptr;
    else
        connector = newConnector;
    return 0;
}

// ---- drag feedback ----

HTREEITEM CArbreReseau::cible(CPoint point, const CAsiData* element, int& mode) const {
    HTREEITEM target = nullptr;
    const BOOL found = estNonAsi(element) ? GetCibleDepotNonAsi(point, target, mode) : GetCibleDepot(point, target, mode);
    return found ? target : nullptr;
}

void CArbreReseau::DebutDrag(const CAsiData* element, CPoint point, CWnd* window) {
    if (!m_pArbre || !m_pListeImages) return;
    m_pListeImages->BeginDrag(GetIndexImage(element), CPoint(0, 0));
    m_pListeImages->DragMove(point);
    m_pArbre->SelectDropTarget(nullptr);
    m_pArbre->SelectItem(nullptr);
    CImageList::DragEnter(window, point);
    m_hCibleDrag = nullptr;
}

void CArbreReseau::validerAncienneCible() {
    if (!m_hCibleDrag || !m_pArbre) return;
    CRect rect;
    if (m_pArbre->GetItemRect(m_hCibleDrag, &rect, FALSE)) {
        rect.InflateRect(4, 0);
        rect.top += 3;
        rect.bottom -= 2;
        m_pArbre->ValidateRect(&rect);
    }
    m_pArbre->UpdateWindow();
}

HTREEITEM CArbreReseau::DeplacerDrag(CPoint point, const CAsiData* element, CWnd*) {
    if (!m_pArbre) return nullptr;
    CImageList::DragMove(point);
    int mode = 0;
    HTREEITEM target = cible(point, element, mode);
    if (!target) {
        m_pArbre->SelectDropTarget(nullptr);
        m_pArbre->SetInsertMark(nullptr);
        validerAncienneCible();
        m_hCibleDrag = nullptr;
        return nullptr;
    }
    CImageList::DragShowNolock(FALSE);
    if (mode == 2) {
        m_pArbre->SetInsertMark(nullptr);
        m_pArbre->SelectDropTarget(m_hRacine);
    } else if (mode == 1) {
        m_pArbre->SetInsertMark(target, FALSE);
        if (target != m_hCibleDrag) {
            HTREEITEM connector = nullptr, extension = nullptr;
            GetConnecteurRallonge(target, connector, extension);
            m_pArbre->SelectDropTarget(connector);
        }
    } else {
        m_pArbre->SetInsertMark(nullptr);
        m_pArbre->SelectDropTarget(target);
    }
    if (target != m_hCibleDrag) {
        validerAncienneCible();
        m_hCibleDrag = target;
    }
    CImageList::DragShowNolock(TRUE);
    return target;
}

void CArbreReseau::FinDrag(CWnd* window) {
    CImageList::DragLeave(window);
    CImageList::EndDrag();
    if (!m_pArbre) return;
    m_pArbre->SelectDropTarget(nullptr);
    m_pArbre->SetInsertMark(nullptr);
}
