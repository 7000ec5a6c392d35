// The MDI child frame and the client's kinds of child frame.
#include "widgetry/bao_mdi.h"
#include "widgetry/library_string.h"
#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNCREATE(CBaoMDIChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CBaoMDIChildWnd, CMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// The entry of the child frame being made, or NULL.
ChildFrameEntry* pendingEntry()
{
    CChildFrameList* list = widgetry::ChildFrames();
    int pending = *widgetry::PendingChildFrame();
    return pending >= 0 && pending < list->GetSize() ? list->GetEntry(pending) : nullptr;
}

// The first entry of a command, or -1 (the last one with `last`).
int entryOf(UINT nID, bool last)
{
    CChildFrameList* list = widgetry::ChildFrames();
    int found = -1;
    for (INT_PTR i = 0; i < list->GetSize(); ++i) {
        ChildFrameEntry* entry = list->GetEntry(i);
        if (entry == nullptr || entry->nID != nID) continue;
        found = int(i);
        if (!last) break;
    }
    return found;
}
} // namespace

CBaoMDIChildWnd::~CBaoMDIChildWnd()
{
    CChildFrameList* list = widgetry::ChildFrames();
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        if (ChildFrameEntry* entry = list->GetEntry(i); entry != nullptr && entry->pFrame == this) entry->pFrame = nullptr;
}

BOOL CBaoMDIChildWnd::RegisterChildFrame(UINT nID, CRuntimeClass* pViewClass)
{
    auto* entry = new ChildFrameEntry;
    entry->nID = nID;
    entry->pViewClass = pViewClass;
    CString text;
    text.LoadString(nID);
    widgetry::SplitMenuText(text, entry->strMenuText, entry->strTitle);
    widgetry::ChildFrames()->Add(entry);
    return TRUE;
}

void CBaoMDIChildWnd::SetWindowMenuPos(int nPosition) { *widgetry::WindowMenuPos() = nPosition; }

HMENU CBaoMDIChildWnd::SetSharedMenu(HMENU hMenu)
{
    m_hMenuShared = hMenu;
    return hMenu;
}

BOOL CBaoMDIChildWnd::IsChildFrameOpen(UINT nID)
{
    int at = entryOf(nID, false);
    return at >= 0 && widgetry::ChildFrames()->GetEntry(at)->pFrame != nullptr;
}

BOOL CBaoMDIChildWnd::OpenChildFrame(UINT nID)
{
    int* pending = widgetry::PendingChildFrame();
    *pending = nID != 0 ? entryOf(nID, true) : -1;
    CMDIFrameWnd* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* active = main != NULL ? main->MDIGetActive() : NULL;
    CDocument* document = active != NULL ? active->GetActiveDocument() : NULL;
    if (active == NULL || document == NULL) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE, MB_OK, 0);
        return FALSE;
    }
    CDocTemplate* docTemplate = document->GetDocTemplate();
    CFrameWnd* frame = docTemplate != NULL ? docTemplate->CreateNewFrame(document, active) : NULL;
    if (frame == NULL) {
        // A frame made later in the ordinary way must not take this kind.
        *widgetry::PendingChildFrame() = -1;
        return FALSE;
    }
    docTemplate->InitialUpdateFrame(frame, document, TRUE);
    *widgetry::PendingChildFrame() = -1;
    return TRUE;
}

BOOL CBaoMDIChildWnd::OnChildFrameCmdMsg(UINT nID, int nCode, void* pExtra)
{
    if (entryOf(nID, false) < 0) return FALSE;
    if (nCode != int(CN_UPDATE_COMMAND_UI)) {
        OpenChildFrame(nID);
        return TRUE;
    }
    if (pExtra == NULL) return FALSE;
    static_cast<CCmdUI*>(pExtra)->Enable(!IsChildFrameOpen(nID));
    return TRUE;
}

BOOL CBaoMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    ChildFrameEntry* entry = pendingEntry();
    if (entry != nullptr && !entry->strTitle.IsEmpty()) cs.style &= ~FWS_ADDTOTITLE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CBaoMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CChildFrameList* list = widgetry::ChildFrames();
    if (list->GetSize() > 0) {
        if (*widgetry::PendingChildFrame() == -1) *widgetry::PendingChildFrame() = 0;
        ChildFrameEntry* entry = pendingEntry();
        if (entry != nullptr && entry->pViewClass != NULL && pContext != NULL) pContext->m_pNewViewClass = entry->pViewClass;
    }
    if (!CMDIChildWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    if (ChildFrameEntry* entry = pendingEntry()) entry->pFrame = this;
    BOOL* menuPending = widgetry::ChildMenuPending();
    if (*menuPending) {
        *menuPending = FALSE;
        HMENU sub = m_hMenuShared != NULL && list->GetSize() > 0
                        ? ::GetSubMenu(m_hMenuShared, *widgetry::WindowMenuPos())
                        : NULL;
        if (sub != NULL) {
            ::AppendMenu(sub, MF_SEPARATOR, 0, NULL);
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                if (ChildFrameEntry* entry = list->GetEntry(i))
                    ::AppendMenu(sub, MF_STRING, entry->nID, entry->strMenuText);
        }
    }
    return TRUE;
}

int CBaoMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    ChildFrameEntry* entry = pendingEntry();
    if (entry != nullptr && !entry->strTitle.IsEmpty()) SetWindowText(entry->strTitle);
    return 0;
}
