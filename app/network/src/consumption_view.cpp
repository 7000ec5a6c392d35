// The consumption view's form: layout, the factor sliders, the overload colours, the
// segment list and its selection, the two registered messages and the report.
#include <algorithm>
#include <cstdlib>

#include "dialog_control.h"
#include "bpres_network_doc_ids.h"
#include "bpres_network_ids.h"
#include "framework/frame_messages.h"
#include "framework/grid_print.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/configuration.h"
#include "network/consumption_view.h"
#include "network/network_host.h"
#include "text_file_aside.h"
#include "resource_text.h"

IMPLEMENT_DYNCREATE(CAsiConsoView, CFormView)

BEGIN_MESSAGE_MAP(CAsiConsoView, CFormView)
    ON_WM_SIZE()
    ON_WM_PARENTNOTIFY()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_HSCROLL()
    ON_WM_CTLCOLOR()
    ON_EN_UPDATE(IDC_CONSO_CAPACITE, OnMajCapacite)
    ON_CBN_SELCHANGE(IDC_CONSO_SEGMENTS, OnChangerSegment)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnSelectionImpression)
END_MESSAGE_MAP()

namespace {

constexpr LRESULT kTraite = 0x10000;
const int kBande[] = {IDC_CONSO_BANDE, IDC_CONSO_BAS_GRILLE, IDC_CONSO_TEXTE_1, IDC_CONSO_TEXTE_2, IDC_CONSO_TEXTE_3,
                      IDC_CONSO_TEXTE_4, IDC_CONSO_TEXTE_5, IDC_CONSO_TEXTE_6, IDC_CONSO_CURSEUR_VARIABLE,
                      IDC_CONSO_CURSEUR_GLOBAL, IDC_CONSO_VARIABLE_MIN, IDC_CONSO_VARIABLE_MAX, IDC_CONSO_GLOBAL_MIN,
                      IDC_CONSO_GLOBAL_MAX, IDC_CONSO_COURANT, IDC_CONSO_FACTEUR, IDC_CONSO_DEMANDE, IDC_CONSO_TOTAL};

// A horizontal trackbar's standard height, ticks below: 8 pixels above its full 20-pixel
// thumb, the ticks 2 under it and their 3 pixels.
constexpr int kHauteurCurseur = 33;

CRect rectDans(const CWnd& parent, const CWnd& control) {
    CRect r;
    control.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

}  // namespace

CAsiConsoView::CAsiConsoView() : CFormView(IDD_VUE_CONSO) {
    m_mapSegments.InitHashTable(17);
    m_brosseSurcharge.CreateSolidBrush(RGB(255, 0, 0));
}

CAsiConsoView::~CAsiConsoView() {
    delete m_pGrille;
    POSITION position = m_mapSegments.GetStartPosition();
    while (position) {
        LONG number = 0;
        CConsoSegment* segment = nullptr;
        m_mapSegments.GetNextAssoc(position, number, segment);
        delete segment;
    }
    m_mapSegments.RemoveAll();
}

void CAsiConsoView::setTexte(int id, LPCTSTR format, double value) {
    CString text;
    text.Format(format, value);
    SetDlgItemText(id, text);
}

void CAsiConsoView::CreerGrille() {
    m_pGrille = network::Host().CreerGrilleConso();
    if (m_pGrille && !m_pGrille->Creer(m_rectGrille, this, IDC_CONSO_GRILLE)) {
        delete m_pGrille;
        m_pGrille = nullptr;
    }
}

void CAsiConsoView::OnInitialUpdate() {
    m_bInitialisation = TRUE;
    CFormView::OnInitialUpdate();
    auto* doc = dynamic_cast<CAsiDoc*>(GetDocument());
    m_pDocConso = doc ? doc->GetDocConso() : nullptr;
    const LONG kept = m_pDocConso ? m_pDocConso->m_nSegmentSelectionne : -1;
    CConfiguration::GetDefaultFont();

    if (CWnd* place = GetDlgItem(IDC_CONSO_GRILLE)) {
        m_rectGrille = rectDans(*this, *place);
        // The grid keeps the margin on its right that it has on its left.
        m_tailleMin = CSize(m_rectGrille.right + m_rectGrille.left, m_rectGrille.bottom);
    }
    if (CWnd* list = GetDlgItem(IDC_CONSO_SEGMENTS)) m_nLargeurSegments = rectDans(*this, *list).Width();
    disposerCurseurs();
    CreerGrille();
    if (CWnd* band = GetDlgItem(IDC_CONSO_BANDE)) {
        CRect rect;
        band->GetWindowRect(&rect);
        m_nHauteurBande = rect.Height();
        m_tailleMin.cy += m_nHauteurBande;
    }

    m_dFacteurVariable = m_pDocConso ? m_pDocConso->m_dFacteurVariable : 0.5;
    m_dFacteurGlobal = m_pDocConso ? m_pDocConso->m_dFacteurGlobal : 1.0;
    m_dFacteurAffiche = m_dFacteurVariable;
    afficherFacteurs();
    setTexte(IDC_CONSO_VARIABLE_MIN, "%.2f", 0.25);
    setTexte(IDC_CONSO_VARIABLE_MAX, "%.1f", 1.0);
    setTexte(IDC_CONSO_GLOBAL_MIN, "%.1f", 1.0);
    setTexte(IDC_CONSO_GLOBAL_MAX, "%.1f", 1.3);
    setTexte(IDC_CONSO_FACTEUR, "%.3f", m_dFacteurVariable);

    SetDlgItemText(IDC_CONSO_CAPACITE, m_strCapacite);
    for (int id : {IDC_CONSO_COURANT, IDC_CONSO_DEMANDE, IDC_CONSO_TOTAL}) SetDlgItemText(id, "0.0 A");
    m_dCourantTotal = m_dDemande = m_dTotalReseau = 0.0;
    CRect client;
    GetClientRect(&client);
    disposer();

    if (CAsiDocMat* hardware = doc ? doc->GetDocMat() : nullptr) {
        CObArray consumers, supplies;
        hardware->GetConsommateurs(consumers);
        for (int i = 0; i < consumers.GetSize(); ++i) {
            auto* element = static_cast<CAsiDataMat*>(consumers[i]);
            if (element->m_nType == kTypeRepeteur)
                AjouterRepeteur(element, TRUE, FALSE);
            else
                AjouterConsommateur(element, TRUE, FALSE);
        }
        hardware->GetAlimentations(supplies);
        for (int i = 0; i < supplies.GetSize(); ++i) AjouterAlimentation(static_cast<CAsiDataMat*>(supplies[i]), TRUE, FALSE);
    }
    SelectionnerSegment(kept);
    POSITION position = m_mapSegments.GetStartPosition();
    while (position) {
        LONG number = 0;
        CConsoSegment* segment = nullptr;
        m_mapSegments.GetNextAssoc(position, number, segment);
        SignalerSurcharge(segment, number, TRUE);
    }
    m_bInitialisation = FALSE;
}

void CAsiConsoView::afficherFacteurs() {
    network::ControleDialogue<CSliderCtrl> variableControle(*this, IDC_CONSO_CURSEUR_VARIABLE);
    CSliderCtrl* variable = variableControle.get();
    network::ControleDialogue<CSliderCtrl> globalControle(*this, IDC_CONSO_CURSEUR_GLOBAL);
    CSliderCtrl* global = globalControle.get();
    for (CSliderCtrl* slider : {variable, global}) {
        if (!slider) continue;
        slider->SetRange(0, 100);
        slider->SetTicFreq(10);
    }
    if (variable) variable->SetPos(int((m_dFacteurVariable - 0.25) * 133.333));
    if (global) global->SetPos(int((m_dFacteurGlobal - 1.0) * 333.333));
}

// The sliders at a trackbar's standard height (the template's leave their ticks out),
// grown downwards: their titles are right above them.
void CAsiConsoView::disposerCurseurs() {
    for (int id : {IDC_CONSO_CURSEUR_VARIABLE, IDC_CONSO_CURSEUR_GLOBAL})
        if (CWnd* slider = GetDlgItem(id)) {
            CRect r = rectDans(*this, *slider);
            if (r.Height() >= kHauteurCurseur) continue;
            r.bottom = r.top + kHauteurCurseur;
            slider->MoveWindow(&r, FALSE);
        }
}

// The segment list as wide as its longest number needs, never narrower than the template's.
void CAsiConsoView::ajusterListeSegments() {
    network::ControleDialogue<CComboBox> listControle(*this, IDC_CONSO_SEGMENTS);
    CComboBox* list = listControle.get();
    if (!list) return;
    CClientDC dc(list);
    CFont* old = dc.SelectObject(list->GetFont());
    int widest = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetLBText(i, text);
        widest = std::max<int>(widest, dc.GetTextExtent(text).cx);
    }
    dc.SelectObject(old);
    // The text's margins inside the edges, the edges and the drop-down button.
    const int width = std::max(m_nLargeurSegments, widest + 6 + 4 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL));
    CRect r = rectDans(*this, *list);
    if (r.Width() == width) return;
    r.right = r.left + width;
    list->MoveWindow(&r);
}

