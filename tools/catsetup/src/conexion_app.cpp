// catsetup's application and its document, frame and view classes.
#include "catsetup/conexion_app.h"

namespace catsetup {
namespace {

const UINT documentResource = 2;
const int lineSpacing = 20;
const int leftMargin = 10;

} // namespace

IMPLEMENT_DYNCREATE(CConexionDoc, CDocument)
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CConexionView, CScrollView)

CConexionApp::CConexionApp(const CatalogueCalls& calls) : CWinApp("catsetup"), calls_(calls) {}

CConexionApp::~CConexionApp()
{
    delete task_;
}

BOOL CConexionApp::InitInstance()
{
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(documentResource, RUNTIME_CLASS(CConexionDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CConexionView)));
    const LPCSTR commandLine = m_lpCmdLine != nullptr ? m_lpCmdLine : "";
    task_ = new CTacheConnexion(calls_, TaskNameOf(commandLine).c_str());
    ReadCatalogueLines(*task_, calls_, commandLine);
    // No main window: the program ends as soon as it starts running.
    return TRUE;
}

void CConexionView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CConexionView::OnDraw(CDC* pDC)
{
    const CConexionDoc* document = static_cast<const CConexionDoc*>(GetDocument());
    int y = 0;
    for (POSITION at = document->m_texts.GetHeadPosition(); at != nullptr; y += lineSpacing) {
        const CString& text = document->m_texts.GetNext(at);
        pDC->TextOut(leftMargin, y, text);
    }
}

} // namespace catsetup
