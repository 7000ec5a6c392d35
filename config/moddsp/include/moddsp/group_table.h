// A working table of id lists gathered under a key pair; lists given for the same pair
// are merged.
#pragma once

#include <afxcoll.h>

class CGroupe : public CObject {
public:
    CGroupe() { m_ids.SetSize(0, 10); }

    void SetCle(WORD v) { m_cle = v; }
    WORD GetCle() const { return m_cle; }
    void SetCle2(WORD v) { m_cle2 = v; }
    WORD GetCle2() const { return m_cle2; }
    void SetMot(WORD v) { m_mot = v; }
    WORD GetMot() const { return m_mot; }
    void AjouterId(WORD id) { m_ids.Add(id); }
    int GetNombreIds() const { return int(m_ids.GetSize()); }
    // 0 at or beyond the count.
    WORD GetId(int i) const { return i >= 0 && i < m_ids.GetSize() ? m_ids[i] : 0; }

private:
    WORD m_cle = 0;
    WORD m_cle2 = 0;
    WORD m_mot = 0;
    CWordArray m_ids;
};

class CTableGroupes : public CObject {
public:
    ~CTableGroupes() override;

    BOOL Ajouter(WORD cle, const CWordArray& ids, WORD cle2, WORD mot);
    // The ids of group (cle, cle2), zeros skipped; the count appended.
    int Chercher(WORD cle, CWordArray& ids, WORD& cle2, WORD& mot) const;
    BOOL Cles(CWordArray& cles) const;
    BOOL Contient(WORD cle, WORD cle2) const { return trouver(cle, cle2) != NULL; }

private:
    // The group of the pair, in insertion order; NULL when none.
    CGroupe* trouver(WORD cle, WORD cle2) const;
    CGroupe* groupe(WORD numero) const;

    CMapWordToPtr m_groupes;
};
