// The assembly grid and its page.
#include "views/assembly_view.h"

#include "views/references_grid.h"
#include "views/references_view.h"
#include "views/text_export.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/monitor_app.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "framework/utilities.h"
#include "network/choice_accumulator.h"
#include "network/configuration.h"

#include "bpres_references_ids.h"


namespace {
constexpr int kColonnes = 6;
constexpr int kGenreReference = 3;
// Column widths: their setting identifiers and defaults (the settings table knows no
// profile key for them, so the defaults stand).
constexpr WORD kReglagesLargeurs[kColonnes] = {16385, 16386, 16387, 16388, 16389, 16390};
constexpr LONG kLargeurs[kColonnes] = {26, 65, 6, 25, 30, 30};
constexpr UINT kDrapeauxLargeurs[kColonnes] = {1, 1, 2, 2, 2, 18};
}  // namespace

BEGIN_MESSAGE_MAP(CGrilleMontage, CAsiGrilleBase)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnInterrogationSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionEdition, OnEditionSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionMenuContextuel, OnMenuContextuel)
END_MESSAGE_MAP()

CGrilleMontage::CGrilleMontage() {
    CString code;
    CConfiguration::GetCodeConfigImpression(code);
    if (CConfiguration* printing = CConfiguration::GetConfig(code)) {
        CString name, titles;
        LONG value = 0;
        printing->GetLibellesReferences(name, titles, value);
        SplitString(titles, m_astrTitres, '\t');
        m_strNom = name;
        m_nValeur = value;
        m_pLibelles = &printing->GetListeLibelles();
    }
}

CGrilleMontage::~CGrilleMontage() = default;

void CGrilleMontage::Creer(const CRect& rect, CWnd* parent, UINT id) {
    if (!CDataGridWnd::Create(0x50010000, rect, parent, id, FALSE, TRUE, FALSE)) return;
    AppliquerPoliceRefs();
}

void CGrilleMontage::titrerColonnes(BOOL redraw) {
    if (m_astrTitres.GetSize() < 4 || GetColCount() < kColonnes) return;
    for (int c = 2; c < kColonnes; ++c) {
        SetColumnTitle(UINT(c), m_astrTitres[c - 2], redraw);
        ShowColumn(UINT(c), TRUE);
    }
}

void CGrilleMontage::InitialiserGrille() {
    SetGridStyle(2, FALSE);
    EnableRowResize(FALSE);
    SetRowNumbers(TRUE);
    SetRowHeight(0, 20);
    SetColCount(kColonnes);
    for (int c = 0; c < kColonnes; ++c)
        SetColumnWidth(UINT(c), int(CConfiguration::GetSettingInt(kReglagesLargeurs[c], kLargeurs[c])), kDrapeauxLargeurs[c]);
    m_awGenres.SetSize(GetRowCount());
    titrerColonnes(FALSE);
}

void CGrilleMontage::DefinirColonnes(LPCTSTR titles, LPCTSTR name, const LONG* value) {
    if (value) m_nValeur = *value;
    m_strNom = name ? name : "";
    SplitString(titles ? titles : "", m_astrTitres, '\t');
    titrerColonnes(TRUE);
}

void CGrilleMontage::AjouterElement(CBasicData* element) {
    if (!element) return;
    CObArray lines;
    element->GetReferencesDetail(lines, FALSE, FALSE, FALSE, m_nOptionLignes != 0);
    const int n = int(lines.GetSize());
    if (n > 0) {
        const int after = AddRows(UINT(n), 0);
        m_awGenres.SetSize(after);
        for (int i = 0; i < n; ++i) {
            const UINT row = UINT(after - n + i);
            const auto* line = static_cast<const CLigneRef*>(lines[i]);
            m_awGenres[row] = kGenreReference;
            CString text;
            line->GetTexteColonne(0, text);
            SetCellText(row, 2, text, FALSE);
            line->GetTexteColonne(1, text);
            SetCellText(row, 3, text, FALSE);
            if (i > 0) continue;
            line->GetTexteColonne(4, text);
            SetCellText(row, 4, text, FALSE);
            text.Empty();
            if (CChoixCatalogue* choice = element->GetChoix(FALSE)) choice->GetNomFonc(text);
            SetCellText(row, 5, text, FALSE);
        }
    }
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) delete lines[i];
}

