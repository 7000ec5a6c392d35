// The application's start-up and end: the command line, the settings file, the
// libraries, resources and languages, and the run of the grammar.
#include "framework/dezorodo_app.h"
#include "framework/info_windows.h"

#include "framework/trace.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"

#include "settings_check.h"

#include "bpres_ids.h"
#include "infoform/info_gen.h"
#include "infoform/infoform.h"
#include "langset/langset.h"
#include "sketch/sketch.h"
#include "widgetry/widgetry_state.h"

#include <win32/messages_text.h>
#include <win32/program_libraries.h>

#include <cstdlib>
#include <cstring>

using framework::Configuration;
using framework::Application;
using framework::Trace;

IMPLEMENT_DYNAMIC(CDezorodoApp, CBaoWinAppMoniteur)

CFont* g_pPoliceDefaut = nullptr;
HFONT g_hPoliceDefaut = nullptr;
WORD g_nNiveauInterfaceCatalogue = 0x0500;

BEGIN_MESSAGE_MAP(CDezorodoApp, CBaoWinAppMoniteur)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CDezorodoApp::CDezorodoApp(LPCTSTR lpszAppName)
    : CBaoWinAppMoniteur(lpszAppName), m_pModeIntegre(nullptr), m_pszCodeConfig(nullptr), m_nEchelleSymboles(10),
      m_hResources(nullptr), m_bAideEnCours(0) {}

CDezorodoApp::~CDezorodoApp() {
    delete m_pModeIntegre;
}

CDezorodoApp* GetDezorodoApp() {
    CWinApp* app = AfxGetApp();
    return app && app->IsKindOf(RUNTIME_CLASS(CDezorodoApp)) ? static_cast<CDezorodoApp*>(app) : nullptr;
}

namespace {

// A settings-file name is a bare file name: none of the nine characters, not starting
// with a point; without a point it gets ".ini". Answers the accepted name, or empty.
CString nomIniAccepte(const CString& candidat) {
    if (candidat.IsEmpty() || candidat.FindOneOf("\"\\/:*?<>|") >= 0) return CString();
    int point = candidat.Find('.');
    if (point < 0) return candidat + ".ini";
    if (point == 0) return CString();
    return candidat;
}

// The seed of the random generator: the local time of day as one number.
unsigned graineAleatoire() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return now.wSecond + 10u * (now.wMinute + 100u * now.wHour);
}

// Plain tree lines, the resource library's images and the program's default font.
void preparerFenetreInfo(CFenetreInfo* fenetre) {
    if (!fenetre) return;
    fenetre->m_nOptions &= ~3u;
    fenetre->m_arbre.SetImages(13, 16, IDB_INFO_ELEMENTS, IDB_INFO_REFERENCES, IDB_INFO_PROPRIETES);
    fenetre->SetFont(g_pPoliceDefaut);
}

CString cheminConfiguration(int n) {
    CString chemin;
    Configuration().GetPath(n, chemin);
    return chemin;
}

} // namespace

void CDezorodoApp::DecouperLigneCommande(LPCTSTR lpszLigne) {
    m_strIniFile.Empty();
    m_astrArguments.RemoveAll();
    // Words between single spaces; two spaces in a row make no empty word.
    CStringArray mots;
    SplitAtChar(lpszLigne ? lpszLigne : "", mots, ' ');
    for (int i = 0; i < mots.GetSize(); ++i)
        if (!mots[i].IsEmpty()) m_astrArguments.Add(mots[i]);
    CString candidat;
    for (int i = 0; i < m_astrArguments.GetSize(); ++i) {
        if (m_astrArguments[i].CompareNoCase("/INIFILE") != 0) continue;
        if (i + 1 < m_astrArguments.GetSize()) candidat = m_astrArguments[++i];
    }
    m_strIniFile = nomIniAccepte(candidat);
}

int CDezorodoApp::LireHandleCount(int nProfil) {
    return nProfil < 64 ? 64 : nProfil > 255 ? 255 : nProfil;
}

