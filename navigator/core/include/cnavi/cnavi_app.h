// The navigator library's application object: what the library keeps beyond one session.
// The session table, the window of each session that ran a consultation, and the satellite
// resource library from which every dialog, menu and string of the navigator is loaded.
// It also answers the help command of every navigator window.
#pragma once

#include <afxwin.h>

class CSession;
namespace cnavi { class NavigatorWindow; }

class CCnaviApp : public CWinApp {
public:
    CCnaviApp();
    ~CCnaviApp() override;

    // No satellite library yet; dialogs on the button-face colour with black text.
    BOOL InitInstance() override;
    // Frees the satellite library, then the class library's exit.
    int ExitInstance() override;

    // ---- Session table (16-bit keys) ----
    CSession* GetSession(int number) const;
    void SetSession(WORD key, CSession* session) { m_mapSessions.SetAt(key, session); }
    void RemoveSession(WORD key);
    int GetSessionCount() const { return int(m_mapSessions.GetCount()); }
    // Every session in the table, in no particular order.
    POSITION GetFirstSessionPosition() const { return m_mapSessions.GetStartPosition(); }
    CSession* GetNextSession(POSITION& pos) const;

    // ---- Window table: the navigator window of each session that ran a consultation ----
    void SetSessionWindow(WORD number, cnavi::NavigatorWindow* window) { m_mapWindows.SetAt(number, window); }
    cnavi::NavigatorWindow* GetSessionWindow(WORD number) const;
    // Forgets the session's window; the application's main and active window too when it
    // was that one.
    void RemoveSessionWindow(WORD number);
    // The window becomes the application's main and active window (nothing for a window
    // without a class-library object).
    void MakeMainWindow(cnavi::NavigatorWindow* window);

    // ---- Satellite resource library ----
    // Loads the library of that file name from CNAVI's own folder and makes it the source of
    // the navigator's resources. 1 when it was (re)loaded or the English library was tried
    // in its place; 0 when nothing was done (the same library is loaded, or another is and
    // several sessions share it) or the English library itself failed. A failure is shown
    // to the user with the path and the system's error.
    int LoadResourceLibrary(LPCSTR name);
    // The file name of the loaded satellite library (empty when none).
    const CString& GetResourceName() const { return m_strResourceName; }
    HINSTANCE GetResourceHandle() const { return m_hResource; }

    // The satellite library named by a PARAM/RESOURCE value: its first six characters
    // followed by "32.DLL". Only letters and digits choose a library: a value with any other
    // character (or none at all) names the English library.
    static CString SatelliteLibraryName(LPCSTR resourceSetting);
    static constexpr const char* kEnglishLibrary = "Navres32.DLL";

    // Shows the help of every session (HELP/EXE and HELP/FILE of its settings file).
    afx_msg void OnHelp();

private:
    void freeResourceLibrary();

    CMapWordToPtr m_mapSessions{10};
    CMapWordToPtr m_mapWindows{10};
    CString m_strResourceName;
    HINSTANCE m_hResource = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The library's application object while it is loaded (null otherwise).
CCnaviApp* cnaviApp();
// CNAVI's own module.
HINSTANCE cnaviInstance();
