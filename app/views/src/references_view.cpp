// The references pages: the form around the grid, the document's settings, the network's
// changes handed to the grid, the print protocol and the bill of materials.
#include "views/references_view.h"

#include "views/asi_app.h"
#include "views/asi_references_grid.h"
#include "views/edit_keys.h"
#include "views/text_export.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/monitor_app.h"
#include "framework/nls_string.h"
#include "network/asi_document.h"
#include "network/configuration.h"
#include "network/hardware_part.h"

#include "bpres_references_ids.h"

#include <cstdlib>

namespace views {
UINT msgBomExport = ::RegisterWindowMessage("#Bom_export");
}

namespace {
constexpr char kTri[] = "TriRefs";
constexpr char kRegroupement[] = "RegroupRefs";

CObArray* tableau(LPARAM data) { return reinterpret_cast<CObArray*>(data); }
CBasicData* donneeReference(LPARAM data) { return reinterpret_cast<CBasicData*>(data); }
}  // namespace

IMPLEMENT_DYNCREATE(CReferencesView, CNlsFormView)

BEGIN_MESSAGE_MAP(CReferencesView, CNlsFormView)
    ON_WM_SIZE()
    ON_WM_PARENTNOTIFY()
    ON_WM_SYSCOLORCHANGE()
    ON_CBN_SELCHANGE(IDC_REFS_TRI, OnSelChangeTri)
    ON_BN_CLICKED(IDC_REFS_DETAIL, OnClickedDetail)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnSelectionImpression)
    ON_REGISTERED_MESSAGE(views::msgRefsExporter, OnRefsExporter)
    ON_REGISTERED_MESSAGE(views::msgRefsCritereChange, OnCritereChange)
    ON_REGISTERED_MESSAGE(views::msgRefsRegroupChange, OnRegroupChange)
    ON_REGISTERED_MESSAGE(views::msgBomExport, OnBomExport)
END_MESSAGE_MAP()

CReferencesView::CReferencesView() : CNlsFormView(IDD_VUE_REFERENCES) {}

CReferencesView::~CReferencesView() { delete m_pGrille; }

CDezorodoDoc* CReferencesView::document() const { return dynamic_cast<CDezorodoDoc*>(GetDocument()); }

CComboBox* CReferencesView::listeTri() const {
    return m_listeTri.GetSafeHwnd() ? const_cast<CComboBox*>(&m_listeTri) : nullptr;
}

void CReferencesView::CreerGrille(int left, int top, int right, int bottom, UINT id) {
    m_pGrille = new CGrilleRefs;
    m_pGrille->Creer(CRect(left, top, right, bottom), this, id);
    m_pGrille->SetCellBackColor(::GetSysColor(COLOR_BTNFACE));
    m_pGrille->SetCurrentCell(0, 1, FALSE);
}

void CReferencesView::OnInitialUpdate() {
    short key = -1;
    BOOL cumulated = TRUE;
    CNlsFormView::OnInitialUpdate();
    if (GetDlgItem(IDC_REFS_TRI) && !m_listeTri.GetSafeHwnd()) m_listeTri.SubclassDlgItem(IDC_REFS_TRI, this);
    if (GetDlgItem(IDC_REFS_DETAIL) && !m_caseDetail.GetSafeHwnd()) m_caseDetail.SubclassDlgItem(IDC_REFS_DETAIL, this);
    if (CDezorodoDoc* doc = document()) {
        CString value;
        if (doc->GetPropriete(kTri, value)) key = short(std::atoi(value));
        if (doc->GetPropriete(kRegroupement, value)) cumulated = std::atoi(value) != 0;
    }
    m_rectGrille.SetRect(6, 6, 70, 70);
    if (CWnd* place = GetDlgItem(IDC_REFS_GRILLE)) {
        place->GetWindowRect(&m_rectGrille);
        ScreenToClient(&m_rectGrille);
        m_nLargeurMin = m_rectGrille.right + m_rectGrille.left;
        m_nHauteurMin = m_rectGrille.bottom + m_rectGrille.left;
    }
    CreerGrille(m_rectGrille.left, m_rectGrille.top, m_rectGrille.right, m_rectGrille.bottom, IDC_REFS_GRILLE);
    m_pGrille->SetCumule(cumulated);
    CFont* font = CConfiguration::GetDefaultFont();
    if (CComboBox* list = listeTri()) {
        if (font) list->SetFont(font);
        CRect rect;
        list->GetWindowRect(&rect);
        list->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height() * 8, SWP_NOMOVE | SWP_NOZORDER);
    }
    RemplirListeTri(key);
    if (CWnd* text = GetDlgItem(IDC_REFS_TEXTE_TRI); text && font) text->SetFont(font);
    if (auto* box = caseDetail()) {
        if (font) box->SetFont(font);
        box->SetCheck(cumulated ? BST_UNCHECKED : BST_CHECKED);
    }
    MajBoutonCumul();
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

