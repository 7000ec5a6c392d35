// Message maps: the tables that send window messages, commands and notifications to member
// functions of a command target. Each class's map names its base class's map through a
// function, so a library can hand its maps to classes of other libraries that derive
// from its classes.
//
// An entry keeps its handler as a pointer to a member of CCmdTarget taking nothing; the
// macros below check the handler against the signature its message needs, and the
// dispatcher casts it back to exactly that signature before the call.
#pragma once

#include <bit>

#include "mfc/control_codes.h"

class CCmdTarget;

typedef void (CCmdTarget::*AFX_PMSG)(void);

// Keeps a handler of any signature in an entry, and gives it back with its signature. A
// bit copy, not a cast, since the compiler rightly warns about calls through a changed
// signature: the dispatcher only ever calls a handler with the signature it was kept with.
template <class Handler>
inline AFX_PMSG AfxHandlerToPmsg(Handler handler)
{
    static_assert(sizeof(Handler) == sizeof(AFX_PMSG));
    return std::bit_cast<AFX_PMSG>(handler);
}
template <class Handler>
inline Handler AfxPmsgToHandler(AFX_PMSG pfn)
{
    static_assert(sizeof(Handler) == sizeof(AFX_PMSG));
    return std::bit_cast<Handler>(pfn);
}
#define afx_msg
#define AFX_MSG_CALL

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, or WM_COMMAND/WM_NOTIFY (+ WM_REFLECT_BASE)
    UINT nCode;     // control notification code, or CN_COMMAND/CN_UPDATE_COMMAND_UI
    UINT nID;       // first control or command id (0 for window messages)
    UINT nLastID;   // last id of a range
    UINT_PTR nSig;  // AfxSig_*, or the address of the number of a registered message
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Command-routing codes passed to OnCmdMsg as nCode.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// A reflected message reaches the control's own map as this base plus the message.
#define WM_REFLECT_BASE 0xBC00
// The first registered message number: entries of ON_REGISTERED_MESSAGE carry this.
#define AFX_REGISTERED_MESSAGE 0xC000

// Private messages of the class library's frames and controls.
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A
#define WM_QUERYCENTERWND 0x036B

// The handler signatures a message map knows.
enum AfxSig {
    AfxSig_end = 0,
    AfxSig_vv,          // void ()
    AfxSig_bv,          // BOOL ()
    AfxSig_wv,          // UINT ()
    AfxSig_hv,          // HCURSOR ()
    AfxSig_vw,          // void (UINT)
    AfxSig_bw,          // BOOL (UINT)
    AfxSig_vb,          // void (BOOL)
    AfxSig_bb,          // BOOL (BOOL)
    AfxSig_lwl,         // LRESULT (WPARAM, LPARAM)
    AfxSig_vwl,         // void (UINT, LPARAM)
    AfxSig_vbw,         // void (BOOL, UINT)
    AfxSig_vwii,        // void (UINT, int, int)
    AfxSig_vii,         // void (int, int)
    AfxSig_vwww,        // void (UINT, UINT, UINT)
    AfxSig_vwp,         // void (UINT, CPoint)
    AfxSig_wp,          // UINT (CPoint)
    AfxSig_vWp,         // void (CWnd*, CPoint)
    AfxSig_vW,          // void (CWnd*): window in wParam
    AfxSig_vWl,         // void (CWnd*): window in lParam
    AfxSig_vwWb,        // void (UINT, CWnd*, BOOL)
    AfxSig_iWww,        // int (CWnd*, UINT, UINT)
    AfxSig_bWww,        // BOOL (CWnd*, UINT, UINT)
    AfxSig_vwwS,        // void (UINT, UINT, CScrollBar*)
    AfxSig_iwLw,        // int (UINT, CListBox*, UINT)
    AfxSig_is,          // int (LPCREATESTRUCT)
    AfxSig_bs,          // BOOL (LPCREATESTRUCT)
    AfxSig_bD,          // BOOL (CDC*)
    AfxSig_hDWw,        // HBRUSH (CDC*, CWnd*, UINT)
    AfxSig_hDw,         // HBRUSH (CDC*, UINT): reflected colour request
    AfxSig_vMwb,        // void (CMenu*, UINT, BOOL)
    AfxSig_vM,          // void (CMenu*)
    AfxSig_vwwh,        // void (UINT, UINT, HMENU)
    AfxSig_vMMI,        // void (MINMAXINFO*)
    AfxSig_vPOS,        // void (WINDOWPOS*)
    AfxSig_vbNCP,       // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_vwR,         // void (UINT, LPRECT)
    AfxSig_vDIS,        // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMIS,        // void (int, LPMEASUREITEMSTRUCT)
    AfxSig_iCIS,        // int (int, LPCOMPAREITEMSTRUCT)
    AfxSig_vDELIS,      // void (int, LPDELETEITEMSTRUCT)
    AfxSig_vrDIS,       // void (LPDRAWITEMSTRUCT): reflected
    AfxSig_vrMIS,       // void (LPMEASUREITEMSTRUCT): reflected
    AfxSig_irCIS,       // int (LPCOMPAREITEMSTRUCT): reflected
    AfxSig_vrDELIS,     // void (LPDELETEITEMSTRUCT): reflected
    AfxSig_vwwr,        // void (UINT, UINT): reflected scroll
    AfxSig_cmdui,       // void (CCmdUI*)
    AfxSig_vNMHDRpl,    // void (NMHDR*, LRESULT*)
    AfxSig_bNMHDRpl,    // BOOL (NMHDR*, LRESULT*)
    AfxSig_vwNMHDRpl,   // void (UINT, NMHDR*, LRESULT*)
    AfxSig_bwNMHDRpl,   // BOOL (UINT, NMHDR*, LRESULT*)
    AfxSig_bHELPINFO,   // BOOL (HELPINFO*)
};

