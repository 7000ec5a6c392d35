// The rule set's calculation variables (see moddsp/regles.h).
#include "moddsp/regles.h"

CVarCalc* CRegles::Trouver(WORD id) const { return id < m_parId.size() ? m_parId[id] : NULL; }

void CRegles::supprimerVariables()
{
    oublierDecodage();
    for (int i = 0; i < m_variables.GetSize(); ++i) delete static_cast<CVarCalc*>(m_variables[i]);
    m_variables.RemoveAll();
    m_parId.clear();
}

BOOL CRegles::Valeur(WORD id, LONG& valeur) const
{
    const CVarCalc* v = Trouver(id);
    if (!v) return FALSE;
    valeur = v->GetValeur();
    return TRUE;
}

BOOL CRegles::ValeurInitiale(WORD id, LONG& valeur) const
{
    const CVarCalc* v = Trouver(id);
    if (!v) return FALSE;
    valeur = v->GetValeurInitiale();
    return TRUE;
}

CVarCalc* CRegles::ObtenirVariable(WORD id, LONG valeur, LONG minimum, LONG maximum)
{
    if (CVarCalc* v = Trouver(id)) return v;
    oublierDecodage();
    CVarCalc* v = new CVarCalc(id, valeur, minimum, maximum);
    m_variables.Add(v);
    if (id >= m_parId.size()) m_parId.resize(size_t(id) + 1, NULL);
    m_parId[id] = v;
    return v;
}

BOOL CRegles::Champs(WORD id, LONG& valeur, LONG& minimum, LONG& maximum, LONG& initiale) const
{
    const CVarCalc* v = Trouver(id);
    if (!v) return FALSE;
    valeur = v->GetValeur(), minimum = v->GetMin(), maximum = v->GetMax(), initiale = v->GetValeurInitiale();
    return TRUE;
}

CVarCalc* CRegles::FixerValeur(WORD id, LONG valeur)
{
    CVarCalc* v = Trouver(id);
    if (v) v->FixerValeur(valeur);
    return v;
}

void CRegles::Ids(CWordArray& ids) const
{
    for (int i = 0; i < m_variables.GetSize(); ++i) ids.Add(static_cast<CVarCalc*>(m_variables[i])->GetId());
}

void CRegles::ConserverValeurs()
{
    for (int i = 0; i < m_variables.GetSize(); ++i) {
        CVarCalc* v = static_cast<CVarCalc*>(m_variables[i]);
        v->FixerValeurInitiale(v->GetValeur());
    }
}

void CRegles::RestaurerValeurs()
{
    for (int i = 0; i < m_variables.GetSize(); ++i) {
        CVarCalc* v = static_cast<CVarCalc*>(m_variables[i]);
        v->FixerValeur(v->GetValeurInitiale());
    }
}

void CRegles::CopierVariables(const CRegles& autre)
{
    if (&autre == this) return;
    supprimerVariables();
    for (int i = 0; i < autre.m_variables.GetSize(); ++i) {
        const CVarCalc* o = static_cast<const CVarCalc*>(autre.m_variables[i]);
        CVarCalc* v = ObtenirVariable(o->GetId(), o->GetValeur(), o->GetMin(), o->GetMax());
        v->FixerValeurInitiale(o->GetValeurInitiale());
        v->FixerValeur(o->GetValeur());
    }
}
