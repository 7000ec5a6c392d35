// The consumption view's segments: made on first need, kept up to date as elements come,
// go, change or move, dropped when empty, and checked for overloads.
#include <cstdlib>

#include "dialog_control.h"
#include "bpres_network_doc_ids.h"
#include "network/asi_data.h"
#include "network/consumption_view.h"

namespace {

constexpr LRESULT kSegmentsTraite = 0x10000;
enum Genre { Consommateur, Repeteur, Alimentation };

int indexDe(const CPtrList& list, const CAsiDataMat* element, CConsoLigne** found = nullptr) {
    int index = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++index) {
        auto* line = static_cast<CConsoLigne*>(list.GetNext(pos));
        if (line->m_pElement != element) continue;
        if (found) *found = line;
        return index;
    }
    return -1;
}

}  // namespace

CConsoSegment* CAsiConsoView::GetSegment(LONG number) const {
    CConsoSegment* segment = nullptr;
    return m_mapSegments.Lookup(number, segment) ? segment : nullptr;
}

CConsoSegment* CAsiConsoView::segment(LONG number, BOOL create) {
    CConsoSegment* found = GetSegment(number);
    if (found || !create) return found;
    found = new CConsoSegment;
    found->m_dFacteurVariable = m_dFacteurVariable;
    found->m_dFacteurGlobal = m_dFacteurGlobal;
    found->Recalculer();
    m_mapSegments.SetAt(number, found);
    ajouterNumero(number);
    return found;
}

void CAsiConsoView::ajouterNumero(LONG number) {
    network::ControleDialogue<CComboBox> listControle(*this, IDC_CONSO_SEGMENTS);
    CComboBox* list = listControle.get();
    if (!list) return;
    CString text;
    text.Format("%d", int(number));
    list->AddString(text);
    ajusterListeSegments();
    if (list->GetCount() == 1) {
        list->SetCurSel(0);
        OnChangerSegment();
    }
}

void CAsiConsoView::AjouterConsommateur(CAsiDataMat* element, BOOL init, BOOL notify) {
    if (!element) return;
    const LONG number = element->m_nSegment;
    CConsoSegment* s = segment(number, TRUE);
    const int index = s->AjouterConsommateur(element);
    if (number == m_nSegment) {
        if (m_pGrille) m_pGrille->InsererLigne(index + 1, *static_cast<CConsoLigne*>(s->m_listeConsommateurs.GetTail()));
        afficherSegment(s);
    }
    afficherTotal();
    if (!init && notify) SignalerSurcharge(s, number, FALSE);
}

// A repeater of segment n feeds from segment n - 1 as well.
void CAsiConsoView::AjouterRepeteur(CAsiDataMat* element, BOOL init, BOOL notify) {
    if (!element) return;
    for (LONG number : {element->m_nSegment, element->m_nSegment - 1}) {
        if (number <= 0) continue;
        CConsoSegment* s = segment(number, TRUE);
        const int index = s->AjouterRepeteur(element);
        if (number == m_nSegment) {
            if (m_pGrille) m_pGrille->InsererLigne(index + 1, *static_cast<CConsoLigne*>(s->m_listeConsommateurs.GetTail()));
            afficherSegment(s);
        }
        if (!init && notify) SignalerSurcharge(s, number, FALSE);
    }
    afficherTotal();
}

void CAsiConsoView::AjouterAlimentation(CAsiDataMat* element, BOOL init, BOOL notify) {
    if (!element) return;
    const LONG number = element->m_nSegment;
    CConsoSegment* s = segment(number, TRUE);
    s->AjouterAlimentation(element);
    if (number == m_nSegment) afficherSegment(s);
    afficherTotal();
    if (!init && notify) SignalerSurcharge(s, number, FALSE);
}

void CAsiConsoView::retirer(CAsiDataMat* element, LONG number, BOOL notify, int kind) {
    CConsoSegment* s = GetSegment(number);
    if (!s) return;
    int index = -1;
    if (kind == Consommateur)
        index = s->RetirerConsommateur(element);
    else if (kind == Repeteur)
        index = s->RetirerRepeteur(element);
    else
        s->RetirerAlimentation(element);
    if (number == m_nSegment) {
        if (m_pGrille && index >= 0) m_pGrille->SupprimerLigne(index + 1);
        afficherSegment(s);
    }
    afficherTotal();
    if (s->EstVide())
        SupprimerSegment(number);
    else if (notify)
        SignalerSurcharge(s, number, FALSE);
}

void CAsiConsoView::RetirerConsommateur(CAsiDataMat* element, BOOL notify) {
    if (element) retirer(element, element->m_nSegment, notify, Consommateur);
}

void CAsiConsoView::RetirerRepeteur(CAsiDataMat* element, BOOL notify) {
    if (!element) return;
    retirer(element, element->m_nSegment, notify, Repeteur);
    if (element->m_nSegment - 1 > 0) retirer(element, element->m_nSegment - 1, notify, Repeteur);
}

void CAsiConsoView::RetirerAlimentation(CAsiDataMat* element, BOOL notify) {
    if (element) retirer(element, element->m_nSegment, notify, Alimentation);
}

void CAsiConsoView::SupprimerSegment(LONG number) {
    CConsoSegment* s = GetSegment(number);
    if (!s) return;
    m_mapSegments.RemoveKey(number);
    delete s;
    network::ControleDialogue<CComboBox> listControle(*this, IDC_CONSO_SEGMENTS);
    CComboBox* list = listControle.get();
    if (!list) return;
    CString text;
    text.Format("%d", int(number));
    const int index = list->FindStringExact(-1, text);
    if (index >= 0) list->DeleteString(index);
    list->SetCurSel(0);
    OnChangerSegment();
}