// The bottom band ends at the form's bottom; the grid fills the area down to 10 above 1068,
// across the form's width.
void CAsiConsoView::disposer() {
    CRect client;
    GetClientRect(&client);
    const int height = std::max<int>(client.Height(), m_tailleMin.cy);
    CWnd* band = GetDlgItem(IDC_CONSO_BANDE);
    if (band) {
        CRect rect;
        band->GetWindowRect(&rect);
        ScreenToClient(&rect);
        const int dy = height - rect.bottom;
        for (int id : kBande)
            if (CWnd* control = GetDlgItem(id)) {
                CRect r;
                control->GetWindowRect(&r);
                ScreenToClient(&r);
                r.OffsetRect(0, dy);
                control->MoveWindow(&r, FALSE);
            }
    }
    if (CWnd* below = GetDlgItem(IDC_CONSO_BAS_GRILLE)) {
        CRect r;
        below->GetWindowRect(&r);
        ScreenToClient(&r);
        m_nBasGrille = r.top - 10;
        if (m_nBasGrille > m_rectGrille.top) m_rectGrille.bottom = m_nBasGrille;
    }
    const int width = std::max<int>(client.Width(), m_tailleMin.cx);
    if (!m_rectGrille.IsRectEmpty()) m_rectGrille.right = width - m_rectGrille.left;
    if (m_pGrille) m_pGrille->Deplacer(m_rectGrille);
    Invalidate();
}

