// The modeless progress dialog and its bar: a caption at the top, the count at the right,
// and in the lower half a sunken frame with the part done filled in the active caption's
// colour, in one piece or in blocks.
#include <algorithm>

#include "framework/dialog_ids.h"
#include "framework/framework_dialogs.h"
#include "framework/utilities.h"

namespace {
CFont* progressFont = nullptr;
constexpr int kSegmentStep = 10;
}  // namespace

void SetProgressionFont(CFont* font) { progressFont = font; }

void CBarreProgression::Reinitialiser() {
    m_strTexte.Empty();
    m_nMaximum = 0;
    m_nPosition = 0;
    m_bSegmente = TRUE;
    m_bAfficherCompte = TRUE;
}

void CBarreProgression::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect area(item->rcItem);
    dc->FillSolidRect(&area, GetSysColor(COLOR_BTNFACE));
    CFont* previous = m_pFont ? dc->SelectObject(m_pFont) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect text(area.left, area.top, area.right, area.top + area.Height() / 2);
    dc->DrawText(m_strTexte, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    if (m_bAfficherCompte) {
        CString count;
        count.Format("%d / %d", m_nPosition, m_nMaximum);
        dc->DrawText(count, &text, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (previous) dc->SelectObject(previous);

    int height = std::min(area.Height() / 2, m_nHauteurMax);
    CRect bar(area.left, area.bottom - height, area.right, area.bottom);
    bar.DeflateRect(2, 2);
    CRect frame = bar;
    DrawSunkenFrame(dc, frame);
    CRect fill = bar;
    fill.DeflateRect(2, 2);
    if (m_nMaximum <= 0 || fill.IsRectEmpty()) return;
    int done = int((long long)fill.Width() * std::min(m_nPosition, m_nMaximum) / m_nMaximum);
    COLORREF colour = GetSysColor(COLOR_ACTIVECAPTION);
    if (!m_bSegmente) {
        dc->FillSolidRect(fill.left, fill.top, done, fill.Height(), colour);
        return;
    }
    for (int x = 0; x < done; x += kSegmentStep)
        dc->FillSolidRect(fill.left + x, fill.top, std::min(m_nLargeurSegment, done - x), fill.Height(), colour);
}

CDlgProgression::CDlgProgression() : CDialog(IDD_PROGRESSION) {}

CDlgProgression::~CDlgProgression() {
    if (GetSafeHwnd()) DestroyWindow();
}

int CDlgProgression::Creer(CWnd* pParent) {
    if (m_wEtat & kCree) return -1;
    if (!Create(IDD_PROGRESSION, pParent)) return 0;
    m_wEtat |= kCree;
    return 1;
}

BOOL CDlgProgression::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect place;
    if (CWnd* frame = GetDlgItem(IDC_BARRE_PROGRESSION)) {
        frame->GetWindowRect(&place);
        ScreenToClient(&place);
        frame->DestroyWindow();
    }
    m_barre.m_pFont = progressFont;
    m_barre.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, place, this, IDC_BARRE_PROGRESSION);
    CenterWindow();
    return TRUE;
}

void CDlgProgression::SetTexte(LPCTSTR text, CWnd* pParent) {
    Creer(pParent);
    if (m_wEtat & kDemarre) return;
    m_barre.m_strTexte = text ? text : "";
    if (m_barre.GetSafeHwnd()) m_barre.Invalidate();
}

void CDlgProgression::Demarrer(int maximum, BOOL showCount, CWnd* pParent) {
    Creer(pParent);
    if (m_wEtat & kDemarre) return;
    m_wEtat |= kDemarre;
    m_barre.m_nMaximum = maximum;
    m_barre.m_nPosition = 0;
    m_barre.m_bSegmente = TRUE;
    m_barre.m_bAfficherCompte = showCount;
    if (m_barre.GetSafeHwnd()) {
        m_barre.Invalidate();
        m_barre.UpdateWindow();
    }
}

BOOL CDlgProgression::Avancer(LPCTSTR text) {
    m_barre.m_strTexte = text ? text : "";
    BOOL moved = m_barre.m_nPosition < m_barre.m_nMaximum;
    if (moved) ++m_barre.m_nPosition;
    if (m_barre.GetSafeHwnd()) {
        m_barre.Invalidate();
        m_barre.UpdateWindow();
    }
    return moved;
}

void CDlgProgression::Fermer() {
    if (GetSafeHwnd()) DestroyWindow();
    m_wEtat = 0;
    m_barre.Reinitialiser();
}
