// The navigation-mode combo box: items by mode key, their images and texts, the owner
// drawing, and the guard that keeps separators and disabled items from being chosen.
#include "cnavi/combo_hier.h"

#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"

#include <navres_controls_ids.h>

namespace cnavi {

namespace {

struct ModeResources {
    DWORD key;
    UINT bitmap;  // 0: no image
    UINT text;    // 0: no text
};

const ModeResources kModes[] = {
    {kModeFunction, IDB_NAV_MODE_FUNCTION, IDS_NAV_MODE_FUNCTION},
    {kModeProduct, IDB_NAV_MODE_PRODUCT, IDS_NAV_MODE_PRODUCT},
    {kModeRange, IDB_NAV_MODE_RANGE, IDS_NAV_MODE_RANGE},
    {kModeGuide, IDB_NAV_MODE_GUIDE, IDS_NAV_MODE_GUIDE},
    {kModePartNumber, IDB_NAV_MODE_PARTNB, IDS_NAV_MODE_PARTNB},
    {kModeSearch, IDB_NAV_MODE_SEARCH, IDS_NAV_MODE_SEARCH},
    {kModeFavorite, IDB_NAV_MODE_FAVORITE, IDS_NAV_MODE_FAVORITE},
    {512, 0, IDS_NAV_MODE_512},
    {kModeResult, IDB_NAV_MODE_RESULT, IDS_NAV_MODE_RESULT},
};

const ModeResources* findMode(DWORD key)
{
    for (const ModeResources& mode : kModes)
        if (mode.key == key) return &mode;
    return nullptr;
}

void* asKey(DWORD key) { return reinterpret_cast<void*>(static_cast<uintptr_t>(key)); }
void* asValue(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int fromValue(void* value) { return int(reinterpret_cast<intptr_t>(value)); }

const COLORREF kWhiteMask = RGB(255, 255, 255);
const COLORREF kDisabledText = RGB(127, 127, 127);
const int kComboImageSize = 15;
const int kSeparatorInset = 5;

} // namespace

BEGIN_MESSAGE_MAP(CComboHier, CComboBox)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CComboHier::CComboHier() = default;

CComboHier::~CComboHier()
{
    m_mapImages.RemoveAll();
    m_mapEnabled.RemoveAll();
    m_mapPositions.RemoveAll();
    m_imgList.DeleteImageList();
}

BOOL CComboHier::Create(const RECT& rect, CWnd* parent, UINT id)
{
    if (!CComboBox::Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL, rect, parent,
                           id))
        return FALSE;
    m_imgList.Create(kComboImageSize, kComboImageSize, TRUE, 8, 1);
    for (const ModeResources& mode : kModes) {
        if (mode.bitmap == 0) continue;
        const int index = AddNavigatorBitmap(m_imgList, mode.bitmap, kWhiteMask);
        if (index >= 0) m_mapImages.SetAt(asKey(mode.key), asValue(index));
    }
    return TRUE;
}

void CComboHier::SetItems(const CDWordArray& keys)
{
    SetRedraw(FALSE);
    ResetContent();
    // A second list starts afresh: keys of the first are neither enabled nor placed.
    m_mapEnabled.RemoveAll();
    m_mapPositions.RemoveAll();
    m_arrKeys.RemoveAll();
    m_arrTexts.RemoveAll();
    m_arrTexts.SetSize(keys.GetSize());
    m_arrKeys.Copy(keys);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
        m_mapEnabled.SetAt(asKey(keys[i]), asValue(1));
        m_mapPositions.SetAt(asKey(keys[i]), asValue(int(i)));
        if (const ModeResources* mode = findMode(keys[i]))
            if (mode->text != 0) m_arrTexts[i] = LoadNavigatorString(mode->text);
        AddString(reinterpret_cast<LPCTSTR>(static_cast<uintptr_t>(keys[i])));  // owner-drawn: the item data
    }
    SetRedraw(TRUE);
    Invalidate();
}

DWORD CComboHier::GetCurSelKey() const
{
    const int selected = GetCurSel();
    if (selected < 0 || selected >= m_arrKeys.GetSize()) return 0;
    return m_arrKeys[selected];
}

void CComboHier::SelectKey(DWORD key)
{
    void* position = nullptr;
    if (m_mapPositions.Lookup(asKey(key), position)) {
        SetCurSel(fromValue(position));
        return;
    }
    if (GetCount() > 0) SetCurSel(0);
}

