// Component 2 (see references_component.h).
#include "references_component.h"

#include "model_ui.h"

namespace modgui {

namespace {

constexpr int kReferencesGroupWidth = 185;
constexpr int kReferencesGroupHeight = 130;
constexpr int kCheckHeight = 18;

CRect cell(const CRect& area, size_t index)
{
    const int x = area.left + int(index % 2) * kReferencesGroupWidth;
    const int y = area.top + int(index / 2) * kReferencesGroupHeight;
    return CRect(x, y, x + kReferencesGroupWidth, y + kReferencesGroupHeight);
}

} // namespace

BEGIN_MESSAGE_MAP(CAccessoryCheck, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void CAccessoryCheck::OnClicked() { m_ui.UserSetsAccessory(m_letter, GetCheck() != BST_CHECKED, m_notify); }

CReferencesComponent::CReferencesComponent(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, UINT firstId)
    : m_ui(ui), m_rect(rect)
{
    ControlIds ids(firstId);
    std::vector<std::string> titles;
    for (const AccView& a : readAccessories(ui.Session())) {
        if (titles.empty() || a.groupTitle != titles.back()) titles.push_back(a.groupTitle);
        auto check = std::make_unique<CAccessoryCheck>(ui, a.letter, notify);
        check->Create(a.label.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, CRect(0, 0, 1, 1), window,
                      ids.take());
        m_groupOf.push_back(titles.size() - 1);
        m_checks.push_back(std::move(check));
    }
    // The group boxes come after their check boxes, below them, so that these get the clicks.
    for (const std::string& title : titles) {
        auto group = std::make_unique<CButton>();
        group->Create(title.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 1, 1), window, ids.take());
        m_groups.push_back(std::move(group));
    }
    createSunken(m_references, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, window,
                 ids.take());
    layOut();
    Refresh();
}

void CReferencesComponent::layOut()
{
    std::vector<int> placed(m_groups.size(), 0);
    for (size_t g = 0; g < m_groups.size(); ++g)
        if (m_groups[g]->GetSafeHwnd()) {
            CRect r = cell(m_rect, g);
            r.DeflateRect(2, 0, 2, 4);
            m_groups[g]->MoveWindow(r);
        }
    for (size_t i = 0; i < m_checks.size(); ++i) {
        const size_t g = m_groupOf[i];
        const CRect r = cell(m_rect, g);
        const int y = r.top + 18 + placed[g]++ * kCheckHeight;
        if (m_checks[i]->GetSafeHwnd()) m_checks[i]->MoveWindow(r.left + 10, y, kReferencesGroupWidth - 20, kCheckHeight);
    }
    if (!m_references.GetSafeHwnd()) return;
    CRect r = cell(m_rect, m_groups.size());
    const bool fits = r.bottom <= m_rect.bottom && r.right <= m_rect.right;
    if (m_groups.empty()) r = m_rect;
    r.DeflateRect(4, 6);
    m_references.MoveWindow(r);
    m_references.ShowWindow(fits || m_groups.empty() ? SW_SHOW : SW_HIDE);
}

void CReferencesComponent::Refresh()
{
    const std::vector<AccView> accs = readAccessories(m_ui.Session());
    for (auto& check : m_checks) {
        if (!check->GetSafeHwnd()) continue;
        for (const AccView& a : accs)
            if (a.letter == check->Letter()) {
                check->SetCheck(a.selected ? BST_CHECKED : BST_UNCHECKED);
                check->EnableWindow(m_enabled && a.selectable);
            }
    }
    m_lines.Show(m_references, referenceLines(m_ui.Session()));
}

void CReferencesComponent::Move(const CRect& rect)
{
    m_rect = rect;
    layOut();
}

void CReferencesComponent::Enable(bool enable)
{
    m_enabled = enable;
    Refresh();
}

} // namespace modgui
