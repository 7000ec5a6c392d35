// The framework's document: the monitor document with the project's data (the document
// data block of the network, the store of objects waiting to be placed, the title-block
// information, the sheet format and background plan, named properties and the registry of
// functional names). Its serialisation writes and reads the opening of every project file:
// a signature banner, a version text and these members; derived documents append theirs.
#pragma once

#include <afxcoll.h>

#include "framework/monitor_document.h"
#include "framework/names_registry.h"
#include "framework/project_file.h"

class CInfoGenListe;

class CDezorodoDoc : public CBaoDocumentMoniteur {
    DECLARE_SERIAL(CDezorodoDoc)
public:
    CDezorodoDoc();
    ~CDezorodoDoc() override;

    // The document of the active view of the main window's active child frame, or null.
    static CDezorodoDoc* GetActiveDoc();

    // Own virtual operations, in this order.
    // Numbers the catalogue choices of a tree of data objects that have none yet.
    virtual void NumeroterDonnees(CBasicData* object, BOOL followNext, BOOL followPrevious);
    // The document data block, made with its network root when missing.
    virtual CDocData* GetDocData(LPARAM x);
    // The store object with the highest score above 0 for the value, or null.
    virtual CBasicData* ChercherDansMagasin(LPARAM value);
    virtual void CrochetDocument(LPARAM) {}
    virtual LPCTSTR GetSignature() const;
    // Fills a new root (isStore: the store's); empty here.
    virtual void CreerRacine(LPARAM x, CBasicData* root, BOOL isStore);
    virtual CDocData* CreerDocData(CBasicData* root);
    // Takes the version from "#n#" (0 when the text is not of that form).
    virtual void LireVersion(const CString& text);
    virtual void EcrireVersion();

    CBasicData* GetRacineDonnees(LPARAM x);
    // The store root, made when missing unless x is -1.
    CBasicData* GetRacineMagasin(LPARAM x);
    CInfoGenListe* GetInfoGen(BOOL create);
    void SetInfoGen(CInfoGenListe* list);
    BOOL GetPropriete(LPCTSTR name, CString& value) const;
    BOOL SetPropriete(LPCTSTR name, LPCTSTR value);
    void SetFormat(int format, BOOL landscape, RECT* rect);
    // The format's rectangle in tenths of millimetres around the origin; FALSE (and an empty
    // rectangle) for no format.
    BOOL GetRectFormat(int* format, BOOL* landscape, RECT* rect) const;
    // Page 1 lower left, 2 lower right, 3 upper left, 4 upper right of the format rectangle.
    BOOL GetRectPage(int page, RECT* rect) const;

    // The registry of functional names (see CRegistreNomsFonc).
    BOOL ReserverNomFonc(LPCTSTR name, CBasicData* owner) { return Registre().ReserverNomFonc(name, owner); }
    BOOL EstNomPrisParAutre(LPCTSTR name, CBasicData* owner) { return Registre().EstNomPrisParAutre(name, owner); }
    BOOL LibererNomFonc(LPCTSTR name) { return Registre().LibererNomFonc(name); }
    BOOL SupprimerNomFonc(LPCTSTR name) { return Registre().SupprimerNomFonc(name); }
    BOOL ChangerNomFonc(LPCTSTR oldName, LPCTSTR newName, CBasicData* owner) {
        return Registre().ChangerNomFonc(oldName, newName, owner);
    }
    void EnregistrerNomsFonc(const CObArray& objects) { Registre().EnregistrerNomsFonc(objects); }
    void EnregistrerArbre(CBasicData* root) { Registre().EnregistrerArbre(root); }
    void LibererNomsFonc(const CObArray& objects) { Registre().LibererNomsFonc(objects); }
    void ReprendreNomsLiberes(const CMapNomsFonc& names) { Registre().ReprendreNomsLiberes(names); }
    CRegistreNomsFonc Registre() { return CRegistreNomsFonc(m_mapNomsUtilises, m_mapNomsLiberes); }

    void Serialize(CArchive& ar) override;

    CMapNomsFonc m_mapNomsUtilises;
    CMapNomsFonc m_mapNomsLiberes;
    short m_nVersion = 2;
    WORD m_wReserve = 0;
    DWORD m_nDernierNumero = 0;
    CString m_strVersion;
    CDocData* m_pDocData = nullptr;
    CBasicData* m_pRacineMagasin = nullptr;
    CInfoGenListe* m_pInfoGen = nullptr;
    CMapProprietes m_mapProprietes;
    WORD m_nFormat = 4;
    LONG m_bPaysage = 1;
    DWORD m_nFondPlan = 0x80003;

private:
    void writeProject(CArchive& ar);
    void readProject(CArchive& ar);
    void deleteProjectData();
};

// The banner every project file begins with (53 bytes, without terminator).
extern const char kBanniereProjet[];
constexpr UINT kLongueurBanniere = 53;
