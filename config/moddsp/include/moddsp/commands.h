// The commands of a rule program: one numbered command with four operands, the list kind
// its code gives it, and the lists that own them.
#pragma once

#include <afxcoll.h>

// List kinds: 0 none, 1 init, 2 validation, 3 internal init, 4 internal, 5 every list but
// the pending one, 6 pre-opening.
enum ListeCommande : DWORD {
    LISTE_AUCUNE = 0, LISTE_INIT = 1, LISTE_VALIDATION = 2, LISTE_INIT_INTERNE = 3,
    LISTE_INTERNE = 4, LISTE_TOUTES = 5, LISTE_PRE_OUVERTURE = 6,
};

ListeCommande TypeListe(WORD code, WORD preOuverture);

class CCommande : public CObject {
public:
    CCommande() = default;
    CCommande(const CCommande& autre);
    CCommande& operator=(const CCommande& autre);

    CString cible;        // chain code of the model the command belongs to; empty: the loading model
    WORD code = 0;
    WORD op1 = 0, op2 = 0, op3 = 0, op4 = 0;
    WORD preOuverture = 0;
    DWORD typeListe = LISTE_AUCUNE;
    WORD decalage = 0;    // added to the slot operands
    CString proprietaire; // chain code of the model that loaded it

    WORD Resultat() const { return WORD(op4 + decalage); }
    WORD Entree1() const { return WORD(op1 + decalage); }
    WORD Entree2() const { return WORD(op2 + decalage); }
};

class CListeCommandes : public CPtrList {
public:
    CListeCommandes() : CPtrList(10) {}
    ~CListeCommandes() override { Vider(); }

    void AjouterCopie(const CCommande& commande) { AddTail(new CCommande(commande)); }
    void Vider();
    template <class F> void Parcourir(F f) const
    {
        for (POSITION pos = GetHeadPosition(); pos;) f(*static_cast<const CCommande*>(GetNext(pos)));
    }
};

// A rule program as a model hands it over: seven parallel arrays.
struct CProgrammeRegles {
    CStringArray cibles;
    CWordArray codes, op1, op2, op3, op4, preOuverture;

    int GetSize() const { return int(codes.GetSize()); }
    void Ajouter(LPCSTR cible, WORD code, WORD a, WORD b, WORD c, WORD d, WORD pre);
    void Vider();
};