// The segment whose lines of the given kind hold the element (the highest number for a
// repeater, which also stands in the segment before it); -1 when none does.
LONG CAsiConsoView::segmentQuiContient(const CAsiDataMat* element) const {
    LONG found = -1;
    POSITION position = m_mapSegments.GetStartPosition();
    while (position) {
        LONG number = 0;
        CConsoSegment* s = nullptr;
        m_mapSegments.GetNextAssoc(position, number, s);
        if ((indexDe(s->m_listeConsommateurs, element) >= 0 || indexDe(s->m_listeAlimentations, element) >= 0) &&
            number > found)
            found = number;
    }
    return found;
}

void CAsiConsoView::ModifierElement(CAsiDataMat* element, BOOL notify, BOOL moved) {
    if (!element) return;
    if (moved) {
        const LONG former = segmentQuiContient(element);
        if (former < 0) return;
        retirer(element, former, FALSE, Consommateur);
        AjouterConsommateur(element, FALSE, notify);
        return;
    }
    const LONG number = element->m_nSegment;
    CConsoSegment* s = GetSegment(number);
    CConsoLigne* line = nullptr;
    const int index = s ? indexDe(s->m_listeConsommateurs, element, &line) : -1;
    if (index < 0) return;
    line->MajCourant();
    s->Recalculer();
    if (number == m_nSegment) {
        if (m_pGrille) {
            m_pGrille->AfficherLigne(index + 1, *line);
            m_pGrille->SelectionnerLigne(index + 1);
        }
        afficherSegment(s);
    }
    afficherTotal();
    if (notify) SignalerSurcharge(s, number, FALSE);
}

void CAsiConsoView::ModifierAlimentation(CAsiDataMat* element, BOOL notify) {
    const LONG former = element ? segmentQuiContient(element) : -1;
    if (former < 0) return;
    retirer(element, former, FALSE, Alimentation);
    AjouterAlimentation(element, FALSE, notify);
}

void CAsiConsoView::ModifierRepeteur(CAsiDataMat* element, BOOL notify) {
    const LONG former = element ? segmentQuiContient(element) : -1;
    if (former < 0) return;
    retirer(element, former, FALSE, Repeteur);
    if (former - 1 > 0) retirer(element, former - 1, FALSE, Repeteur);
    AjouterRepeteur(element, FALSE, notify);
}

void CAsiConsoView::BasculerFilNoir(int row) {
    CConsoSegment* s = GetSegment(m_nSegment);
    if (!s || row < 1 || row > s->m_listeConsommateurs.GetCount()) return;
    auto* line = static_cast<CConsoLigne*>(s->m_listeConsommateurs.GetAt(s->m_listeConsommateurs.FindIndex(row - 1)));
    if (!line->m_pElement) return;
    line->m_pElement->m_bFilNoir = !line->m_pElement->m_bFilNoir;
    line->m_bFilNoir = !line->m_bFilNoir;
    ModifierElement(line->m_pElement, TRUE, FALSE);
}

void CAsiConsoView::SignalerSurcharge(CConsoSegment* s, LONG number, BOOL force) {
    if (!s) return;
    if (s->m_dCapacite < s->m_dDemande) {
        if (force || s->m_bSurcharge) {
            CString format, text;
            format.LoadString(s->m_dCapacite == 0.0 && s->SansAlimentation() ? IDS_CONSO_SANS_ALIMENTATION : IDS_CONSO_SURCHARGE);
            text.Format(format, int(number));
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        }
        if (number == m_nSegment) m_bSurchargeAffichee = TRUE;
    } else if (number == m_nSegment) {
        m_bSurchargeAffichee = FALSE;
    }
}

void CAsiConsoView::VerifierSegments() {
    POSITION position = m_mapSegments.GetStartPosition();
    while (position) {
        LONG number = 0;
        CConsoSegment* s = nullptr;
        m_mapSegments.GetNextAssoc(position, number, s);
        if (s->m_dDemande <= s->m_dCapacite) continue;
        CString format, text;
        format.LoadString(IDS_CONSO_SURCHARGE);
        text.Format(format, int(number));
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}

LRESULT CAsiConsoView::OnDataMiseAJour(WPARAM code, LPARAM data) {
    auto* element = dynamic_cast<CAsiDataMat*>(reinterpret_cast<CObject*>(code == 26 || code == 27 ? 0 : data));
    switch (code) {
    case 7: case 11: case 25: case 107: case 111:
        ModifierElement(element, TRUE, TRUE);
        break;
    case 20: AjouterRepeteur(element, FALSE, TRUE); break;
    case 21: RetirerRepeteur(element, TRUE); break;
    case 22: ModifierRepeteur(element, TRUE); break;
    case 23: AjouterConsommateur(element, FALSE, TRUE); break;
    case 24: RetirerConsommateur(element, TRUE); break;
    case 26:
        if (auto* array = reinterpret_cast<CObArray*>(data))
            for (int i = 0; i < array->GetSize(); ++i) {
                auto* each = dynamic_cast<CAsiDataMat*>(array->GetAt(i));
                if (!each) continue;
                if (each->m_nType == kTypeAlim)
                    ModifierAlimentation(each, TRUE);
                else if (each->m_nType == kTypeRepeteur)
                    ModifierRepeteur(each, TRUE);
                else
                    ModifierElement(each, TRUE, TRUE);
            }
        break;
    case 27: BasculerFilNoir(int(data)); break;
    case 28: AjouterAlimentation(element, FALSE, TRUE); break;
    case 29: RetirerAlimentation(element, FALSE); break;
    case 30: ModifierAlimentation(element, TRUE); break;
    default: break;
    }
    return kSegmentsTraite;
}
