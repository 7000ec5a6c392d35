// Five small dialogs of the framework: the background plan of a drawing (sheet format,
// orientation and title-block symbol from a symbol library), two texts, a modeless
// progress dialog with a drawn bar, the name of a network object with its catalogue
// references, and the automatic-save settings.
#pragma once

#include <afxcoll.h>

#include "framework/network_objects.h"
#include "framework/nls_bases.h"

class CDlgFondPlan : public CNlsDialog {
public:
    explicit CDlgFondPlan(CWnd* pParent = NULL);
    void SetValeurs(int format, BOOL landscape, DWORD symbol);
    // Restores the symbol library of m_strFichier and runs the dialog; FALSE, showing
    // nothing, when the library cannot be restored; TRUE when the user confirmed.
    BOOL Afficher();

    CFont* m_pFont = nullptr;
    CString m_strFichier;
    int m_nFormat = 5;
    WORD m_hBibliotheque = 0;
    BOOL m_bPlusPetitPermis = TRUE;
    BOOL m_bPaysage = TRUE;
    DWORD m_nSymbole = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangementFormat();
    afx_msg void OnSelectionSymbole();
    afx_msg void OnDoubleClicSymbole();
    afx_msg void OnParDefaut();
    DECLARE_MESSAGE_MAP()

private:
    int formatChoisi() const;
    BOOL paysageChoisi() const;
    DWORD symboleChoisi();
    void remplirSymboles();
    void activerBoutons();
    int m_nFormatInitial = 5;
    BOOL m_bPaysageInitial = TRUE;
    int m_nFormatCourant = 5;
};

class CDlgDeuxTextes : public CNlsDialog {
public:
    explicit CDlgDeuxTextes(CWnd* pParent = NULL);
    // Shows both texts; on confirmation both are copied back. The dialog's result.
    int Afficher(CString& first, CString& second);

    CString m_strPremier;
    CString m_strSecond;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// The bar of the progress dialog: an owner-drawn button over the template's bar frame.
class CBarreProgression : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void Reinitialiser();

    CString m_strTexte;
    CFont* m_pFont = nullptr;
    int m_nMaximum = 0;
    int m_nPosition = 0;
    BOOL m_bSegmente = TRUE;
    BOOL m_bAfficherCompte = TRUE;
    int m_nHauteurMax = 20;
    int m_nLargeurSegment = 8;
};

class CDlgProgression : public CDialog {
public:
    CDlgProgression();
    ~CDlgProgression() override;

    // Creates the window once; -1 when it exists already, 0 on failure, else 1.
    int Creer(CWnd* pParent);
    void SetTexte(LPCTSTR text, CWnd* pParent);
    void Demarrer(int maximum, BOOL showCount, CWnd* pParent);
    // Sets the caption and moves one step while below the maximum; TRUE when it moved.
    BOOL Avancer(LPCTSTR text);
    void Fermer();

    enum { kCree = 1, kDemarre = 2 };
    WORD m_wEtat = 0;
    CBarreProgression m_barre;

protected:
    BOOL OnInitDialog() override;
};

// The font of every progress bar; start-up gives the configuration's default font.
void SetProgressionFont(CFont* font);

class CDlgNomObjet : public CNlsDialog {
public:
    explicit CDlgNomObjet(CWnd* pParent = NULL);
    // Renames the object with the name typed: TRUE when it changed; FALSE for no object,
    // a cancel or the same name.
    BOOL Afficher(CBasicData* object);

    virtual void Remplir(CBasicData* object);
    virtual void Vider();
    void Changer(CBasicData* object);

    CBasicData* m_pObjet = nullptr;
    CString m_strNom;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangementNom();
    DECLARE_MESSAGE_MAP()
};

class CDlgAutoSave : public CNlsDialog {
public:
    explicit CDlgAutoSave(CWnd* pParent = NULL);

    BOOL m_bActive = FALSE;
    int m_nIntervalle = 10;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnActivation();
    DECLARE_MESSAGE_MAP()

private:
    void activerIntervalle();
};
