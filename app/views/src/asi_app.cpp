// The AS-i application's start and end: the single-instance test, the main frame's window
// class, the framework's start-up hooks filled with this program's steps, and the exit
// that closes what the start opened.
#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/asi_split.h"
#include "views/asi_topo_view.h"
#include "views/catalogue_access.h"

#include "framework/network_objects.h"
#include "framework/quotation_link.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"

#include "bpres_ids.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CAsiApp, CDezorodoApp)

const char CAsiApp::kClasseFenetre[] = "CLASSASI";
const char CAsiApp::kMarqueInstance[] = "TestAsi";

namespace {
// The template resources of the program run alone and of the integrated mode.
constexpr UINT kModeleSeul = IDR_DEZORODO_TYPE;
constexpr UINT kModeleIntegre = IDR_MODELE_INTEGRE;
// The group icon of the main frame's class, in the program's own module.
constexpr UINT kIconeProgramme = 2;
}  // namespace

CAsiApp::CAsiApp() : CDezorodoApp("busplan"), m_bClasseEnregistree(FALSE), m_hInstanceUnique(nullptr), m_bOptionB(FALSE) {}

CAsiApp::~CAsiApp() = default;

CAsiApp* GetAsiApp() {
    CWinApp* app = AfxGetApp();
    return app && app->IsKindOf(RUNTIME_CLASS(CAsiApp)) ? static_cast<CAsiApp*>(app) : nullptr;
}

BOOL CAsiApp::IsInstanceActive() {
    // The window is looked for first: an instance that holds the marker but has no main
    // window yet is detected without being brought to the front.
    HWND premiere = ::FindWindow(kClasseFenetre, nullptr);
    m_hInstanceUnique = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, kMarqueInstance);
    if (m_hInstanceUnique && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        if (premiere) ::SetForegroundWindow(premiere);
        return TRUE;
    }
    return FALSE;
}

BOOL CAsiApp::EnregistrerClasseFenetre() {
    WNDCLASS classe = {};
    classe.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    classe.lpfnWndProc = ::DefWindowProc;
    classe.hInstance = m_hInstance;
    classe.hIcon = ::LoadIcon(m_hInstance, MAKEINTRESOURCE(kIconeProgramme));
    classe.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    classe.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    classe.lpszClassName = kClasseFenetre;
    return ::RegisterClass(&classe) != 0;
}

BOOL CAsiApp::InitInstance() {
    if (IsInstanceActive()) {
        // The refused start shows no window: the person who started it is told why.
        std::fputs("busplan: already running for this user on this display; this start ends\n", stderr);
        return FALSE;
    }
    if (!EnregistrerClasseFenetre()) return FALSE;
    m_bClasseEnregistree = TRUE;
    CDezorodoApp::InitInstance();
    return FALSE;
}

int CAsiApp::ExitInstance() {
    // The navigator session is closed while the navigator's libraries are all there: left
    // to the holder's static end, it ran after their own statics were gone (a crash at the
    // end of every run that had opened the navigator window).
    CSessionNavigation::Instance().Fermer();
    CInfoCat::Exit();
    if (m_bClasseEnregistree) {
        ::UnregisterClass(kClasseFenetre, m_hInstance);
        m_bClasseEnregistree = FALSE;
    }
    if (m_hInstanceUnique) {
        ::CloseHandle(m_hInstanceUnique);
        m_hInstanceUnique = nullptr;
    }
    return CDezorodoApp::ExitInstance();
}

BOOL CAsiApp::ChargerRessources() {
    BOOL resultat = CDezorodoApp::ChargerRessources();
    // The catalogues are connected whatever the resource step answered: the exit step
    // closes them again.
    ConnecterCatalogues();
    if (GetSwiftquoteMode() == 1)
        PreparerLiaisonSwiftquote();
    else
        PreparerLiaisonKevquotation();
    return resultat;
}

void CAsiApp::ConnecterCatalogues() {
    CString infoCat, infoCatAdd;
    GetIniPathname("InfoCat", infoCat);
    GetIniPathname("InfoCatAdd", infoCatAdd);
    CInfoCat::Init(infoCat, infoCatAdd);
    UpdatePrinterSelection(FALSE);
}

CModeIntegre* CAsiApp::CreerModeIntegre() {
    CString echange;
    BOOL modeP = FALSE;
    for (INT_PTR i = 0; i < m_astrArguments.GetSize(); ++i) {
        const CString& argument = m_astrArguments[i];
        if (argument != "/I" && argument != "/P" && argument != "/B") continue;
        if (argument == "/P") modeP = TRUE;
        if (argument == "/B") m_bOptionB = TRUE;
        // The word after a switch is the exchange file's name.
        if (i + 1 < m_astrArguments.GetSize()) echange = m_astrArguments[++i];
    }
    if (echange.IsEmpty()) return nullptr;
    if (IsSwiftquoteInstalle() == 1) {
        CString fichier = GetFichierInterfaceSwiftquote();
        CString brut = GetProfileString("Swiftquote", "FIC_INTERFACE", "");
        if (!brut.IsEmpty()) echange = fichier;
    }
    CObjetInterface::SetOrigineParDefaut(GetNomModeIntegre());
    return new CLiaisonKev(echange, "asi", 0, modeP);
}

UINT CAsiApp::GetIdModeleDocument() {
    return EstModeIntegre() ? kModeleIntegre : kModeleSeul;
}

void CAsiApp::EnregistrerModeles() {
    // Each project opens in an AS-i frame; the topology view is the template's view.
    AddDocTemplate(new CDezorodoDocTemplate(GetIdModeleDocument(), RUNTIME_CLASS(CAsiDoc), RUNTIME_CLASS(CAsiSplit),
                                            RUNTIME_CLASS(CAsiTopoView)));
}

CWnd* CAsiApp::CreerCadrePrincipal() {
    return new CAsiMainFrame;
}

BOOL CAsiApp::IsOngletActif(short nOnglet) {
    return nOnglet == 0 || nOnglet == 1;
}
