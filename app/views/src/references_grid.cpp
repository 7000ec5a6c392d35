// The references grid's lines: sorted insertion and removal with their cumulative lines,
// the elements of the network added, removed and refreshed, the sort and the two modes.
#include "views/references_grid.h"

#include "views/reference_lines.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"
#include "framework/utilities.h"

#include "bpres_references_ids.h"

namespace {
// Above this many lines at once, the lines are sorted together and the rows filled again.
constexpr INT_PTR kLignesEnMasse = 32;
}  // namespace

namespace views {
UINT msgRefsExporter = ::RegisterWindowMessage("#RefsExporter");
UINT msgRefsCritereChange = ::RegisterWindowMessage("#RefsCritereChange");
UINT msgRefsRegroupChange = ::RegisterWindowMessage("#RefsRegroupChange");
}  // namespace views

void SectionRefs::Vider() {
    for (INT_PTR i = 0; i < lignes.GetSize(); ++i) delete lignes[i];
    for (INT_PTR i = 0; i < cumuls.GetSize(); ++i) delete cumuls[i];
    lignes.RemoveAll();
    cumuls.RemoveAll();
    carte.RemoveAll();
    carte.InitHashTable(kTailleCarte, FALSE);
}

CGrilleRefs::CGrilleRefs() {
    SplitString(TexteTraduit(IDS_REFS_COLONNES), m_astrTitres, '\t');
    for (WORD id : {0, 2, 1, 5, 4, 6}) m_awColonnes.Add(id);
    NoterColonnesCode();
    m_awTri.Copy(m_awColonnes);
}

CGrilleRefs::~CGrilleRefs() = default;

int CGrilleRefs::NombreAffichees() {
    int count = 0;
    for (int k = 0; k < GetNombreSections(); ++k) count += int(Affichees(k).GetSize());
    return count;
}

void CGrilleRefs::RemplirLigneGrille(int section, int index) {
    const CObArray& shown = Affichees(section);
    if (index < 0 || index >= shown.GetSize()) return;
    const auto* line = static_cast<const CLigneRef*>(shown[index]);
    const UINT row = UINT(GetLigneDebut(section) + index);
    for (INT_PTR i = 0; i < m_awColonnes.GetSize(); ++i) {
        CString text;
        line->GetTexteColonne(m_awColonnes[i], text);
        SetCellText(row, UINT(i + 1), text, FALSE);
    }
}

void CGrilleRefs::RemplirTout() {
    SetRowCount(1);
    const int main = int(Affichees(0).GetSize());
    AddRows(UINT(NombreAffichees()), m_nHauteurLigne);
    ConstruireColonnes();
    for (int i = 0; i < main; ++i) RemplirLigneGrille(0, i);
    AjouterSeparateurs();
    for (int k = 1; k < GetNombreSections(); ++k)
        for (int i = 0; i < Affichees(k).GetSize(); ++i) RemplirLigneGrille(k, i);
    AppliquerFormats(0);
}

void CGrilleRefs::Reinitialiser() {
    SetRowCount(1);
    for (int k = 0; k < GetNombreSections(); ++k) GetSection(k).Vider();
    ConstruireColonnes();
    AppliquerFormats(0);
    AjouterSeparateurs();
}

int CGrilleRefs::AjouterCumul(int section, CLigneRefCumul* sum) {
    CObArray& sums = GetSection(section).cumuls;
    int j = sum->InsererTrie(m_awTri, sums);
    if (j < 0) {   // an order the array contradicts: kept at the end rather than lost
        j = int(sums.Add(sum));
    }
    if (m_bCumule) {
        InsertRow(UINT(GetLigneDebut(section) + j), m_nHauteurLigne);
        RemplirLigneGrille(section, j);
    }
    return j;
}

int CGrilleRefs::RetirerCumul(int section, CLigneRefCumul* sum) {
    CObArray& sums = GetSection(section).cumuls;
    for (int j = 0; j < sums.GetSize(); ++j) {
        if (sums[j] != sum) continue;
        if (m_bCumule) DeleteRow(UINT(GetLigneDebut(section) + j));
        sums.RemoveAt(j);
        return j;
    }
    return -1;
}

int CGrilleRefs::AjouterLigne(CLigneRef* line) {
    const int section = SectionDe(*line);
    SectionRefs& s = GetSection(section);
    const int i = line->InsererTrie(m_awTri, s.lignes);
    if (i < 0) return i;
    CObject* found = nullptr;
    CLigneRefCumul* sum = nullptr;
    if (s.carte.Lookup(line->m_strReference, found)) {
        sum = static_cast<CLigneRefCumul*>(found);
        RetirerCumul(section, sum);
        sum->Cumuler(*line);
    } else {
        sum = new CLigneRefCumul(*line);
        s.carte.SetAt(line->m_strReference, sum);
    }
    AjouterCumul(section, sum);
    if (!m_bCumule) {
        InsertRow(UINT(GetLigneDebut(section) + i), m_nHauteurLigne);
        RemplirLigneGrille(section, i);
    }
    return i;
}

