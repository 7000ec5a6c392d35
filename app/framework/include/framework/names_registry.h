// Functional names: labels the user gives to the data objects of a project, unique in the
// project. The registry keeps the names in use with their owners and the released names,
// which stay reserved after their object was deleted so that they can be given again. The
// framework document owns the two maps; the registry works on them.
#pragma once

#include <afxcoll.h>

#include "framework/bucket_order_map.h"
#include "framework/network_objects.h"

// One name's record: in the archive only its description is stored.
class CInfoNomFonc : public CObject {
    DECLARE_SERIAL(CInfoNomFonc)
public:
    CInfoNomFonc() = default;
    CInfoNomFonc(LPCTSTR premier, LPCTSTR description, CBasicData* proprietaire)
        : m_strPremier(premier), m_strDescription(description), m_pProprietaire(proprietaire) {}
    void Serialize(CArchive& ar) override;

    CString m_strPremier;
    CString m_strDescription;
    CBasicData* m_pProprietaire = nullptr;   // not owned; null for a released name
};

class CRegistreNomsFonc {
public:
    CRegistreNomsFonc(CMapNomsFonc& utilises, CMapNomsFonc& liberes)
        : m_mapUtilises(utilises), m_mapLiberes(liberes) {}

    // Takes the name for the owner: a released record comes back in use, else a new record
    // is made. When the name is in use: whether it is this owner's. 0 for an empty name.
    BOOL ReserverNomFonc(LPCTSTR name, CBasicData* owner);
    BOOL EstNomPrisParAutre(LPCTSTR name, CBasicData* owner) const;
    // The record of a name in use loses its owner and is kept among the released names.
    BOOL LibererNomFonc(LPCTSTR name);
    // Forgets the name for good.
    BOOL SupprimerNomFonc(LPCTSTR name);
    BOOL ChangerNomFonc(LPCTSTR oldName, LPCTSTR newName, CBasicData* owner);
    // Reserves each object's name; an object whose name cannot be had loses it.
    void EnregistrerNomsFonc(const CObArray& objects);
    // Reserves the functional names of the root, its next siblings and their subtrees.
    void EnregistrerArbre(CBasicData* root);
    // Before the objects are deleted: asks, name by name, whether to keep or release it
    // (a for-all answer stands for the following objects) and clears the objects' names.
    void LibererNomsFonc(const CObArray& objects);
    // Empties both maps and takes every record of `names` as a released name.
    void ReprendreNomsLiberes(const CMapNomsFonc& names);
    // Releases every name in use (after a project was read).
    void LibererTout();
    // Deletes every record of both maps.
    void Vider();

private:
    CMapNomsFonc& m_mapUtilises;
    CMapNomsFonc& m_mapLiberes;
};

// Model names by 16-bit model identifier, read from a configuration file.
class CInfoModele : public CObject {
    DECLARE_SERIAL(CInfoModele)
public:
    CInfoModele() = default;
    ~CInfoModele() override;

    // A table read from the file; null when the file does not exist or is damaged.
    static CInfoModele* Charger(LPCTSTR path);
    // The model name of the choice: "ACC" for the additional catalogue or an unknown model;
    // empty for no choice.
    void GetNomModele(const CChoixCatalogue* choice, CString& out) const;
    void SetAt(WORD id, LPCTSTR name);
    BOOL Lookup(WORD id, CString& name) const;
    int GetCount() const { return m_mapNoms.GetCount(); }
    // Takes every key of the ini section as a decimal identifier with its value as name.
    BOOL ChargerSection(LPCTSTR iniFile, LPCTSTR section);
    void Serialize(CArchive& ar) override;

private:
    void RemoveAll();
    CMapWordToPtr m_mapNoms{10};   // identifier -> CString*, owned
};
