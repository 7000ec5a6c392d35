// The session's record lists: the characteristic states known for pairs (characteristic
// id, value), and the logic rule records a model hands to the model logic.
#pragma once

#include <afxcoll.h>

#include "modcor/modcor.h"

#pragma pack(push, 1)
struct EtatCaract {
    WORD id = 0;
    BYTE etat = 0;
    LONG valeur = 0;

    EtatCaract() = default;
    EtatCaract(WORD i, BYTE e, LONG v) : id(i), etat(e), valeur(v) {}
};
#pragma pack(pop)
static_assert(sizeof(EtatCaract) == 7);

class CListeEtats : public CObject {
public:
    CListeEtats() : m_etats() { m_etats.SetSize(0, 20); }
    ~CListeEtats() override { Vider(); }

    BOOL Ajouter(WORD id, LONG valeur, BYTE etat);
    BOOL AjouterCopie(const EtatCaract& etat);
    BOOL AjouterListe(const CListeEtats* autre);
    // The state of the last record of the pair.
    BOOL Chercher(WORD id, LONG valeur, BYTE& etat) const;
    void Vider();

    int GetSize() const { return int(m_etats.GetSize()); }
    const EtatCaract* GetAt(int i) const { return static_cast<const EtatCaract*>(m_etats[i]); }

private:
    CPtrArray m_etats;
};

class CListeReglesLogiques : public CPtrArray {
public:
    CListeReglesLogiques() { SetSize(0, 10); }
    ~CListeReglesLogiques() override { Vider(); }

    BOOL Ajouter(WORD w0, WORD code, WORD op, WORD a, DWORD b);
    BOOL AjouterCopie(const RegleLogique& regle);
    RegleLogique* Regle(int i) const { return static_cast<RegleLogique*>(GetAt(i)); }
    // NULL at or beyond the count.
    RegleLogique* RegleVerifiee(int i) const { return i >= 0 && i < GetSize() ? Regle(i) : NULL; }
    void Vider();
};
