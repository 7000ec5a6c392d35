// The consultation lists' keys and their creation in the place of a dialog control.
#include "consult/cat_list_hier.h"

BEGIN_MESSAGE_MAP(CCatListHier, CListHier)
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF maskColour = RGB(192, 192, 192);
} // namespace

BOOL CCatListHier::CreateOver(CWnd* parent, UINT standIn, DWORD style, UINT options, const UINT* bitmaps,
                              int count)
{
    CRect rect(0, 0, 0, 0);
    if (CWnd* place = parent->GetDlgItem(standIn)) {
        place->GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
    }
    if (!Create(style, rect, parent, CATX_LIST_ID)) return FALSE;
    Init(options);
    for (int i = 0; i < count; ++i) AddBitmap(bitmaps[i], maskColour);
    if (CFont* font = parent->GetFont()) SetFont(font, TRUE);
    return TRUE;
}

void CCatListHier::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd* parent = GetParent();
    switch (nChar) {
    case VK_ESCAPE:
        if (parent) parent->PostMessage(WM_COMMAND, IDCANCEL, 0);
        return;
    case VK_RETURN:
        if (parent) parent->PostMessage(WM_COMMAND, IDOK, 0);
        return;
    case VK_TAB:
        if (parent)
            if (CWnd* target = parent->GetDlgItem(CATX_LIST_TAB_TARGET)) target->SetFocus();
        return;
    default: CListHier::OnChar(nChar, nRepCnt, nFlags);
    }
}

int LineOfKey(const CListHier& list, int key)
{
    const WORD line = WORD(DWORD(list.FindItem(key, -1, 0)) >> 16);
    return line == 0xFFFF ? -1 : int(line);
}