void CGrilleMontage::AjouterLignesVides(int count) {
    if (count <= 0) return;
    const int after = AddRows(UINT(count), 0);
    m_awGenres.SetSize(after);
    for (int r = std::max(1, after - count); r < after; ++r) m_awGenres[r] = 0;
}

COLORREF CGrilleMontage::GetCouleurFond(UINT row, UINT) {
    switch (row < UINT(m_awGenres.GetSize()) ? m_awGenres[row] : 0) {
    case 1: return ::GetSysColor(COLOR_BTNFACE);
    case 2: return RGB(0xDC, 0xDC, 0xDC);
    case 3: return RGB(0xF0, 0xF0, 0xF0);
    default: return ::GetSysColor(COLOR_WINDOW);
    }
}

void CGrilleMontage::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) {
    if (pDC && pRect && row > 0 && col > 0) {
        CRect r(*pRect);
        r.InflateRect(2, 2);
        CBrush brush(GetCouleurFond(row, col));
        pDC->FillRect(&r, &brush);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
    }
    CAsiGrilleBase::DrawCellText(pDC, row, col, pRect, lpszText);
}

void CGrilleMontage::TrierSelection() {
    for (INT_PTR i = 1; i < m_awSelection.GetSize(); ++i) {
        const WORD row = m_awSelection[i];
        INT_PTR j = i;
        for (; j > 0 && m_awSelection[j - 1] > row; --j) m_awSelection[j] = m_awSelection[j - 1];
        m_awSelection[j] = row;
    }
}

BOOL CGrilleMontage::ContientLignes() { return GetSafeHwnd() && GetRowCount() > 1; }

void CGrilleMontage::OnSelectionChanged(CWordArray& rows) {
    CAsiGrilleBase::OnSelectionChanged(rows);
    m_awSelection.Copy(rows);
    SignalerSelection();
}

void CGrilleMontage::SignalerSelection() {
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(framework::msgSelectionChange, 1, reinterpret_cast<LPARAM>(this));
}

LRESULT CGrilleMontage::OnInterrogationSelection(WPARAM, LPARAM selection) {
    return RepondreInterrogation(selection, m_awSelection.GetSize() > 0);
}

LRESULT CGrilleMontage::OnEditionSelection(WPARAM code, LPARAM) {
    if (code != 2) return 0;
    TrierSelection();
    // The data columns: 1 ... the last one.
    const BOOL copied = CopyTextToClipboard(TexteLignes(m_awSelection, GetColCount() - 1), this);
    return LRESULT(copied ? 1 : 0) << 16;
}

BOOL CGrilleMontage::OuvrirMenuContextuel(int, int) {
    m_bMenu = TRUE;
    ::GetCursorPos(&m_ptMenu);
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(framework::msgSelectionMenuContextuel, 0, 0);
    return TRUE;
}

void CGrilleMontage::ConstruireMenu(CMenu& menu) {
    if (m_awSelection.GetSize()) AppendTranslatedMenuItem(&menu, IDM_REFS_COPIER, FALSE, FALSE);
    if (GetRowCount() > 1) {
        AppendTranslatedMenuItem(&menu, IDM_REFS_EXPORTER, TRUE, FALSE);
        const CString print = TexteTraduit(IDS_REFS_IMPRIMER);
        if (!print.IsEmpty()) menu.AppendMenu(MF_STRING, IDM_REFS_IMPRIMER, print);
    }
}

LRESULT CGrilleMontage::OnMenuContextuel(WPARAM, LPARAM) {
    if (!m_bMenu) return 1;
    SuivreMenu(m_ptMenu, [this](CMenu& menu) { ConstruireMenu(menu); });
    return 1;
}

