// The AS-i references grid: its second section, the renaming of elements and the
// connector's first part number.
#include "views/asi_references_grid.h"

#include "views/asi_app.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"

#include "bpres_references_ids.h"

namespace {
constexpr WORD kIdDesignation = 4;

// The model number of the connectors' choices (the catalogue information file's
// [MODELES] CONNECTEUR); 0 when none is named.
UINT modeleConnecteur() {
    CString path;
    if (!CAsiApp::GetIniPathname("InfoCat", path) || path.IsEmpty()) return 0;
    return ::GetPrivateProfileInt("MODELES", "CONNECTEUR", 0, path);
}
}  // namespace

CAsiGrilleRefs::CAsiGrilleRefs() {
    m_bEditionCellule = TRUE;
    m_awColonnes.RemoveAll();
    for (WORD id : {0, 2, 1, 4}) m_awColonnes.Add(id);
    NoterColonnesCode();
    for (UINT id : {5035u, 5033u, 5034u, 5044u}) m_libelles.m_saLibelles.Add(TexteTraduit(id));
    SetLibellesImpression(&m_libelles);
}

CAsiGrilleRefs::~CAsiGrilleRefs() { m_seconde.Vider(); }

int CAsiGrilleRefs::SectionDe(const CLigneRef& line) const {
    const WORD type = line.m_pDonnee ? line.m_pDonnee->m_nType : 0;
    return type == 15 || type == 16 || type == 17 ? 1 : 0;
}

int CAsiGrilleRefs::GetLigneDebut(int section) { return section == 1 ? int(Affichees(0).GetSize()) + 3 : 1; }

void CAsiGrilleRefs::AjouterSeparateurs() {
    const UINT after = UINT(Affichees(0).GetSize()) + 1;
    InsertRow(after, m_nHauteurLigne);
    InsertRow(after + 1, m_nHauteurLigne);
    SetCellText(after + 1, 1, TexteTraduit(IDS_REFS_SECTION), FALSE);
}

// A connector's choice lists the connector itself first: that part number is left out,
// for every element of that model among the lines.
void CAsiGrilleRefs::FiltrerLignes(CObArray& lines) {
    const UINT model = modeleConnecteur();
    if (model == 0) return;
    CMapPtrToPtr seen;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        auto* line = static_cast<CLigneRef*>(lines[i]);
        CBasicData* owner = line->m_pDonnee;
        void* known = nullptr;
        if (!owner || seen.Lookup(owner, known)) continue;
        seen.SetAt(owner, owner);
        CChoixCatalogue* choice = owner->GetChoix(FALSE);
        if (!choice || choice->GetNumeroModele() != model) continue;
        delete line;
        lines.RemoveAt(i--);
    }
}

void CAsiGrilleRefs::AppliquerFormats(WORD row) {
    CGrilleRefs::AppliquerFormats(row);
    const UINT separator = UINT(Affichees(0).GetSize()) + 1;
    for (INT_PTR i = 0; i < m_awColonnes.GetSize(); ++i) {
        const UINT col = UINT(i + 1);
        const WORD alignment = m_awAlignements[i + 1];
        const auto kind = [&](UINT r) {
            if (r == separator || r == separator + 1) {
                SetCellStyle(r, col, alignment | 0x3);
                return;
            }
            if (m_awColonnes[i] == kIdDesignation) SetCellType(r, col, 1, alignment, nullptr, FALSE);
        };
        if (row != 0)
            kind(row);
        else
            for (UINT r = 1; r < GetRowCount(); ++r) kind(r);
    }
}

CLigneRef* CAsiGrilleRefs::LigneDeLaRangee(UINT row) {
    for (int k = 0; k < GetNombreSections(); ++k) {
        const int index = int(row) - GetLigneDebut(k);
        const CObArray& shown = Affichees(k);
        if (index >= 0 && index < shown.GetSize()) return static_cast<CLigneRef*>(shown[index]);
    }
    return nullptr;
}

BOOL CAsiGrilleRefs::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) {
    if (!CGrilleRefs::OnCellChange(row, col, lpszText, index)) return FALSE;
    if (col < 1 || col > UINT(m_awColonnes.GetSize()) || m_awColonnes[col - 1] != kIdDesignation) return TRUE;
    CLigneRef* line = LigneDeLaRangee(row);
    CBasicData* owner = line ? line->m_pDonnee : nullptr;
    if (!owner || !lpszText) return TRUE;
    CString current;
    owner->GetLibelleAffiche(current);
    if (current == lpszText) return TRUE;
    owner->SetLibelle(lpszText);
    if (CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc()) document->SetModifiedFlag(TRUE);
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(framework::msgDataMiseAJour, 25, reinterpret_cast<LPARAM>(owner));
    return TRUE;
}

void CAsiGrilleRefs::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) {
    const UINT separator = UINT(Affichees(0).GetSize()) + 1;
    if (pDC && pRect && (row == separator || row == separator + 1)) {
        CRect r(*pRect);
        r.InflateRect(2, 2);
        CBrush brush(::GetSysColor(row == separator ? COLOR_WINDOW : COLOR_BTNFACE));
        pDC->FillRect(&r, &brush);
    }
    CGrilleRefs::DrawCellText(pDC, row, col, pRect, lpszText);
}

void CAsiGrilleRefs::DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value, BOOL refill) {
    CGrilleRefs::DefinirColonnes(titles, name, value, refill);
    if (!refill) Trier(GetCritere(), FALSE);
}

int CAsiGrilleRefs::Trier(int key, BOOL position) {
    if (position) key = key >= 0 && key < m_awColonnes.GetSize() ? m_awColonnes[key] : -1;
    CGrilleRefs::Trier(key, FALSE);
    return key;
}
