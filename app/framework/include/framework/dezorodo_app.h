// The framework's application: the program's whole life from the command line to the end
// of the grammar's run, its hooks (which the AS-i application overrides), the file
// dialogs and printer services, the document template, the splash window and the
// language choice.
#pragma once

#include "afxwin.h"
#include "afxdlgs.h"

#include "framework/mode_integre.h"
#include "framework/monitor_app.h"

#include <memory>

class CInfoGenListe;
class CPrintInfo;

class CDezorodoApp : public CBaoWinAppMoniteur {
    DECLARE_DYNAMIC(CDezorodoApp)
public:
    explicit CDezorodoApp(LPCTSTR lpszAppName = NULL);
    ~CDezorodoApp() override;

    // Answers 0 in every case: the class library's own loop never runs.
    BOOL InitInstance() override;
    int ExitInstance() override;

    // The hooks, in their slot order.
    virtual void TracerVersion();
    virtual LONG Requete(LPARAM, LPARAM) { return 0; }
    virtual void InitBibliotheques();
    virtual BOOL ChoisirLangue();
    virtual BOOL ChargerRessources();
    virtual void DecouperLigneCommande(LPCTSTR lpszLigne);
    virtual CModeIntegre* CreerModeIntegre() { return nullptr; }
    virtual void AfficherAPropos();
    virtual void EnregistrerModeles();
    virtual CWnd* CreerCadrePrincipal();
    virtual void EnregistrerClasses();
    virtual void CrochetVide() {}
    virtual BOOL VerifierFichierIni();
    virtual void DescriptionProduit(CString& rTexte);
    virtual CInfoGenListe* CreerInfoGenerales(BOOL bSeulementIntegre);
    virtual void* GetIdsChoix();
    virtual UINT CommandeIdentite(UINT nCommande, BOOL bOption);
    virtual BOOL VerifierOption(LONG) { return TRUE; }
    virtual BOOL LireOption(LONG* pValeur);
    virtual BOOL GetFichierEchange(LPARAM, LPSTR lpszTampon, BOOL bSansEchange);
    virtual BOOL TexteNonVide(LPCTSTR lpszTexte) { return lpszTexte && lpszTexte[0]; }
    virtual BOOL Terminer(BOOL bFlag);
    virtual BOOL SauverFichierEchange(LPSTR lpszChemin);
    virtual void NotifierSauvegarde();
    virtual void EcrireRetour(BOOL bFlag);
    virtual BOOL CommandeLangue();
    virtual BOOL EstModeIntegre();
    virtual BOOL EstModeP();
    virtual CModeIntegre* GetModeIntegre() { return m_pModeIntegre; }

    // File dialogs: kind 1 projects, 2 reference exports, others neither filter nor
    // folder. The chosen full path goes into rNom; 1 when the user chose a file. A file
    // saved of another kind is never the file of an open project.
    BOOL DemanderNomFichier(CString& rNom, int nType, BOOL bSauver);
    // The class library's project dialogs (Save As, the first save of a project, the
    // monitor's open) are the dialog of kind 1: the projects folder, the templates' filters.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // Whether the path names the file of a document the program holds open, told to the
    // user when it does: an export written there would replace the project.
    BOOL RefuserFichierDocumentOuvert(const CString& rChemin);
    // The name proposed for an untitled document: its title cut to 8 characters, then at
    // the first character a file name cannot hold.
    static CString NomDepuisTitre(const CString& strTitre);
    static void FiltreModele(CString& rFiltre, OPENFILENAME& ofn, CDocTemplate* pModele, CString* pExtension);
    void TesterSegmentsAlim();
    void SetPrinterOrientation(short nOrientation);
    BOOL GetPrinterOrientation(short* pOrientation);
    BOOL PreparerImpression(CPrintInfo* pInfo);

    // The handle count the profile asks for, kept within 64 and 255.
    static int LireHandleCount(int nProfil);

    // The exit status of a start that failed (settings, resources, grammar): the caller
    // must not read it as a normal end.
    static constexpr int kStatutDemarrageEchoue = 1;

    CModeIntegre* m_pModeIntegre;
    CStringArray m_astrRepertoires;
    CStringArray m_astrArguments;
    CString m_strIniFile;
    LPCTSTR m_pszCodeConfig;
    LONG m_nEchelleSymboles;
    HINSTANCE m_hResources;
    LONG m_bAideEnCours;

    // Set once the start failed; the exit then answers kStatutDemarrageEchoue.
    BOOL m_bDemarrageEchoue = FALSE;

protected:
    // The dialog of a kind (filter, proposed name, working folder), titled with the string
    // nTitre, with the class library's options dwOptions added.
    BOOL DialogueFichier(CString& rNom, int nType, BOOL bSauver, CString propose, CDocTemplate* modele, UINT nTitre,
                         DWORD dwOptions);
    // Notes a failed start; answers FALSE for InitInstance to return.
    BOOL DemarrageEchoue();
    // The Windows folder and the settings file checked before anything is read from them;
    // FALSE (the user told which file and what was expected) when they cannot be read.
    BOOL VerifierReglages();
    afx_msg void OnAppAbout();
    afx_msg void OnHelp();
    void CommandeAide();
    DECLARE_MESSAGE_MAP()
};

// The application object as the framework's, or null.
CDezorodoApp* GetDezorodoApp();

// The program's default font, taken from the configuration at start.
extern CFont* g_pPoliceDefaut;
extern HFONT g_hPoliceDefaut;
// The catalogue interface level read by the catalogue consultation.
extern WORD g_nNiveauInterfaceCatalogue;

// The multi-document template whose menu is the translated copy of the resource
// library's menu of its id, with the accelerators of the same id.
class CDezorodoDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CDezorodoDocTemplate)
public:
    CDezorodoDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                         CRuntimeClass* pViewClass)
        : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}
    void LoadTemplate() override;
};

struct DibFichier;

// The splash window: one bitmap, gone 2.5 seconds after it shows.
class CSplashWnd : public CWnd {
public:
    static void EnableSplashScreen(BOOL bEnable);
    static void SetBitmapPath(LPCTSTR lpszPath);
    static void ShowSplashScreen(CWnd* pParent);
    static CSplashWnd* GetSplash();
    static const int kLargeur = 500, kHauteur = 300;

    ~CSplashWnd() override;
    void PostNcDestroy() override;

protected:
    CSplashWnd() = default;
    using CWnd::Create;
    BOOL Create(CWnd* pParent);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

    // The file's picture as read (none when it cannot be read).
    std::unique_ptr<DibFichier> m_image;
};

// The language choice (dialog 301, combo box 1000).
class CLangueDlg : public CDialog {
public:
    CLangueDlg(CWnd* pParent, WORD nLangue);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strLangue;
    WORD m_nLangue;
};
