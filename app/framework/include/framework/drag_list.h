// The program's standard list: a hierarchy list that takes part in its frame's selection
// (it becomes the owner when its current item changes), starts drags of its items, scrolls
// by itself while a drag passes near its edges, and opens context menus through the frame,
// so that only the selection owner opens one. The information list derives it to show the
// selected objects as a read-only tree.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "framework/drag_drop.h"
#include "framework/info_windows.h"
#include "framework/selection.h"

namespace framework {
extern UINT msgListSelChange;  // "#ListSelChange"
extern UINT msgListDoReset;    // "#ListDoReset"
} // namespace framework

// The auto-scroll timer of a list during a drag, and its period.
constexpr UINT kTimerDefilement = 2001;
constexpr UINT kPeriodeDefilement = 100;

class CDragList : public CArbreInfo {
    DECLARE_DYNCREATE(CDragList)
public:
    CDragList();
    ~CDragList() override;

    // Own virtual operations, in this order.
    virtual CWnd* GetActionTarget();
    virtual void Reset();
    virtual void OnCreated();
    // Fills the record for a drag of the item; FALSE refuses the drag.
    virtual BOOL PrepareDrag(int nItem, CDragData* pGlisse);
    // The list's own drag ended ("#DragDone"); FALSE with the final flag cancels the drop.
    virtual BOOL DragFinished(int nItem, CDragData* pGlisse, BOOL bFinal);
    // Adds the item's commands; FALSE means no menu.
    virtual BOOL FillContextMenu(int nItem, CMenu* pMenu);
    virtual void NotifySelChange(int nItem);
    virtual void Action(BOOL bControl);
    virtual BOOL CanToggle(int nItem, BOOL bExpanding);
    virtual BOOL CanAutoScroll(LONG nValeur);

    // FALSE without a parent or when the window cannot be made.
    using CArbreInfo::Create;
    BOOL Create(UINT nID, CWnd* pParent, const RECT& rect, CFont* pFont, UINT nStyleListe, BOOL bBordure);
    void SelectItem(int nItem, BOOL bDefiler);
    void Vider();
    // The item on the line under the client point; *pHaut is 1 when the point lies in the
    // upper half of that line.
    int ItemFromPoint(int x, int y, int* pHaut);
    int GetCurrentItem() const { return m_nCourant; }
    void EnableDrag(BOOL bActif) { m_bGlisseActif = bActif; }

    void ContextMenuAtPoint(CPoint point);
    void ContextMenuFromKeyboard();
    void RequestContextMenu(int nItem, CPoint ptEcran);
    void ShowContextMenu(int nItem, CPoint ptEcran);

    CWnd* m_pCibleAction;
    int m_nCourant;
    UINT m_nTimer;
    BOOL m_bGlisseActif;
    int m_nPresse;
    int m_nItemMenu;
    CPoint m_ptMenu;
    CRect m_rcDepartGlisse;
    CDragData m_glisse;

    // The window style of Create (child, visible, tab stop, no integral height).
    static constexpr DWORD kStyle = 0x50010100;

protected:
    void BeginDragItem();
    // The key of the list box's selected line, -1 without one.
    int itemSelectionne() const;
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnListDoReset(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionMenuContextuel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// The selected objects of a document frame as lines: each object with its name and
// functional name, the references of its catalogue choice, its children the same way.
class CListeInfo : public CDragList {
    DECLARE_DYNCREATE(CListeInfo)
public:
    CListeInfo();
    ~CListeInfo() override;

    void Reset() override;
    void OnCreated() override;
    BOOL FillContextMenu(int nItem, CMenu* pMenu) override;

    virtual void ShowObject(CBasicData* pObjet);
    virtual void ReplaceObject(CBasicData* pObjet, CBasicData* pNouveau);
    virtual int AddReferenceLine(int nParent, LPCTSTR lpszReference, LPCTSTR lpszDesignation, DWORD nQuantite,
                                 DWORD nInutilise);
    virtual int AddObjectLines(CBasicData* pObjet, int nParent);
    virtual BOOL IsObjectFlagged(CBasicData* pObjet);

    BOOL Create(UINT nID, CWnd* pParent, const RECT& rect, UINT nStyleListe, BOOL bBordure);
    // Nothing happens, unless forced, when the same objects are shown in the same order.
    void ShowObjects(const CObArray& objets, BOOL bForcer);
    // Whether the object is shown, and its position.
    BOOL FindObject(CObject* pObjet, int* pPosition = nullptr) const;

    CObArray m_aObjets;
    BOOL m_bTexteMultiple;
    BOOL m_bAffichageMultiple;

protected:
    afx_msg void OnCopy();
    afx_msg LRESULT OnSelectionInterroge(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionEdition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
