// Component 9: every characteristic of the model, on one tab per group when the model has
// groups (a characteristic of no listed group goes on the first tab).
#pragma once

#include <memory>
#include <vector>

#include "caract_area.h"

namespace modgui {

class CCaractTabs : public CTabCtrl {
public:
    explicit CCaractTabs(std::vector<std::unique_ptr<CCaractArea>>& pages) : m_pages(pages) {}
    void ShowPage(int page);

protected:
    afx_msg void OnSelChange(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CCaractArea>>& m_pages;
};

class CCaractsComponent : public CUiPart {
public:
    CCaractsComponent(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool enable) override;
    CRect Bounds() const override { return m_rect; }

private:
    CRect pageRect() const;

    CRect m_rect;
    std::vector<std::unique_ptr<CCaractArea>> m_pages;
    CCaractTabs m_tabs{m_pages};
};

// The columns of a component area of this width: one per 180 pixels, at least one.
int columnsFor(int width);

} // namespace modgui
