// The hierarchy list: an owner-drawn single-column list box showing a tree of keyed items,
// one per line, with indentation, dotted connecting lines, expand buttons, up to two images
// per item, a tip for cut texts and a drag and drop between lines decided by the parent.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "widgetry/img_list.h"
#include "widgetry/registered_messages.h"

// Style flags of Init.
#define LHS_NOLINES 0x1
#define LHS_SELIMAGE 0x2
#define LHS_SHAREDIMAGES 0x4
#define LHS_BUTTONS 0x8
#define LHS_ALLBUTTONS 0x10
#define LHS_NODBLCLK 0x20
#define LHS_NOTIPS 0x40
#define LHS_HILITE_ITEM 0x100
#define LHS_HILITE_ROW 0x200

// Positions of insertions and moves (low four bits), and insertion flags.
#define LHI_FIRSTCHILD 1
#define LHI_LASTCHILD 2
#define LHI_BEFORE 4
#define LHI_AFTER 8
#define LHI_EXPANDED 0x10
#define LHI_LEAF 0x20

// Queries of GetItemInfo and GetLineInfo.
#define LHQ_COLLAPSED 0
#define LHQ_EXPANDED 16
#define LHQ_LEAF 32
#define LHQ_LEVEL 48
#define LHQ_IMAGE 64
#define LHQ_OPENIMAGE 80
#define LHQ_CHILDREN 96
#define LHQ_PARENT 112
#define LHQ_VISIBLE 128
#define LHQ_SELECTED 144
#define LHQ_CURRENT 160

// Modes of GetItems.
#define LHG_CHILDREN 255
#define LHG_SIBLINGS 254

// Drag and drop codes sent with "LHM_NOTIFICATION" (lParam: source line low, target high).
#define LHN_CANCOPY 0
#define LHN_CANMOVE 1
#define LHN_COPY 2
#define LHN_MOVE 3

struct HierItem {
    UINT key;              // 16-bit key, zero-extended; -1 when cleared
    HierItem* parent;      // NULL for a root item
    int childCount;
    short level;           // 0 for roots
    CString* text;
    int image;             // index of the normal image, -1 for none
    int openImage;         // index of the open (or selected) image, -1 for none
    UINT expanded;
    UINT visible;          // the item occupies a line of the list box
    UINT leaf;             // the item may not receive children
    DWORD itemData;
    int buttonX, buttonY;  // button offsets from the row's top-left, written while drawing
    RECT textRect;         // client coordinates, written while drawing
};

// The tip that shows the whole text of an item cut at the list's right edge.
class CListHierTip : public CWnd {
public:
    CListHierTip() = default;
    using CWnd::Create;
    BOOL Create(CWnd* pList);
    void Show(LPCTSTR lpszText, const RECT& rcScreen, COLORREF crBack, COLORREF crText, HFONT hFont);
    void Hide();

