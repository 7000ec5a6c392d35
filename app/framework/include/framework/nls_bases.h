// Translated bases of the program's dialogs, property pages and sheets, form views and
// frames: each remembers its language and resource module and has the translation library
// put the texts of that language into its window. Language 1024 leaves the texts as the
// resources hold them.
#pragma once

#include <afxdlgs.h>
#include <afxext.h>
#include <afxwin.h>

#include "framework/nls_string.h"

// The module that holds the dialog template `id`.
HINSTANCE NlsTemplateInstance(UINT id);

class CNlsDialog : public CDialog {
public:
    CNlsDialog(UINT nIDModele, CWnd* pParent);
    CNlsDialog(HINSTANCE hRessource, WORD wLangue, UINT nIDModele, CWnd* pParent);
    CNlsDialog(WORD wLangue, UINT nIDModele, CWnd* pParent);
    CNlsDialog(HINSTANCE hRessource, UINT nIDModele, CWnd* pParent);
    ~CNlsDialog() override;

    // Puts the translated caption and control texts of the template into the window.
    virtual void Traduire();
    // Translates and centres; the class library's initialisation is left to the dialogs
    // that need data exchange.
    BOOL OnInitDialog() override;

    UINT m_nIDModele;
    WORD m_wLangue;
    HINSTANCE m_hRessource;
};

class CNlsPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CNlsPropertyPage)
public:
    CNlsPropertyPage(UINT nIDModele, UINT nIDCaption = 0);
    CNlsPropertyPage(HINSTANCE hRessource, WORD wLangue, UINT nIDModele, UINT nIDCaption = 0);
    CNlsPropertyPage(WORD wLangue, UINT nIDModele, UINT nIDCaption = 0);
    CNlsPropertyPage(HINSTANCE hRessource, UINT nIDModele, UINT nIDCaption = 0);

    virtual void Traduire();
    BOOL OnInitDialog() override;

    UINT m_nIDModele;
    WORD m_wLangue;
    HINSTANCE m_hRessource;

private:
    void translateCaption(UINT nIDCaption);
    CString m_strTitreTraduit;
};

class CNlsPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CNlsPropertySheet)
public:
    CNlsPropertySheet();
    CNlsPropertySheet(UINT nIDCaption, CWnd* pParent = NULL, UINT iSelectPage = 0);
    CNlsPropertySheet(LPCTSTR pszCaption, CWnd* pParent = NULL, UINT iSelectPage = 0);

    BOOL OnInitDialog() override;

    WORD m_wLangue;
    UINT m_nIDTitre;
};

class CNlsFormView : public CFormView {
    DECLARE_DYNAMIC(CNlsFormView)
public:
    explicit CNlsFormView(UINT nIDModele);
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    UINT m_nIDModele;
    WORD m_wLangue;
    HINSTANCE m_hRessource;
};

class CNlsFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CNlsFrameWnd)
public:
    CNlsFrameWnd();

    void GetMessageString(UINT nID, CString& rMessage) const override;
    // Takes the language: the title from the first line of string `nIDRessource`, the
    // menu of that id translated, and the translated idle prompt in the status bar.
    virtual void SetLangue(UINT nIDRessource, WORD wLangue);
    // The tooltip: the second line of the translated string of the tool's id.
    virtual BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    virtual void SetTitre(LPCTSTR lpszTitre, BOOL bAfficher);

    WORD m_wLangue;
    HINSTANCE m_hRessource;

protected:
    DECLARE_MESSAGE_MAP()
};
