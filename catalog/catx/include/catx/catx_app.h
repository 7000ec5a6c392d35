// The catalogue access library's application object: the registry of tasks of this
// process, the window that owns the library's dialogs and the wait cursor.
#pragma once

#include "catx/admin_task.h"

#include <afxwin.h>

class CCatxConsultDialogs;
struct CatxModelLogic;

class BUSPLAN_EXPORT CCatxApp : public CWinApp {
public:
    CCatxApp();
    ~CCatxApp() override;

    // Creates the registry, then the class library's start-up.
    BOOL InitInstance() override;
    // Deletes the registry (every task still in it), then the class library's shut-down.
    int ExitInstance() override;

    CAdminGen* GetAdminGen() { return m_pAdminGen; }
    // The task of the process key (0: the calling process), or null.
    CAdminTask* GetTask(DWORD key = 0) const;
    // The caller's window becomes the main window: every dialog of the library is owned by
    // it. The wrapper is the application's own, so no idle clean-up deletes it while a
    // dialog runs.
    void SetMainWnd(HWND window);
    void BeginWait() { DoWaitCursor(1); }
    void EndWait() { DoWaitCursor(-1); }

    // The consultation dialogs (none: the interactive exports act as if cancelled).
    CCatxConsultDialogs* GetConsultDialogs() const { return m_pDialogs; }
    void SetConsultDialogs(CCatxConsultDialogs* dialogs) { m_pDialogs = dialogs; }

    // The model external logic the model consultations run on (its three exports unless
    // another is set; null sets them back).
    const CatxModelLogic& GetModelLogic() const;
    void SetModelLogic(const CatxModelLogic* logic) { m_pModelLogic = logic; }

private:
    CAdminGen* m_pAdminGen = nullptr;
    CWnd m_callerWindow;
    CCatxConsultDialogs* m_pDialogs = nullptr;
    const CatxModelLogic* m_pModelLogic = nullptr;
};

// The library's application object while it is loaded (null otherwise).
BUSPLAN_EXPORT CCatxApp* catxApp();

// Shows the application's wait cursor for the life of the object.
class CCatxWait {
public:
    CCatxWait();
    ~CCatxWait();
    CCatxWait(const CCatxWait&) = delete;
    CCatxWait& operator=(const CCatxWait&) = delete;
};