void CAsiConsoView::OnSize(UINT type, int cx, int cy) {
    CFormView::OnSize(type, cx, cy);
    if (!GetDlgItem(IDC_CONSO_BANDE)) return;
    SetScrollSizes(MM_TEXT, CSize(std::max<int>(cx, m_tailleMin.cx), std::max<int>(cy, m_tailleMin.cy)));
    disposer();
}

void CAsiConsoView::OnParentNotify(UINT message, LPARAM lParam) {
    CFormView::OnParentNotify(message, lParam);
    const UINT event = LOWORD(message);
    if ((event != WM_LBUTTONDOWN && event != WM_RBUTTONDOWN) || !m_pGrille || !m_pGrille->EstVisible()) return;
    const CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    if (!m_rectGrille.PtInRect(point)) return;
    const CPoint inGrid = point - m_rectGrille.TopLeft();
    if (event == WM_LBUTTONDOWN)
        m_pGrille->ClicGauche(inGrid);
    else
        m_pGrille->ClicDroit(inGrid);
}

void CAsiConsoView::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    const int id = bar ? bar->GetDlgCtrlID() : 0;
    if (id != IDC_CONSO_CURSEUR_VARIABLE && id != IDC_CONSO_CURSEUR_GLOBAL) {
        CFormView::OnHScroll(code, position, bar);
        return;
    }
    network::ControleDialogue<CSliderCtrl> slider(*this, id);
    const int at = slider.get() ? slider.get()->GetPos() : 0;
    if (id == IDC_CONSO_CURSEUR_VARIABLE)
        m_dFacteurVariable = FacteurVariable(at);
    else
        m_dFacteurGlobal = FacteurGlobal(at);
    m_dFacteurAffiche = m_dFacteurVariable;
    setTexte(IDC_CONSO_FACTEUR, "%.3f", m_dFacteurAffiche);
    POSITION pos = m_mapSegments.GetStartPosition();
    while (pos) {
        LONG number = 0;
        CConsoSegment* segment = nullptr;
        m_mapSegments.GetNextAssoc(pos, number, segment);
        segment->m_dFacteurVariable = m_dFacteurVariable;
        segment->m_dFacteurGlobal = m_dFacteurGlobal;
        segment->Recalculer();
        if (number != m_nSegment) continue;
        m_bSurchargeAffichee = segment->m_dDemande > segment->m_dCapacite;
        m_dDemande = segment->m_dDemande;
        setTexte(IDC_CONSO_DEMANDE, "%.3f A", m_dDemande / 1000.0);
        if (CWnd* capacity = GetDlgItem(IDC_CONSO_CAPACITE)) capacity->Invalidate();
    }
    afficherTotal();
    if (m_pDocConso) {
        m_pDocConso->m_dFacteurVariable = m_dFacteurVariable;
        m_pDocConso->m_dFacteurGlobal = m_dFacteurGlobal;
    }
    if (CDocument* doc = GetDocument()) doc->SetModifiedFlag(TRUE);
}

