// The application object: catalogue objects by key, kept until the library unloads.
#include "xtra/xtra_app.h"

#include <windows.h>

CXtraApp::CXtraApp() : CWinApp("Diduvuvud Adevivirire") {}

CXtraApp::~CXtraApp()
{
    ExitInstance();
    if (m_pMainWnd == &m_callerWindow) m_pMainWnd = nullptr;
    m_callerWindow.m_hWnd = NULL;
}

void CXtraApp::SetCallerWindow(HWND window)
{
    m_callerWindow.m_hWnd = window;
    m_pMainWnd = window != NULL ? &m_callerWindow : nullptr;
}

int CXtraApp::ExitInstance()
{
    for (int i = 0; i < int(m_catalogues.GetSize()); ++i) delete static_cast<CAddCatalogue*>(m_catalogues[i]);
    m_catalogues.RemoveAll();
    return CWinApp::ExitInstance();
}

LONG CXtraApp::KeyOf(LONG key) { return key != 0 ? key : LONG(intptr_t(GetCurrentProcess())); }

CAddCatalogue* CXtraApp::FindCatalogue(LONG key) const
{
    const LONG wanted = KeyOf(key);
    for (int i = 0; i < int(m_catalogues.GetSize()); ++i) {
        CAddCatalogue* catalogue = static_cast<CAddCatalogue*>(m_catalogues[i]);
        if (catalogue->GetNumber() == wanted) return catalogue;
    }
    return nullptr;
}

VistaAppTask* CXtraApp::FindTask(LONG key) const
{
    const CAddCatalogue* catalogue = FindCatalogue(key);
    return catalogue != nullptr ? catalogue->GetTask() : nullptr;
}

short CXtraApp::OpenCatalogue(LONG key, const BYTE* request, WORD articleOption, const BYTE* articleBlock,
                              const char* mode)
{
    CAddCatalogue* catalogue = FindCatalogue(key);
    int index = 0;
    if (catalogue != nullptr) {
        index = catalogue->GetIndex();
    } else {
        catalogue = new CAddCatalogue;
        catalogue->SetNumber(KeyOf(key));
        index = int(m_catalogues.Add(catalogue));
    }
    if (catalogue->GetDialogs() == nullptr) catalogue->SetDialogs(m_pDefaultDialogs);
    return catalogue->Open(request, articleOption, articleBlock, mode, index);
}

short CXtraApp::CloseCatalogue(LONG key)
{
    CAddCatalogue* catalogue = FindCatalogue(key);
    return catalogue != nullptr ? catalogue->Close() : xtra::notOpen;
}
