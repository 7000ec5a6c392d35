// Printing the network tree: the controller makes the application's tree printer for its
// tree control the first time the view prints, keeps it, and passes the job on to it.
#include "network/network_host.h"
#include "network/network_tree.h"
#include "network/tree_printer.h"

BOOL CArbreReseau::PreparerImpression(CPrintInfo* pInfo) {
    if (!m_pImpression) m_pImpression = network::Host().CreerImpressionArbre(m_pArbre);
    return m_pImpression ? m_pImpression->PreparerImpression(pInfo) : FALSE;
}

void CArbreReseau::Imprimer(CDC* pDC, CPrintInfo* pInfo, const RECT& rZone) {
    if (!m_pImpression) m_pImpression = network::Host().CreerImpressionArbre(m_pArbre);
    if (m_pImpression) m_pImpression->Imprimer(pDC, pInfo, rZone);
}