BOOL CDezorodoApp::InitInstance() {
    DecouperLigneCommande(m_lpCmdLine);
    if (CModeIntegre* mode = CreerModeIntegre()) {
        m_pModeIntegre = mode;
        if (!mode->ReadInterfaceFile()) {
            Trace("!!!\terreur d'initialisation du mode intégré\n");
            mode->OnEchec(1);
            return DemarrageEchoue();
        }
    } else {
        m_pModeIntegre = new CModeIntegre;
    }
    if (m_strIniFile.IsEmpty()) {
        // The exchange's name passes the same check as the command line's.
        CString nom;
        if (m_pModeIntegre->GetIniFile(nom)) m_strIniFile = nomIniAccepte(nom);
    }
    BOOL iniValide = VerifierFichierIni() && VerifierReglages();
    CBaoWinAppMoniteur::InitInstance();
    InitBibliotheques();
    EnregistrerClasses();
    CrochetVide();
    if (!iniValide) return DemarrageEchoue();

    LoadStdProfileSettings(4);
    ::SetHandleCount(UINT(LireHandleCount(int(GetProfileInt("Settings", "HandleCount", 128)))));
    std::srand(graineAleatoire());

    if (!ChargerRessources()) return DemarrageEchoue();
    EnregistrerModeles();
    m_pMainWnd = CreerCadrePrincipal();

    m_astrRepertoires.SetSize(3);
    m_astrRepertoires[1] = cheminConfiguration(2);
    m_astrRepertoires[2] = cheminConfiguration(3);

    CString grammaire = cheminConfiguration(11);
    m_pModeIntegre->LoadExchangeLists();
    if (!ExecuterMoniteur(grammaire, 0, 0, nullptr)) m_bDemarrageEchoue = TRUE;

    if (m_hResources) ::FreeLibrary(m_hResources);
    m_hResources = nullptr;
    return FALSE;
}

int CDezorodoApp::ExitInstance() {
    delete m_pModeIntegre;
    m_pModeIntegre = nullptr;
    if (m_hResources) {
        if (AfxGetResourceHandle() == m_hResources) AfxSetResourceHandle(m_hInstance);
        ::FreeLibrary(m_hResources);
        m_hResources = nullptr;
    }
    Configuration().LibererConfigurations();
    CFenetreInfoChoix::Destroy();
    CFenetreInfoDonnees::Destroy();
    Application().LibererClassesChoix();
    Configuration().LibererDonnees();
    const int code = CBaoWinAppMoniteur::ExitInstance();
    // A start that failed is no normal end for whoever started the program.
    return m_bDemarrageEchoue ? kStatutDemarrageEchoue : code;
}

BOOL CDezorodoApp::DemarrageEchoue() {
    m_bDemarrageEchoue = TRUE;
    return FALSE;
}

BOOL CDezorodoApp::VerifierReglages() {
    const std::string probleme = framework::ProblemeReglages(m_pszProfileName);
    if (probleme.empty()) return TRUE;
    AfxMessageBox(("An error occured : " + probleme).c_str(), MB_OK | MB_ICONSTOP);
    return FALSE;
}

void CDezorodoApp::InitBibliotheques() {
    InitWidgetryDll();
    InitInfoformDll();
}

BOOL CDezorodoApp::VerifierFichierIni() {
    BOOL accepte = TRUE;
    if (!m_strIniFile.IsEmpty()) {
        char dossier[MAX_PATH + 1] = "";
        UINT longueur = ::GetWindowsDirectory(dossier, sizeof dossier);
        if (longueur == 0 || longueur >= MAX_PATH) {
            AfxMessageBox("An error occured : Windows directory not found.", MB_OK | MB_ICONSTOP);
            accepte = FALSE;
        } else {
            CString chemin = dossier;
            if (chemin.Right(1) != "\\" && chemin.Right(1) != "/") chemin += "\\";
            chemin += m_strIniFile;
            if (::GetFileAttributes(chemin) == INVALID_FILE_ATTRIBUTES) {
                CString message;
                message.Format("An error occured : file \"%s\" not found.",
                               framework::NomPourMessage(std::string(chemin)).c_str());
                AfxMessageBox(message, MB_OK | MB_ICONSTOP);
                accepte = FALSE;
            } else {
                std::free(const_cast<char*>(m_pszProfileName));
                m_pszProfileName = ::strdup(m_strIniFile);
            }
        }
    }
    Trace("???\tprofile name : \"%s\"\n", m_pszProfileName ? m_pszProfileName : "");
    return accepte;
}

