// CCmdTarget, the base of every class that receives commands through a message map, and
// CCmdUI, the record through which a handler updates a menu item, button or other control
// that issues a command.
#pragma once

#include "mfc/object.h"
#include "mfc/cstring.h"
#include "mfc/geometry.h"
#include "mfc/message_map.h"

class CCmdUI;
class CMenu;
class CWnd;

// Filled by OnCmdMsg when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// What OnCmdMsg receives as its extra data for a WM_NOTIFY notification.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Finds the handler of a command, update request or notification in this object's
    // map and its bases' and calls it (or only reports it when pHandlerInfo is given).
    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI, a control notification code, or
    // MAKELONG(code, WM_NOTIFY) and the reflected forms.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* PASCAL GetThisMessageMap();

protected:
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Calls a command handler of the given signature: the one dispatcher of commands, also
// used by windows for their notifications.
BOOL AFXAPI AfxDispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig,
                              AFX_CMDHANDLERINFO* pHandlerInfo);
// The first entry of a map (not of its bases) that matches.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID);

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the handler pass the request on to the next target in the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's route for an update handler; without one, and when asked to, enables
    // the item exactly when some target handles the command itself.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;        // menu item or other index
    CMenu* m_pMenu;       // menu being updated, or NULL
    CMenu* m_pSubMenu;    // popup of the item, or NULL
    CWnd* m_pOther;       // control or window being updated, or NULL
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;     // items in the menu
    CMenu* m_pParentMenu; // menu that holds m_pMenu's popup, when updating a popup item
};

// Records what an update handler asked for without changing anything: used before a
// command is routed, to ignore commands whose items are disabled.
class CTestCmdUI : public CCmdUI {
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}

    BOOL m_bEnabled;
};
