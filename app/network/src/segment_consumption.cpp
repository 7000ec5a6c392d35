// The consumption of a supply segment: sums, capacity, the overload flag and the report.
#include "network/segment_consumption.h"

#include "bpres_network_ids.h"
#include "network/asi_data.h"
#include "resource_text.h"

namespace {

void supprimerLignes(CPtrList& list) {
    while (!list.IsEmpty()) delete static_cast<CConsoLigne*>(list.RemoveHead());
}

int indexDeLigne(const CPtrList& list, const void* line) {
    int index = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++index)
        if (list.GetNext(pos) == line) return index;
    return -1;
}

CConsoLigne* ligneDe(const CPtrList& list, const CAsiDataMat* element) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* line = static_cast<CConsoLigne*>(list.GetNext(pos));
        if (line->m_pElement == element) return line;
    }
    return nullptr;
}

const char kRegle[] =
    "-----------------------------------------------------------------------------------";  // 83

}  // namespace

CConsoLigne::CConsoLigne(CAsiDataMat* element) : m_pElement(element) {
    if (!element) return;
    element->GetLibelleAffiche(m_strNom);
    CStringArray parts;
    if (element->GetReferences(parts) && parts.GetSize()) m_strReference = parts[0];
    m_bFilNoir = element->m_bFilNoir;
    m_dCourant = double(element->GetCourant(FALSE));
}

int CConsoLigne::MajCourant() {
    m_dCourant = m_pElement ? double(m_pElement->GetCourant(FALSE)) : 0.0;
    return int(m_dCourant);
}

CConsoSegment::CConsoSegment() : m_listeConsommateurs(10), m_listeAlimentations(10), m_listeRepeteurs(10) {}

CConsoSegment::~CConsoSegment() {
    m_listeRepeteurs.RemoveAll();
    supprimerLignes(m_listeConsommateurs);
    supprimerLignes(m_listeAlimentations);
}

void CConsoSegment::AjouterAlimentation(CAsiDataMat* element) {
    auto* line = new CConsoLigne(element);
    if (m_bAlimentationUnique) {
        supprimerLignes(m_listeAlimentations);
        m_dCapacite = 0.0;
    }
    m_listeAlimentations.AddTail(line);
    m_dCapacite += line->m_dCourant;
    m_bSurcharge = m_dCapacite < m_dDemande ? 1 : 0;
}

int CConsoSegment::ajouterLigne(CAsiDataMat* element, bool repeater) {
    const bool before = surcharge();
    auto* line = new CConsoLigne(element);
    if (repeater) m_listeRepeteurs.AddTail(line);
    m_listeConsommateurs.AddTail(line);
    Recalculer();
    m_bSurcharge = !before && surcharge() ? 1 : 0;
    return int(m_listeConsommateurs.GetCount()) - 1;
}

int CConsoSegment::AjouterConsommateur(CAsiDataMat* element) { return ajouterLigne(element, false); }
int CConsoSegment::AjouterRepeteur(CAsiDataMat* element) { return ajouterLigne(element, true); }

void CConsoSegment::RetirerAlimentation(CAsiDataMat* element) {
    for (CConsoLigne* line; (line = ligneDe(m_listeAlimentations, element)) != nullptr;) {
        m_listeAlimentations.RemoveAt(m_listeAlimentations.Find(line));
        delete line;
    }
    RecalculerCapacite();
    m_bSurcharge = 1;
}

int CConsoSegment::RetirerConsommateur(CAsiDataMat* element) {
    int index = -1;
    CConsoLigne* line = ligneDe(m_listeConsommateurs, element);
    if (line && !m_listeRepeteurs.Find(line)) {
        index = indexDeLigne(m_listeConsommateurs, line);
        m_listeConsommateurs.RemoveAt(m_listeConsommateurs.Find(line));
        delete line;
    }
    Recalculer();
    return index;
}

int CConsoSegment::RetirerRepeteur(CAsiDataMat* element) {
    int index = -1;
    CConsoLigne* line = ligneDe(m_listeRepeteurs, element);
    if (line) {
        index = indexDeLigne(m_listeConsommateurs, line);
        m_listeRepeteurs.RemoveAt(m_listeRepeteurs.Find(line));
        if (POSITION pos = m_listeConsommateurs.Find(line)) m_listeConsommateurs.RemoveAt(pos);
        delete line;
    }
    Recalculer();
    return index;
}

int CConsoSegment::Recalculer() {
    const bool before = surcharge();
    m_dCourantTotal = 0.0;
    m_dDemande = 0.0;
    for (POSITION pos = m_listeConsommateurs.GetHeadPosition(); pos;) {
        const auto* line = static_cast<const CConsoLigne*>(m_listeConsommateurs.GetNext(pos));
        if (!line->m_pElement) continue;
        m_dCourantTotal += double(line->m_pElement->GetCourant(FALSE));
        m_dDemande += double(line->m_pElement->GetCourantConso(m_dFacteurVariable));
    }
    m_dDemande *= m_dFacteurGlobal;
    m_bSurcharge = !before && surcharge() ? 1 : 0;
    return m_bSurcharge;
}

void CConsoSegment::RecalculerCapacite() {
    m_dCapacite = 0.0;
    for (POSITION pos = m_listeAlimentations.GetHeadPosition(); pos;)
        m_dCapacite += static_cast<const CConsoLigne*>(m_listeAlimentations.GetNext(pos))->m_dCourant;
}

BOOL CConsoSegment::EstVide() const {
    return m_listeConsommateurs.IsEmpty() && m_listeAlimentations.IsEmpty() && m_listeRepeteurs.IsEmpty();
}

BOOL CConsoSegment::SansAlimentation() const { return m_listeAlimentations.IsEmpty(); }

void CConsoSegment::EcrireRapport(CStdioFile& file, int number) const {
    CString text;
    file.WriteString("\n\n\n\n");
    file.WriteString(CString(kRegle) + "\n");
    text.Format("%s %d\n\n", LPCTSTR(network::texteRessource(IDS_CONSO_SEGMENT)), number);
    file.WriteString(text);
    const struct { UINT id; double value; } totals[] = {
        {IDS_CONSO_CAPACITE, m_dCapacite}, {IDS_CONSO_COURANT_TOTAL, m_dCourantTotal}, {IDS_CONSO_DEMANDE, m_dDemande}};
    for (const auto& total : totals) {
        text.Format("%s %.3f\n", LPCTSTR(network::texteRessource(total.id)), total.value / 1000.0);
        file.WriteString(text);
    }
    file.WriteString(CString(kRegle) + "\n\n");
    file.WriteString("\t" + network::texteRessource(IDS_CONSO_COLONNES) + "\n\n");
    int n = 0;
    for (POSITION pos = m_listeConsommateurs.GetHeadPosition(); pos;) {
        const auto* line = static_cast<const CConsoLigne*>(m_listeConsommateurs.GetNext(pos));
        text.Format("%d\t%s\t%s\t%s\t%.3f\n", ++n, LPCTSTR(line->m_strNom), LPCTSTR(line->m_strReference),
                    LPCTSTR(network::texteRessource(line->m_bFilNoir ? IDS_CONSO_CABLE_NOIR : IDS_CONSO_CABLE_JAUNE)),
                    line->m_dCourant / 1000.0);
        file.WriteString(text);
    }
}
