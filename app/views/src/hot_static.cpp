// The link static: its colours, its underlined font, the hover state through a mouse-leave
// request, and the opening of its link on a click.
#include "views/hot_static.h"

#include <win32/shellapi.h>

IMPLEMENT_DYNAMIC(CHotStatic, CStatic)

BEGIN_MESSAGE_MAP(CHotStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

CHotStatic::CHotStatic()
    : m_couleurLien(RGB(0, 0, 255)), m_couleurVisite(RGB(128, 0, 128)), m_couleurSurvol(RGB(255, 0, 0)), m_bSurvol(FALSE),
      m_bSuivi(FALSE), m_bVisite(FALSE) {}

CHotStatic::~CHotStatic() = default;

void CHotStatic::PreparerPolice() {
    if (m_policeSoulignee.GetSafeHandle()) return;
    LOGFONT description = {};
    if (CFont* police = GetFont()) police->GetLogFont(&description);
    description.lfUnderline = TRUE;
    m_policeSoulignee.CreateFontIndirect(&description);
}

COLORREF CHotStatic::CouleurTexte(BOOL bAvecSurvol) const {
    if (bAvecSurvol && m_bSurvol) return m_couleurSurvol;
    return m_bVisite ? m_couleurVisite : m_couleurLien;
}

HBRUSH CHotStatic::CtlColor(CDC* pDC, UINT) {
    // Clicks are reported only with SS_NOTIFY.
    if (!(GetStyle() & SS_NOTIFY)) ModifyStyle(0, SS_NOTIFY);
    // A left or centred text is coloured by the parent.
    if ((GetStyle() & 0xFF) < 2) return nullptr;
    PreparerPolice();
    pDC->SelectObject(&m_policeSoulignee);
    pDC->SetTextColor(CouleurTexte(FALSE));
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CHotStatic::OnPaint() {
    CPaintDC dc(this);
    PreparerPolice();
    dc.SelectObject(&m_policeSoulignee);
    dc.SetTextColor(CouleurTexte(TRUE));
    dc.SetBkMode(TRANSPARENT);
    CString texte;
    GetWindowText(texte);
    dc.TextOut(0, 0, texte);
}

void CHotStatic::OnClicked() {
    if (m_lien.IsEmpty()) GetWindowText(m_lien);
    const HINSTANCE resultat = ::ShellExecute(nullptr, "open", m_lien, nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(resultat) <= 32) {
        ::MessageBeep(0);
        return;
    }
    m_bVisite = TRUE;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CHotStatic::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_bSuivi) {
        TRACKMOUSEEVENT suivi = {sizeof suivi, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&suivi);
        m_bSuivi = TRUE;
        m_bSurvol = TRUE;
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    CStatic::OnMouseMove(nFlags, point);
}

LRESULT CHotStatic::OnMouseLeave(WPARAM, LPARAM) {
    m_bSuivi = FALSE;
    if (m_bSurvol) {
        m_bSurvol = FALSE;
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return 0;
}