HBRUSH CAsiConsoView::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) {
    const int id = wnd ? wnd->GetDlgCtrlID() : 0;
    if (m_bSurchargeAffichee && (id == IDC_CONSO_CAPACITE || id == IDC_CONSO_DEMANDE)) {
        // A brush of its own: with none, the control's default colours would cover the red.
        dc->SetBkColor(RGB(255, 0, 0));
        return HBRUSH(m_brosseSurcharge.GetSafeHandle());
    }
    return CFormView::OnCtlColor(dc, wnd, kind);
}

void CAsiConsoView::OnMajCapacite() { GetDlgItemText(IDC_CONSO_CAPACITE, m_strCapacite); }

void CAsiConsoView::SelectionnerSegment(LONG number) {
    network::ControleDialogue<CComboBox> listControle(*this, IDC_CONSO_SEGMENTS);
    CComboBox* list = listControle.get();
    if (!list) return;
    CString text;
    text.Format("%d", int(number));
    const int index = list->FindStringExact(-1, text);
    if (index >= 0) list->SetCurSel(index);
    OnChangerSegment();
}

void CAsiConsoView::OnChangerSegment() {
    network::ControleDialogue<CComboBox> listControle(*this, IDC_CONSO_SEGMENTS);
    CComboBox* list = listControle.get();
    CString text;
    if (list && list->GetCurSel() >= 0) list->GetLBText(list->GetCurSel(), text);
    m_nSegment = std::atoi(text);
    CConsoSegment* selected = GetSegment(m_nSegment);
    if (!selected) return;
    if (m_pGrille) {
        m_pGrille->Reinitialiser();
        m_pGrille->SetRedessin(FALSE);
        int row = 0;
        for (POSITION pos = selected->m_listeConsommateurs.GetHeadPosition(); pos;)
            m_pGrille->InsererLigne(++row, *static_cast<CConsoLigne*>(selected->m_listeConsommateurs.GetNext(pos)));
        m_pGrille->SetRedessin(TRUE);
    }
    afficherSegment(selected);
    if (m_pDocConso) m_pDocConso->m_nSegmentSelectionne = m_nSegment;
}

void CAsiConsoView::afficherSegment(CConsoSegment* segment) {
    m_bSurchargeAffichee = segment->m_dDemande > segment->m_dCapacite;
    m_dCourantTotal = segment->m_dCourantTotal;
    m_dDemande = segment->m_dDemande;
    setTexte(IDC_CONSO_CAPACITE, "%.3f A", segment->m_dCapacite / 1000.0);
    setTexte(IDC_CONSO_COURANT, "%.3f A", m_dCourantTotal / 1000.0);
    setTexte(IDC_CONSO_DEMANDE, "%.3f A", m_dDemande / 1000.0);
}

void CAsiConsoView::afficherTotal() {
    m_dTotalReseau = 0.0;
    POSITION position = m_mapSegments.GetStartPosition();
    while (position) {
        LONG number = 0;
        CConsoSegment* segment = nullptr;
        m_mapSegments.GetNextAssoc(position, number, segment);
        m_dTotalReseau += segment->m_dDemande / 1000.0;
    }
    setTexte(IDC_CONSO_TOTAL, "%.3f A", m_dTotalReseau);
}

LRESULT CAsiConsoView::OnSelectionImpression(WPARAM query, LPARAM value) {
    CDezorodoDoc* doc = dynamic_cast<CDezorodoDoc*>(GetDocument());
    switch (query) {
    case 1: {
        CString orientation;
        return doc && doc->GetPropriete("RefsOrientation", orientation) ? std::atoi(orientation) : 1;
    }
    case 2: {
        CString orientation;
        orientation.Format("%d", int(value));
        if (doc) doc->SetPropriete("RefsOrientation", orientation);
        return kTraite;
    }
    case 3: case 4:
        if (value) *reinterpret_cast<LONG*>(value) = m_pGrille && m_pGrille->PlusDUneLigne() ? 1 : 0;
        return kTraite;
    case 5: case 6:
        ImprimerGrille(query == 6, FALSE, 0);
        return kTraite;
    case 7:
        return ImprimerGrille(FALSE, TRUE, value);
    default:
        return kTraite;
    }
}

