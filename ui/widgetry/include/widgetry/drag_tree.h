// A tree control with several selected items at once (Ctrl and Shift clicks, Shift and the
// arrow keys, a rubber band), dragging of one or several items with move and copy cursors
// and a drag image, an optional automatic move or copy on drop, images keyed by bitmap
// resource numbers, and subtree helpers. The tree's caret item is the focus item.
#pragma once

#include "afxcmn.h"
#include "afxcoll.h"

#define DRAGOP_QUERY_COPY 2
#define DRAGOP_QUERY_MOVE 4
#define DRAGOP_COPY 32
#define DRAGOP_MOVE 64

class CDragTree : public CTreeCtrl {
public:
    CDragTree();
    ~CDragTree() override;

    // Virtual hooks, in this order.
    virtual int OnItemPrePaint(HTREEITEM hItem, NMTVCUSTOMDRAW* pDraw);
    virtual void OnItemPostPaint(HTREEITEM hItem, NMTVCUSTOMDRAW* pDraw);
    virtual BOOL OnDragDrop(UINT nOperation, HTREEITEM hTarget, HTREEITEM* pItems, int nCount);
    virtual void OnItemExpanding(HTREEITEM hItem);
    virtual void OnItemCollapsed(HTREEITEM hItem);

    // Dragging and images.
    void EnableDrag(BOOL bEnable, LPCTSTR lpszCopy = NULL, LPCTSTR lpszMultiDrag = NULL, LPCTSTR lpszNoDrop = NULL,
                    LPCTSTR lpszMultiCopy = NULL);
    void EnableDragDrop(BOOL bEnable);
    void SetStyleBits(DWORD dwBits, BOOL bSet);
    BOOL CreateImageList(int cx, int cy, BOOL bMask, int nInitial, int nGrow);
    int AddImageResource(UINT nResource, COLORREF crMask);
    int AddMaskedImage(UINT nResource, CBitmap* pBitmap, COLORREF crMask);
    int AddImage(UINT nResource, CBitmap* pBitmap, CBitmap* pMask);
    int GetImageResource(int nImage) const;
    HTREEITEM InsertItem(LPCTSTR lpszText, HTREEITEM hParent, HTREEITEM hInsertAfter, int nImageResource,
                         int nSelectedResource);

    // Tree helpers.
    BOOL IsSelfOrAncestor(HTREEITEM hItem, HTREEITEM hCandidate) const;
    HTREEITEM TransferItem(HTREEITEM hSource, HTREEITEM hNewParent, HTREEITEM hInsertAfter, BOOL bCopy);
    int GetChildItems(HTREEITEM hItem, CPtrArray& items, BOOL bDirectOnly) const;
    int GetChildItemsOrRoots(HTREEITEM hItem, CPtrArray& items) const;
    void DeleteChildItems(HTREEITEM hItem, BOOL bAlsoItem);
    void ExpandAndShow(HTREEITEM hItem, BOOL bShow);
    void ExpandItem(HTREEITEM hItem, BOOL bShow);

    // Selection.
    BOOL SetMultiSelect(BOOL bMulti);
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    void SetCaret(HTREEITEM hItem);
    void FocusItem(HTREEITEM hItem);
    void SelectAll(BOOL bSelect);
    void SelectAllExcept(BOOL bSelect, HTREEITEM hExcept);
    void SelectRange(HTREEITEM hFirst, HTREEITEM hLast, BOOL bDeselectOthers);
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    int GetSelectedCount() const;
    void GetSelectedList(CPtrList& list) const;
    void GetSelectedArray(CPtrArray& items) const;
    LRESULT Notify(NMHDR* pHeader);

    BOOL m_bCustomDraw = FALSE;
    CImageList* m_pImageList = NULL;
    CMapWordToPtr m_imageIds;
    BOOL m_bDragEnabled = TRUE;
    BOOL m_bAutoTransfer = FALSE;
    BOOL m_bDragging = FALSE;
    HTREEITEM m_hDragItem = NULL;
    HTREEITEM m_hDropTarget = NULL;
    CImageList* m_pDragImage = NULL;
    HCURSOR m_hOldCursor = NULL;
    HCURSOR m_hCopyCursor = NULL;
    HCURSOR m_hNoDropCursor = NULL;
    BOOL m_bMultiSelect = FALSE;
    BOOL m_bMultiCheck = FALSE;
    BOOL m_bMultiDrag = FALSE;
    HCURSOR m_hMultiDragCursor = NULL;
    HCURSOR m_hMultiCopyCursor = NULL;
    HTREEITEM m_hAnchor = NULL;
    BOOL m_bTextRects = FALSE;
    CPtrArray m_dragItems;

    static int s_nInstances;
    static HCURSOR s_hCopyCursor, s_hNoDropCursor, s_hMultiDragCursor, s_hMultiCopyCursor;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnDestroy();
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemExpandingReflect(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemExpandedReflect(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    void OnButtonDown(BOOL bLeft, UINT nFlags, CPoint point);
    void SelectOnClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags);
    void TrackClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags, CPoint point);
    void TrackRubberBand(BOOL bLeft, UINT nFlags, CPoint point);
    void SelectInRect(const CRect& rect, UINT nFlags, const CPtrArray& initial);
    void BeginDrag(HTREEITEM hPressed);
    void EndDrag(UINT nFlags);
    BOOL CanDropOn(HTREEITEM hTarget, BOOL bCopy);
    void MakeDragImage(HTREEITEM hItem);
    int EnsureImageList(CBitmap* pBitmap, BOOL bMask);
    int RecordImage(UINT nResource, int nIndex);
    LRESULT SendSelectionNotice(UINT nCode, HTREEITEM hItem, BOOL bNew);
    void InvalidateSelectedTexts();
    HCURSOR CursorOf(HCURSOR own, HCURSOR shared) const { return own ? own : shared; }
};
