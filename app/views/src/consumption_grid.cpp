// The consumption grid: columns, rows filled from consumption lines, the supply choice,
// selection, title hits and printing.
#include "views/consumption_grid.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "framework/utilities.h"
#include "network/asi_data.h"
#include "network/configuration.h"
#include "network/segment_consumption.h"

#include "bpres_network_ids.h"

namespace {
// Set while a cell change is reported: an edit ending meanwhile is taken without a report.
bool s_bSignalement = false;

constexpr WORD kIdAlimentation = 2;
constexpr int kConsoHauteurMin = 20;
}  // namespace

BEGIN_MESSAGE_MAP(CAsiGrilleConso, CAsiGrilleBase)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnChangementSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnInterrogationSelection)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CAsiGrilleConso::CAsiGrilleConso() {
    SplitString(TexteTraduit(IDS_CONSO_COLONNES), m_astrTitres, '\t');
    for (WORD id : {0, 1, 2, 3}) m_awColonnes.Add(id);
    m_awColonnesDefaut.Copy(m_awColonnes);
    CString code;
    CConfiguration::GetCodeConfigImpression(code);
    if (CConfiguration* printing = CConfiguration::GetConfig(code)) m_pLibelles = &printing->GetListeLibelles();
}

CAsiGrilleConso::~CAsiGrilleConso() = default;

void CAsiGrilleConso::CreerFenetre(const CRect& rect, CWnd* parent, UINT id) {
    if (!CDataGridWnd::Create(0x50810000, rect, parent, id, TRUE, TRUE, FALSE)) return;
    AppliquerPoliceRefs();
    InitialiserGrille(0);
    CWordArray none;
    SetSelectedRows(none, TRUE);
}

BOOL CAsiGrilleConso::Creer(const CRect& rect, CWnd* parent, UINT id) {
    CreerFenetre(rect, parent, id);
    if (!GetSafeHwnd()) return FALSE;
    SetCellBackColor(::GetSysColor(COLOR_BTNFACE));
    SetCurrentCell(0, 1, FALSE);
    return TRUE;
}

void CAsiGrilleConso::InitialiserGrille(int rows) {
    SetGridStyle(2, FALSE);
    EnableRowResize(FALSE);
    SetRowNumbers(TRUE);
    m_nHauteurLigne = std::max<int>(m_nRowHeight, kConsoHauteurMin);
    SetRowHeight(0, m_nHauteurLigne);
    if (rows > 0) AddRows(UINT(rows), m_nHauteurLigne);
    ConstruireColonnes();
}

WORD CAsiGrilleConso::GetInfoColonne(WORD id, WORD& alignment, DWORD& fixed) {
    alignment = 0;
    fixed = 0;
    switch (id) {
    case 0: return 32;
    case 1: case 2: return 16;
    case 3: alignment = 1; return 16;
    default: return 8;
    }
}

int CAsiGrilleConso::ConstruireColonnes() {
    const int count = int(m_awColonnes.GetSize());
    SetColCount(UINT(count + 1));
    SetColumnWidth(0, 26, 1);
    for (int i = 0; i < count; ++i) {
        const WORD id = m_awColonnes[i];
        WORD alignment = 0;
        DWORD fixed = 0;
        const WORD share = GetInfoColonne(id, alignment, fixed);
        SetColumnWidth(UINT(i + 1), share, fixed ? 17 : 2);
        SetColumnTitle(UINT(i + 1), id < m_astrTitres.GetSize() ? LPCTSTR(m_astrTitres[id]) : "", FALSE);
        SetColumnType(UINT(id + 1), id == kIdAlimentation ? 0x30 : 0, 0, nullptr, TRUE);
        ShowColumn(UINT(i + 1), TRUE);
    }
    return count;
}

void CAsiGrilleConso::AppliquerFormats() {
    const int count = int(m_awColonnes.GetSize());
    m_awAlignements.SetSize(count);
    for (int i = 0; i < count; ++i) {
        WORD alignment = 0;
        DWORD fixed = 0;
        GetInfoColonne(m_awColonnes[i], alignment, fixed);
        SetColumnType(UINT(i + 1), 0, alignment, nullptr, FALSE);
        SetColumnTitleType(UINT(i + 1), 0, 1, nullptr, FALSE);
        m_awAlignements[i] = alignment;
    }
    m_awAlignements.InsertAt(0, WORD(1));
}

