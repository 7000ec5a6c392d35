// The navigator library's application object: session and window tables, the satellite
// resource library and the help command.
#include "cnavi/cnavi_app.h"

#include "cnavi/navigator_parts.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/session.h"

#include <win32/htmlhelp.h>

#include <algorithm>
#include <cctype>

BEGIN_MESSAGE_MAP(CCnaviApp, CWinApp)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_HELP, CCnaviApp::OnHelp)
END_MESSAGE_MAP()

CCnaviApp::CCnaviApp() : CWinApp("CNAVI") {}

CCnaviApp::~CCnaviApp() { freeResourceLibrary(); }

BOOL CCnaviApp::InitInstance()
{
    SetDialogBkColor(::GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    return TRUE;
}

int CCnaviApp::ExitInstance()
{
    freeResourceLibrary();
    return CWinApp::ExitInstance();
}

CSession* CCnaviApp::GetSession(int number) const
{
    void* session = nullptr;
    return m_mapSessions.Lookup(WORD(number), session) ? static_cast<CSession*>(session) : nullptr;
}

void CCnaviApp::RemoveSession(WORD key)
{
    m_mapSessions.RemoveKey(key);
    RemoveSessionWindow(key);
}

void CCnaviApp::RemoveSessionWindow(WORD number)
{
    if (cnavi::NavigatorWindow* window = GetSessionWindow(number)) {
        CWnd* wnd = window->GetWnd();
        if (wnd != nullptr && m_pMainWnd == wnd) m_pMainWnd = nullptr;
        if (wnd != nullptr && m_pActiveWnd == wnd) m_pActiveWnd = nullptr;
    }
    m_mapWindows.RemoveKey(number);
}

CSession* CCnaviApp::GetNextSession(POSITION& pos) const
{
    WORD key;
    void* session;
    m_mapSessions.GetNextAssoc(pos, key, session);
    return static_cast<CSession*>(session);
}

cnavi::NavigatorWindow* CCnaviApp::GetSessionWindow(WORD number) const
{
    void* window = nullptr;
    return m_mapWindows.Lookup(number, window) ? static_cast<cnavi::NavigatorWindow*>(window) : nullptr;
}

void CCnaviApp::MakeMainWindow(cnavi::NavigatorWindow* window)
{
    CWnd* wnd = window != nullptr ? window->GetWnd() : nullptr;
    if (wnd == nullptr) return;
    m_pMainWnd = wnd;
    m_pActiveWnd = wnd;
}

// ---- Satellite resource library ----

CString CCnaviApp::SatelliteLibraryName(LPCSTR resourceSetting)
{
    const CString base = CString(resourceSetting != nullptr ? resourceSetting : "").Left(6);
    // The name chooses code to load: nothing but letters and digits may take part in it.
    bool plain = !base.IsEmpty();
    for (int i = 0; i < base.GetLength(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(base[i])) || static_cast<unsigned char>(base[i]) > 0x7F)
            plain = false;
    return plain ? base + "32.DLL" : CString(kEnglishLibrary);
}

namespace {

// The drive and folder of CNAVI's own module file, with its final separator.
CString ownFolder()
{
    char path[MAX_PATH] = {};
    ::GetModuleFileName(cnaviInstance(), path, sizeof path);
    CString folder = path;
    const int end = std::max(folder.ReverseFind('\\'), folder.ReverseFind('/'));
    return end >= 0 ? folder.Left(end + 1) : CString();
}

} // namespace

void CCnaviApp::freeResourceLibrary()
{
    if (m_hResource == nullptr) return;
    cnavi::SetNavigatorResources(nullptr);
    AfxGetStaticModuleState()->m_hCurrentResourceHandle = nullptr;
    ::FreeLibrary(m_hResource);
    m_hResource = nullptr;
    m_strResourceName.Empty();
}

int CCnaviApp::LoadResourceLibrary(LPCSTR name)
{
    const CString folder = ownFolder();
    const CString wanted = name != nullptr ? name : "";
    const CString path = folder + wanted;
    if (m_hResource != nullptr && m_strResourceName == wanted) return 0;
    // Sessions share the library: the first one loaded stays while several are open.
    if (m_hResource != nullptr && GetSessionCount() > 1) return 0;
    freeResourceLibrary();
    if (HINSTANCE library = ::LoadLibrary(path)) {
        m_hResource = library;
        m_strResourceName = wanted;
        AfxGetStaticModuleState()->m_hCurrentResourceHandle = library;
        cnavi::SetNavigatorResources(library);
        return 1;
    }
    CString message;
    message.Format("Probl\xE8me de ressource => %s\n Erreur => %d", LPCSTR(path), int(::GetLastError()));
    ::MessageBox(NULL, message, m_pszAppName, MB_OK);
    if (path == folder + kEnglishLibrary) return 0;
    LoadResourceLibrary(kEnglishLibrary);
    return 1;
}

// ---- Help ----

namespace {

// The help of one session: HELP/FILE (lower-cased) through HELP/EXE when one is named,
// else in the system's help viewer, owned by the session's navigator window.
void showSessionHelp(CSession& session)
{
    const CString& settingsFile = session.GetSettings().GetIniFile();
    CString program, file;
    cnavi::IniGetString(settingsFile, program, "HELP", "EXE", "");
    cnavi::IniGetString(settingsFile, file, "HELP", "FILE", "");
    if (file.IsEmpty()) return;
    file.MakeLower();
    if (program.IsEmpty()) {
        cnavi::NavigatorWindow* window = session.GetCatalogueDialog();
        ::WinHelp(window != nullptr ? window->GetHandle() : NULL, file, HELP_CONTENTS, 0);
        return;
    }
    // The file goes as one quoted argument of the command line; no shell reads it. A quote
    // cannot be part of a file name, and a backslash before the closing quote is doubled
    // so that it stays a backslash.
    CString quoted;
    for (int i = 0; i < file.GetLength(); ++i)
        if (file[i] != '"') quoted += file[i];
    int trailing = 0;
    while (trailing < quoted.GetLength() && quoted[quoted.GetLength() - 1 - trailing] == '\\') ++trailing;
    for (int i = 0; i < trailing; ++i) quoted += '\\';
    ::WinExec(program + " \"" + quoted + "\"", SW_SHOWNORMAL);
}

} // namespace

void CCnaviApp::OnHelp()
{
    for (POSITION pos = GetFirstSessionPosition(); pos != NULL;)
        if (CSession* session = GetNextSession(pos)) showSessionHelp(*session);
}