void CGrilleRefs::SupprimerLigne(int section, int index) {
    SectionRefs& s = GetSection(section);
    if (index < 0 || index >= s.lignes.GetSize()) return;
    auto* line = static_cast<CLigneRef*>(s.lignes[index]);
    if (!m_bCumule) DeleteRow(UINT(GetLigneDebut(section) + index));
    CObject* found = nullptr;
    if (s.carte.Lookup(line->m_strReference, found)) {
        auto* sum = static_cast<CLigneRefCumul*>(found);
        RetirerCumul(section, sum);
        sum->Retirer(line);
        if (sum->m_nQuantite < 1) {
            s.carte.RemoveKey(line->m_strReference);
            delete sum;
        } else {
            AjouterCumul(section, sum);
        }
    }
    s.lignes.RemoveAt(index);
    delete line;
}

void CGrilleRefs::ajouterEnMasse(CObArray& lines) {
    for (int k = 0; k < GetNombreSections(); ++k)
        if (GetSection(k).carte.IsEmpty())
            GetSection(k).carte.InitHashTable(UINT(std::min<INT_PTR>(lines.GetSize(), 200000) | 1), TRUE);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        auto* line = static_cast<CLigneRef*>(lines[i]);
        SectionRefs& s = GetSection(SectionDe(*line));
        s.lignes.Add(line);
        CObject* found = nullptr;
        if (s.carte.Lookup(line->m_strReference, found)) {
            static_cast<CLigneRefCumul*>(found)->Cumuler(*line);
        } else {
            auto* sum = new CLigneRefCumul(*line);
            s.carte.SetAt(line->m_strReference, sum);
            s.cumuls.Add(sum);
        }
    }
    for (int k = 0; k < GetNombreSections(); ++k) {
        TrierLignes(m_awTri, GetSection(k).lignes);
        TrierLignes(m_awTri, GetSection(k).cumuls);
    }
    RemplirTout();
}

void CGrilleRefs::AjouterElement(CBasicData* element, BOOL children, BOOL siblings, BOOL redraw) {
    if (redraw) SendMessage(WM_SETREDRAW, FALSE, 0);
    if (element) {
        CObArray lines;
        element->GetReferencesDetail(lines, children, siblings, siblings, m_nOptionLignes != 0);
        FiltrerLignes(lines);
        if (lines.GetSize() > kLignesEnMasse) {
            ajouterEnMasse(lines);
        } else {
            for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
                auto* line = static_cast<CLigneRef*>(lines[i]);
                if (AjouterLigne(line) < 0) delete line;
            }
        }
    }
    if (redraw) {
        AppliquerFormats(0);
        SetRedessin(TRUE);
    }
}

void CGrilleRefs::AjouterElements(const CObArray& elements, BOOL children, BOOL siblings) {
    SendMessage(WM_SETREDRAW, FALSE, 0);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
        if (auto* element = dynamic_cast<CBasicData*>(elements[i])) AjouterElement(element, children, siblings, TRUE);
    AjouterElement(nullptr, children, siblings, TRUE);
}

void CGrilleRefs::RetirerElement(CBasicData* element, BOOL redraw, BOOL recursive) {
    if (redraw) SendMessage(WM_SETREDRAW, FALSE, 0);
    if (element) {
        for (int k = 0; k < GetNombreSections(); ++k) {
            CObArray& lines = GetSection(k).lignes;
            for (INT_PTR i = lines.GetSize(); i-- > 0;)
                if (i < lines.GetSize() && static_cast<CLigneRef*>(lines[i])->m_pDonnee == element)
                    SupprimerLigne(k, int(i));
        }
        if (recursive)
            for (CBasicData* child = element->m_pEnfant; child; child = child->m_pSuivant)
                RetirerElement(child, FALSE, TRUE);
    }
    if (redraw) {
        AppliquerFormats(0);
        SetRedessin(TRUE);
    }
}

void CGrilleRefs::RetirerElements(const CObArray& elements, BOOL recursive) {
    SendMessage(WM_SETREDRAW, FALSE, 0);
    for (INT_PTR i = 0; i < elements.GetSize(); ++i)
        if (auto* element = dynamic_cast<CBasicData*>(elements[i])) RetirerElement(element, FALSE, recursive);
    RetirerElement(nullptr, TRUE, recursive);
}

