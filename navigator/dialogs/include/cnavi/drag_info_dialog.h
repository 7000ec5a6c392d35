// The product information dialog: the documents of one product of the multi-brand base in
// a document list under a small toolbar, opened from the list. The information export runs
// it modally for the product a client names; beside a parent window it can also live
// modeless, telling the parent when it closes.
#pragma once

#include <afxext.h>

#include <memory>

class CMMNode;

namespace cnavi {

class DocumentList;

class CDragInfoDialog : public CDialog {
public:
    // Posted to the parent when the dialog closes (WM_USER + 15).
    static constexpr UINT kMsgClosed = WM_USER + 15;
    static constexpr int kToolBarHeight = 35;

    // With a parent the window is made at once, modeless, beside it.
    CDragInfoDialog(CWnd* parent, LPCSTR settingsFile, BOOL modal);
    ~CDragInfoDialog() override;

    void SetNode(CMMNode* node, LPCSTR text);
    void SetNotifyParent(BOOL notify) { m_bNotifyParent = notify; }
    DocumentList& GetDocumentList() { return *m_pDocuments; }
    CToolBar& GetToolBar() { return m_toolBar; }

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    void DrawIcon();
    void LayOut(int cx, int cy);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnClose();
    afx_msg void OnOpenDocument();
    afx_msg void OnSaveDocument();
    DECLARE_MESSAGE_MAP()

    BOOL m_bNotifyParent = TRUE;
    BOOL m_bModal;
    CToolBar m_toolBar;
    std::unique_ptr<DocumentList> m_pDocuments;
    CString m_strIniFile;
    HICON m_hIcon = nullptr;
    CWnd* m_pParentWnd;
};

} // namespace cnavi
