// What the library keeps for its whole life: its instance, its application object (whose
// main window parents the model dialogs), the session table and the driver table.
#pragma once

#include <afxwin.h>

#include "moddsp/moddsp.h"

class CExtModelSession;
class CCatxModelDriver;

// The library's application object; the driver makes the caller's window its main window.
class CModdspApp : public CWinApp {
public:
    CModdspApp();
    ~CModdspApp() override;
    void SetFenetrePrincipale(HWND fenetre);

private:
    // Wraps the caller's window without owning it.
    CWnd m_principale;
};

namespace moddsp {

HINSTANCE moduleInstance();
CModdspApp* application();

// The chain of a handle, or NULL.
CExtModelSession* findSession(DWORD hSession);
BOOL addSession(DWORD hSession, CExtModelSession* session);
// Takes the session out of the table and deletes it.
void removeSession(DWORD hSession);
void deleteAllSessions();

CCatxModelDriver* findDriver(DWORD hSession);
BOOL addDriver(DWORD hSession, CCatxModelDriver* driver);
// Takes the driver out of the table (the last entry moves into its place).
void removeDriver(DWORD hSession);
void deleteAllDrivers();

// Opens the model dialog of the handle's current model through the registered opener.
LONG openDialog(DWORD hSession, DWORD number, HWND parent, WORD mode);
void releaseDialogLibrary();

// Shows the application's wait cursor for its lifetime; a dialog puts the user's cursor
// back while it runs.
class WaitCursor {
public:
    WaitCursor() { step(1); }
    ~WaitCursor() { step(-1); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    static void step(int code)
    {
        if (CModdspApp* app = application()) app->DoWaitCursor(code);
    }
};

} // namespace moddsp
