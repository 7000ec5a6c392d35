// The information list: the selected objects of a document frame with their references and
// children, or one summary line when several are selected and the profile shows only one.
#include "framework/drag_list.h"

#include "framework/dezorodo_app.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"

#include "bpres_ids.h"
#include "bpres_panes_ids.h"

IMPLEMENT_DYNCREATE(CListeInfo, CDragList)

BEGIN_MESSAGE_MAP(CListeInfo, CDragList)
    ON_COMMAND(IDS_COPIER_LIGNE, OnCopy)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnSelectionInterroge)
    ON_REGISTERED_MESSAGE(framework::msgSelectionEdition, OnSelectionEdition)
END_MESSAGE_MAP()

namespace {
constexpr UINT kReglageReferencesMultiples = 4128;  // [Settings] ShowMultipleRefs
constexpr UINT kCommandeCopier = 57634;
constexpr COLORREF kMasque = 0xFF0000;

BOOL affichageMultiple() {
    LONG valeur = 1;
    if (!framework::Configuration().ReadSetting(kReglageReferencesMultiples, &valeur)) valeur = 1;
    return valeur != 0;
}

CBasicData* donneeListe(CObject* objet) { return dynamic_cast<CBasicData*>(objet); }
} // namespace

CListeInfo::CListeInfo() : m_bTexteMultiple(FALSE), m_bAffichageMultiple(affichageMultiple()) {}

CListeInfo::~CListeInfo() = default;

BOOL CListeInfo::Create(UINT nID, CWnd* pParent, const RECT& rect, UINT nStyleListe, BOOL bBordure) {
    return CDragList::Create(nID, pParent, rect, g_pPoliceDefaut, nStyleListe, bBordure);
}

void CListeInfo::Reset() {
    CDragList::Reset();
    m_aObjets.RemoveAll();
    m_bTexteMultiple = FALSE;
}

void CListeInfo::OnCreated() {
    CreateImageList(13, 16, TRUE);
    AddBitmap(IDB_INFO_ELEMENTS, kMasque);
    AddBitmap(IDB_INFO_REFERENCES, kMasque);
    AddBitmap(IDB_INFO_PROPRIETES, kMasque);
    SetImages(13, 16, IDB_INFO_ELEMENTS, IDB_INFO_REFERENCES, IDB_INFO_PROPRIETES);
}

void CListeInfo::ShowObjects(const CObArray& objets, BOOL bForcer) {
    if (!bForcer) {
        BOOL memes = objets.GetSize() == m_aObjets.GetSize() && !(m_bTexteMultiple && objets.GetSize() == 0);
        for (int i = 0; memes && i < objets.GetSize(); ++i) memes = objets[i] == m_aObjets[i];
        if (memes) return;
    }
    Reset();
    if (!GetSafeHwnd()) return;
    if (objets.GetSize() > 1 && !m_bAffichageMultiple) {
        InsertItem(TexteTraduit(IDS_PLUSIEURS_OBJETS), LHI_LEAF, -1, -1, -1);
        EnableWindow(FALSE);
        m_bTexteMultiple = TRUE;
    } else {
        for (int i = 0; i < objets.GetSize(); ++i)
            if (AddObjectLines(donneeListe(objets[i]), -1) != -1) m_aObjets.Add(objets[i]);
        EnableWindow(m_aObjets.GetSize() > 0);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CListeInfo::FindObject(CObject* pObjet, int* pPosition) const {
    for (int i = 0; i < m_aObjets.GetSize(); ++i)
        if (m_aObjets[i] == pObjet) {
            if (pPosition) *pPosition = i;
            return TRUE;
        }
    return FALSE;
}

void CListeInfo::ShowObject(CBasicData* pObjet) {
    if (!FindObject(pObjet)) return;
    CObArray seul;
    seul.Add(pObjet);
    ShowObjects(seul, TRUE);
}

void CListeInfo::ReplaceObject(CBasicData* pObjet, CBasicData* pNouveau) {
    if (!FindObject(pObjet)) return;
    Reset();
    if (!pNouveau) return;
    CObArray seul;
    seul.Add(pNouveau);
    ShowObjects(seul, TRUE);
}

BOOL CListeInfo::IsObjectFlagged(CBasicData* pObjet) { return pObjet && (pObjet->GetFlags() & 0x2000) != 0; }

int CListeInfo::AddObjectLines(CBasicData* pObjet, int nParent) {
    if (!pObjet || (pObjet->GetFlags() & kDonneeDansMagasin)) return -1;
    CString texte, nomFonc;
    pObjet->GetNom(texte, -2);
    if (pObjet->GetTexte(3, nomFonc) && !nomFonc.IsEmpty()) texte += " : " + nomFonc;
    int ligne = InsertItem(texte, LHI_EXPANDED, nParent, IDB_INFO_ELEMENTS, IDB_INFO_REFERENCES);
    if (CChoixCatalogue* choix = pObjet->GetChoix(FALSE)) {
        CArray<ReferenceChoix, const ReferenceChoix&> references;
        choix->GetReferencesChoix(references);
        for (INT_PTR i = 0; i < references.GetSize(); ++i)
            AddReferenceLine(ligne, references[i].strPremier, references[i].strSecond, DWORD(references[i].nNumero), 0);
    }
    for (CBasicData* enfant = pObjet->m_pEnfant; enfant; enfant = enfant->m_pSuivant) AddObjectLines(enfant, ligne);
    return ligne;
}

int CListeInfo::AddReferenceLine(int nParent, LPCTSTR lpszReference, LPCTSTR lpszDesignation, DWORD nQuantite,
                                 DWORD) {
    CString texte;
    texte.Format("%2lu x %s : ", (unsigned long)nQuantite, lpszReference ? lpszReference : "");
    texte += lpszDesignation ? lpszDesignation : "";
    return InsertItem(texte, LHI_FIRSTCHILD, nParent, IDB_INFO_PROPRIETES, -1);
}

BOOL CListeInfo::FillContextMenu(int nItem, CMenu* pMenu) {
    if (nItem == -1 || GetItemInfo(LHQ_LEAF, nItem) <= 0) return FALSE;
    return AppendTranslatedMenuItem(pMenu, IDS_COPIER_LIGNE, FALSE, FALSE);
}

void CListeInfo::OnCopy() { BaoEvenement(kCommandeCopier); }

LRESULT CListeInfo::OnSelectionInterroge(WPARAM, LPARAM lParam) {
    if (auto* selection = reinterpret_cast<CSelection*>(lParam)) {
        selection->SetObjets(m_aObjets);
        selection->m_dwActionsB = 0;
        selection->m_dwActionsA = m_aObjets.GetSize() > 0 ? 2 : 0;
    }
    return kMessageTraite;
}

LRESULT CListeInfo::OnSelectionEdition(WPARAM wParam, LPARAM) {
    if (short(wParam) != 2) return 0;
    CString texte;
    int ligne = GetCurSel();
    if (ligne >= 0) {
        int longueur = GetText(ligne, nullptr, 0);
        if (longueur > 0) {
            GetText(ligne, texte.GetBuffer(longueur + 1), longueur + 1);
            texte.ReleaseBuffer();
        }
    }
    return LRESULT(CopyTextToClipboard(texte, this) ? 1 : 0) << 16;
}