BOOL CGrilleMontage::OnCommand(WPARAM wParam, LPARAM lParam) {
    BOOL handled = TRUE;
    switch (LOWORD(wParam)) {
    case IDM_REFS_COPIER: BaoEvenement(ID_EDIT_COPY); break;
    case IDM_REFS_EXPORTER:
        if (CWnd* parent = GetParent()) parent->SendMessage(views::msgRefsExporter, 0, 0);
        break;
    case IDM_REFS_IMPRIMER: BaoEvenement(ID_FILE_PRINT); break;
    default: handled = CAsiGrilleBase::OnCommand(wParam, lParam); break;
    }
    m_bMenu = FALSE;
    return handled;
}

void CGrilleMontage::ExporterTexte(LPCTSTR path) { views::SignalerExport(EcrireTexte(path), path); }

LONG CGrilleMontage::Imprimer(LPCTSTR title, BOOL preview, BOOL variant, LONG value) {
    if (CDezorodoApp* app = GetDezorodoApp()) app->SetPrinterOrientation(1);
    CObArray elements;
    if (m_pLibelles) {
        AjouterEnteteImpression(elements, m_strNom, *m_pLibelles, variant);
        AjouterFinEnteteImpression(elements, -1);
    }
    m_impression.SetTitle(title ? title : "");
    m_impression.SetElements(elements);
    m_impression.SetSource(this);
    return m_impression.Imprimer(preview, variant ? value : 1);
}

// ---- the page ----

IMPLEMENT_DYNCREATE(CMontageView, CFormView)

BEGIN_MESSAGE_MAP(CMontageView, CFormView)
    ON_WM_SIZE()
    ON_WM_PARENTNOTIFY()
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnSelectionImpression)
    ON_REGISTERED_MESSAGE(views::msgRefsExporter, OnRefsExporter)
END_MESSAGE_MAP()

CMontageView::CMontageView() : CFormView(IDD_VUE_MONTAGE) {}

CMontageView::~CMontageView() = default;

// The form's own initial update is not run: its one control only marks the grid's place.
void CMontageView::OnInitialUpdate() {
    CRect rect(6, 6, 70, 70);
    if (CWnd* place = GetDlgItem(IDC_REFS_GRILLE)) {
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    m_nLargeurMin = rect.right + rect.left;
    m_nHauteurMin = rect.bottom + rect.left;
    m_grille.Creer(rect, this, IDC_REFS_GRILLE);
    if (m_grille.GetSafeHwnd()) m_grille.ShowWindow(SW_SHOW);
    m_grille.InitialiserGrille();
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CMontageView::OnSize(UINT type, int cx, int cy) {
    CFormView::OnSize(type, cx, cy);
    const int width = std::max(cx, m_nLargeurMin), height = std::max(cy, m_nHauteurMin);
    SetScrollSizes(MM_TEXT, CSize(width, height));
    if (!m_grille.GetSafeHwnd()) return;
    CRect rect;
    m_grille.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_grille.MoveWindow(rect.left, rect.top, width - 2 * rect.left, height - rect.left - rect.top, TRUE);
}

void CMontageView::OnParentNotify(UINT message, LPARAM lParam) {
    CFormView::OnParentNotify(message, lParam);
    if (LOWORD(message) == WM_RBUTTONDOWN && m_grille.GetSafeHwnd() && m_grille.IsWindowVisible())
        m_grille.OuvrirMenuContextuel(0, 0);
}

LRESULT CMontageView::OnSelectionImpression(WPARAM code, LPARAM value) {
    CDezorodoDoc* doc = CDezorodoDoc::GetActiveDoc();
    const CString title = doc ? doc->GetTitle() : CString();
    return views::ProtocoleImpression(doc, code, value, ContientLignes(), [&](BOOL preview, BOOL variant, LONG given) {
        return m_grille.Imprimer(title, preview, variant, given);
    });
}

LRESULT CMontageView::OnRefsExporter(WPARAM, LPARAM) {
    BaoEvenement(kCommandeExporterRefs);
    return kMessageTraite;
}
