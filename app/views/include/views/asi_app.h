// The AS-i application: the program's one application object. It refuses a second
// instance, registers the main frame's window class, connects the catalogues, prepares the
// quotation program's exchange file, builds the integrated-mode link from the command line,
// registers the document template and makes the AS-i main frame, all through the
// framework's start-up hooks; its statics read the program's settings for every part.
#pragma once

#include "framework/dezorodo_app.h"

class CAsiApp : public CDezorodoApp {
    DECLARE_DYNAMIC(CAsiApp)
public:
    CAsiApp();
    ~CAsiApp() override;

    // Always FALSE: the whole run happens inside the framework's start-up.
    BOOL InitInstance() override;
    int ExitInstance() override;

    // The framework's hooks with this program's behaviour (resource step, integrated-mode
    // link, document template, main window).
    BOOL ChargerRessources() override;
    CModeIntegre* CreerModeIntegre() override;
    void EnregistrerModeles() override;
    CWnd* CreerCadrePrincipal() override;

    // The about text: the title, the version (string 5009) and the about box's layout marks.
    void DescriptionProduit(CString& rTexte) override;
    // Width and height of the default printer's printable area in tenths of a millimetre;
    // (0, 0) without a printer.
    static CSize GetTailleImprimable(CSize& rTaille);
    // The name of an exported file (kind 1 drawing, others text), proposed from the active
    // document when `bDocument`; 1 when chosen (rChemin then holds it), else 0.
    int ChoisirFichierExport(CString& rChemin, int nType, BOOL bDocument);
    // "AsiGetWmfSauverDefaultDir", any other name null.
    static FARPROC GetFunctionByName(LPCSTR lpszNom);

    // TRUE when another instance runs (its main window is brought to the front).
    BOOL IsInstanceActive();
    BOOL EnregistrerClasseFenetre();
    void ConnecterCatalogues();
    // TRUE for the working view's tabs 0 and 1.
    static BOOL IsOngletActif(short nOnglet);
    // The document template's resource: 4 in the integrated mode, else 3.
    UINT GetIdModeleDocument();

    // Settings of the profile; each answers "no value" without an application object.
    static int GetIniPathname(LPCTSTR lpszCle, CString& rChemin);
    static int GetTailleIcone();
    static int GetNbMaxEsclaves();
    static int IsConnexCnavi();
    static CString GetNomModeIntegre();
    BOOL GetOptionB() const { return m_bOptionB; }

    // The first quotation program.
    static int PreparerLiaisonKevquotation();
    static CString GetFichierInterfaceKevquotation();
    static CString GetFichierListeKevquotation();
    static int IsKevquotationInstalle();
    static int GetCommandeKevquotation(CString& rDossier, CString& rProgramme, CString& rCommande);

    // The second quotation program.
    static int GetSwiftquoteMode();
    static int PreparerLiaisonSwiftquote();
    static CString GetFichierInterfaceSwiftquote();
    static CString GetFichierListeSwiftquote();
    static int GetSwiftquoteInstallDir(LPCTSTR lpszIni, CString& rDossier);
    static int IsSwiftquoteInstalle();
    static int GetCommandeSwiftquote(CString& rDossier, CString& rProgramme, CString& rCommande);
    static int GetDelaiSwiftquote();
    static int GetSwiftquoteDataDir(CString& rDossier);
    static int GetFichierListeInterfaceSwiftquote(CString& rNom);
    static int GetFichierBom(CString& rNom);

    // The window class of the main frame, by which a second start finds the first.
    static const char kClasseFenetre[];
    // The single-instance marker's name.
    static const char kMarqueInstance[];

    BOOL m_bClasseEnregistree;
    HANDLE m_hInstanceUnique;
    BOOL m_bOptionB;

protected:
    afx_msg void OnDocPdf();
    // The export dialog, save or open, for a proposed name (or none).
    int DialogueExport(CString& rChemin, int nType, const CString& strPropose, BOOL bSauver);
    DECLARE_MESSAGE_MAP()
};

// The application object as the AS-i application's, or null.
CAsiApp* GetAsiApp();
