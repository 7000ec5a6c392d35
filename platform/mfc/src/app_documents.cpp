// The application's documents: its templates, the New and Open commands, opening a file
// through the template that suits it, saving and closing every document, and the hook
// that chooses among templates for New.
#include "afxwin.h"
#include "path_names.h"

namespace {
AfxNewTypeHook newTypeHook = NULL;
} // namespace

AfxNewTypeHook AFXAPI AfxSetNewTypeHook(AfxNewTypeHook hook)
{
    AfxNewTypeHook previous = newTypeHook;
    newTypeHook = hook;
    return previous;
}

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

// Several templates: the user chooses among those that have a new-file name.
void CWinApp::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.GetHead());
    if (m_templateList.GetCount() > 1) {
        CPtrList offered;
        CString name;
        POSITION pos = m_templateList.GetHeadPosition();
        while (pos != NULL) {
            CDocTemplate* candidate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
            if (candidate->GetDocString(name, CDocTemplate::fileNewName) && !name.IsEmpty()) offered.AddTail(candidate);
        }
        if (offered.IsEmpty()) return;
        pTemplate = newTypeHook != NULL ? newTypeHook(offered) : static_cast<CDocTemplate*>(offered.GetHead());
        if (pTemplate == NULL) return;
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

