// The wrapping text list: paragraphs wrapped by a hidden edit of the box's width, drawn
// line by line in their colours.
#include "cnavi/list_box_edit.h"

#include "cnavi/mm_node.h"

namespace cnavi {

namespace {

constexpr DWORD kEditListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                             LBS_NOINTEGRALHEIGHT;
constexpr DWORD kEditStyle = WS_CHILD | WS_VSCROLL | ES_MULTILINE;  // never shown
constexpr char kParagraphMark = '#';
// A scroll bar that shows only for the narrower text could make and unmake itself forever.
constexpr int kMaxPasses = 2;

} // namespace

void SplitWrappedText(const CString& text, CStringArray& lines)
{
    const int length = text.GetLength();
    int start = 0;
    int i = 0;
    while (i < length) {
        // A soft break is CR CR LF, a paragraph's own break CR LF: either ends the line, and
        // the characters before it stay whole.
        int breakLength = 0;
        if (text[i] == '\r' && i + 2 < length && text[i + 1] == '\r' && text[i + 2] == '\n') breakLength = 3;
        else if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') breakLength = 2;
        if (breakLength == 0) {
            ++i;
            continue;
        }
        lines.Add(text.Mid(start, i - start));
        i += breakLength;
        start = i;
    }
    if (start < length) lines.Add(text.Mid(start));
}

BEGIN_MESSAGE_MAP(CListBoxEdit, CListBox)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CListBoxEdit::CListBoxEdit() = default;
CListBoxEdit::~CListBoxEdit() = default;

BOOL CListBoxEdit::Create(const RECT& rect, UINT id, CWnd* parent, CFont* font)
{
    if (!CListBox::Create(kEditListStyle, rect, parent, id)) return FALSE;
    const CRect area(rect);
    m_edit.Create(kEditStyle, CRect(0, 0, area.Width(), area.Height()), this, kEditId);
    HGDIOBJ handle = font != nullptr ? font->GetSafeHandle() : ::GetStockObject(ANSI_VAR_FONT);
    SendMessage(WM_SETFONT, WPARAM(handle), TRUE);
    m_edit.SendMessage(WM_SETFONT, WPARAM(handle), TRUE);
    return TRUE;
}

void CListBoxEdit::Clear()
{
    if (GetSafeHwnd() != nullptr && GetCount() > 0) ResetContent();
    m_arrTexts.RemoveAll();
    m_arrColors.RemoveAll();
}

void CListBoxEdit::AddParagraph(LPCSTR text, COLORREF colour)
{
    if (text == nullptr || *text == '\0') return;
    m_arrTexts.Add(text);
    m_arrColors.Add(colour);
}

void CListBoxEdit::AddParagraphs(const CString& text, COLORREF colour)
{
    int start = 0;
    for (int mark = text.Find(kParagraphMark); mark >= 0; mark = text.Find(kParagraphMark, start)) {
        AddParagraph(text.Mid(start, mark - start), colour);
        start = mark + 1;
    }
    AddParagraph(text.Mid(start), colour);
}

void CListBoxEdit::AddWrappedLines(const CString& paragraph, COLORREF colour)
{
    m_edit.SetWindowText(paragraph);
    m_edit.SendMessage(EM_FMTLINES, TRUE);
    CString wrapped;
    m_edit.GetWindowText(wrapped);
    m_edit.SendMessage(EM_FMTLINES, FALSE);
    CStringArray lines;
    SplitWrappedText(wrapped, lines);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const int index = AddString(lines[i]);
        if (index >= 0) SetItemData(index, colour);
    }
}

void CListBoxEdit::Reflow()
{
    if (GetSafeHwnd() == nullptr) return;
    if (m_bReflowing) {
        // The box's own scroll bar came or went while it was being filled: the new width
        // is taken by one more pass once this one ends.
        m_bResizedWhileReflowing = true;
        return;
    }
    m_bReflowing = true;
    SetRedraw(FALSE);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        m_bResizedWhileReflowing = false;
        if (GetCount() > 0) ResetContent();
        for (INT_PTR i = 0; i < m_arrTexts.GetSize(); ++i) AddWrappedLines(m_arrTexts[i], m_arrColors[i]);
        if (!m_bResizedWhileReflowing) break;
    }
    SetRedraw(TRUE);
    m_bReflowing = false;
    Invalidate(TRUE);
}

void CListBoxEdit::Refresh()
{
    Reflow();
    if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CListBoxEdit::SetNode(const CMMNode* node, BOOL description)
{
    Clear();
    if (node != nullptr) {
        CString news;
        node->GetNewsText(news);
        AddParagraphs(news, node->GetNewsColour());
        CString text;
        if (description) node->GetDescription(text);
        else node->GetLabel(text);
        AddParagraphs(text, RGB(0, 0, 0));
    }
    Refresh();
}

void CListBoxEdit::SetItemHeight(int height)
{
    m_nLineHeight = height;
    // A fixed owner-drawn box measures its lines once, when it is made: a later height
    // reaches it through the list box's own setter.
    if (GetSafeHwnd() != nullptr) CListBox::SetItemHeight(0, UINT(height));
}

void CListBoxEdit::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_nLineHeight); }

int CListBoxEdit::CompareItem(LPCOMPAREITEMSTRUCT) { return 1; }

void CListBoxEdit::DrawItem(LPDRAWITEMSTRUCT item)
{
    // Only whole items are drawn: selection and focus leave no mark.
    if (item->itemAction != ODA_DRAWENTIRE || item->itemID == UINT(-1)) return;
    CString text;
    GetText(int(item->itemID), text);
    CDC* dc = CDC::FromHandle(item->hDC);
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(COLORREF(item->itemData));
    const CRect area(item->rcItem);
    dc->ExtTextOut(area.left + kTextIndent, area.top, ETO_OPAQUE | ETO_CLIPPED, &area, text, text.GetLength(), nullptr);
}

void CListBoxEdit::OnSize(UINT type, int cx, int cy)
{
    CListBox::OnSize(type, cx, cy);
    if (m_edit.GetSafeHwnd() != nullptr) m_edit.MoveWindow(0, 0, cx - kTextIndent, cy);
    Reflow();
}

void CListBoxEdit::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    // Paging moves one line.
    if (code == SB_PAGEUP) {
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0));
        return;
    }
    if (code == SB_PAGEDOWN) {
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0));
        return;
    }
    CListBox::OnVScroll(code, position, bar);
}

void CListBoxEdit::OnRButtonDown(UINT flags, CPoint point)
{
    // The parent's context menu opens at the click.
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    MapWindowPoints(parent, &point, 1);
    parent->SendMessage(WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

} // namespace cnavi
