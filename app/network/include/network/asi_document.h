// The document of an AS-i project: the framework document (title block, functional names,
// the store root) with the store's data groups found by kind name, the hardware part with
// the network and its addresses, the consumption factors, the AS-i part of the project
// file, the store's reorganisation after loading with the catalogue check of every stored
// product, the interface file for the quotation link, the summary and the slave list.
#pragma once

#include "framework/framework_document.h"
#include "network/hardware_part.h"

class CAsiData;
class CGroupeDonnees;

class CAsiDoc : public CDezorodoDoc {
    DECLARE_DYNCREATE(CAsiDoc)
public:
    CAsiDoc();
    ~CAsiDoc() override;

    void Serialize(CArchive& ar) override;
    // The framework's group finding: the group of the kind name `value` points to.
    CBasicData* ChercherDansMagasin(LPARAM value) override;
    // The framework's store-root hook.
    void CreerRacine(LPARAM x, CBasicData* root, BOOL isStore) override { CreerGroupes(int(x), root, isStore); }

    CAsiDocMat* GetDocMat();
    CAsiDocConso* GetDocConso();
    CGroupeDonnees* GetGroupe(LPCTSTR kindName) const;
    void CreerGroupes(int id, CBasicData* root, BOOL create);
    CGroupeDonnees* CreerGroupe(LPCTSTR kindName, UINT nameId);
    void ReorganiserDonnees();
    int EcrireFichierInterface(const CString& path, const CObArray& extra);
    int GetResume(CStringArray& out);
    afx_msg void OnExporterEsclaves();

    // The catalogue check of a stored product: 1 keeps it, 0 drops it; `replacement`
    // receives a new object (the caller's) when an old part number was replaced.
    int MettreAJourReference(CAsiData* product, CAsiData** replacement);
    static short VerifierModele(const CString& catalogue, WORD model);
    static void SignalerReference(const CString& partNumber);
    static int DemanderRemplacement(const CString& oldPart, const CString& newPart);

    CMapStringToOb m_mapGroupes{10};   // kind name -> group of the store (not owned)
    CAsiDocMat* m_pDocMat = nullptr;
    CAsiDocConso* m_pDocConso = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void lirePartieAsi(CArchive& ar);
};
