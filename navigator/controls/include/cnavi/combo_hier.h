// The navigation-mode combo box: an owner-drawn drop-down list of mode keys, each with a
// 15 x 15 image and a text of the satellite library; separators (key 10) split it into
// groups, and disabled items are drawn grey and never stay selected.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/img_list.h>

namespace cnavi {

class CComboHier : public CComboBox {
public:
    // Every item and the selection field are this high.
    static constexpr int kItemHeight = 20;
    // Where the text of an item starts, right of its image.
    static constexpr int kTextLeft = 20;
    static constexpr int kTextTop = 2;

    CComboHier();
    ~CComboHier() override;

    // Creates the list (child, visible, drop-down list, owner-drawn) and its eight mode
    // images from the satellite library; 0 when the window cannot be created.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);
    // Replaces the items by one per key, all enabled.
    void SetItems(const CDWordArray& keys);
    // The key of the selected item; 0 when none.
    DWORD GetCurSelKey() const;
    // Selects the item of the key; an unknown key selects the first item.
    void SelectKey(DWORD key);
    void EnableItem(DWORD key, BOOL enabled);
    void SetItemText(DWORD key, LPCSTR text);
    // The texts and keys of the items that have a text, the search mode (128) left out.
    void GetItemTexts(CStringArray& texts) const;
    void GetItemKeys(CDWordArray& keys) const;

    BOOL IsItemEnabled(DWORD key) const;
    // The image index of a key in the control's image list, or -1.
    int GetImageIndex(DWORD key) const;
    CImgList& GetImageList() { return m_imgList; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void DrawSeparator(CDC* dc, const RECT& rect);
    void RememberSelection();
    bool IsSelectable(int item) const;

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CDWordArray m_arrKeys;
    CStringArray m_arrTexts;
    CImgList m_imgList;
    CMapPtrToPtr m_mapImages{10};
    CMapPtrToPtr m_mapEnabled{10};
    CMapPtrToPtr m_mapPositions{10};
    int m_nPrevSel = -1;
};

} // namespace cnavi
