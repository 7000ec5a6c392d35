// The link with a quotation program that started the program integrated ("/I", "/P", "/B"):
// it reads the exchange ini (section "INTERFACE"), the products and functional names the
// quotation program left as files in the exchange folder, hands them to the document, and at
// the end writes the results back, saves the project there, records the highest object key
// and tells the quotation program by broadcast messages. The ini, the files and the
// messages are an outside interface.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include <functional>

#include "framework/mode_integre.h"

class CBasicData;
class CChoixCatalogue;
class CDezorodoDoc;
class CSplitFrame;

// The products to place and the document's data objects by catalogue-choice number.
class CPlacementList : public CObject {
public:
    CPlacementList() = default;
    ~CPlacementList() override = default;

    virtual BOOL UpdateFromList(CSplitFrame*, CDezorodoDoc*) { return FALSE; }
    virtual BOOL PlaceList(CSplitFrame*, CDezorodoDoc*) { return FALSE; }
    virtual BOOL IsEmpty() { return TRUE; }
    virtual BOOL OperationNeutre(LPARAM) { return TRUE; }
    // Each maker choice that is not a standard-model one is replaced (the application's
    // conversion; none here); the count.
    virtual int ReplaceConstructeurChoices(CObArray& choix);
    // A data object for each choice (the application's creation; none here), the choices
    // array emptied; the number of objects.
    virtual int ChoicesToData(CObArray& choix, CObArray& objets);
    // An object whose flags word has 0x2000 adds its identifiers; whether it had the flag.
    virtual BOOL CollectIds(CBasicData* pObjet);

    void SetChoix(const CObArray& choix);
    // Maps each object's catalogue-choice number to it (a number already mapped keeps its
    // first object); with `bVider` the map is emptied first.
    void IndexObjects(const CObArray& objets, BOOL bVider);

    CObArray m_aChoix;
    CMapPtrToPtr m_mapNumeros;
    CDWordArray m_adwIds;
};

class CLiaisonKevProtoBase : public CModeIntegre {
    DECLARE_DYNAMIC(CLiaisonKevProtoBase)
public:
    CLiaisonKevProtoBase(LPCTSTR lpszIni, LPCTSTR lpszExtension, LONG nOption, LONG bModeP);
    // Posts the end message, so that the quotation program always learns the end.
    ~CLiaisonKevProtoBase() override;

    BOOL ReadInterfaceFile() override;
    void LoadExchangeLists() override;
    BOOL IsIntegrated() override { return TRUE; }
    BOOL IsModeP() override { return m_bModeP != 0; }
    BOOL GetIniFile(CString& rNom) override;
    BOOL GetLanguage(WORD nCode, CString& rLangue) override;
    BOOL GetExchangeFile(LPSTR lpszTampon) override;
    BOOL GetTask(CString& rTache) override;
    BOOL SaveToExchangeFile(LPSTR lpszTampon) override;
    CInfoGenListe* LoadGeneralInfo() override;
    void* GetChoiceIds() override;
    BOOL Terminate(BOOL bMiseAJour) override;
    void WriteBack(BOOL bEcrire) override;
    void NotifySave() override;
    BOOL GetValue(WORD nCode, LONG* pValeur) override;

    // Own virtual operations, in this order.
    virtual void MakeFileName(CString& rChemin, LPCTSTR lpszExtension, BOOL bAffaire, LPCTSTR lpszSuffixe);
    virtual void CreatePlacementList();
    virtual BOOL PlaceObjects();
    virtual BOOL UpdateObjects();
    virtual void WriteExchangeFiles();
    virtual void ApplyNomsFonctionnels();
    virtual void RegisterNomsFonctionnels();
    virtual BOOL ReadListFile();
    virtual BOOL ReadExtraFiles() { return TRUE; }
    virtual void ReadNomsFonctionnels();
    virtual BOOL WriteNomsFonctionnels(LPCTSTR lpszChemin);
    virtual void SansEffet1() {}
    virtual void SansEffet2() {}
    virtual void NotifyFin();
    virtual void DeleteExchangeFiles();
    virtual void RefreshLanguage(CSplitFrame* pCadre);
    virtual void PrepareDocument();
    virtual void GetCat2(CString& rCat) { rCat = m_strCat2; }
    virtual LONG GetTimer() { return m_nTimer; }
    virtual LONG GetNumPage() { return m_nNumPage; }
    virtual void WriteNumPage(LONG nPage);
    virtual void SetEtat(WORD nEtat) { m_nEtat = nEtat; }
    virtual void SansEffet3() {}

    // The names read from the names file, by functional name (records owned).
    CMapStringToOb& GetNoms() { return m_mapNoms; }
    void ViderListes();
    void ViderNoms();
    void LireFichierListe(const std::function<bool(const CChoixCatalogue&)>& aPlacer);

    CString m_strIni;
    CString m_strExtension;
    CString m_strData;
    LONG m_nNumPage;
    LONG m_nLevel;
    LONG m_nState;
    CString m_strCat;
    CString m_strLangDial;
    CString m_strLangPrint;
    CString m_strSynchroFin;
    CString m_strSynchroSave;
    CString m_strCat2;
    WORD m_nSynchroId;
    WORD m_nTimer;
    WORD m_nLangLib;
    LONG m_nCleMax;
    CString m_strIniFile;
    CString m_strTache;
    WORD m_nEtat;
    UINT m_nMessageFin;
    UINT m_nMessageSauvegarde;
    CPlacementList* m_pPlacement;
    CObArray m_aChoixAPlacer;
    CObArray m_aAutres;
    CMapStringToOb m_mapNoms;
    CStringArray m_astrExtensions;

protected:
    // The document the link works on: the active framework document.
    CDezorodoDoc* document() const;
    // Posts a registered message to every top-level window (none when it did not register).
    void diffuser(UINT nMessage, LPARAM lParam) const;
    // Writes CLE_MAX from the document's counter.
    void ecrireCleMax(CDezorodoDoc* pDocument);
    // The document's catalogue choices of both trees.
    void choixDuDocument(CDezorodoDoc* pDocument, CObArray& choix) const;
    // Saves the active document into the main exchange file.
    void sauverDocument();
};

// The class the AS-i application creates: its own list reading, placing and writing back.
class CLiaisonKev : public CLiaisonKevProtoBase {
public:
    using CLiaisonKevProtoBase::CLiaisonKevProtoBase;
    ~CLiaisonKev() override;

    BOOL GetLanguage(WORD, CString&) override { return FALSE; }
    BOOL PlaceObjects() override;
    BOOL UpdateObjects() override { return TRUE; }
    void WriteExchangeFiles() override;
    BOOL ReadListFile() override;
    void RefreshLanguage(CSplitFrame*) override {}

    // Answers the summary questions of the "DBC" file.
    void WriteResume();
};

// The names file's lines: three TAB-separated fields (first text, functional name, second
// text); lines with fewer fields or an empty name are skipped, later names replace earlier
// ones. Reads any line length; a bounded walk over the bytes.
struct LigneNomFonc {
    CString strPremier, strNom, strSecond;
};
void LireLignesNoms(const char* donnees, size_t taille, std::vector<LigneNomFonc>& lignes);
