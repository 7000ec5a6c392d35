// The framework's drawing view over the monitor view: the four pages of its document's
// sheet, the background plan, printing a page, drawings dropped from the store, the
// answers to the selection holder's messages, commands turned into monitor events, and
// the entry points the main frame's named functions need in a view.
#pragma once

#include "framework/drag_drop.h"
#include "framework/framework_document.h"
#include "framework/monitor_view.h"
#include "framework/selection.h"

// Events the drawing view posts.
enum : LONG {
    kEvenementGlisseEntre = 0x13E8,
    kEvenementGlisseSort = 0x13E9,
    kEvenementGlisseBouge = 0x13EA,
    kEvenementGlisseDepose = 0x13EB,
    kEvenementEdition = 0x13ED,         // to 0x13F0: "#SelectionEdition" 1 to 4
    kEvenementSelectionPerdue = 0x13F1,
    kEvenementIdsSelectionnes = 0x13F2,
    kEvenementImpression = 0x13F3,
    kEvenementImpressionSelection = 0x13F4,
    kEvenementBoutonDroit = 0x1400,
};

// The drag source flags of objects dragged out of the store.
constexpr DWORD kGlisseMagasin = 256;

class CDezorodoView : public CBaoViewMoniteur {
    DECLARE_DYNCREATE(CDezorodoView)
public:
    CDezorodoView();
    ~CDezorodoView() override;

    CDezorodoDoc* GetDocument() const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;
    SIZE* AjusterFenetre(SIZE* pTailleClient) override;
    virtual LONG GetActionsSelection(CSelection* pSelection);

    // Pages 1 to 4 of the document's sheet.
    BOOL PeutChangerPage(BOOL bSuivante) const;
    int ChangerPage(BOOL bSuivante);
    int SetPage(int n);
    int GetPage() const { return m_nPage; }
    BOOL GetRectVue(int nPage, RECT* pRect);
    BOOL GetFormat(int* pFormat, BOOL* pPaysage, RECT* pRect);
    DWORD GetFondPlan();
    CInfoGenListe* GetInfoGen();
    BOOL ChangerFondPlan(BOOL bPlusPetitPermis, DWORD* pSymbole);
    // Makes this view the owner of its frame's selection.
    void ClaimsSelection();
    // Puts the identifiers before those of the frame's selection; 0 without frame.
    BOOL SelectionnerIds(const CDWordArray& ids);
    // The drag's cursor as a point of the view (snapped, the current point).
    BOOL PositionGlisse(CDragData* pGlisse, POINT* pPixel, BOOL* pDrapeau);

    // The number of pages the print dialog offers (set through "#SelectionImpression" 8).
    static LONG GetNombrePagesImpression();
    static void SetNombrePagesImpression(LONG nPages);

    WORD m_hDessinGlisse;
    int m_nPage;
    RECT m_rcDepot;
    CDragData* m_pGlisse;

protected:
    LONG orientation();
    BOOL selectionImprimee(CPrintInfo* pInfo) const;

    afx_msg void OnPaint();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnDragEnter(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDataMiseAJour(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionInterroge(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionColler(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionImpression(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSelectionEdition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
