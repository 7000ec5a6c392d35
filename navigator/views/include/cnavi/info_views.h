// The two small panes under the main view: the information view lists the documents of the
// node selected there, the description view shows its label and description. Both follow
// the frame's notifications 1036 (mode changed) and 1040 (selection changed).
#pragma once

#include <afxwin.h>

#include <memory>

#include "cnavi/info_node_static.h"

class CMMNode;

namespace cnavi {

class CMainView;
class DocumentList;

class CInfoView : public CFormView {
    DECLARE_DYNCREATE(CInfoView)
public:
    // The view's form (navres32) and its document list.
    static constexpr UINT kTemplateId = 8000;
    static constexpr UINT kDocumentListId = 1078;

    CInfoView();
    ~CInfoView() override;

    void OnInitialUpdate() override;

    CMMNode* GetNode() const { return m_pNode; }
    DWORD GetMode() const { return m_dwMode; }
    DocumentList* GetDocumentList() const { return m_pDocuments.get(); }

    afx_msg LRESULT OnSetMode(WPARAM, LPARAM mode);
    afx_msg LRESULT OnNodeChanged(WPARAM, LPARAM);

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<DocumentList> m_pDocuments;
    CMMNode* m_pNode = nullptr;  // the main view's
    DWORD m_dwMode = 0;
};

class CDescView : public CView {
    DECLARE_DYNCREATE(CDescView)
public:
    CDescView();
    ~CDescView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    CInfoNodeStatic& GetInfoControl() { return m_info; }
    DWORD GetMode() const { return m_dwMode; }

    afx_msg LRESULT OnSetMode(WPARAM, LPARAM mode);
    afx_msg LRESULT OnNodeChanged(WPARAM, LPARAM);

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CInfoNodeStatic m_info;
    DWORD m_dwMode = 0;
};

} // namespace cnavi
