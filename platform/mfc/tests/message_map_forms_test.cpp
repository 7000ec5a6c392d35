// Every entry form of a message map, in one map: each must take the handler its message
// needs (a wrong signature does not compile), and the map must list them all.
#include <afxwin.h>

#include <gtest/gtest.h>

static UINT registeredForm = ::RegisterWindowMessage("MfcTestForm");

// Outside an unnamed namespace: its GetMessageMap override is called only through the vtable.
class EveryForm : public CListBox {
public:
    void OnCmd() {}
    BOOL OnCmdEx(UINT) { return TRUE; }
    void OnCmdRange(UINT) {}
    void OnUpdate(CCmdUI*) {}
    BOOL OnReflectEx() { return TRUE; }
    void OnNotifyOne(NMHDR*, LRESULT*) {}
    void OnNotifyRange(UINT, NMHDR*, LRESULT*) {}
    BOOL OnNotifyEx(UINT, NMHDR*, LRESULT*) { return TRUE; }
    BOOL OnNotifyReflectEx(NMHDR*, LRESULT*) { return TRUE; }
    LRESULT OnAny(WPARAM, LPARAM) { return 0; }
    HBRUSH CtlColor(CDC*, UINT) { return NULL; }
    void HScroll(UINT, UINT) {}
    void VScroll(UINT, UINT) {}
    void ParentNotify(UINT, LPARAM) {}
    static int entryCount()
    {
        int n = 0;
        for (const AFX_MSGMAP_ENTRY* e = GetThisMessageMap()->lpEntries; e->nSig != AfxSig_end; ++e) ++n;
        return n;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EveryForm, CListBox)
    ON_COMMAND(1, OnCmd)
    ON_COMMAND_EX(2, OnCmdEx)
    ON_COMMAND_RANGE(3, 4, OnCmdRange)
    ON_COMMAND_EX_RANGE(5, 6, OnCmdEx)
    ON_UPDATE_COMMAND_UI(1, OnUpdate)
    ON_UPDATE_COMMAND_UI_RANGE(3, 4, OnUpdate)
    ON_UPDATE_COMMAND_UI_REFLECT(OnUpdate)
    ON_CONTROL(7, 10, OnCmd)
    ON_CONTROL_RANGE(7, 11, 12, OnCmdRange)
    ON_CONTROL_REFLECT(8, OnCmd)
    ON_CONTROL_REFLECT_EX(9, OnReflectEx)
    ON_NOTIFY(NM_CLICK, 10, OnNotifyOne)
    ON_NOTIFY_RANGE(NM_CLICK, 11, 12, OnNotifyRange)
    ON_NOTIFY_EX(NM_DBLCLK, 10, OnNotifyEx)
    ON_NOTIFY_EX_RANGE(NM_DBLCLK, 11, 12, OnNotifyEx)
    ON_NOTIFY_REFLECT(NM_RETURN, OnNotifyOne)
    ON_NOTIFY_REFLECT_EX(NM_RCLICK, OnNotifyReflectEx)
    ON_MESSAGE(WM_USER + 1, OnAny)
    ON_REGISTERED_MESSAGE(registeredForm, OnAny)
    ON_BN_CLICKED(20, OnCmd) ON_BN_DOUBLECLICKED(20, OnCmd) ON_BN_SETFOCUS(20, OnCmd) ON_BN_KILLFOCUS(20, OnCmd)
    ON_EN_SETFOCUS(21, OnCmd) ON_EN_KILLFOCUS(21, OnCmd) ON_EN_CHANGE(21, OnCmd) ON_EN_UPDATE(21, OnCmd)
    ON_EN_ERRSPACE(21, OnCmd) ON_EN_MAXTEXT(21, OnCmd) ON_EN_HSCROLL(21, OnCmd) ON_EN_VSCROLL(21, OnCmd)
    ON_LBN_ERRSPACE(22, OnCmd) ON_LBN_SELCHANGE(22, OnCmd) ON_LBN_DBLCLK(22, OnCmd) ON_LBN_SELCANCEL(22, OnCmd)
    ON_LBN_SETFOCUS(22, OnCmd) ON_LBN_KILLFOCUS(22, OnCmd)
    ON_CBN_ERRSPACE(23, OnCmd) ON_CBN_SELCHANGE(23, OnCmd) ON_CBN_DBLCLK(23, OnCmd) ON_CBN_SETFOCUS(23, OnCmd)
    ON_CBN_KILLFOCUS(23, OnCmd) ON_CBN_EDITCHANGE(23, OnCmd) ON_CBN_EDITUPDATE(23, OnCmd) ON_CBN_DROPDOWN(23, OnCmd)
    ON_CBN_CLOSEUP(23, OnCmd) ON_CBN_SELENDOK(23, OnCmd) ON_CBN_SELENDCANCEL(23, OnCmd)
    ON_STN_CLICKED(24, OnCmd) ON_STN_DBLCLK(24, OnCmd)
    ON_WM_CREATE() ON_WM_NCCREATE() ON_WM_DESTROY() ON_WM_NCDESTROY() ON_WM_CLOSE() ON_WM_PAINT() ON_WM_NCPAINT()
    ON_WM_ERASEBKGND() ON_WM_SIZE() ON_WM_SIZING() ON_WM_MOVE() ON_WM_TIMER() ON_WM_KEYDOWN() ON_WM_KEYUP()
    ON_WM_CHAR() ON_WM_SYSKEYDOWN() ON_WM_SYSKEYUP() ON_WM_SYSCHAR() ON_WM_MOUSEMOVE() ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP() ON_WM_LBUTTONDBLCLK() ON_WM_RBUTTONDOWN() ON_WM_RBUTTONUP() ON_WM_RBUTTONDBLCLK()
    ON_WM_MBUTTONDOWN() ON_WM_MBUTTONUP() ON_WM_NCMOUSEMOVE() ON_WM_NCLBUTTONDOWN() ON_WM_NCLBUTTONDBLCLK()
    ON_WM_NCHITTEST() ON_WM_NCCALCSIZE() ON_WM_NCACTIVATE() ON_WM_CONTEXTMENU() ON_WM_SETFOCUS() ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED() ON_WM_PALETTECHANGED() ON_WM_QUERYNEWPALETTE() ON_WM_HSCROLL() ON_WM_VSCROLL()
    ON_WM_SETCURSOR() ON_WM_MOUSEACTIVATE() ON_WM_CTLCOLOR() ON_WM_DRAWITEM() ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM() ON_WM_DELETEITEM() ON_WM_VKEYTOITEM() ON_WM_CHARTOITEM() ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING() ON_WM_WINDOWPOSCHANGED() ON_WM_SHOWWINDOW() ON_WM_ACTIVATE() ON_WM_ACTIVATEAPP() ON_WM_ENABLE()
    ON_WM_INITMENU() ON_WM_INITMENUPOPUP() ON_WM_MENUSELECT() ON_WM_SYSCOMMAND() ON_WM_PARENTNOTIFY()
    ON_WM_GETDLGCODE() ON_WM_CANCELMODE() ON_WM_SYSCOLORCHANGE() ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR_REFLECT() ON_WM_DRAWITEM_REFLECT() ON_WM_MEASUREITEM_REFLECT() ON_WM_COMPAREITEM_REFLECT()
    ON_WM_DELETEITEM_REFLECT() ON_WM_HSCROLL_REFLECT() ON_WM_VSCROLL_REFLECT() ON_WM_PARENTNOTIFY_REFLECT()
END_MESSAGE_MAP()

TEST(MessageMap, EveryEntryFormTakesItsHandler)
{
    // Commands and notifications, control kinds, window messages, reflected messages.
    EXPECT_EQ(EveryForm::entryCount(), 19 + 31 + 66 + 8);
    // The chain reaches CWnd's map through the list box's and the base-map function.
    const AFX_MSGMAP* map = EveryForm::GetThisMessageMap();
    int depth = 0;
    for (; map != NULL; map = map->pfnGetBaseMap != NULL ? map->pfnGetBaseMap() : NULL) ++depth;
    EXPECT_EQ(depth, 3) << "EveryForm, CWnd, CCmdTarget (CListBox has no map of its own)";
}