// The printed header: the grid's title and heading lines, then the segment, its capacity,
// the two factors and the currents, as items of the grid printing.
LRESULT CAsiConsoView::ImprimerGrille(BOOL preview, BOOL exporting, LPARAM value) {
    if (!m_pGrille) return 0;
    CObArray entete;
    CString titre, lignes[4];
    if (m_pGrille->GetEntetes(titre, lignes)) {
        const auto ajouter = [&](const CString& text) {
            entete.Add(new CImpressionElement(CImpressionElement::kTexte, (LPCTSTR)text));
        };
        ajouter(titre);
        if (!exporting) ajouter(lignes[0]);
        ajouter(lignes[1]);
        ajouter(lignes[exporting ? 3 : 2]);
        CString text;
        text.Format("%s %d", (LPCTSTR)network::texteRessource(IDS_CONSO_TITRE_SEGMENT), int(m_nSegment));
        ajouter(text);
        ajouter(network::texteRessource(IDS_CONSO_CAPACITE) + " " + m_strCapacite);
        text.Format("%s %.3f", (LPCTSTR)network::texteRessource(IDS_CONSO_FACTEUR_VARIABLE), m_dFacteurVariable);
        ajouter(text);
        text.Format("%s %.3f", (LPCTSTR)network::texteRessource(IDS_CONSO_FACTEUR_GLOBAL), m_dFacteurGlobal);
        ajouter(text);
        // The segment's currents are kept in milliamperes; paper shows amperes, as the page does.
        text.Format("%s %.3f A", (LPCTSTR)network::texteRessource(IDS_CONSO_COURANT_TOTAL), m_dCourantTotal / 1000.0);
        ajouter(text);
        text.Format("%s %.3f A", (LPCTSTR)network::texteRessource(IDS_CONSO_DEMANDE), m_dDemande / 1000.0);
        ajouter(text);
        text.Format("%s %.3f A", (LPCTSTR)network::texteRessource(IDS_CONSO_TOTAL_RESEAU), m_dTotalReseau);
        ajouter(text);
    }
    CDocument* doc = GetDocument();
    const LRESULT result = m_pGrille->Imprimer(entete, doc ? (LPCTSTR)doc->GetTitle() : "", preview, exporting, value);
    for (INT_PTR i = 0; i < entete.GetSize(); ++i) delete entete[i];
    return result;
}

// The report is written aside; 6051 tells where, once it is there.
void CAsiConsoView::ExporterConso(LPCTSTR path) {
    const BOOL written = network::EcrireFichierTexte(path, [&](CStdioFile& file) {
        CString text;
        text.Format("%s %d\n\n", (LPCTSTR)network::texteRessource(IDS_CONSO_NOMBRE_SEGMENTS), GetNombreSegments());
        file.WriteString(text);
        text.Format("%s %.3f\n", (LPCTSTR)network::texteRessource(IDS_CONSO_FACTEUR_VARIABLE), m_dFacteurVariable);
        file.WriteString(text);
        text.Format("%s %.3f\n", (LPCTSTR)network::texteRessource(IDS_CONSO_FACTEUR_GLOBAL), m_dFacteurGlobal);
        file.WriteString(text);
        text.Format("%s %.3f\n\n", (LPCTSTR)network::texteRessource(IDS_CONSO_FACTEUR_AFFICHE), m_dFacteurAffiche);
        file.WriteString(text);
        text.Format("%s %.3f A\n", (LPCTSTR)network::texteRessource(IDS_CONSO_TOTAL_RESEAU), m_dTotalReseau);
        file.WriteString(text);
        POSITION position = m_mapSegments.GetStartPosition();
        while (position) {
            LONG number = 0;
            CConsoSegment* segment = nullptr;
            m_mapSegments.GetNextAssoc(position, number, segment);
            segment->EcrireRapport(file, int(number));
        }
    });
    CString text;
    if (!written) {
        AfxFormatString1(text, IDS_FICHIER_NON_ECRIT, path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    text.Format(network::texteRessource(IDS_CONSO_RAPPORT_ECRIT), GetNombreSegments(), path);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