// A map entry from a handler of the given signature.
// Control and notification codes and ids are kept as the 16-bit words that WM_COMMAND carries
// (CN_UPDATE_COMMAND_UI excepted), so negative codes match what OnCmdMsg compares.
#define AFX_MSG_ENTRY(message, code, id, lastId, sig, type, handler) \
    {(UINT)(message), (UINT)(code), (UINT)(WORD)(id), (UINT)(WORD)(lastId), (UINT_PTR)(sig), \
     AfxHandlerToPmsg(static_cast<type>(handler))}

#define DECLARE_MESSAGE_MAP()                                   \
public:                                                         \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();        \
                                                                \
protected:                                                      \
    static const AFX_MSGMAP* PASCAL _GetBaseMessageMap();       \
    const AFX_MSGMAP* GetMessageMap() const override;

// The map is built inside GetThisMessageMap, where ThisClass names the class, so the
// entries can take the address of its handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                    \
    const AFX_MSGMAP* PASCAL theClass::_GetBaseMessageMap() { return baseClass::GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return theClass::GetThisMessageMap(); }   \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                       \
    {                                                                                            \
        typedef theClass ThisClass;                                                              \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                         \
    {0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}                                         \
    }                                                                             \
    ;                                                                             \
    static const AFX_MSGMAP messageMap = {&ThisClass::_GetBaseMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                           \
    }

// Commands, their user-interface updates, and control notifications by WM_COMMAND.
#define ON_COMMAND(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSig_vv, void (CCmdTarget::*)(), &ThisClass::memberFxn),
#define ON_COMMAND_EX(id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, AfxSig_bw, BOOL (CCmdTarget::*)(UINT), &ThisClass::memberFxn),
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSig_vw, void (CCmdTarget::*)(UINT), &ThisClass::memberFxn),
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, AfxSig_bw, BOOL (CCmdTarget::*)(UINT), &ThisClass::memberFxn),
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                          \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, AfxSig_cmdui, void (CCmdTarget::*)(CCmdUI*), \
                  &ThisClass::memberFxn),
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, AfxSig_cmdui, void (CCmdTarget::*)(CCmdUI*), \
                  &ThisClass::memberFxn),
// A control's own update handler, offered first when its parent updates its controls.
#define ON_UPDATE_COMMAND_UI_REFLECT(memberFxn)                                                       \
    AFX_MSG_ENTRY(WM_COMMAND + WM_REFLECT_BASE, (WORD)-1, 0, 0, AfxSig_cmdui, void (CCmdTarget::*)(CCmdUI*), \
                  &ThisClass::memberFxn),
#define ON_CONTROL(code, id, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, (WORD)(code), id, id, AfxSig_vv, void (CCmdTarget::*)(), &ThisClass::memberFxn),
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND, (WORD)(code), id, idLast, AfxSig_vw, void (CCmdTarget::*)(UINT), &ThisClass::memberFxn),
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND + WM_REFLECT_BASE, (WORD)(code), 0, 0, AfxSig_vv, void (CCmdTarget::*)(), &ThisClass::memberFxn),
#define ON_CONTROL_REFLECT_EX(code, memberFxn) \
    AFX_MSG_ENTRY(WM_COMMAND + WM_REFLECT_BASE, (WORD)(code), 0, 0, AfxSig_bv, BOOL (CCmdTarget::*)(), &ThisClass::memberFxn),

// Notifications by WM_NOTIFY.
#define ON_NOTIFY(code, id, memberFxn)                                                        \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(code), id, id, AfxSig_vNMHDRpl, void (CCmdTarget::*)(NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                      \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(code), id, idLast, AfxSig_vwNMHDRpl, void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),
#define ON_NOTIFY_EX(code, id, memberFxn)                                                           \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(code), id, id, AfxSig_bwNMHDRpl, BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn)                                                  \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(code), id, idLast, AfxSig_bwNMHDRpl, BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                \
    AFX_MSG_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, (WORD)(code), 0, 0, AfxSig_vNMHDRpl, void (CCmdTarget::*)(NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                             \
    AFX_MSG_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, (WORD)(code), 0, 0, AfxSig_bNMHDRpl, BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), \
                  &ThisClass::memberFxn),

// Any message, by number or by registered name.
#define ON_MESSAGE(message, memberFxn) \
    AFX_MSG_ENTRY(message, 0, 0, 0, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), &ThisClass::memberFxn),
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                            \
    {AFX_REGISTERED_MESSAGE, 0, 0, 0, (UINT_PTR)(UINT*)(&nMessageVariable),                        \
     AfxHandlerToPmsg(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn))},

// Control notifications by kind.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

#include "mfc/message_map_wm.h"
