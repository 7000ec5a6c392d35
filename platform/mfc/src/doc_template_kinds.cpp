// The two kinds of template: one document at a time in the main frame, or many, each in
// child frames sharing the template's menu and accelerators.
#include "afxwin.h"
#include "prompts.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {

CString untitled() { return mfc::formatStandardPrompt(AFX_IDS_UNTITLED, NULL, NULL, NULL); }

// A new document gets its default title and OnNewDocument, or reads its file; FALSE when
// that failed (the user has been told).
BOOL prepareDocument(CDocTemplate* pTemplate, CDocument* pDocument, LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    if (lpszPathName == NULL) {
        pTemplate->SetDefaultTitle(pDocument);
        if (!bMakeVisible) pDocument->m_bEmbedded = TRUE;
        return pDocument->OnNewDocument();
    }
    CWaitCursor wait;
    return pDocument->OnOpenDocument(lpszPathName);
}

// The frame is made while the document cannot delete itself.
CFrameWnd* frameFor(CDocTemplate* pTemplate, CDocument* pDocument)
{
    BOOL bAutoDelete = pDocument->m_bAutoDelete;
    pDocument->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDocument, NULL);
    pDocument->m_bAutoDelete = bAutoDelete;
    return pFrame;
}

} // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(NULL)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    if (m_pOnlyDoc != NULL) m_pOnlyDoc->m_pDocTemplate = NULL;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = NULL;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    return m_pOnlyDoc != NULL ? reinterpret_cast<POSITION>(1) : NULL;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* pDoc = rPos == reinterpret_cast<POSITION>(1) ? m_pOnlyDoc : NULL;
    rPos = NULL;
    return pDoc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty()) name = untitled();
    pDocument->SetTitle(name);
}

// The one document is asked to save its changes and then reused, in the main frame.
CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = NULL;
    BOOL bCreated = FALSE;
    if (pDocument != NULL) {
        if (!pDocument->SaveModified()) return NULL;
        pFrame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    } else {
        pDocument = CreateNewDocument();
        bCreated = TRUE;
    }
    if (pDocument == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return NULL;
    }
    if (pFrame == NULL) {
        pFrame = frameFor(this, pDocument);
        if (pFrame == NULL) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
            delete pDocument;
            return NULL;
        }
    }
    BOOL bWasModified = pDocument->IsModified();
    if (lpszPathName != NULL) pDocument->SetModifiedFlag(FALSE);
    if (!prepareDocument(this, pDocument, lpszPathName, bMakeVisible)) {
        if (bCreated) {
            pFrame->DestroyWindow();  // destroys the document with its view
        } else if (lpszPathName != NULL && !pDocument->IsModified()) {
            pDocument->SetModifiedFlag(bWasModified);
        } else if (lpszPathName != NULL) {
            // The failed read left the document half-filled: it starts anew.
            SetDefaultTitle(pDocument);
            pDocument->OnNewDocument();
        }
        return NULL;
    }
    if (lpszPathName != NULL) pDocument->SetPathName(lpszPathName);
    CWinThread* pThread = AfxGetThread();
    if (bCreated && pThread != NULL && pThread->m_pMainWnd == NULL) pThread->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_hMenuShared(NULL), m_hAccelTable(NULL),
      m_nUntitledCount(0)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    while (!m_docList.IsEmpty()) static_cast<CDocument*>(m_docList.RemoveHead())->m_pDocTemplate = NULL;
    if (m_hMenuShared != NULL) ::DestroyMenu(m_hMenuShared);
    if (m_hAccelTable != NULL) ::DestroyAcceleratorTable(m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    if (m_nIDResource != 0 && m_hMenuShared == NULL) {
        HINSTANCE instance = AfxFindResourceHandle(MAKEINTRESOURCE(m_nIDResource), RT_MENU);
        m_hMenuShared = ::LoadMenu(instance, MAKEINTRESOURCE(m_nIDResource));
        instance = AfxFindResourceHandle(MAKEINTRESOURCE(m_nIDResource), RT_ACCELERATOR);
        m_hAccelTable = ::LoadAccelerators(instance, MAKEINTRESOURCE(m_nIDResource));
    }
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.AddTail(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    POSITION pos = m_docList.Find(pDoc);
    if (pos != NULL) m_docList.RemoveAt(pos);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return m_docList.GetHeadPosition(); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return static_cast<CDocument*>(m_docList.GetNext(rPos));
}

// "Plan1", "Plan2"... after the document name; "Untitled" without one.
void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (GetDocString(name, docName) && !name.IsEmpty()) {
        CString number;
        number.Format("%u", m_nUntitledCount + 1);
        name += number;
    } else {
        name = untitled();
    }
    pDocument->SetTitle(name);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = CreateNewDocument();
    if (pDocument == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return NULL;
    }
    CFrameWnd* pFrame = frameFor(this, pDocument);
    if (pFrame == NULL) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        delete pDocument;
        return NULL;
    }
    if (!prepareDocument(this, pDocument, lpszPathName, bMakeVisible)) {
        pFrame->DestroyWindow();
        return NULL;
    }
    if (lpszPathName == NULL)
        ++m_nUntitledCount;
    else
        pDocument->SetPathName(lpszPathName);
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
