// Removing elements from the network tree, repeaters with their segment's supply, a new
// master's checks, address conversion and segment renumbering, with the bookkeeping.
#include "bpres_network_ids.h"
#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/catalogue_info.h"
#include "network/network_tree.h"
#include "slave_kind.h"

namespace {

// Lower case in the program's code page (accented capitals of Latin-1 included).
CString minuscules(const CString& text) {
    CString out = text;
    for (int i = 0; i < out.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) out.SetAt(i, char(c + 0x20));
    }
    return out;
}

// The designation of the taps for flat cable, in the program's code page.
const char kDerivation[] = "D\xE9rivations pour c\xE2" "ble plat";

}  // namespace

// A flat-cable tap: an element whose catalogue designation names the taps for flat cable.
bool CArbreReseau::estDerivation(HTREEITEM item) const {
    const CAsiDataVueMat* e = GetData(item);
    CString designation;
    return e && e->GetDesignation(designation) && minuscules(designation) == minuscules(kDerivation);
}

int CArbreReseau::SupprimerElement(HTREEITEM item, CObArray& removed, CObArray& changed) {
    if (!m_pArbre) return 1;
    if (!item) item = m_pArbre->GetSelectedItem();
    if (!item || item == m_hRacine) return 1;
    HTREEITEM toDelete = item;
    HTREEITEM parent = GetItemParent(item);
    if (parent) {
        // The extension goes with its element; the element above it is looked at.
        if (const CAsiDataVueMat* p = GetData(parent); p && p->m_nType == kTypeRallonge) {
            toDelete = parent;
            parent = GetItemParent(parent);
        }
        CAsiDataVueMat* p = GetData(parent);
        const bool tap = parent && estDerivation(parent);
        if (p && (p->m_nType == kTypeConnecteur || p->m_nType == kTypeRepActif || tap)) ++p->m_nNbVoies;
        if (p && (p->m_nType == kTypeRepActif || tap)) toDelete = parent;
    }
    GetDescendants(toDelete, removed, TRUE);
    if (CAsiDataVueMat* own = GetData(toDelete)) removed.Add(own);
    if (!m_pArbre->DeleteItem(toDelete)) return 1;
    LibererDonnees(removed, changed);
    return 0;
}

void CArbreReseau::LibererDonnees(CObArray& removed, CObArray& changed) {
    for (int i = 0; i < removed.GetSize(); ++i) {
        auto* e = dynamic_cast<CAsiDataVueMat*>(removed[i]);
        if (!e) continue;
        if (network::estEsclave(e)) {
            if (m_pTableAdresses) m_pTableAdresses->LibererAdresse(e->m_strAdresse);
            if (m_nEsclaves > 0) --m_nEsclaves;
        }
        if (e->m_nType == kTypeAlim && m_phAlimentations && e->m_nSegment >= 1 && e->m_nSegment <= m_nSegments)
            m_phAlimentations[e->m_nSegment - 1] = nullptr;
        if (e->m_nType == kTypeMaitre && e == m_pMaitre) {
            m_bMaitre = FALSE;
            m_pMaitre = nullptr;
            if (m_pTableAdresses && !m_pTableAdresses->m_bAdressageAB) {
                m_pTableAdresses->m_bAdressageAB = TRUE;
                ConvertirAdresses(m_hRacine, changed, TRUE);
            }
        }
        if (e->EstMoniteurSecurite() && m_nMoniteursSecurite > 0) --m_nMoniteursSecurite;
    }
}

int CArbreReseau::SupprimerRepeteur(HTREEITEM item, CAsiDataVueMat*& repeater, CAsiDataVueMat*& supply,
                                    CObArray& changed) {
    repeater = supply = nullptr;
    if (!m_pArbre) return 1;
    if (!item) item = m_pArbre->GetSelectedItem();
    if (!item || item == m_hRacine) return 1;
    repeater = GetData(item);
    if (!repeater || repeater->m_nType != kTypeRepeteur) return 1;
    HTREEITEM start = m_pArbre->GetNextSiblingItem(item);
    if (start) {
        const CAsiDataVueMat* next = GetData(start);
        if (next && next->m_nType == kTypeAlim) start = m_pArbre->GetNextSiblingItem(start);
    }
    const int s = int(repeater->m_nSegment);
    HTREEITEM supplyItem = s >= 1 && s <= m_nSegments && m_phAlimentations ? m_phAlimentations[s - 1] : nullptr;
    if (supplyItem) {
        CString text;
        text.LoadString(IDS_RETIRER_ALIMENTATION);
        if (AfxMessageBox(text, MB_OKCANCEL) == IDCANCEL) {
            repeater = nullptr;
            return 1;
        }
        supply = GetData(supplyItem);
        for (int i = s; i < m_nSegments; ++i) m_phAlimentations[i - 1] = m_phAlimentations[i];
        m_phAlimentations[m_nSegments - 1] = nullptr;
        if (start == supplyItem) start = m_pArbre->GetNextSiblingItem(start);
        m_pArbre->DeleteItem(supplyItem);
        if (supply) supply->m_nSegment = s;
    }
    m_pArbre->DeleteItem(item);
    if (start) RenumeroterSegments(start, changed);
    return 0;
}

