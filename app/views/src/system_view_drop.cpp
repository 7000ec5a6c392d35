// The system page's drag and drop: a slave's row dragged onto another row takes that
// address; the slaves in the way are pushed to the following addresses of their kind.
#include "views/system_view.h"

#include "network/address_table.h"
#include "network/asi_data.h"
#include "address_kind.h"

#include <cstdlib>

int CAsiSystView::DecalerOccupant(int r, CObArray& deplaces, int k) {
    if (r <= 0 || r >= m_nLignes) return 0;
    CAsiDataMat* occupant = EsclaveDeLigne(r);
    if (!occupant) return 1;
    CString n = texteAdresse(r + 1);
    int e = r + 1;
    bool continuerAuDecalage = false;  // step 4 directly (the pair below was freed)
    switch (k) {
    case 2:
        if (views::typeAdresse(n) != 3 || r + 2 > m_nLignes) return 0;
        e = r + 2;
        n = texteAdresse(e);
        if (views::typeAdresse(n) == 3) return 0;
        break;
    case 3:
        if (views::typeAdresse(n) == 2) {
            if (r + 2 > m_nLignes) return 0;
            e = r + 2;
            n = texteAdresse(e);
            if (views::typeAdresse(n) != 3) return 0;
        } else if (views::typeAdresse(n) == 3) {
            return 0;
        }
        break;
    default:
        if (views::typeAdresse(n) == 2) {
            if (EsclaveDeLigne(r + 1) && !DecalerOccupant(r + 1, deplaces, 2)) return 0;
            if (r + 2 <= m_nLignes && EsclaveDeLigne(r + 2) && !DecalerOccupant(r + 2, deplaces, 3)) return 0;
            e = r + 1;
            n = texteAdresse(e);
            continuerAuDecalage = true;
        } else if (views::typeAdresse(n) == 3) {
            return 0;
        }
        break;
    }
    if (continuerAuDecalage || EsclaveDeLigne(e)) {
        if (EsclaveDeLigne(e)) {
            if (e >= m_nLignes) return 0;
            if (!DecalerOccupant(e, deplaces, views::typeAdresse(n))) return 0;
        }
    }
    // The following address: the number of the next row, of this row's kind.
    const int numero = std::atoi(n);
    CString nouvelle;
    nouvelle.Format("%d%s", numero, k == 2 ? "A" : k == 3 ? "B" : "");
    CTableAdresses* table = tableAdresses();
    if (!table) return 0;
    const DWORD etat = table->GetEtat(numero);
    const bool dansTable = numero >= 1 && numero <= table->GetTaille();
    if (k == 2 && dansTable && (etat == CTableAdresses::MoitieA || etat == CTableAdresses::Pleine)) return 0;
    if (k == 3 && dansTable && (etat == CTableAdresses::MoitieB || etat == CTableAdresses::Pleine)) return 0;
    if (k == 1 && (!dansTable || etat != CTableAdresses::Libre)) return 0;
    const CString ancienne = texteAdresse(r);
    ViderLigne(r, TRUE);
    table->LibererAdresse(ancienne);
    occupant->m_strAdresse = nouvelle;
    table->AffecterAdresse(nouvelle);
    PlacerEsclave(occupant, nouvelle);
    deplaces.Add(occupant);
    return 1;
}