void CAsiGrilleConso::Reinitialiser() {
    SetRowCount(1);
    ConstruireColonnes();
    AppliquerFormats();
}

WORD CAsiGrilleConso::RemplirLignes(const CConsoLigne& line, WORD row) {
    CStringArray supplies;
    supplies.Add(TexteTraduit(IDS_CONSO_CABLE_JAUNE));
    if (line.m_pElement && line.m_pElement->AlimentableFilNoir()) supplies.Add(TexteTraduit(IDS_CONSO_CABLE_NOIR));
    SendMessage(WM_SETREDRAW, FALSE, 0);
    InsertRow(row, m_nHauteurLigne);
    SetCellType(row, 1, 0, 0, nullptr, FALSE);
    SetCellText(row, 1, line.m_strNom, FALSE);
    SetCellType(row, 2, 0, 0, nullptr, FALSE);
    SetCellText(row, 2, line.m_strReference.IsEmpty() ? "Inconnue" : LPCTSTR(line.m_strReference), FALSE);
    SetCellType(row, 3, 0x30, 0, nullptr, FALSE);
    SetCellEnum(row, 3, &supplies, line.m_bFilNoir == 1 ? 1 : 0, FALSE);
    SetCellType(row, 4, 4, 0, "x.xxx", FALSE);
    const double amperes = line.m_dCourant * 0.001;
    SetCellValue(row, 4, &amperes, FALSE);
    AppliquerFormats();
    SetRedessin(TRUE);
    return 0;
}

WORD CAsiGrilleConso::MajAffichage(WORD row) {
    SendMessage(WM_SETREDRAW, FALSE, 0);
    DeleteRow(row);
    AppliquerFormats();
    SetRedessin(TRUE);
    return 0;
}

WORD CAsiGrilleConso::DeselectionnerTout() {
    CWordArray none;
    SetSelectedRows(none, TRUE);
    return 1;
}

WORD CAsiGrilleConso::ContientLignes() { return GetSafeHwnd() && GetRowCount() > 1 ? 1 : 0; }

WORD CAsiGrilleConso::TesterClicTitre(int x, int y) {
    int column = -1;
    if (!TesterTitre(x, y, column)) return 0;
    if (column > 0 && column - 1 < m_awColonnes.GetSize()) OnTitreColonne(m_awColonnes[column - 1]);
    return 1;
}

// Making the supply cell current selects its row again: that inner change only keeps the
// rows, so that one change of the user's sends one "#SelectionChange".
void CAsiGrilleConso::OnSelectionChanged(CWordArray& rows) {
    CAsiGrilleBase::OnSelectionChanged(rows);
    m_awSelection.RemoveAll();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i] >= 1) m_awSelection.Add(rows[i]);
    if (m_bSelectionInterne) return;
    m_bSelectionInterne = TRUE;
    if (m_awSelection.GetSize() == 1)
        SetCurrentCell(m_awSelection[0], 3, FALSE);
    else if (m_awSelection.GetSize() > 1)
        SetCellType(m_awSelection[m_awSelection.GetSize() - 1], 1, 0, 0, nullptr, TRUE);
    m_bSelectionInterne = FALSE;
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(framework::msgSelectionChange, 1, reinterpret_cast<LPARAM>(this));
}

BOOL CAsiGrilleConso::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) {
    if (s_bSignalement) return TRUE;
    if (!CAsiGrilleBase::OnCellChange(row, col, lpszText, index)) return FALSE;
    s_bSignalement = true;
    if (CFrameWnd* frame = GetParentFrame()) frame->SendMessage(framework::msgDataMiseAJour, 27, LPARAM(WORD(row)));
    s_bSignalement = false;
    return TRUE;
}

LRESULT CAsiGrilleConso::OnChangementSelection(WPARAM code, LPARAM) {
    if (code == 2) DeselectionnerTout();
    return kMessageTraite;
}

