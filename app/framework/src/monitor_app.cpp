// The monitor application: the event record, its queue, the message loop that runs while
// the engine waits, and the run of the engine.
#include "framework/monitor_app.h"

void CFileEvenements::Agrandir() {
    std::vector<CEvenementMoniteur> anneau(2 * m_anneau.size());
    for (size_t i = 0; i < m_nombre; ++i) anneau[i] = m_anneau[(m_debut + i) & m_masque];
    m_anneau.swap(anneau);
    m_masque = m_anneau.size() - 1;
    m_debut = 0;
}

IMPLEMENT_DYNAMIC(CBaoWinAppMoniteur, CWinApp)

BEGIN_MESSAGE_MAP(CBaoWinAppMoniteur, CWinApp)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnFichierRecent)
END_MESSAGE_MAP()

CBaoWinAppMoniteur::CBaoWinAppMoniteur(LPCTSTR lpszAppName)
    : CWinApp(lpszAppName), m_hMoniteur(nullptr), m_nCodeEvenement(0), m_bEvenementEnAttente(0),
      m_pFileEvenements(new CFileEvenements), m_pRectEvenement(new LONG[4]()), m_pRectSauve(new LONG[4]()),
      m_valeurEvenement(0) {}

CBaoWinAppMoniteur::~CBaoWinAppMoniteur() {
    delete m_pFileEvenements;
    delete[] m_pRectEvenement;
    delete[] m_pRectSauve;
}

CBaoWinAppMoniteur* GetMonitorApp() {
    CWinApp* app = AfxGetApp();
    return app && app->IsKindOf(RUNTIME_CLASS(CBaoWinAppMoniteur)) ? static_cast<CBaoWinAppMoniteur*>(app) : nullptr;
}

BOOL CBaoWinAppMoniteur::ExecuterMoniteur(LPCTSTR lpszGrammaire, LONG nOption, LONG nValeurUtilisateur,
                                          MonitorResolver pResolveur) {
    InitDlgwatchDll();
    if (!pResolveur) pResolveur = BaoGetFonctionParNom;
    HWND mainWindow = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    m_hMoniteur = MO_CreerMoniteur(lpszGrammaire, nValeurUtilisateur, BaoEvenementMoniteur, pResolveur,
                                   m_pRectEvenement, 16, AfxGetResourceHandle(), mainWindow, nOption);
    const BOOL charge = m_hMoniteur != nullptr;
    if (charge) MO_LancerMoniteur(m_hMoniteur);
    if (m_pMainWnd) {
        if (m_pMainWnd->GetSafeHwnd())
            m_pMainWnd->DestroyWindow();
        else
            delete m_pMainWnd;
        m_pMainWnd = nullptr;
    }
    MO_DetruireMoniteur(m_hMoniteur);
    m_hMoniteur = nullptr;
    // The engine's status record went with the monitor.
    OublierActionStatus();
    return charge;
}

LONG CBaoWinAppMoniteur::DonnerEvenement(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect,
                                         MonitorCell valeur) {
    // The engine normally hands back the working rectangle itself (its data buffer); a
    // queued event overwrites all of it, so only the message loop needs the engine's copy.
    // A queued event is delivered without calling anything (the wait is a tail call).
    m_valeurEvenement = valeur;
    if (!m_pFileEvenements->Retirer(m_nCodeEvenement, m_pRectEvenement))
        return AttendreEvenement(attendu, pEnAttente, pCode, pRect);
    m_bEvenementEnAttente = 1;
    return Rendre(attendu, pEnAttente, pCode, pRect);
}

LONG CBaoWinAppMoniteur::AttendreEvenement(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect) {
    if (pRect != m_pRectEvenement) CopierRectangle(m_pRectEvenement, pRect);
    m_bEvenementEnAttente = *pEnAttente;
    m_nCodeEvenement = *pCode;
    Run();
    return Rendre(attendu, pEnAttente, pCode, pRect);
}

inline LONG CBaoWinAppMoniteur::Rendre(LONG attendu, WORD* pEnAttente, WORD* pCode, LONG* pRect) {
    if (pRect != m_pRectEvenement) CopierRectangle(pRect, m_pRectEvenement);
    *pCode = WORD(m_nCodeEvenement);
    *pEnAttente = WORD(m_bEvenementEnAttente);
    return attendu == m_nCodeEvenement ? 1 : 0;
}

void CBaoWinAppMoniteur::PosterEvenement(LONG code) {
    if (m_bEvenementEnAttente) {
        m_pFileEvenements->Ajouter(code, m_pRectEvenement);
        // The pending event keeps its own coordinates.
        CopierRectangleEntier(m_pRectEvenement, m_pRectSauve);
        m_pFileEvenements->GarderUnePlace();
    } else {
        m_nCodeEvenement = code;
        CopierRectangle(m_pRectSauve, m_pRectEvenement);
        m_bEvenementEnAttente = 1;
    }
}

int CBaoWinAppMoniteur::Run() {
    if (m_bEvenementEnAttente) return 0;
    for (;;) {
        MSG message;
        LONG idle = 0;
        while (!::PeekMessage(&message, NULL, 0, 0, PM_NOREMOVE))
            if (!OnIdle(idle++)) break;
        if (!PumpMessage()) return 0;
        if (m_bEvenementEnAttente) return 0;
    }
}

BOOL CBaoWinAppMoniteur::OnIdle(LONG lCount) {
    if (lCount == 0 && m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
        HWND main = m_pMainWnd->GetSafeHwnd();
        for (HWND window = ::GetWindow(::GetDesktopWindow(), GW_CHILD); window;
             window = ::GetWindow(window, GW_HWNDNEXT)) {
            if (::GetWindow(window, GW_OWNER) != main) continue;
            if (::GetActiveWindow() == window && !::GetCapture()) m_pMainWnd->SetActiveWindow();
            ::SendMessage(window, WM_IDLEUPDATECMDUI, TRUE, 0);
        }
    }
    return CWinApp::OnIdle(lCount);
}

void CBaoWinAppMoniteur::GetRectEvenement(LONG* pRect) const {
    CopierRectangle(pRect, m_pRectEvenement);
}

// Callbacks and static entry points.


extern "C" LONG BaoEvenementMoniteur(LONG attendu, WORD* pEnAttente, WORD* pCode, void* pRect, MonitorCell valeur) {
    CBaoWinAppMoniteur* app = GetMonitorApp();
    if (!app || !pEnAttente || !pCode || !pRect) return 0;
    return app->DonnerEvenement(attendu, pEnAttente, pCode, static_cast<LONG*>(pRect), valeur);
}

extern "C" void BaoEvenement(LONG code) {
    if (CBaoWinAppMoniteur* app = GetMonitorApp()) app->PosterEvenement(code);
}

namespace {
LONG dummyCoordinate[4];  // what a poster writes when there is no monitor application
LONG* coordinate(int index) {
    CBaoWinAppMoniteur* app = GetMonitorApp();
    if (!app) return &dummyCoordinate[index];
    switch (index) {
    case 0: return app->GetX1();
    case 1: return app->GetY1();
    case 2: return app->GetX2();
    default: return app->GetY2();
    }
}
} // namespace

extern "C" LONG* BaoGetX1() { return coordinate(0); }
extern "C" LONG* BaoGetY1() { return coordinate(1); }
extern "C" LONG* BaoGetX2() { return coordinate(2); }
extern "C" LONG* BaoGetY2() { return coordinate(3); }

BOOL CBaoWinAppMoniteur::OnFichierRecent(UINT nID) {
    BaoEvenement(LONG(nID));
    return TRUE;
}