void CComboHier::EnableItem(DWORD key, BOOL enabled)
{
    m_mapEnabled.SetAt(asKey(key), asValue(enabled ? 1 : 0));
    Invalidate();
}

void CComboHier::SetItemText(DWORD key, LPCSTR text)
{
    void* position = nullptr;
    if (m_mapPositions.Lookup(asKey(key), position)) m_arrTexts[fromValue(position)] = text;
    Invalidate();
}

void CComboHier::GetItemTexts(CStringArray& texts) const
{
    texts.RemoveAll();
    for (INT_PTR i = 0; i < m_arrKeys.GetSize(); ++i)
        if (!m_arrTexts[i].IsEmpty() && m_arrKeys[i] != DWORD(kModeSearch)) texts.Add(m_arrTexts[i]);
}

void CComboHier::GetItemKeys(CDWordArray& keys) const
{
    keys.RemoveAll();
    for (INT_PTR i = 0; i < m_arrKeys.GetSize(); ++i)
        if (!m_arrTexts[i].IsEmpty() && m_arrKeys[i] != DWORD(kModeSearch)) keys.Add(m_arrKeys[i]);
}

BOOL CComboHier::IsItemEnabled(DWORD key) const
{
    void* enabled = nullptr;
    return m_mapEnabled.Lookup(asKey(key), enabled) && fromValue(enabled) != 0;
}

int CComboHier::GetImageIndex(DWORD key) const
{
    void* index = nullptr;
    return m_mapImages.Lookup(asKey(key), index) ? fromValue(index) : -1;
}

void CComboHier::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) { lpMeasureItemStruct->itemHeight = kItemHeight; }

void CComboHier::DrawSeparator(CDC* dc, const RECT& rect)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* previous = dc->SelectObject(&pen);
    const int y = rect.top + (rect.bottom - rect.top) / 2;
    dc->MoveTo(rect.left + kSeparatorInset, y);
    dc->LineTo(rect.right - kSeparatorInset, y);
    dc->SelectObject(previous);
}

void CComboHier::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int item = int(lpDrawItemStruct->itemID);
    if (item < 0 || item >= m_arrKeys.GetSize()) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const DWORD key = m_arrKeys[item];
    if (key == DWORD(kModeSeparator)) {
        DrawSeparator(dc, lpDrawItemStruct->rcItem);
        return;
    }
    const bool enabled = IsItemEnabled(key);
    COLORREF text, background;
    if ((lpDrawItemStruct->itemState & ODS_SELECTED) && enabled) {
        text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        background = ::GetSysColor(COLOR_HIGHLIGHT);
    } else {
        text = enabled ? ::GetSysColor(COLOR_BTNTEXT) : kDisabledText;
        background = ::GetSysColor(COLOR_WINDOW);
    }
    const COLORREF previousText = dc->SetTextColor(text);
    const COLORREF previousBackground = dc->SetBkColor(background);
    CBrush brush(background);
    CRect rect(lpDrawItemStruct->rcItem);
    dc->FillRect(&rect, &brush);

    const int image = GetImageIndex(key);
    if (image >= 0) m_imgList.Draw(image, dc->GetSafeHdc(), rect.left + 1, rect.top + 1, ILD_TRANSPARENT);

    rect.left += kTextLeft;
    rect.top += kTextTop;
    dc->DrawText(m_arrTexts[item], &rect, DT_LEFT | DT_TOP);
    dc->SetTextColor(previousText);
    dc->SetBkColor(previousBackground);
}

bool CComboHier::IsSelectable(int item) const
{
    if (item < 0 || item >= m_arrKeys.GetSize()) return true;
    const DWORD key = m_arrKeys[item];
    return key != DWORD(kModeSeparator) && IsItemEnabled(key);
}

void CComboHier::RememberSelection() { m_nPrevSel = GetCurSel(); }

void CComboHier::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    RememberSelection();
    CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CComboHier::OnLButtonDown(UINT nFlags, CPoint point)
{
    RememberSelection();
    CComboBox::OnLButtonDown(nFlags, point);
}

BOOL CComboHier::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The parent never sees a separator or a disabled item as the choice.
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELENDOK && !IsSelectable(GetCurSel())) SetCurSel(m_nPrevSel);
    return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

} // namespace cnavi
