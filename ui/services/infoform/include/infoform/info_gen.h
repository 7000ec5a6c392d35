// The title-block information: groups and items loaded from an ini section, looked up by
// code, and stored in project files as class-library objects.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

// A group of information items (project, customer, company, ...).
class BUSPLAN_EXPORT CInfoGroupe : public CObject {
    DECLARE_SERIAL(CInfoGroupe)
public:
    CInfoGroupe() = default;
    CInfoGroupe(LPCTSTR lpszLibelle, LPCTSTR lpszCode);
    CInfoGroupe(const CInfoGroupe& other);
    ~CInfoGroupe() override = default;
    CInfoGroupe& operator=(const CInfoGroupe& other);

    const CString& GetLibelle() const { return m_strLibelle; }
    const CString& GetCode() const { return m_strCode; }
    void SetLibelle(LPCTSTR lpszLibelle) { m_strLibelle = lpszLibelle; }
    void SetCode(LPCTSTR lpszCode) { m_strCode = lpszCode; }

    // Label, then code, as archive strings.
    void Serialize(CArchive& ar) override;

private:
    CString m_strLibelle;
    CString m_strCode;
};

// One item: a code, a label, a value, the code of its group and a protected flag that is
// kept and written back but not enforced here.
class BUSPLAN_EXPORT CInfoGenElem : public CObject {
    DECLARE_SERIAL(CInfoGenElem)
public:
    CInfoGenElem() = default;
    CInfoGenElem(const CInfoGenElem& other);
    ~CInfoGenElem() override = default;
    CInfoGenElem& operator=(const CInfoGenElem& other);

    const CString& GetCode() const { return m_strCode; }
    const CString& GetLibelle() const { return m_strLibelle; }
    const CString& GetValeur() const { return m_strValeur; }
    const CString& GetGroupe() const { return m_strGroupe; }
    BOOL IsProtege() const { return m_bProtege; }
    void SetCode(LPCTSTR lpszCode) { m_strCode = lpszCode; }
    void SetLibelle(LPCTSTR lpszLibelle) { m_strLibelle = lpszLibelle; }
    void SetValeur(LPCTSTR lpszValeur) { m_strValeur = lpszValeur; }
    void SetGroupe(LPCTSTR lpszGroupe) { m_strGroupe = lpszGroupe; }
    void SetProtege(BOOL bProtege) { m_bProtege = bProtege; }

    // Code, label, value, group code (archive strings), then the flag as a 16-bit word.
    void Serialize(CArchive& ar) override;

private:
    CString m_strCode;
    CString m_strLibelle;
    CString m_strValeur;
    CString m_strGroupe;
    BOOL m_bProtege = FALSE;
};

// The list: items and groups in insertion order, both arrays owning their objects. The
// adding operations keep group codes unique, every item in an existing group and item
// labels unique within a group.
class BUSPLAN_EXPORT CInfoGenListe : public CObject {
    DECLARE_SERIAL(CInfoGenListe)
public:
    CInfoGenListe() = default;
    CInfoGenListe(const CInfoGenListe& other);
    ~CInfoGenListe() override;
    // Replaces the content by copies of the other list's; the old objects are deleted.
    CInfoGenListe& operator=(const CInfoGenListe& other);

    // Empties both arrays without deleting their objects (the caller keeps them).
    void Vide();
    // Replaces the content by the groups and items of the ini section; refused entries are
    // skipped (duplicates with a message). Always 0.
    int ChargeIni(LPCTSTR lpszFichier, LPCTSTR lpszSection);
    // The value of an item, or of a computed one (the page-number marker, current date and
    // time); `rValeur` is empty when the answer is FALSE.
    BOOL GetValeurInfo(LPCTSTR lpszCode, LPCTSTR lpszGroupe, CString& rValeur) const;

    CObArray& GetGroupes() { return m_groupes; }
    CObArray& GetElems() { return m_elems; }
    CInfoGroupe* FindGroupe(LPCTSTR lpszCode) const;
    // Fills `rElems` with the group's items in list order (not owned); answers the number
    // of items of the whole list.
    int GetElemsGroupe(LPCTSTR lpszGroupe, CObArray& rElems) const;

    // Each answers the added copy, or null when refused.
    CInfoGroupe* AjouteGroupe(const CInfoGroupe& groupe);
    CInfoGenElem* AjouteElem(const CInfoGenElem& elem);
    // Deletes the first group of that code (its items stay) / the first item of that code
    // and group code.
    void SupprimeGroupe(const CInfoGroupe& groupe);
    void SupprimeElem(const CInfoGenElem& elem);

    // The first list with the groups and items of the second added (refusals reported).
    static CInfoGenListe Fusionne(const CInfoGenListe& first, const CInfoGenListe& second);

    // The item array, then the group array: each a count and its objects.
    void Serialize(CArchive& ar) override;

private:
    void appendCopies(const CInfoGenListe& other);
    void deleteAll();

    CObArray m_elems;
    CObArray m_groupes;
};

// The group and code of the computed items, and the marker the sheet replaces with the page number.
#define INFOGEN_GROUPE_INTERNE "GRPINF_INTERNE"
#define INFOGEN_GROUPE_SYSTEME "GRPINF_SYSTEM"
#define INFOGEN_NUMPAGE "\xB5NUMPAGE\xB5"
