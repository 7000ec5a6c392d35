// The additional catalogue library's application object: every catalogue object a caller
// opened, filed under its 32-bit key (0 stands for the calling process).
#pragma once

#include <afxwin.h>

#include "xtra/add_catalogue.h"

class BUSPLAN_EXPORT CXtraApp : public CWinApp {
public:
    CXtraApp();
    ~CXtraApp() override;

    BOOL InitInstance() override { return CWinApp::InitInstance(); }
    int ExitInstance() override;

    static LONG KeyOf(LONG key);
    CAddCatalogue* FindCatalogue(LONG key) const;
    VistaAppTask* FindTask(LONG key) const;
    short OpenCatalogue(LONG key, const BYTE* request, WORD articleOption, const BYTE* articleBlock,
                        const char* mode);
    short CloseCatalogue(LONG key);
    int GetCatalogueCount() const { return int(m_catalogues.GetSize()); }

    // The caller's window that owns the library's dialogs and message boxes until the next
    // export that takes one. It wraps the caller's handle without entering the handle
    // maps, so no idle clean-up deletes it while a dialog runs.
    void SetCallerWindow(HWND window);
    CWnd* GetCallerWindow() { return m_callerWindow.m_hWnd != NULL ? &m_callerWindow : nullptr; }

    // The dialogs every catalogue opened through the application uses unless it was given
    // others (the library's own are registered when it loads).
    void SetDefaultDialogs(CXtraDialogs* dialogs) { m_pDefaultDialogs = dialogs; }
    CXtraDialogs* GetDefaultDialogs() const { return m_pDefaultDialogs; }

private:
    CObArray m_catalogues;
    CWnd m_callerWindow;
    CXtraDialogs* m_pDefaultDialogs = nullptr;
};

// The library's application object while the library is loaded.
BUSPLAN_EXPORT CXtraApp* xtraApp();