BOOL CReferencesView::ContientLignes() { return m_pGrille && m_pGrille->ContientLignes(); }

void CReferencesView::ExporterTexte(LPCTSTR path) {
    if (m_pGrille) m_pGrille->ExporterTexte(path);
}

void CReferencesView::SetLibellesImpression(CLibellesImpression* captions) {
    if (m_pGrille) m_pGrille->SetLibellesImpression(captions);
}

// A configuration's list caption names the printouts of the references.
void CReferencesView::SetLibellesListe(LPCTSTR first, LPCTSTR, WORD) {
    if (m_pGrille) m_pGrille->m_strNom = first ? first : "";
}

void CReferencesView::DefinirColonnes(LPCTSTR titles, LPCTSTR name, WORD value) {
    if (!m_pGrille) return;
    m_pGrille->DefinirColonnes(titles, name, value, TRUE);
    RemplirListeTri(-1);
}

void CReferencesView::MajBoutonCumul() {
    if (CWnd* box = GetDlgItem(IDC_REFS_DETAIL)) box->EnableWindow(!m_pGrille || m_pGrille->PeutCumuler());
}

void CReferencesView::RemplirListeTri(short key) {
    CComboBox* list = listeTri();
    if (!list || !m_pGrille) return;
    if (key < 0 && list->GetCurSel() >= 0) key = short(list->GetItemData(list->GetCurSel()));
    list->ResetContent();
    int selected = 0;
    for (INT_PTR i = 0; i < m_pGrille->m_awColonnes.GetSize(); ++i) {
        const WORD id = m_pGrille->m_awColonnes[i];
        CString title;
        m_pGrille->GetTitreColonne(id, title);
        const int entry = list->AddString(title);
        list->SetItemData(entry, id);
        if (id == key) selected = entry;
    }
    if (list->GetCount() == 0) return;
    list->SetCurSel(selected);
    m_pGrille->Trier(int(list->GetItemData(selected)), FALSE);
}

void CReferencesView::SauverReglages() {
    CComboBox* list = listeTri();
    const int key = list && list->GetCurSel() >= 0 ? int(list->GetItemData(list->GetCurSel())) : -1;
    auto* box = caseDetail();
    const BOOL cumulated = !box || box->GetCheck() != BST_CHECKED;
    CDezorodoDoc* doc = document();
    if (!doc) return;
    CString text;
    text.Format("%d", key);
    doc->SetPropriete(kTri, text);
    doc->SetPropriete(kRegroupement, cumulated ? "1" : "0");
}

void CReferencesView::OnSize(UINT type, int cx, int cy) {
    CNlsFormView::OnSize(type, cx, cy);
    const int width = std::max(cx, m_nLargeurMin), height = std::max(cy, m_nHauteurMin);
    SetScrollSizes(MM_TEXT, CSize(width, height));
    if (!m_pGrille) return;
    m_rectGrille.right = width - m_rectGrille.left;
    m_rectGrille.bottom = height - m_rectGrille.left;
    m_pGrille->Deplacer(m_rectGrille);
}

void CReferencesView::OnParentNotify(UINT message, LPARAM lParam) {
    const UINT event = LOWORD(message);
    if ((event == WM_LBUTTONDOWN || event == WM_RBUTTONDOWN) && m_pGrille && m_pGrille->GetSafeHwnd() &&
        m_pGrille->IsWindowVisible()) {
        const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
        if (m_rectGrille.PtInRect(point)) {
            const CPoint inGrid = point - m_rectGrille.TopLeft();
            if (event == WM_LBUTTONDOWN)
                m_pGrille->TesterClicTitre(inGrid.x, inGrid.y);
            else
                m_pGrille->OuvrirMenuContextuel(inGrid.x, inGrid.y);
        }
    }
    CNlsFormView::OnParentNotify(message, lParam);
}

void CReferencesView::OnSysColorChange() {
    CNlsFormView::OnSysColorChange();
    if (m_pGrille) m_pGrille->SetCellBackColor(::GetSysColor(COLOR_BTNFACE));
}

