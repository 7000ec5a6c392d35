// Rule commands and their lists (see moddsp/commands.h).
#include "moddsp/commands.h"

ListeCommande TypeListe(WORD code, WORD preOuverture)
{
    if (preOuverture != 0) return LISTE_PRE_OUVERTURE;
    if (code >= 1000 && code <= 1999)
        return (code >= 1200 && code <= 1301) || (code >= 1500 && code <= 1603) ? LISTE_INIT_INTERNE : LISTE_INIT;
    if (code >= 2000 && code <= 2999) return LISTE_VALIDATION;
    if (code >= 3000 && code <= 3500)
        return code == 3000 || code == 3001 || code == 3010 ? LISTE_TOUTES : LISTE_INTERNE;
    return LISTE_AUCUNE;
}

CCommande::CCommande(const CCommande& autre) : CObject() { *this = autre; }

CCommande& CCommande::operator=(const CCommande& autre)
{
    cible = autre.cible;
    code = autre.code;
    op1 = autre.op1, op2 = autre.op2, op3 = autre.op3, op4 = autre.op4;
    preOuverture = autre.preOuverture;
    typeListe = autre.typeListe;
    decalage = autre.decalage;
    proprietaire = autre.proprietaire;
    return *this;
}

void CListeCommandes::Vider()
{
    while (!IsEmpty()) delete static_cast<CCommande*>(RemoveHead());
}

void CProgrammeRegles::Ajouter(LPCSTR cible, WORD code, WORD a, WORD b, WORD c, WORD d, WORD pre)
{
    cibles.Add(cible ? cible : "");
    codes.Add(code), op1.Add(a), op2.Add(b), op3.Add(c), op4.Add(d), preOuverture.Add(pre);
}

void CProgrammeRegles::Vider()
{
    cibles.RemoveAll();
    for (CWordArray* a : {&codes, &op1, &op2, &op3, &op4, &preOuverture}) a->RemoveAll();
}
