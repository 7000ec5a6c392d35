// What the component classes share between their instances within one client module: one
// CWidgetryDynLinkLibrary in the list of extension libraries of the client's module context,
// made by InitWidgetryDll. A client that never called the init works on one process-wide
// fallback copy of the fields.
#pragma once

#include "afxwin.h"
#include "widgetry/child_frames.h"
#include "widgetry/img_list.h"

class CToolTipWnd;

class CWidgetryDynLinkLibrary : public CDynLinkLibrary {
    DECLARE_DYNAMIC(CWidgetryDynLinkLibrary)
public:
    explicit CWidgetryDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    ~CWidgetryDynLinkLibrary() override;

    UINT m_nDefaultCellFormat = 32;   // format of every new grid cell
    CImgList m_hierImages;            // the hierarchy lists' shared images
    CChildFrameList m_childFrames;    // the kinds of MDI child frame
    int m_nPendingChildFrame = -1;    // entry of the child frame being created
    BOOL m_bChildMenuPending = TRUE;  // entries not yet in the shared window menu
    int m_nWindowMenuPos = 0;         // submenu of the shared menu receiving them
    int m_nPaletteBars = 0;           // palette toolbars alive
    CToolTipWnd* m_pToolTip = nullptr;
    WORD m_nCloseCommand = 0;         // sent to a palette's parent by its close box
    HCURSOR m_hPaletteCursor = nullptr;
    UINT m_nTipTimer = 0;             // running tooltip timer, 0 = none
    HWND m_hWndTipTimer = nullptr;    // palette owning that timer
    BOOL m_bPromptShown = FALSE;
    BOOL m_bTipsActive = FALSE;
    int m_nTipButton = -1;            // button under the cursor at the last tick
    UINT m_nResizeEdge = 0;           // border hit code armed for a resize (10..17)
    RECT m_rcResize;                  // screen rectangle of the resize being tracked
};

extern "C" {
// Every client module calls it once before using the component classes: the state object of
// the current module context, made and attached on the first call; NULL when it cannot be
// made (the client then works on the fallback state).
BUSPLAN_EXPORT CWidgetryDynLinkLibrary* InitWidgetryDll();
// The current client's shared hierarchy-list images; NULL for a client without state.
BUSPLAN_EXPORT CImgList* GetWidgetryHierImages();
}

namespace widgetry {
// The current module context's state object, or NULL.
CWidgetryDynLinkLibrary* GetWidgetryState();

// The address of one field of the current client's state, or of the fallback state when the
// client has none; looked up afresh on every call.
UINT* DefaultCellFormat();
CChildFrameList* ChildFrames();
int* PendingChildFrame();
BOOL* ChildMenuPending();
int* WindowMenuPos();
int* PaletteBars();
CToolTipWnd** ToolTip();
WORD* CloseCommand();
HCURSOR* PaletteCursor();
UINT* TipTimer();
HWND* WndTipTimer();
BOOL* PromptShown();
BOOL* TipsActive();
int* TipButton();
UINT* ResizeEdge();
RECT* ResizeRect();

// Makes hModule the current resource handle, or with NULL the library's own resources (no
// change for a client without state); answers the previous handle. Used in pairs around a
// load of the library's own resources.
HINSTANCE SwitchWidgetryResources(HINSTANCE hModule);
} // namespace widgetry