void CReferencesView::OnSelChangeTri() {
    CWaitCursor wait;
    CComboBox* list = listeTri();
    if (m_pGrille && list && list->GetCurSel() >= 0) m_pGrille->Trier(int(list->GetItemData(list->GetCurSel())), FALSE);
    SauverReglages();
    MajBoutonCumul();
}

void CReferencesView::OnClickedDetail() {
    auto* box = caseDetail();
    if (m_pGrille && box) m_pGrille->SetCumule(box->GetCheck() != BST_CHECKED);
    RemplirListeTri(-1);
    SauverReglages();
}

BOOL CReferencesView::appliquerMiseAJour(WPARAM code, LPARAM data) {
    CGrilleRefs& grid = *m_pGrille;
    switch (code) {
    case 1: grid.AjouterElement(donneeReference(data), TRUE, FALSE, TRUE); return TRUE;
    case 2: grid.AjouterElements(*tableau(data), TRUE, FALSE); return TRUE;
    case 3: grid.RetirerElement(donneeReference(data), TRUE, TRUE); return TRUE;
    case 4: grid.RetirerElements(*tableau(data), TRUE); return TRUE;
    case 7: case 11: grid.ActualiserElement(donneeReference(data), TRUE); return TRUE;
    case 8: case 12: {
        const CObArray& elements = *tableau(data);
        for (INT_PTR i = 0; i < elements.GetSize(); ++i)
            grid.ActualiserElement(dynamic_cast<CBasicData*>(elements[i]), TRUE);
        return TRUE;
    }
    case 13: Recharger(-1); return TRUE;
    case 14: case 15: {
        const CObArray& pair = *tableau(data);
        if (pair.GetSize() < 2) return TRUE;
        grid.RetirerElement(dynamic_cast<CBasicData*>(pair[0]), FALSE, TRUE);
        grid.AjouterElement(dynamic_cast<CBasicData*>(pair[1]), code == 14, FALSE, TRUE);
        return TRUE;
    }
    default: return FALSE;
    }
}

LRESULT CReferencesView::OnDataMiseAJour(WPARAM code, LPARAM data) {
    if (m_pGrille && data) appliquerMiseAJour(code, data);
    return kMessageTraite;
}

void CReferencesView::Recharger(short kind) {
    if (!m_pGrille) return;
    m_pGrille->Reinitialiser();
    if (CDezorodoDoc* doc = document()) {
        m_pGrille->AjouterElement(doc->GetRacineDonnees(-1), TRUE, TRUE, FALSE);
        m_pGrille->AjouterElement(doc->GetRacineMagasin(kind), TRUE, TRUE, FALSE);
    }
    m_pGrille->AjouterElement(nullptr, TRUE, TRUE, TRUE);
}

LRESULT CReferencesView::OnSelectionImpression(WPARAM code, LPARAM value) {
    CDezorodoDoc* doc = document();
    const CString title = doc ? doc->GetTitle() : CString();
    return views::ProtocoleImpression(doc, code, value, ContientLignes(), [&](BOOL preview, BOOL variant, LONG given) {
        return m_pGrille ? m_pGrille->Imprimer(title, preview, variant, given) : 0;
    });
}

LRESULT CReferencesView::OnRefsExporter(WPARAM, LPARAM) {
    BaoEvenement(kCommandeExporterRefs);
    return kMessageTraite;
}

LRESULT CReferencesView::OnCritereChange(WPARAM id, LPARAM) {
    if (CComboBox* list = listeTri()) {
        int found = -1;
        for (int i = 0; i < list->GetCount() && found < 0; ++i)
            if (list->GetItemData(i) == id) found = i;
        list->SetCurSel(found);
    }
    SauverReglages();
    MajBoutonCumul();
    return kMessageTraite;
}

LRESULT CReferencesView::OnRegroupChange(WPARAM mode, LPARAM) {
    if (auto* box = caseDetail()) box->SetCheck(mode == 0 ? BST_CHECKED : BST_UNCHECKED);
    RemplirListeTri(-1);
    SauverReglages();
    if (m_pGrille) m_pGrille->AdjustColumnWidths(-1, -1);
    return kMessageTraite;
}

LRESULT CReferencesView::OnBomExport(WPARAM, LPARAM) { return kMessageTraite; }

// ---- the AS-i page ----

IMPLEMENT_DYNCREATE(CAsiRefsView, CReferencesView)