    CString m_strText;
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    HFONT m_hFont = NULL;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CListHier : public CListBox {
    DECLARE_DYNAMIC(CListHier)
public:
    CListHier();
    ~CListHier() override;

    // Own virtual operations, in this order.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL Init(UINT nStyle);
    virtual LRESULT OnExpand(int nKey);
    virtual LRESULT OnCollapse(int nKey);
    virtual LRESULT NotifyParent(WPARAM nCode, LPARAM lValue);
    virtual void DrawItemText(int nLine, BOOL bHighlight, LPCTSTR lpszText, int nLength, CDC* pDC, LPRECT lpRect);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;

    // Set-up.
    BOOL CreateImageList(int cx, int cy, BOOL bMasked);
    int AddBitmap(UINT nIDBitmap, COLORREF crMask);
    int AddUnmaskedBitmap(UINT nIDBitmap);
    int AddImage(int nId, CBitmap* pBitmap, COLORREF crMask);
    int AddUnmaskedImage(int nId, CBitmap* pBitmap);
    int AddImageWithMask(int nId, CBitmap* pBitmap, CBitmap* pMask);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    void SetKeys(WORD wExpand, WORD wCollapse, WORD wToggle);
    void GetKeys(WORD* pwExpand, WORD* pwCollapse, WORD* pwToggle) const;
    void SetDragCursors(UINT nDragMode, LPCTSTR lpszCopy, LPCTSTR lpszMove, LPCTSTR lpszForbidden);
    static CImgList* GetSharedImageList();

    // Items by key.
    int InsertItem(LPCTSTR lpszText, UINT nFlags, int nRefKey, int nImage, int nOpenImage);
    int SetItem(int nKey, LPCTSTR lpszText, int nImage, int nOpenImage);
    int DeleteItem(int nKey, BOOL bWithItem);
    int MoveItem(int nSrcKey, int nDstKey, UINT nMode, BOOL bCopy);
    int Expand(int nKey, BOOL bLetScroll);
    int Collapse(int nKey, BOOL bLetScroll);
    LONG FindItem(int nKey, int nStart, int nDirection) const;
    int FindItemByData(DWORD dwValue) const;
    BOOL ChangeItemId(int nOldKey, int nNewKey);
    int GetItemInfo(int nQuery, int nKey) const;
    // Copies the text, cut to nSize - 1 characters and terminated; answers its full length.
    int GetItemText(int nKey, LPTSTR lpszBuffer, int nSize) const;
    int SetItemText(int nKey, LPCTSTR lpszText);
    int SetItemImage(int nKey, int nImageId);
    int SetItemOpenImage(int nKey, int nImageId);
    LONG GetItemDataById(int nKey) const;
    int SetItemDataById(int nKey, DWORD dwValue);
    int GetItems(CWordArray& keys, int nKey, int nMode) const;

    // Items by line.
    int GetItemId(int nLine) const;
    int GetLineInfo(int nQuery, int nLine) const;
    int GetText(int nLine, LPTSTR lpszBuffer, int nSize) const;
    int SetText(int nLine, LPCTSTR lpszText);
    int SetImage(int nLine, int nImageId);
    int SetOpenImage(int nLine, int nImageId);
    LONG GetItemData(int nLine) const;
    int SetItemData(int nLine, DWORD dwValue);
    int DeleteLine(int nLine);
    int MoveLine(int nSrcLine, int nDstLine, UINT nMode, BOOL bCopy);
    void RedrawLine(int nLine);
    int SetCurLine(int nLine);
    int LineFromPoint(int x, int y) const;
    void ResetContent();

    int GetCount() const { return m_nCount; }
    int GetLineHeight() const { return m_nLineHeight; }
    UINT GetStyleFlags() const { return m_nStyleFlags; }
    // The record at an index of the item array (tree order), or NULL.
    HierItem* ItemAt(int nIndex) const;

    CImgList* m_pImageList = NULL;
    CPtrArray* m_pItems = NULL;       // slot 0: the tip; then the records in tree order
    CMapWordToPtr* m_pKeyMap = NULL;  // key -> record
    WORD m_nNextKey = 0;
    int m_nCount = 0;
    int m_nFontHeight = 0;
    int m_nLineHeight = 20;
    UINT m_nStyleFlags = 0;
    UINT m_nDragMode = 0;
    BOOL m_bDragging = FALSE;
    BOOL m_bButtonDown = FALSE;
    WORD m_wExpandKey = 0;
    WORD m_wCollapseKey = 0;
    WORD m_wToggleKey = VK_SPACE;
    int m_nLastTipLine = -1;
    HCURSOR m_hCopyCursor = NULL, m_hMoveCursor = NULL, m_hForbiddenCursor = NULL;

    static int s_nInstances;
    static HCURSOR s_hCopyCursor, s_hMoveCursor, s_hForbiddenCursor;
    static int s_nDragSource, s_nDropTarget;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnRefreshPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CListHierTip* Tip() const;
    HierItem* ItemOnLine(int nLine) const;
    HierItem* Lookup(int nKey) const;
    int IndexOf(const HierItem* pItem) const;
    int LineOfIndex(int nIndex) const;
    int SubtreeEnd(int nIndex) const;
    bool SubtreeEndsTheList(const HierItem* pItem) const;
    BOOL EnsureInit();
    BOOL EnsureImages(CBitmap* pBitmap, BOOL bMasked);
    int AddLoaded(UINT nIDBitmap, BOOL bMasked, COLORREF crMask);
    void FreeItems();
    void DestroyOwnCursors();
    int TakeFreeKey(WORD& key) const;
    void ToggleItem(HierItem* pItem, BOOL bCollapse, BOOL bExpand);
    BOOL PointOnButton(int nLine, CPoint point) const;
    HCURSOR DragCursor(int nKind) const;
    void ShowTip(int nLine, HierItem* pItem, const CRect& rcTip);

    BOOL m_bOwnImages = FALSE;
    mutable int m_nIndexHint = 0;
};