LRESULT CAsiGrilleConso::OnInterrogationSelection(WPARAM, LPARAM selection) {
    return RepondreInterrogation(selection, m_awSelection.GetSize() > 0);
}

void CAsiGrilleConso::OnLButtonDblClk(UINT flags, CPoint point) {
    TesterClicTitre(point.x, point.y);
    CAsiGrilleBase::OnLButtonDblClk(flags, point);
}

LONG CAsiGrilleConso::ImprimerGrille(CObArray& elements, LPCTSTR title, BOOL preview, BOOL valueFlag, LONG value,
                                     WORD headerLine) {
    if (CDezorodoApp* app = GetDezorodoApp()) app->SetPrinterOrientation(1);
    if (m_pLibelles) {
        auto* rule = new CImpressionElement(CImpressionElement::kBande, 100);
        rule->m_nLigne = headerLine;
        elements.Add(rule);
        auto* titles = new CImpressionElement(CImpressionElement::kTitresColonnes, int(m_nNumeroEntete));
        titles->m_nLigne = headerLine + 1;
        titles->m_nAlignement = 5;
        titles->m_nPoids = 700;
        titles->m_crFond = 0xE6E6E6;
        elements.Add(titles);
    }
    m_impression.SetFormatsColonnes(m_awAlignements);
    m_impression.SetTitle(title ? title : "");
    m_impression.SetElements(elements);
    m_impression.SetSource(this);
    return m_impression.Imprimer(preview, valueFlag ? value : 1);
}

// The consumption view's header texts are laid out as every grid lays out its captions:
// its title, the captions, then its own lines one under the other from line 11.
LRESULT CAsiGrilleConso::Imprimer(CObArray& header, LPCTSTR title, BOOL preview, BOOL exporting, LPARAM value) {
    CObArray elements;
    const int next = exporting ? 1 : 0;   // exporting leaves caption 0 out
    int line = 11;
    for (INT_PTR i = 0; i < header.GetSize(); ++i) {
        auto* element = dynamic_cast<CImpressionElement*>(header[i]);
        if (!element) continue;
        if (i == 0 || next + int(i) <= 3) {
            FormerElementEntete(*element, i == 0 ? 0 : next + int(i), exporting);
        } else {
            element->m_nLigne = line++;
            element->m_nAlignement = 0;
        }
        elements.Add(element);
    }
    header.RemoveAll();
    return ImprimerGrille(elements, title, preview, exporting, LONG(value), kLigneEnteteConso);
}

void CAsiGrilleConso::InsererLigne(int row, const CConsoLigne& line) {
    if (row >= 1 && row <= 0xFFFF) RemplirLignes(line, WORD(row));
}

void CAsiGrilleConso::AfficherLigne(int row, const CConsoLigne& line) {
    if (row < 1 || row >= GetRowCount()) return;
    MajAffichage(WORD(row));
    RemplirLignes(line, WORD(row));
}

void CAsiGrilleConso::SupprimerLigne(int row) {
    if (row >= 1 && row < GetRowCount()) MajAffichage(WORD(row));
}

void CAsiGrilleConso::SelectionnerLigne(int row) {
    if (row < 1 || row >= GetRowCount()) return;
    CWordArray rows;
    rows.Add(WORD(row));
    SetSelectedRows(rows, TRUE);
}

BOOL CAsiGrilleConso::PlusDUneLigne() const { return const_cast<CAsiGrilleConso*>(this)->ContientLignes(); }

void CAsiGrilleConso::Deplacer(const CRect& rect) {
    if (GetSafeHwnd()) MoveWindow(&rect, TRUE);
}

BOOL CAsiGrilleConso::EstVisible() const { return GetSafeHwnd() && IsWindowVisible(); }

BOOL CAsiGrilleConso::GetEntetes(CString& titre, CString (&lignes)[4]) const {
    titre.Empty();
    for (int i = 0; i < 4; ++i)
        lignes[i] = m_pLibelles && i < m_pLibelles->m_saLibelles.GetSize() ? m_pLibelles->m_saLibelles[i] : CString();
    return m_pLibelles != nullptr;
}