void CAsiSystView::Deposer(int T) {
    CAsiDataMat* D = m_pCourant;
    CTableAdresses* table = tableAdresses();
    if (!D || !table || !m_pGrille) return;
    if (T == 0) T = 1;
    CAsiDataMat* O = EsclaveDeLigne(T);
    const CString ancienne = D->GetAdresse();
    if (O != D) {
        const int s = views::typeAdresse(ancienne);
        int t = views::typeAdresse(texteAdresse(T));
        const int S = std::abs(ChercherLigne(ancienne));
        if (S > T) {
            ViderLigne(S, TRUE);
            table->LibererAdresse(ancienne);
            // The emptied row may have merged a pair above the target: the target moves.
        }
        CString nouvelle;
        bool echec = false;
        CObArray deplaces;
        if (s == 1 && t == 1) {
            nouvelle = texteAdresse(T);
        } else if (s != 1 && t == 1) {
            nouvelle = texteAdresse(T) + (s == 2 ? "A" : "B");
        } else if (s != 1) {
            nouvelle = texteAdresse(T);
        } else {
            nouvelle.Format("%d", std::atoi(texteAdresse(T)));
            BOOL libre = DecalerOccupant(T, deplaces, t);
            const int autre = t == 2 ? T + 1 : T - 1;
            if (libre && EsclaveDeLigne(autre)) libre = DecalerOccupant(autre, deplaces, t == 2 ? 3 : 2);
            if (t == 3) T = T - 1;
            O = EsclaveDeLigne(T);
            echec = !libre;
        }
        if (!echec && EsclaveDeLigne(T)) {
            t = views::typeAdresse(texteAdresse(T));
            DecalerOccupant(T, deplaces, t);
            O = EsclaveDeLigne(T);
            echec = O != nullptr;
        }
        // The slaves pushed aside are told whatever the drop's outcome, so that the tree and
        // the references follow their addresses.
        if (deplaces.GetSize() > 0) signaler(26, reinterpret_cast<LPARAM>(&deplaces));
        if (!echec) {
            if (S < T) {
                const int s2 = std::abs(ChercherLigne(ancienne));
                ViderLigne(s2, TRUE);
                table->LibererAdresse(ancienne);
            }
            table->AffecterAdresse(nouvelle);
            D->m_strAdresse = nouvelle;
            PlacerEsclave(D, CString());
            docModifie();
            signaler(25, reinterpret_cast<LPARAM>(D));
        } else if (S > T) {
            PlacerEsclave(D, ancienne);
            table->AffecterAdresse(ancienne);
        }
        m_pCourant = D;
    }
    m_pGrille->SetLigneSurlignee(std::abs(ChercherLigne(D->GetAdresse())));
}

void CAsiSystView::OnParentNotify(UINT message, LPARAM lParam) {
    if (LOWORD(message) == WM_LBUTTONDOWN && m_pGrille) {
        CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
        ClientToScreen(&point);
        int ligne = 0, colonne = 0;
        if (m_pGrille->LigneDepuisPoint(point, ligne, colonne) && EsclaveDeLigne(ligne)) {
            m_bGlisse = 1;
            m_hCurseurSauve = ::GetCursor();
            if (m_hCurseurGlisse) ::SetCursor(m_hCurseurGlisse);
            SetCapture();
        }
    }
    CScrollView::OnParentNotify(message, lParam);
}

void CAsiSystView::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bGlisse && m_pGrille && m_pGrille->m_pView) {
        CPoint ecran = point;
        ClientToScreen(&ecran);
        int ligne = 0, colonne = 0;
        if (m_pGrille->LigneDepuisPoint(ecran, ligne, colonne)) m_pGrille->SetLigneSurlignee(ligne);
        // Near the grid's top or bottom edge the grid scrolls by a line.
        CRect zone;
        m_pGrille->m_pView->GetClientRect(&zone);
        CPoint dansGrille = ecran;
        m_pGrille->m_pView->ScreenToClient(&dansGrille);
        if (dansGrille.y > zone.bottom - 1) m_pGrille->Defiler(TRUE);
        if (dansGrille.y < zone.top + 1) m_pGrille->Defiler(FALSE);
    }
    CScrollView::OnMouseMove(nFlags, point);
}

void CAsiSystView::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bGlisse) {
        m_bGlisse = 0;
        CPoint ecran = point;
        ClientToScreen(&ecran);
        int ligne = 0, colonne = 0;
        if (m_pCourant && m_pGrille && m_pGrille->LigneDepuisPoint(ecran, ligne, colonne)) Deposer(ligne);
        if (m_hCurseurSauve) ::SetCursor(m_hCurseurSauve);
        ::ReleaseCapture();
    }
    MajTempsCycle();
    CScrollView::OnLButtonUp(nFlags, point);
}
