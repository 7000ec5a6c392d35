// The characteristic-state and logic rule lists (see moddsp/record_lists.h).
#include "moddsp/record_lists.h"

BOOL CListeEtats::Ajouter(WORD id, LONG valeur, BYTE etat)
{
    m_etats.Add(new EtatCaract(id, etat, valeur));
    return TRUE;
}

BOOL CListeEtats::AjouterCopie(const EtatCaract& etat)
{
    m_etats.Add(new EtatCaract(etat));
    return TRUE;
}

BOOL CListeEtats::AjouterListe(const CListeEtats* autre)
{
    if (!autre || autre == this) return TRUE;
    for (int i = 0; i < autre->GetSize(); ++i) AjouterCopie(*autre->GetAt(i));
    return TRUE;
}

BOOL CListeEtats::Chercher(WORD id, LONG valeur, BYTE& etat) const
{
    for (int i = m_etats.GetSize() - 1; i >= 0; --i) {
        const EtatCaract* e = static_cast<const EtatCaract*>(m_etats[i]);
        if (e->id == id && e->valeur == valeur) {
            etat = e->etat;
            return TRUE;
        }
    }
    return FALSE;
}

void CListeEtats::Vider()
{
    for (int i = 0; i < m_etats.GetSize(); ++i) delete static_cast<EtatCaract*>(m_etats[i]);
    m_etats.RemoveAll();
}

BOOL CListeReglesLogiques::Ajouter(WORD w0, WORD code, WORD op, WORD a, DWORD b)
{
    Add(new RegleLogique{w0, code, op, a, b});
    return TRUE;
}

BOOL CListeReglesLogiques::AjouterCopie(const RegleLogique& regle)
{
    Add(new RegleLogique(regle));
    return TRUE;
}

void CListeReglesLogiques::Vider()
{
    for (int i = 0; i < GetSize(); ++i) delete Regle(int(i));
    RemoveAll();
}
