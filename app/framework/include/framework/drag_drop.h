// Drag and drop between the windows of one document frame: the record that travels with
// a drag (passed by address in every drag message) and the frame that captures the mouse
// during a drag, finds the window under the cursor, talks to it through the registered
// drag messages and shows the cursor its answer (the drop effect) chooses.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "framework/frame_messages.h"
#include "framework/monitor_document.h"

class CDragData : public CObject {
    DECLARE_DYNCREATE(CDragData)
public:
    CDragData();
    ~CDragData() override;

    // Drop effect, key flags, source flags, arrays, windows and drawing cleared; the
    // position stays.
    void Reset();
    // Sends "#DragStart" to the source's frame; whether a frame took the drag.
    BOOL BeginDrag(CWnd* pSource);
    // "#DragDone" 0 to the source, then (unless it refused) to the target, then 1 to the
    // source; whether the drop took place.
    BOOL EndDrag(CWnd* pCible);

    CWnd* GetSource() const { return m_pSource; }
    CWnd* GetTarget() const { return m_pCible; }
    void SetTarget(CWnd* pCible) { m_pCible = pCible; }
    short SetDropEffect(short nEffet);
    short GetDropEffect() const { return m_nEffet; }
    void SetPosition(DWORD dwTouches, LONG x, LONG y);
    void GetPosition(DWORD* pTouches, POINT* pPoint) const;
    DWORD SetFlags(DWORD dwFlags);
    DWORD GetFlags() const { return m_dwFlags; }
    // The drawing the drag carries (a 16-bit drawing handle; 0 for none).
    WORD GetDessin() const { return m_hDessin; }
    void SetDessin(WORD hDessin) { m_hDessin = hDessin; }

    int SetStrings(const CStringArray& tableau);
    int SetIds(const CDWordArray& tableau);
    int SetObjects(const CObArray& tableau);
    int GetStrings(CStringArray& tableau) const;
    int GetIds(CDWordArray& tableau) const;
    int GetObjects(CObArray& tableau) const;
    void AddString(LPCSTR lpsz);
    void AddString(const CString& texte);
    void AddId(DWORD dwId);
    void AddObject(CObject* pObjet);
    BOOL GetString(int nIndex, CString* pTexte) const;
    BOOL GetId(int nIndex, DWORD* pId) const;
    BOOL GetObject(int nIndex, CObject** ppObjet) const;

    short m_nEffet;
    DWORD m_dwTouches;
    POINT m_ptPosition;
    DWORD m_dwFlags;
    CStringArray m_astrTextes;
    CDWordArray m_adwIds;
    CObArray m_aObjets;
    CWnd* m_pSource;
    CWnd* m_pCible;
    WORD m_hDessin;
};

class CDragFrame : public CBaoMDIChildWndMoniteur {
    DECLARE_DYNCREATE(CDragFrame)
public:
    CDragFrame();
    ~CDragFrame() override;

    // Called once when a drag starts.
    virtual void OnBeginDrag();

    CWnd* WindowUnderPoint(UINT nFlags, POINT ptEcran);
    void SetDragCursor(WORD nIndex);
    void DragEnter(CWnd* pFenetre);
    void DragMove(CWnd* pFenetre);
    void DragLeave(CWnd* pFenetre);
    void Drop(CWnd* pFenetre);
    void DragOutside();
    // Ends the drag under way as a cancelled drop (the capture went elsewhere).
    void AnnulerGlisse();
    BOOL GlisseEnCours() const { return m_pGlisse != nullptr; }

    CDragData* m_pGlisse;
    CWordArray m_awCurseurs;  // cursor resource ids by drop effect
    CWnd* m_pCible;
    WORD m_nCurseur;
    HCURSOR m_hCurseurSauve;

    afx_msg LRESULT OnDragStart(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

protected:
    // The current target while its window lives, else null.
    CWnd* cibleVivante() const;
    HWND m_hWndCible;
    DECLARE_MESSAGE_MAP()
};
