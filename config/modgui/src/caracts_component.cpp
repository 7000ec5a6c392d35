// Component 9 (see caracts_component.h).
#include "caracts_component.h"

#include <cstring>

#include "model_ui.h"

namespace modgui {

namespace {
constexpr int kTabHeight = 26;
constexpr int kIdsPerPage = 200;
}

int columnsFor(int width) { return width >= 180 ? width / 180 : 1; }

BEGIN_MESSAGE_MAP(CCaractTabs, CTabCtrl)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

void CCaractTabs::ShowPage(int page)
{
    for (size_t i = 0; i < m_pages.size(); ++i) m_pages[i]->Show(int(i) == page);
}

void CCaractTabs::OnSelChange(NMHDR*, LRESULT* result)
{
    ShowPage(GetCurSel());
    *result = 0;
}

CCaractsComponent::CCaractsComponent(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, UINT firstId)
    : m_rect(rect)
{
    const std::vector<CaractView> caracts = readCaracts(ui.Session());
    const std::vector<IhmTabRecord> tabs = ui.Lists().Tabs();
    if (tabs.empty()) {
        m_pages.push_back(
            std::make_unique<CCaractArea>(ui, window, rect, notify, caracts, firstId, columnsFor(rect.Width())));
        return;
    }
    m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, rect, window, firstId);
    for (size_t t = 0; t < tabs.size(); ++t) {
        std::vector<CaractView> page;
        for (const CaractView& c : caracts) {
            bool listed = false;
            for (const IhmTabRecord& tab : tabs) listed = listed || tab.groupId == c.groupId;
            if (c.groupId == tabs[t].groupId || (t == 0 && !listed)) page.push_back(c);
        }
        m_tabs.InsertItem(int(t), std::string(tabs[t].title, strnlen(tabs[t].title, sizeof tabs[t].title)).c_str());
        m_pages.push_back(std::make_unique<CCaractArea>(ui, window, pageRect(), notify, page,
                                                        firstId + 1 + UINT(t) * kIdsPerPage, columnsFor(rect.Width())));
    }
    // The pages' controls lie over the tab strip's display area.
    ::SetWindowPos(m_tabs.GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_tabs.SetCurSel(0);
    m_tabs.ShowPage(0);
}

CRect CCaractsComponent::pageRect() const
{
    CRect r = m_rect;
    r.top += kTabHeight;
    r.DeflateRect(4, 4);
    return r;
}

void CCaractsComponent::Refresh()
{
    for (auto& page : m_pages) page->Refresh();
}

void CCaractsComponent::Move(const CRect& rect)
{
    m_rect = rect;
    if (m_tabs.GetSafeHwnd()) {
        m_tabs.MoveWindow(rect);
        for (auto& page : m_pages) page->Move(pageRect());
    } else if (!m_pages.empty()) {
        m_pages[0]->Move(rect);
    }
}

void CCaractsComponent::Enable(bool enable)
{
    for (auto& page : m_pages) page->Enable(enable);
}

} // namespace modgui
