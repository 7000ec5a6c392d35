// The tooltip timer shared by a client's palettes: after the cursor rests on a button for
// two ticks its prompt goes to the palette's parent and its tip shows; once a tip showed,
// the next button's tip shows at the next tick.
#include "widgetry/palette_toolbar.h"
#include "widgetry/tool_tip_wnd.h"
#include "widgetry/widgetry_state.h"

namespace {
constexpr UINT kTipTimerID = 1;
constexpr UINT kTipPeriod = 400;

void CALLBACK tipTick(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    if (auto* palette = dynamic_cast<CPaletteToolBar*>(CWnd::FromHandlePermanent(hWnd))) palette->OnTipTimer();
}

void sendPrompt(HWND palette, WPARAM wParam, LPCTSTR text)
{
    HWND parent = palette != NULL ? ::GetParent(palette) : NULL;
    if (parent != NULL) ::SendMessage(parent, WM_SETMESSAGESTRING, wParam, reinterpret_cast<LPARAM>(text));
}

void hideTip()
{
    if (CToolTipWnd* tip = *widgetry::ToolTip()) tip->Hide();
}
} // namespace

void CPaletteToolBar::SetCloseCommand(WORD nID) { *widgetry::CloseCommand() = nID; }

void CPaletteToolBar::StartTipTimer(HWND hWnd)
{
    StopTipTimer();
    *widgetry::TipsActive() = FALSE;
    *widgetry::TipTimer() = 0;
    *widgetry::PromptShown() = FALSE;
    *widgetry::TipButton() = -1;
    UINT_PTR timer = ::SetTimer(hWnd, kTipTimerID, kTipPeriod, tipTick);
    if (timer == 0) {
        ::MessageBox(NULL, "Couldn't create timer.", NULL, MB_OK);
        return;
    }
    *widgetry::TipTimer() = UINT(timer);
    *widgetry::WndTipTimer() = hWnd;
}

void CPaletteToolBar::StopTipTimer()
{
    UINT* timer = widgetry::TipTimer();
    HWND* owner = widgetry::WndTipTimer();
    if (*timer == 0) return;
    ::KillTimer(*owner, *timer);
    hideTip();
    if (*widgetry::PromptShown()) {
        sendPrompt(*owner, AFX_IDS_IDLEMESSAGE, NULL);
        *widgetry::PromptShown() = FALSE;
    }
    *timer = 0;
    *owner = NULL;
}

void CPaletteToolBar::OnTipTimer()
{
    HWND active = ::GetActiveWindow();
    if (active == NULL) return;
    CWnd* main = AfxGetMainWnd();
    if (main == NULL) {
        StopTipTimer();
        return;
    }
    if (main->m_hWnd != active) {
        HWND above = ::GetWindow(active, GW_OWNER);
        if (above == NULL) above = ::GetParent(active);
        if (above != main->m_hWnd) {
            StopTipTimer();
            return;
        }
    }
    HWND parent = ::GetParent(m_hWnd);
    if ((parent != NULL && !::IsWindowEnabled(parent)) || m_bButtonDown) {
        StopTipTimer();
        return;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(cursor)) {
        StopTipTimer();
        return;
    }
    CPoint client = cursor;
    ScreenToClient(&client);
    int hit = HitTest(client);
    BOOL* shown = widgetry::PromptShown();
    int* last = widgetry::TipButton();
    if (hit < 0) {
        *last = -1;
        if (*shown) {
            *shown = FALSE;
            sendPrompt(m_hWnd, AFX_IDS_IDLEMESSAGE, NULL);
            hideTip();
        }
        return;
    }
    bool show = (*widgetry::TipsActive() && hit != *last) || (hit == *last && !*shown);
    if (!show) {
        *last = hit;
        return;
    }
    *widgetry::TipsActive() = TRUE;
    if (*shown) {
        *shown = FALSE;
        hideTip();
    }
    CString text;
    GetButtonText(hit, text);
    sendPrompt(m_hWnd, 0, text);
    *shown = TRUE;
    if (m_bToolTips)
        if (CToolTipWnd* tip = *widgetry::ToolTip()) tip->Show(cursor.x, cursor.y, text);
    *last = hit;
}
