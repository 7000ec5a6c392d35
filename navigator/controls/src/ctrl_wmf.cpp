// The metafile display control.
#include "cnavi/ctrl_wmf.h"
#include "cnavi/nav_utils.h"

#include <cstdlib>

namespace cnavi {

IMPLEMENT_DYNAMIC(CCtrlWmf, CMyView)

BEGIN_MESSAGE_MAP(CCtrlWmf, CMyView)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int maxZoomLevel = 3;
// The box a drawing without a placeable header is shown in; the loader fits a placeable
// drawing's box to its aspect inside it.
const CRect defaultWorkRect(0, 10000, 10000, 0);

// The procedure of the window class "WmfWnd": a window made under that name (a dialog's
// drawing area) gets its CCtrlWmf when it is created, which then takes its messages; the
// object deletes itself with the window, as every view does. What the control leaves goes
// to the default procedure.
LRESULT CALLBACK wmfWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE && CWnd::FromHandlePermanent(hWnd) == nullptr) {
        auto* control = new CCtrlWmf;
        if (!control->SubclassWindow(hWnd)) {
            delete control;
            return FALSE;
        }
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

[[maybe_unused]] const bool wmfWndRegistered = CCtrlWmf::RegisterWindowClass();

} // namespace

BOOL CCtrlWmf::RegisterWindowClass()
{
    WNDCLASS existing{};
    if (::GetClassInfo(nullptr, windowClassName, &existing)) return TRUE;
    WNDCLASS kind{};
    kind.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    kind.lpfnWndProc = wmfWndProc;
    kind.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    kind.lpszClassName = windowClassName;
    return ::RegisterClass(&kind) != 0;
}

CCtrlWmf::CCtrlWmf() : m_hMetafile(nullptr), m_bLoaded(0) {}

CCtrlWmf::~CCtrlWmf()
{
    Clear();
}

void CCtrlWmf::Clear()
{
    if (m_hMetafile != nullptr) ::DeleteMetaFile(m_hMetafile);
    m_hMetafile = nullptr;
    m_bLoaded = 0;
    m_strPath.Empty();
}

void CCtrlWmf::OnDestroy()
{
    Clear();
    CMyView::OnDestroy();
}

BOOL CCtrlWmf::LoadFile(LPCTSTR path)
{
    Clear();
    if (path == nullptr || *path == '\0') return 0;
    m_strPath = path;
    OFSTRUCT info{};
    const HFILE file = ::OpenFile(path, &info, OF_READ);
    if (file != HFILE_ERROR) {
        RECT work = defaultWorkRect;
        m_hMetafile = LoadMetafile(file, work);
        m_bLoaded = m_hMetafile != nullptr ? 1 : 0;
        SetWorkRect(work);
        ::_lclose(file);
    }
    m_nZoomLevel = 0;
    if (GetSafeHwnd() != nullptr) {
        OnInitialUpdate();
        ZoomAll();
    }
    return m_bLoaded;
}

void CCtrlWmf::OnDraw(CDC* pDC)
{
    if (m_strPath.IsEmpty()) return;
    CMyView::OnDraw(pDC);
    CRect work = m_workRect;
    CBrush background(::GetSysColor(COLOR_WINDOW));
    pDC->FillRect(&work, &background);
    CPoint corners[2] = {CPoint(work.left, work.top), CPoint(work.right, work.bottom)};
    pDC->LPtoDP(corners, 2);
    if (m_hMetafile == nullptr) return;
    const int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetViewportOrg(corners[0]);
    pDC->SetViewportExt(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
    pDC->PlayMetaFile(m_hMetafile);
    pDC->RestoreDC(saved);
}

int CCtrlWmf::ZoomIn()
{
    if (m_nZoomLevel >= maxZoomLevel) return 0;
    ++m_nZoomLevel;
    // In 32 bits: a drawing far wider than high has a work rectangle past 16-bit values.
    const long long W = std::llabs((long long)(m_workRect.right) - m_workRect.left);
    const long long H = std::llabs((long long)(m_workRect.bottom) - m_workRect.top);
    const double f = 1.0 / double(1 << m_nZoomLevel);
    const long long a = (long long)(f * double(W) / 2), c = (long long)(f * double(H) / 2);
    const long long x = W / 2 - a, y = H / 2 + c;
    const long long width = (a + W / 2) - x, height = (H / 2 - c) - y;
    SetView(int(x), int(y), int(width), int(height));
    if (GetSafeHwnd() != nullptr) {
        Invalidate();
        RepaintWithChildren(GetParent());
    }
    return 0;
}

int CCtrlWmf::ZoomOut()
{
    if (m_nZoomLevel <= 0) return 0;
    --m_nZoomLevel;
    ZoomPrevious();
    return 0;
}

int CCtrlWmf::CopyToClipboard()
{
    CWaitCursor wait;
    if (m_hMetafile == nullptr) return 0;
    // The record is the platform's METAFILEPICT, whose handle member is pointer-sized.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    if (block == nullptr) return 0;
    auto* picture = static_cast<METAFILEPICT*>(::GlobalLock(block));
    picture->mm = MM_ANISOTROPIC;
    picture->xExt = 0;
    picture->yExt = 0;
    picture->hMF = ::CopyMetaFile(m_hMetafile, nullptr);
    ::GlobalUnlock(block);
    if (::OpenClipboard(GetSafeHwnd())) {
        ::EmptyClipboard();
        if (::SetClipboardData(CF_METAFILEPICT, block) == nullptr) ::GlobalFree(block);
        ::CloseClipboard();
    } else {
        ::GlobalFree(block);
    }
    return 0;
}

} // namespace cnavi