void CGrilleRefs::RafraichirElement(CBasicData* element, BOOL children, BOOL following, BOOL preceding) {
    if (!element) return;
    RetirerElement(element, FALSE, TRUE);
    AjouterElement(element, FALSE, FALSE, FALSE);
    if (preceding) RafraichirElement(element->m_pPrecedent, children, FALSE, TRUE);
    if (following) RafraichirElement(element->m_pSuivant, children, TRUE, FALSE);
    if (children) RafraichirElement(element->m_pEnfant, TRUE, TRUE, TRUE);
}

void CGrilleRefs::ActualiserElement(CBasicData* element, BOOL children) {
    if (!element || (element->m_dwEtat & 0x1000)) return;
    SendMessage(WM_SETREDRAW, FALSE, 0);
    RafraichirElement(element, children, FALSE, FALSE);
    AppliquerFormats(0);
    SetRedessin(TRUE);
}

int CGrilleRefs::Trier(int key, BOOL position) {
    if (position) key = key >= 0 && key < m_awColonnes.GetSize() ? m_awColonnes[key] : -1;
    const int before = GetCritere();
    if (key < 0) return before;
    // The key leads the sort columns, so that lines added later find their place in the
    // order the arrays now have.
    for (INT_PTR i = m_awTri.GetSize(); i-- > 0;)
        if (m_awTri[i] == key) m_awTri.RemoveAt(i);
    m_awTri.InsertAt(0, WORD(key));
    NoterColonnesCode();
    SendMessage(WM_SETREDRAW, FALSE, 0);
    for (int k = 0; k < GetNombreSections(); ++k) {
        TrierLignes(key, GetSection(k).lignes);
        TrierLignes(key, GetSection(k).cumuls);
        for (int i = 0; i < Affichees(k).GetSize(); ++i) RemplirLigneGrille(k, i);
    }
    SetRedessin(TRUE);
    return before;
}

void CGrilleRefs::TrierEtSignaler(WORD id) {
    Trier(id, FALSE);
    if (CWnd* parent = GetParent()) parent->SendMessage(views::msgRefsCritereChange, id, 0);
}

int CGrilleRefs::SetCumule(BOOL cumulated) {
    cumulated = cumulated ? TRUE : FALSE;
    if (cumulated == m_bCumule) return m_bCumule;
    if (cumulated) {
        m_awColonnesSauvees.Copy(m_awColonnes);
        for (INT_PTR i = m_awColonnes.GetSize(); i-- > 0;)
            if (m_awColonnes[i] >= 4 && m_awColonnes[i] <= 6) m_awColonnes.RemoveAt(i);
    } else {
        m_awColonnes.Copy(m_awColonnesSauvees);
    }
    SendMessage(WM_SETREDRAW, FALSE, 0);
    const BOOL before = m_bCumule;
    m_bCumule = cumulated;
    NoterColonnesCode();
    RemplirTout();
    SetRedessin(TRUE);
    CWordArray none;
    SetSelectedRows(none, FALSE);
    return before;
}

int CGrilleRefs::GetColonnes(CWordArray& ids) const {
    ids.Copy(m_awColonnes);
    return int(ids.GetSize());
}

BOOL CGrilleRefs::SetColonnes(const CWordArray& ids) {
    if (ids.GetSize() == 0) return FALSE;
    m_awColonnes.Copy(ids);
    NoterColonnesCode();
    return TRUE;
}

void CGrilleRefs::GetTitreColonne(WORD id, CString& title) const {
    title = id < m_astrTitres.GetSize() ? m_astrTitres[id] : CString();
}

void CGrilleRefs::DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value, BOOL refill) {
    m_nValeur = value;
    m_strNom = name ? name : "";
    SplitString(titles ? titles : "", m_astrTitres, '\t');
    if (GetSafeHwnd())
        for (INT_PTR i = 0; i < m_awColonnes.GetSize() && i + 1 < GetColCount(); ++i) {
            CString title;
            GetTitreColonne(m_awColonnes[i], title);
            SetColumnTitle(UINT(i + 1), title, TRUE);
            ShowColumn(UINT(i + 1), TRUE);
        }
    if (!refill) return;
    CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc();
    Reinitialiser();
    if (document) {
        AjouterElement(document->GetRacineDonnees(-1), TRUE, TRUE, FALSE);
        AjouterElement(document->GetRacineMagasin(-1), TRUE, TRUE, FALSE);
        AjouterElement(nullptr, TRUE, TRUE, TRUE);
    }
    Trier(GetCritere(), FALSE);
}
