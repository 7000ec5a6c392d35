// The application's documents: its templates, the New and Open commands, opening a file
// through the template that suits it, saving and closing every document.
#include "afxwin.h"
#include "new_type_dialog.h"
#include "path_names.h"

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
}

// Several templates: the user chooses among those that have a new-file name; Cancel (or
// no such template) makes nothing.
void CWinApp::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    if (m_templateList.GetCount() > 1) {
        mfc::NewTypeDialog dialog(&m_templateList);
        if (dialog.DoModal() != IDOK || dialog.m_pSelectedTemplate == NULL) return;
        pTemplate = dialog.m_pSelectedTemplate;
    }
    pTemplate->OpenDocumentFile(NULL);
}

void CWinApp::OnFileOpen()
{
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, NULL)) return;
    OpenDocumentFile(newName);
}

// The template that answers with the most confidence opens the file; a document already
// open on it is brought to the front instead.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CString path = mfc::fullPathName(lpszFileName);
    CDocTemplate::Confidence best = CDocTemplate::noAttempt;
    CDocTemplate* pBest = NULL;
    CDocument* pOpen = NULL;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        CDocTemplate::Confidence match = pTemplate->MatchDocType(path, pOpen);
        if (match > best) {
            best = match;
            pBest = pTemplate;
        }
        if (match == CDocTemplate::yesAlreadyOpen) break;
    }
    if (pOpen != NULL) {
        POSITION viewPos = pOpen->GetFirstViewPosition();
        if (viewPos != NULL) {
            CFrameWnd* pFrame = pOpen->GetNextView(viewPos)->GetParentFrame();
            if (pFrame != NULL) pFrame->ActivateFrame();
            CFrameWnd* pAppFrame = static_cast<CFrameWnd*>(m_pMainWnd);
            if (pAppFrame != NULL && pFrame != pAppFrame) pAppFrame->ActivateFrame();
        }
        return pOpen;
    }
    if (pBest == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return NULL;
    }
    return pBest->OpenDocumentFile(path);
}

BOOL CWinApp::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL)
        if (!static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->CloseAllDocuments(bEndSession);
}

int CWinApp::GetOpenDocumentCount()
{
    int count = 0;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos != NULL) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        POSITION docPos = pTemplate->GetFirstDocPosition();
        while (docPos != NULL) {
            pTemplate->GetNextDoc(docPos);
            ++count;
        }
    }
    return count;
}