BOOL CArbreReseau::VerifierMaitre(const CAsiDataVueMat* master, CObArray& removed, CObArray& changed) {
    if (!master || !m_pArbre) return FALSE;
    const BOOL capability = master->EstAdressageAB();
    if (!capability && m_pTableAdresses && m_pTableAdresses->m_bAdressageAB) {
        if (m_nEsclaves > m_nMaxEsclaves) {
            CString maximum, text;
            maximum.Format("%d", m_nMaxEsclaves);
            AfxFormatString1(text, IDS_TROP_D_ESCLAVES, maximum);
            AfxMessageBox(text, MB_OK | MB_ICONSTOP);
            return FALSE;
        }
        if (m_nEsclaves > 0) {
            CString text;
            text.LoadString(IDS_CONVERTIR_ADRESSES);
            if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDNO) return FALSE;
        }
    }
    // The list is taken before the walk; an element that an earlier removal took out of
    // the tree is passed over (found again by element, never through its old item).
    CArray<HTREEITEM, HTREEITEM> items;
    GetTousItems(m_hRacine, items);
    CObArray elements;
    for (int i = 0; i < items.GetSize(); ++i) elements.Add(GetData(items[i]));
    for (int i = 0; i < elements.GetSize(); ++i) {
        auto* slave = static_cast<CAsiDataVueMat*>(elements[i]);
        if (!network::estEsclave(slave) || CInfoCat::EstCompatible(master, slave->GetProfil())) continue;
        HTREEITEM item = TrouverItem(m_hRacine, slave);
        if (!item) continue;
        CString label, text;
        slave->GetLibelleAffiche(label);
        AfxFormatString1(text, IDS_RETIRER_ESCLAVE, label);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDNO) return FALSE;
        if (SupprimerElement(item, removed, changed) != 0) return FALSE;
    }
    if (m_pTableAdresses && m_pTableAdresses->m_bAdressageAB != capability) {
        m_pTableAdresses->m_bAdressageAB = capability;
        ConvertirAdresses(m_hRacine, changed, capability);
    }
    return TRUE;
}

BOOL CArbreReseau::ConvertirAdresses(HTREEITEM item, CObArray& changed, BOOL ab) {
    if (!m_pArbre || !item || !m_pTableAdresses) return TRUE;
    for (HTREEITEM child = m_pArbre->GetChildItem(item); child; child = m_pArbre->GetNextSiblingItem(child)) {
        CAsiDataVueMat* e = GetData(child);
        if (network::estEsclave(e) && e->EstAdressageAB()) {
            CString converted;
            if (!m_pTableAdresses->ConvertirAdresse(e->m_strAdresse, converted, ab)) return FALSE;
            e->m_strAdresse = converted;
            changed.Add(e);
        }
        if (!ConvertirAdresses(child, changed, ab)) return FALSE;
    }
    return TRUE;
}

void CArbreReseau::RenumeroterSegments(HTREEITEM item, CObArray& changed) {
    if (!m_pArbre || !item) return;
    int n = GetSegment(item);
    if (n == 0) return;
    for (HTREEITEM here = item; here; here = m_pArbre->GetNextSiblingItem(here)) {
        CAsiDataVueMat* e = GetData(here);
        if (!e) continue;
        if (e->m_nType == kTypeRepeteur) ++n;
        if (e->m_nType == kTypeAlim && m_phAlimentations && e->m_nSegment >= 1 && e->m_nSegment <= m_nSegments &&
            m_phAlimentations[e->m_nSegment - 1] == here)
            m_phAlimentations[e->m_nSegment - 1] = nullptr;
        e->m_nSegment = n;
        if (e->m_nType == kTypeAlim) entrerAlimentation(e, here);
        if (e->GetCourant(FALSE) > 0) changed.Add(e);
        RenumeroterSegments(m_pArbre->GetChildItem(here), changed);
    }
}
