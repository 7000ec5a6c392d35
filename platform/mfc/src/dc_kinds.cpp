// The DCs of a window (client area, paint, whole window) and of metafiles, each released
// in the way it was obtained when the object goes.
#include "afxwin.h"
#include "safe_handles.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(mfc::hwndOf(pWnd))
{
    if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(mfc::hwndOf(pWnd))
{
    if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->m_hWnd)
{
    if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}

// A recording not closed is closed and its metafile deleted.
CMetaFileDC::~CMetaFileDC()
{
    if (m_hDC == NULL) return;
    if (enhanced_)
        ::DeleteEnhMetaFile(CloseEnhanced());
    else
        ::DeleteMetaFile(Close());
}

BOOL CMetaFileDC::Create(LPCTSTR lpszFilename)
{
    enhanced_ = false;
    return Attach(::CreateMetaFile(lpszFilename));
}

// Text is measured on the reference DC (the screen when none is given).
BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription)
{
    enhanced_ = true;
    if (!Attach(::CreateEnhMetaFile(mfc::hdcOf(pDCRef), lpszFileName, lpBounds, lpszDescription))) return FALSE;
    if (pDCRef != NULL) SetAttribDC(pDCRef->m_hAttribDC);
    return TRUE;
}

HMETAFILE CMetaFileDC::Close() { return ::CloseMetaFile(Detach()); }

HENHMETAFILE CMetaFileDC::CloseEnhanced() { return ::CloseEnhMetaFile(Detach()); }