BOOL CDezorodoApp::ChoisirLangue() {
    ConfigurationServices& configuration = Configuration();
    configuration.SelectionnerConfiguration(m_pszCodeConfig ? m_pszCodeConfig : "amc");
    LONG mode = 0;
    configuration.ReadSetting(16393, &mode);
    BOOL resultat;
    if (m_pModeIntegre && m_pModeIntegre->IsIntegrated()) {
        CString dialogue, impression;
        m_pModeIntegre->GetLanguage(1, dialogue);
        if (mode == 1) {
            m_pModeIntegre->GetLanguage(2, impression);
            resultat = !dialogue.IsEmpty() ? configuration.LoadConfigAffichage(dialogue) : configuration.ChoisirConfigs();
            if (!impression.IsEmpty())
                configuration.LoadConfigImpression(impression);
            else if (!dialogue.IsEmpty())
                configuration.LoadConfigImpression(dialogue);
        } else {
            resultat = configuration.ChoisirConfigs();
            NlsSetDefaultLanguage(DWORD(std::atol(dialogue)));
        }
    } else {
        resultat = configuration.ChoisirConfigs();
        LONG langue = 0;
        if (mode == 2 && configuration.ReadSetting(16394, &langue)) NlsSetDefaultLanguage(DWORD(langue));
    }
    return resultat;
}

BOOL CDezorodoApp::ChargerRessources() {
    ConfigurationServices& configuration = Configuration();
    configuration.SetParametresDonnees(m_nEchelleSymboles, m_nEchelleSymboles * 0.01);
    if (!ChoisirLangue()) return FALSE;

    g_pPoliceDefaut = configuration.GetDefaultFont();
    g_hPoliceDefaut = g_pPoliceDefaut ? HFONT(g_pPoliceDefaut->GetSafeHandle()) : nullptr;
    LONG niveau = 0;
    if (configuration.ReadSetting(512, &niveau) && niveau) g_nNiveauInterfaceCatalogue = 0x0503;

    configuration.ChargerIndexSymboles(cheminConfiguration(6), cheminConfiguration(7), 1);

    CString bibliotheque = cheminConfiguration(10);
    char nom[MAX_PATH] = "";
    _splitpath(bibliotheque, nullptr, nullptr, nom, nullptr);
    if (nom[0])
        if (HMODULE deja = ::GetModuleHandle(nom)) ::FreeLibrary(deja);
    // The library is code that a text file names: only one of the program's own folder is
    // loaded, anything else is reported as a missing library.
    m_hResources = win32LoadProgramLibrary(bibliotheque);
    if (!m_hResources) {
        DWORD erreur = ::GetLastError();
        CString message;
        message.Format("Cannot load resource file <%s>\nError %d", (LPCTSTR)bibliotheque, int(erreur));
        char texte[512] = "";
        if (::FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, erreur, 0, texte,
                            sizeof texte, NULL)) {
            size_t fin = std::strlen(texte);
            while (fin && (texte[fin - 1] == '\r' || texte[fin - 1] == '\n')) texte[--fin] = '\0';
            message += ": ";
            message += texte;
        }
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    AfxSetResourceHandle(m_hResources);
    NlsAddResourceInstance(m_hResources);
    NlsEnableTranslation();

    BYTE octet = configuration.GetOctetDessin();
    EG_GlobalSetBYTE(1, &octet, nullptr);

    // The program-wide information windows, made on their first display with the main
    // window as their parent.
    preparerFenetreInfo(CFenetreInfoChoix::Show("DataLib", nullptr));
    preparerFenetreInfo(CFenetreInfoDonnees::Show("DataLib", nullptr));

    if (GetProfileInt("Settings", "Splash", 0)) {
        CSplashWnd::EnableSplashScreen(TRUE);
        CSplashWnd::SetBitmapPath(cheminConfiguration(13));
        CSplashWnd::ShowSplashScreen(nullptr);
    }

    if (!m_pModeIntegre->IsIntegrated()) {
        Application().SetNomTacheCatalogue(configuration.GetNomTache());
    } else {
        CString tache, langue;
        m_pModeIntegre->GetTask(tache);
        m_pModeIntegre->GetLanguage(1, langue);
        Application().SetNomTacheCatalogue(tache + langue);
        Application().SetNomTacheNavigation("CNAVI" + langue);
    }
    return TRUE;
}

CInfoGenListe* CDezorodoApp::CreerInfoGenerales(BOOL bSeulementIntegre) {
    if (bSeulementIntegre && !(m_pModeIntegre && m_pModeIntegre->IsIntegrated())) return nullptr;
    if (m_pModeIntegre)
        if (CInfoGenListe* liste = m_pModeIntegre->LoadGeneralInfo()) return liste;
    auto* liste = new CInfoGenListe;
    CString fichier = cheminConfiguration(4);
    if (!fichier.IsEmpty() && ::GetFileAttributes(fichier) != INVALID_FILE_ATTRIBUTES)
        liste->ChargeIni(fichier, Configuration().GetCodeLangue());
    return liste;
}
