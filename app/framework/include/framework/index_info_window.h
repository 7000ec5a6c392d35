// The symbol index window: a modeless dialog listing, under a header of the index's version,
// date and creator, one line per symbol library with the index's symbols of that library
// under it. It only displays; each request makes a new window, freed when it is closed.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

#include "widgetry/list_hier.h"

class CIndexInfoWnd : public CDialog {
public:
    explicit CIndexInfoWnd(LPCTSTR lpszModele);
    ~CIndexInfoWnd() override;

    // Own virtual operations, in this order.
    // "version", "createur" and "date" of the properties (a missing key empties its text).
    virtual void SetInfo(const CMapStringToString& proprietes);
    // Makes the window when needed, fills it and shows it; 0 when it cannot be made.
    virtual BOOL Show(const CMapStringToString& index);
    virtual void ResetList();
    virtual void AddHeader();
    virtual void FillList(const CMapStringToString& index);

    void SetListFont(CFont* pFont);
    void Layout();

    // What the symbol index's opener does: a new window for the template, with the font and
    // the properties when given, shown with the index. The window is freed when it closes,
    // or at once when it cannot be made. The result of Show.
    static BOOL Ouvrir(LPCTSTR lpszModele, CFont* pFont, const CMapStringToString* pProprietes,
                       const CMapStringToString& index);

    int m_nEtat;
    CListHier m_liste;
    CString m_strModele;
    CFont* m_pFont;
    CString m_strVersion;
    CString m_strCreateur;
    CString m_strDate;

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