BEGIN_MESSAGE_MAP(CAsiRefsView, CReferencesView)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(views::msgBomExport, OnBomExport)
    ON_UPDATE_COMMAND_UI(kCommandeEffacerAvant, OnUpdateEffacer)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateEffacer)
    ON_COMMAND(kCommandeEffacerAvant, OnEffacerAvant)
    ON_COMMAND(ID_EDIT_CLEAR, OnEffacerApres)
END_MESSAGE_MAP()

void CAsiRefsView::CreerGrille(int left, int top, int right, int bottom, UINT id) {
    m_pGrille = new CAsiGrilleRefs;
    m_pGrille->Creer(CRect(left, top, right, bottom), this, id);
    m_pGrille->SetCellBackColor(::GetSysColor(COLOR_BTNFACE));
    m_pGrille->SetCurrentCell(0, 1, FALSE);
}

// Codes 1 to 15 and their + 100 forms, and 31 (an element added under a distributor) as 1.
LRESULT CAsiRefsView::OnDataMiseAJour(WPARAM code, LPARAM data) {
    if (!m_pGrille || !data) return kMessageTraite;
    WPARAM plain = code >= 101 && code <= 115 ? code - 100 : code;
    if (plain == 31) plain = 1;
    if (plain >= 1 && plain <= 15) appliquerMiseAJour(plain, data);
    return kMessageTraite;
}

void CAsiRefsView::RechargerHorsConnexion(short kind) {
    if (!m_pGrille) return;
    m_pGrille->Reinitialiser();
    CDezorodoDoc* doc = document();
    if (CBasicData* store = doc ? doc->GetRacineMagasin(kind) : nullptr) {
        for (CBasicData* child = store->m_pEnfant; child; child = child->m_pSuivant) {
            CString family;
            child->GetFamille(family);
            if (family != "CONNEXION") m_pGrille->AjouterElement(child, TRUE, FALSE, FALSE);
        }
    }
    if (auto* asi = dynamic_cast<CAsiDoc*>(doc)) {
        if (CAsiDocMat* hardware = asi->GetDocMat()) {
            CObArray elements;
            hardware->GetTousElements(elements);
            m_pGrille->AjouterElements(elements, FALSE, FALSE);
        }
    }
    m_pGrille->AjouterElement(nullptr, FALSE, FALSE, TRUE);
}

// The separator row and the second section's title are no data rows.
void CAsiRefsView::ExporterTexte(LPCTSTR path) {
    if (!m_pGrille) return;
    const int rows = m_pGrille->EcrireExport(path);
    views::SignalerExport(rows < 0 ? rows : std::max(0, rows - 2), path);
}

BOOL CAsiRefsView::ExporterBom(LPCTSTR path) {
    if (!m_pGrille) return FALSE;
    CGrilleRefs& grid = *m_pGrille;
    return views::EcrireFichierAside(path, [&](CStdioFile& file) {
        file.WriteString(";Busplan export bom\n");
        file.WriteString(";export reference file\n");
        for (UINT r = 1; r < grid.GetRowCount(); ++r) {
            CString quantity, partNumber, label;
            grid.GetCellText(r, 2, quantity);
            grid.GetCellText(r, 1, partNumber);
            grid.GetCellText(r, 3, label);
            if (quantity.IsEmpty() || partNumber.IsEmpty()) continue;
            file.WriteString(quantity + "\t" + partNumber + "\t" + label + "\n");
        }
    });
}

// A bill that cannot be written is told, and the hand-over hears of the failure (0).
LRESULT CAsiRefsView::OnBomExport(WPARAM, LPARAM) {
    CString folder, name;
    const BOOL named = CAsiApp::GetSwiftquoteDataDir(folder) && CAsiApp::GetFichierBom(name) && !name.IsEmpty();
    const CString path = folder + "\\" + name;
    if (named && ExporterBom(path)) return kMessageTraite;
    AfxMessageBox(views::RemplirTexte(TexteTraduit(IDS_REFS_BOM_ECHEC), 0, path), MB_OK | MB_ICONSTOP);
    return 0;
}

void CAsiRefsView::OnUpdateEffacer(CCmdUI* ui) { ui->Enable(views::FocusSurEdition()); }
void CAsiRefsView::OnEffacerAvant() { views::EffacerDansEdition(TRUE); }
void CAsiRefsView::OnEffacerApres() { views::EffacerDansEdition(FALSE); }
