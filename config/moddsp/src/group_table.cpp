// The group table (see moddsp/group_table.h). Groups are numbered from 1 in insertion
// order, which is the order keys are answered in.
#include "moddsp/group_table.h"

CTableGroupes::~CTableGroupes()
{
    for (WORD n = 1; n <= m_groupes.GetCount(); ++n) delete groupe(n);
    m_groupes.RemoveAll();
}

CGroupe* CTableGroupes::groupe(WORD numero) const
{
    void* g = NULL;
    return m_groupes.Lookup(numero, g) ? static_cast<CGroupe*>(g) : NULL;
}

CGroupe* CTableGroupes::trouver(WORD cle, WORD cle2) const
{
    for (WORD n = 1; n <= m_groupes.GetCount(); ++n) {
        CGroupe* g = groupe(n);
        if (g && g->GetCle() == cle && g->GetCle2() == cle2) return g;
    }
    return NULL;
}

BOOL CTableGroupes::Ajouter(WORD cle, const CWordArray& ids, WORD cle2, WORD mot)
{
    if (CGroupe* g = trouver(cle, cle2)) {
        for (int i = 0; i < ids.GetSize(); ++i) {
            bool held = false;
            for (int j = 0; j < g->GetNombreIds() && !held; ++j) held = g->GetId(j) == ids[i];
            if (!held) g->AjouterId(ids[i]);
        }
        return TRUE;
    }
    CGroupe* g = new CGroupe;
    g->SetCle(cle), g->SetCle2(cle2), g->SetMot(mot);
    for (int i = 0; i < ids.GetSize(); ++i) g->AjouterId(ids[i]);
    m_groupes.SetAt(WORD(m_groupes.GetCount() + 1), g);
    return TRUE;
}

int CTableGroupes::Chercher(WORD cle, CWordArray& ids, WORD& cle2, WORD& mot) const
{
    ids.RemoveAll();
    const CGroupe* g = trouver(cle, cle2);
    if (!g) return 0;
    cle2 = g->GetCle2(), mot = g->GetMot();
    for (int i = 0; i < g->GetNombreIds(); ++i)
        if (g->GetId(i) != 0) ids.Add(g->GetId(i));
    return int(ids.GetSize());
}

BOOL CTableGroupes::Cles(CWordArray& cles) const
{
    cles.RemoveAll();
    for (WORD n = 1; n <= m_groupes.GetCount(); ++n) {
        const CGroupe* g = groupe(n);
        bool held = false;
        for (int i = 0; g && i < cles.GetSize() && !held; ++i) held = cles[i] == g->GetCle();
        if (g && !held) cles.Add(g->GetCle());
    }
    return TRUE;
}
