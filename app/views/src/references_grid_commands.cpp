// The references grid's dealings with the user and its host: selection messages, title
// clicks, the context menu and its commands, copy, text export and printing.
#include "views/references_grid.h"

#include "views/text_export.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/monitor_app.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "framework/utilities.h"
#include "network/choice_accumulator.h"

#include "bpres_references_ids.h"

BEGIN_MESSAGE_MAP(CGrilleRefs, CAsiGrilleBase)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnChangementSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnInterrogationSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionEdition, OnEditionSelection)
    ON_REGISTERED_MESSAGE(framework::msgSelectionMenuContextuel, OnMenuContextuel)
END_MESSAGE_MAP()

void CGrilleRefs::OnSelectionChanged(CWordArray& rows) {
    CAsiGrilleBase::OnSelectionChanged(rows);
    m_awSelection.Copy(rows);
    SignalerSelection();
}

void CGrilleRefs::SignalerSelection() {
    if (CFrameWnd* frame = GetParentFrame())
        frame->SendMessage(framework::msgSelectionChange, 1, reinterpret_cast<LPARAM>(this));
}

LRESULT CGrilleRefs::OnChangementSelection(WPARAM code, LPARAM) {
    if (code == 2) {
        CWordArray none;
        SetSelectedRows(none, TRUE);
    }
    return kMessageTraite;
}

LRESULT CGrilleRefs::OnInterrogationSelection(WPARAM, LPARAM selection) {
    return RepondreInterrogation(selection, m_awSelection.GetSize() > 0);
}

LRESULT CGrilleRefs::OnEditionSelection(WPARAM code, LPARAM) {
    if (code != 2) return 0;
    CopyTextToClipboard(TexteLignes(m_awSelection, int(m_awColonnes.GetSize())), this);
    return kMessageTraite;
}

BOOL CGrilleRefs::TesterClicTitre(int x, int y) {
    int column = -1;
    if (!TesterTitre(x, y, column)) return FALSE;
    if (column > 0 && column - 1 < m_awColonnes.GetSize()) TrierEtSignaler(m_awColonnes[column - 1]);
    return TRUE;
}

BOOL CGrilleRefs::OuvrirMenuContextuel(int x, int y) {
    CelluleMenu(x, y, m_nLigneMenu, m_nColonneMenu);
    if (m_nLigneMenu > 0) {
        BOOL selected = FALSE;
        for (INT_PTR i = 0; i < m_awSelection.GetSize(); ++i) selected = selected || m_awSelection[i] == m_nLigneMenu;
        if (!selected) {
            CWordArray rows;
            rows.Add(WORD(m_nLigneMenu));
            SetSelectedRows(rows, TRUE);
        }
    }
    m_bMenu = TRUE;
    ::GetCursorPos(&m_ptMenu);
    if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(framework::msgSelectionMenuContextuel, 0, 0);
    return TRUE;
}

void CGrilleRefs::ConstruireMenu(CMenu& menu) {
    if (m_awSelection.GetSize() && m_nLigneMenu > 0) AppendTranslatedMenuItem(&menu, IDM_REFS_COPIER, FALSE, FALSE);
    if (m_nColonneMenu > 0 && m_nLigneMenu >= 0 && m_nColonneMenu - 1 < m_awColonnes.GetSize()) {
        const CString text = TexteTraduit(IDS_REFS_TRIER);
        if (!text.IsEmpty()) {
            CString title;
            GetCellText(0, UINT(m_nColonneMenu), title);
            const BOOL current = m_awColonnes[m_nColonneMenu - 1] == GetCritere();
            if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING | (current ? MF_CHECKED | MF_GRAYED : 0), IDM_REFS_TRIER,
                            views::RemplirTexte(text, 0, title));
        }
    }
    if (PeutCumuler()) AppendTranslatedMenuItem(&menu, IDM_REFS_CUMULER, FALSE, m_bCumule);
    if (GetRowCount() > 1) {
        AppendTranslatedMenuItem(&menu, IDM_REFS_EXPORTER, TRUE, FALSE);
        const CString print = TexteTraduit(IDS_REFS_IMPRIMER);
        if (!print.IsEmpty()) menu.AppendMenu(MF_STRING, IDM_REFS_IMPRIMER, print);
    }
}

LRESULT CGrilleRefs::OnMenuContextuel(WPARAM, LPARAM) {
    if (!m_bMenu) return 1;
    SuivreMenu(m_ptMenu, [this](CMenu& menu) { ConstruireMenu(menu); });
    return 1;
}

void CGrilleRefs::effacerMenu() {
    m_bMenu = FALSE;
    m_nColonneMenu = 0;
    m_nLigneMenu = 0;
}

BOOL CGrilleRefs::OnCommand(WPARAM wParam, LPARAM lParam) {
    BOOL handled = TRUE;
    switch (LOWORD(wParam)) {
    case IDM_REFS_COPIER:
        BaoEvenement(ID_EDIT_COPY);
        break;
    case IDM_REFS_TRIER:
        if (m_nColonneMenu > 0 && m_nColonneMenu - 1 < m_awColonnes.GetSize())
            TrierEtSignaler(m_awColonnes[m_nColonneMenu - 1]);
        break;
    case IDM_REFS_EXPORTER:
        if (CWnd* parent = GetParent()) parent->SendMessage(views::msgRefsExporter, 0, 0);
        break;
    case IDM_REFS_CUMULER: {
        SetCumule(!m_bCumule);
        if (CWnd* parent = GetParent()) parent->PostMessage(views::msgRefsRegroupChange, WPARAM(m_bCumule), 0);
        break;
    }
    case IDM_REFS_IMPRIMER:
        BaoEvenement(ID_FILE_PRINT);
        break;
    default:
        handled = CAsiGrilleBase::OnCommand(wParam, lParam);
        break;
    }
    effacerMenu();
    return handled;
}

int CGrilleRefs::EcrireExport(LPCTSTR path) { return EcrireTexte(path); }

void CGrilleRefs::ExporterTexte(LPCTSTR path) {
    const int rows = EcrireExport(path);
    views::SignalerExport(rows, path);
}

LONG CGrilleRefs::Imprimer(LPCTSTR title, BOOL preview, BOOL variant, LONG value) {
    if (CDezorodoApp* app = GetDezorodoApp()) app->SetPrinterOrientation(1);
    for (INT_PTR i = 1; i < m_awColonnesCode.GetSize(); ++i) m_impression.SetColumnFont(m_awColonnesCode[i], &m_rendu);
    CObArray elements;
    if (m_pLibelles) {
        AjouterEnteteImpression(elements, m_strNom, *m_pLibelles, variant);
        AjouterFinEnteteImpression(elements, m_nColonneTriee);
    }
    m_impression.SetFormatsColonnes(m_awAlignements);
    m_impression.SetTitle(title ? title : "");
    m_impression.SetElements(elements);
    m_impression.SetSource(this);
    return m_impression.Imprimer(preview, variant ? value : 1);
}
