// The options sheet of the AS-i program, held by the main frame: the defaults page (the
// choice and switches that shape a new project, the lists of standard items the welcome
// dialog prepares, the default connector and extension cable of each connection type)
// and the electronic catalogue page (the navigator task). Both pages are kept in the
// Preference file; the defaults page is the store of the new-project defaults for the
// rest of the program.
#pragma once

#include "afxdlgs.h"
#include "afxtempl.h"

#include "network/asi_data.h"

// Elements as archive objects with their class tags (null allowed); the class library
// writes only plain values itself.
void AFXAPI SerializeElements(CArchive& ar, CAsiData** ppElements, int nCount);

// A connection-type number to a network data object or null. The map owns its objects:
// emptying it deletes them.
class CMapDefauts : public CMap<WORD, WORD, CAsiData*, CAsiData*> {
public:
    CMapDefauts();
    ~CMapDefauts() override;
    // Deletes the objects and empties the map.
    void Vider();
    // The entry's object (null or owned) is replaced; the old one is deleted.
    void Remplacer(WORD wType, CAsiData* pObjet);
    // Empties this map and fills it with copies of the source's objects (null stays null).
    void CopierDe(const CMapDefauts& source);
};

class CAsiOptDefPage : public CPropertyPage {
    DECLARE_DYNCREATE(CAsiOptDefPage)
public:
    CAsiOptDefPage();
    ~CAsiOptDefPage() override;

    BOOL OnInitDialog() override;
    // The page's commit: project defaults from the edited ones, applied and saved values
    // from the edited ones, the prepared lists moved on.
    void OnOK() override;
    void OnReset() override;

    // Option 1 (the choice) and options 2 to 4 (the switches), applied values.
    int GetDefaut() const { return m_nOptions[0][kApplique]; }
    int GetAvecCable() const { return m_nOptions[1][kApplique]; }
    int GetAvecConsole() const { return m_nOptions[2][kApplique]; }
    int GetAvecOutilDiag() const { return m_nOptions[3][kApplique]; }
    // Set the saved and the applied value.
    void SetDefaut(int nValeur) { SetOption(0, nValeur); }
    void SetAvecCable(int nValeur) { SetOption(1, nValeur); }
    void SetAvecConsole(int nValeur) { SetOption(2, nValeur); }
    void SetAvecOutilDiag(int nValeur) { SetOption(3, nValeur); }

    // The saved lists prepared for a new project (their objects belong to the project).
    CObArray* GetCables() { return &m_listes[0][kSauve]; }
    CObArray* GetConsoles() { return &m_listes[1][kSauve]; }
    CObArray* GetOutilsDiag() { return &m_listes[2][kSauve]; }
    // The saved list becomes a copy of the array, then the applied list a copy of it.
    void SetCables(CObArray& objets) { SetListe(0, objets); }
    void SetConsoles(CObArray& objets) { SetListe(1, objets); }
    void SetOutilsDiag(CObArray& objets) { SetListe(2, objets); }
    // Empties the three saved lists (their objects are not deleted).
    void ViderListes();

    // New copies (owned by the caller) of the type's default connector and extension
    // cable: the project's entry, else the catalogue's; null for a null entry or none.
    CAsiData* GetConnecteurParDefaut(WORD wType) const;
    CAsiData* GetRallongeParDefaut(WORD wType) const;

    void InitDefautsCatalogue();
    void SerializeOptions(CArchive& ar);
    // FALSE (message 6072 shown) when the selected type's edited connector needs an
    // extension cable and none is set.
    BOOL VerifierRaccord();
    // The selected connection type (the number in front of the combo's text); 0 without combo.
    int GetTypeRaccord();
    void RemplirTypesRaccord();

    enum { kApplique = 0, kEdite = 1, kSauve = 2 };

    // The connection-type table: 34-byte records (number, 32-character text), owned.
    BYTE* m_pTypesRaccord;
    WORD m_nTypesRaccord;
    CMapDefauts m_connecteursCatalogue, m_connecteursProjet, m_connecteursEdites;
    CMapDefauts m_rallongesCatalogue, m_rallongesProjet, m_rallongesEdites;
    // Options 1 to 4, each applied, edited and saved.
    int m_nOptions[4][3];
    // Flat cables, addressing consoles and diagnostic tools, each applied, edited and saved.
    CObArray m_listes[3][3];

protected:
    afx_msg void OnSelchangeType();
    afx_msg void OnSetfocusType();
    afx_msg void OnChoix();
    afx_msg void OnCable();
    afx_msg void OnConsole();
    afx_msg void OnOutilDiag();
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void SetOption(int nOption, int nValeur);
    void SetListe(int nListe, CObArray& objets);
    void ChargerTypesRaccord();
    // A check box into the edited value of an option; an indeterminate box leaves it.
    void LireCase(int nControle, int nOption);
};

class CAsiOptECat : public CPropertyPage {
    DECLARE_DYNCREATE(CAsiOptECat)
public:
    CAsiOptECat();
    ~CAsiOptECat() override;

    BOOL OnInitDialog() override;
    // The page's commit: the task into the catalogue information, which starts again.
    void OnOK() override;
    void OnReset() override;
    BOOL OnSetActive() override;
    // Button 1154: the task chosen in the list dialog.
    virtual void ChoisirTache();

    void SerializeOptions(CArchive& ar);
    // The task to write: the key, else the one the display text names ("[key] label").
    CString GetCleEffective() const;

    CString m_strTexte;
    CString m_strCle;
    CString m_strTexteSauve;
    CString m_strCleSauvee;

protected:
    afx_msg void OnChoisirTache();
    DECLARE_MESSAGE_MAP()
};

class CAsiOptionsSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CAsiOptionsSheet)
public:
    // The caption is string 6054, as the main frame makes it.
    CAsiOptionsSheet();
    explicit CAsiOptionsSheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CAsiOptionsSheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    ~CAsiOptionsSheet() override;

    BOOL OnInitDialog() override;
    BOOL ChargerPreferences();
    // Writes the Preference file (each page commits first); FALSE when it cannot be written.
    BOOL EcrirePreferences();

    CAsiOptDefPage m_pageDefauts;
    CAsiOptECat m_pageCatalogue;
    HICON m_hIcon;

protected:
    afx_msg HCURSOR OnQueryDragIcon();
    // The Apply button: FALSE when the connection check fails or the file cannot be written.
    BOOL OnApplyNow();
    afx_msg void OnBoutonAppliquer();
    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void Preparer();
};

namespace views {
// The main frame's options defaults page; null without an AS-i main window.
CAsiOptDefPage* PageDefautsPrincipale();
// The help viewer on the options' keyword (string 6096), the index when it is not found.
void AfficherAideOptions();
// The catalogue-information ini's task key "CNAVI" of section "TACHE", then the catalogue
// information started again with the InfoCat and InfoCatAdd paths.
void EcrireTacheNavigation(LPCTSTR lpszCle);
}  // namespace views
