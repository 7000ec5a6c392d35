// The per-client state object, its lookup in the current module context, the fallback
// state of clients without one, and the switch to the library's own resources.
#include <new>

#include "widgetry/widgetry_state.h"
#include "widgetry_module.h"

IMPLEMENT_DYNAMIC(CWidgetryDynLinkLibrary, CDynLinkLibrary)

CWidgetryDynLinkLibrary::CWidgetryDynLinkLibrary(AFX_EXTENSION_MODULE& state) : CDynLinkLibrary(state, FALSE)
{
}

// Members go in reverse order: the child-frame entries, then the image list, then the base.
CWidgetryDynLinkLibrary::~CWidgetryDynLinkLibrary() = default;

CChildFrameList::~CChildFrameList()
{
    for (INT_PTR i = 0; i < GetSize(); ++i) delete GetEntry(i);
}

namespace widgetry {
namespace {
// The same fields for every client without a state object. Built on first use and destroyed
// at process exit.
struct FallbackState {
    UINT m_nDefaultCellFormat = 0;
    CChildFrameList m_childFrames;
    int m_nPendingChildFrame = -1;
    BOOL m_bChildMenuPending = TRUE;
    int m_nWindowMenuPos = 0;
    int m_nPaletteBars = 0;
    CToolTipWnd* m_pToolTip = nullptr;
    WORD m_nCloseCommand = 0;
    HCURSOR m_hPaletteCursor = nullptr;
    UINT m_nTipTimer = 0;
    HWND m_hWndTipTimer = nullptr;
    BOOL m_bPromptShown = FALSE;
    BOOL m_bTipsActive = FALSE;
    int m_nTipButton = -1;
    UINT m_nResizeEdge = 0;
    RECT m_rcResize = {};
};

FallbackState& fallback()
{
    static FallbackState state;
    return state;
}

template <class T>
T* field(T CWidgetryDynLinkLibrary::*own, T FallbackState::*shared)
{
    if (CWidgetryDynLinkLibrary* state = GetWidgetryState()) return &(state->*own);
    return &(fallback().*shared);
}
} // namespace

CWidgetryDynLinkLibrary* GetWidgetryState()
{
    const HMODULE self = extensionModule.hModule;
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_pFirstLibrary; library != nullptr;
         library = library->m_pNextDLL)
        if (library->m_hModule == self && !library->m_bSystem) return static_cast<CWidgetryDynLinkLibrary*>(library);
    return nullptr;
}

UINT* DefaultCellFormat() { return field(&CWidgetryDynLinkLibrary::m_nDefaultCellFormat, &FallbackState::m_nDefaultCellFormat); }
CChildFrameList* ChildFrames() { return field(&CWidgetryDynLinkLibrary::m_childFrames, &FallbackState::m_childFrames); }
int* PendingChildFrame() { return field(&CWidgetryDynLinkLibrary::m_nPendingChildFrame, &FallbackState::m_nPendingChildFrame); }
BOOL* ChildMenuPending() { return field(&CWidgetryDynLinkLibrary::m_bChildMenuPending, &FallbackState::m_bChildMenuPending); }
int* WindowMenuPos() { return field(&CWidgetryDynLinkLibrary::m_nWindowMenuPos, &FallbackState::m_nWindowMenuPos); }
int* PaletteBars() { return field(&CWidgetryDynLinkLibrary::m_nPaletteBars, &FallbackState::m_nPaletteBars); }
CToolTipWnd** ToolTip() { return field(&CWidgetryDynLinkLibrary::m_pToolTip, &FallbackState::m_pToolTip); }
WORD* CloseCommand() { return field(&CWidgetryDynLinkLibrary::m_nCloseCommand, &FallbackState::m_nCloseCommand); }
HCURSOR* PaletteCursor() { return field(&CWidgetryDynLinkLibrary::m_hPaletteCursor, &FallbackState::m_hPaletteCursor); }
UINT* TipTimer() { return field(&CWidgetryDynLinkLibrary::m_nTipTimer, &FallbackState::m_nTipTimer); }
HWND* WndTipTimer() { return field(&CWidgetryDynLinkLibrary::m_hWndTipTimer, &FallbackState::m_hWndTipTimer); }
BOOL* PromptShown() { return field(&CWidgetryDynLinkLibrary::m_bPromptShown, &FallbackState::m_bPromptShown); }
BOOL* TipsActive() { return field(&CWidgetryDynLinkLibrary::m_bTipsActive, &FallbackState::m_bTipsActive); }
int* TipButton() { return field(&CWidgetryDynLinkLibrary::m_nTipButton, &FallbackState::m_nTipButton); }
UINT* ResizeEdge() { return field(&CWidgetryDynLinkLibrary::m_nResizeEdge, &FallbackState::m_nResizeEdge); }
RECT* ResizeRect() { return field(&CWidgetryDynLinkLibrary::m_rcResize, &FallbackState::m_rcResize); }

HINSTANCE SwitchWidgetryResources(HINSTANCE hModule)
{
    HINSTANCE previous = AfxGetResourceHandle();
    if (hModule != nullptr)
        AfxSetResourceHandle(hModule);
    else if (CWidgetryDynLinkLibrary* state = GetWidgetryState())
        AfxSetResourceHandle(state->m_hResource);
    return previous;
}
} // namespace widgetry

extern "C" CWidgetryDynLinkLibrary* InitWidgetryDll()
{
    if (CWidgetryDynLinkLibrary* state = widgetry::GetWidgetryState()) return state;
    return new (std::nothrow) CWidgetryDynLinkLibrary(widgetry::extensionModule);
}

extern "C" CImgList* GetWidgetryHierImages()
{
    CWidgetryDynLinkLibrary* state = widgetry::GetWidgetryState();
    return state != nullptr ? &state->m_hierImages : nullptr;
}
