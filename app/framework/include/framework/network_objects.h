// What the framework knows of the objects of the network model and of the catalogue
// choices above it. The framework stores, names, numbers and shows these objects; the
// network model and the application derive their own classes from these bases and answer
// the virtual operations, so the framework never links upward.
#pragma once

#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

class CListHier;

// Flags of a data object's flag word.
constexpr WORD kDonneeDansMagasin = 0x1000;   // the object can be found in the store
constexpr WORD kDonneeNomFoncMaj = 0x2000;    // the object adds identifiers to a list

// A catalogue choice object (a product chosen in a catalogue) or one of its relatives:
// what the information windows show.
class CObjetInterface : public CObject {
    DECLARE_DYNAMIC(CObjetInterface)
public:
    ~CObjetInterface() override = default;
    virtual void GetNomFonc(CString& out) const { out.Empty(); }
    virtual void GetLibelle(CString& out) const { out.Empty(); }
    // Adds the object's property lines under the tree line `parent` (-1: the root).
    virtual void AjouterProprietes(CListHier* tree, int parent) const { (void)tree; (void)parent; }
};

// One reference a catalogue choice lists.
struct ReferenceChoix {
    long nNumero = 0;
    CString strPremier;
    CString strSecond;
};

// A catalogue choice: the product a data object stands for.
class CChoixCatalogue : public CObjetInterface {
    DECLARE_DYNAMIC(CChoixCatalogue)
public:
    ~CChoixCatalogue() override = default;
    virtual void GetDesignation(CString& out) const { out.Empty(); }
    // The text shown when the designation is empty.
    virtual void GetTexte(CString& out) const { out.Empty(); }
    virtual void GetReferences(CArray<ReferenceChoix, const ReferenceChoix&>& out) const { out.RemoveAll(); }
    // The model identifier under which model names are filed.
    virtual WORD GetIdModele() const { return 0; }
    // Whether the choice comes from the additional catalogue (its model name is "ACC").
    virtual BOOL IsAdditionnel() const { return FALSE; }

    DWORD m_dwReserve = 0;
    DWORD m_dwNumero = 0;   // the choice's number in the project, 0 while not numbered
};

// A data object of the network: a node of a tree linked by parent, first child and
// siblings. The root of a project's network or store is a plain CBasicData; every other
// object is of a class of the network model. The tree of a root is stored with it.
class CBasicData : public CObject {
    DECLARE_SERIAL(CBasicData)
public:
    CBasicData() = default;
    ~CBasicData() override = default;

    // Reads a data object (or null) from the archive; any other class is refused with
    // the archive's bad-class exception.
    static void ReadObjectBasicData(CArchive& ar, CBasicData** object);

    // Deletes the children and their subtrees.
    virtual void SupprimerEnfants(int mode);
    // Makes `child` the last (or first) child of this object, detaching it from where it was.
    void AjouterEnfant(CBasicData* child, BOOL atEnd = TRUE);
    // Takes this object out of its parent's and siblings' chain.
    void Detacher();

    // Operations every network object answers; the root answers the defaults.
    virtual void GetNom(CString& out, int mode) const { (void)mode; out.Empty(); }
    virtual void SetNom(LPCTSTR name) { (void)name; }
    virtual void GetNomFonc(CString& out) const { out.Empty(); }
    virtual void SetNomFonc(LPCTSTR name) { (void)name; }
    // Text property `index`; property 3 is the functional name. FALSE when the object has none.
    virtual BOOL GetTexte(int index, CString& out) const { (void)index; out.Empty(); return FALSE; }
    virtual void GetDescription(CString& out, int mode) const { (void)mode; out.Empty(); }
    // How well the object answers `value`: higher is better, 0 or less not at all.
    virtual int GetScore(LPARAM value) const { (void)value; return 0; }
    virtual WORD GetFlags() const { return 0; }
    virtual CChoixCatalogue* GetChoix(BOOL copy) const { (void)copy; return nullptr; }
    virtual void Evenement(int code, LPARAM value) { (void)code; (void)value; }
    virtual void AjouterProprietes(CListHier* tree, int parent) const { (void)tree; (void)parent; }
    // Mode 0: appends the identifiers of all the object's graphic objects.
    virtual void GetIdsGraphiques(int mode, CDWordArray& ids) const { (void)mode; (void)ids; }

    void Serialize(CArchive& ar) override;

    CBasicData* m_pParent = nullptr;
    CBasicData* m_pEnfant = nullptr;
    CBasicData* m_pPrecedent = nullptr;
    CBasicData* m_pSuivant = nullptr;
    DWORD m_dwCle = 0;

private:
    unsigned long m_nLecture = 0;   // when this object was read (see ReadObjectBasicData)
};
