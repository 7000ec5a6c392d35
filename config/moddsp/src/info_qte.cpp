// The quantity information of a model instance (see moddsp/info_qte.h).
#include "moddsp/info_qte.h"

#include <algorithm>

#include "moddsp/ext_model.h"

BOOL CInfoQte::Init(const CModExtModel& a, const CModExtModel& b, LPCSTR code, const CQuantiteRegles& regles,
                    const ExtModelEntry* entree, LONG quantiteParent, LONG)
{
    DWORD initiale = 1;
    a.GetHierInfo(m_nKind, initiale);
    WORD motTitre = 0;
    b.GetTitle(motTitre, m_strTitle);
    DWORD minimum = 1, maximum = 9999, troisieme = 1;
    if (!code || !*code) {
        m_bQuantity = motTitre;
        a.GetModRefInfo(minimum, maximum, troisieme);
    } else {
        WORD modele = 0, mot12 = 0, mode = 0;
        minimum = maximum = troisieme = 0;
        a.GetAccInfo(code[0], modele, mot12, minimum, maximum, troisieme, mode);
        switch (mode) {
        case 0: m_bQuantity = 0, m_bProportional = 1; break;
        case 1: m_bQuantity = 1, m_bProportional = 1; break;
        case 2: m_bQuantity = 1, m_bProportional = 0; break;
        default: m_bQuantity = 0, m_bProportional = 1; break;
        }
    }
    m_nMin = LONG(minimum), m_nMax = LONG(maximum), m_nQte3 = LONG(troisieme);
    m_nQuantity = LONG(initiale);

    m_nMin = std::max(m_nMin, regles.quantiteMin);
    if (regles.quantiteMax != -1) m_nMax = std::min(m_nMax, regles.quantiteMax);
    if (regles.modifiable == 0) m_bEditable = 0;
    if (regles.quantite != -1) m_nQuantity = regles.quantite;

    if (entree) {
        // Read by value: the entry is packed.
        const LONG minimum6 = entree->word6, maximum10 = entree->word10, quantite = entree->quantity;
        m_nMin = std::max(m_nMin, minimum6);
        if (maximum10 != -1) m_nMax = std::min(m_nMax, maximum10);
        if (quantite != -1 && m_bEditable) m_nQuantity = quantite;
        if (entree->word18 == 2) m_bEditable = 0;
    }
    if (m_bQuantity == 0 && quantiteParent != 0) m_nQuantity = quantiteParent;
    if (m_bProportional) m_nFactor = quantiteParent;
    if (m_nQuantity > m_nMax) m_nQuantity = m_nMax;
    if (m_nQuantity < m_nMin) m_nQuantity = m_nMin;
    return TRUE;
}

BOOL CInfoQte::SetQuantity(LONG q)
{
    m_nQuantity = q;
    if (m_bProportional && m_bQuantity && m_nFactor) m_nQuantity = moddsp::wrapMul(q, m_nFactor);
    return TRUE;
}
