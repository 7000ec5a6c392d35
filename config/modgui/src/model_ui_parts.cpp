// The parts a model UI builds in the caller's windows, and the dialog laid out around them
// (see model_ui.h).
#include <algorithm>

#include "caract_area.h"
#include "caracts_component.h"
#include "graph_row.h"
#include "model_ui.h"
#include "modgui/ihm.h"
#include "quantity_component.h"
#include "references_component.h"
#include "state_components.h"

namespace modgui {

namespace {

constexpr int kPartMargin = 10;
constexpr int kButtonGap = 8;
constexpr UINT kIdsPerGraph = 64;

} // namespace

DWORD CModelUi::CreateArea(HWND window, const RECT& rect, HWND notify, LONG first, LONG last, UINT firstId,
                           DWORD columns)
{
    CWnd* parent = windowOf(window);
    if (!parent) return 0;
    const std::vector<CaractView> range = CaractRange(first, last);
    if (columns == IHM_AREA_PICTURES) {
        const DWORD firstGraph = DWORD(m_graphs.size());
        UINT id = firstId;
        for (const CaractView& c : range) {
            AddGraph(std::make_unique<CGraphRow>(*this, parent, CRect(rect), notify, c.id, id));
            id += kIdsPerGraph;
        }
        m_areas.push_back(std::make_unique<CCaractArea>(*this, CRect(rect), firstGraph, DWORD(range.size())));
    } else {
        const int count = int(std::clamp<DWORD>(columns, 1, 64));
        m_areas.push_back(std::make_unique<CCaractArea>(*this, parent, CRect(rect), notify, range, firstId, count));
    }
    return 1;
}

DWORD CModelUi::CreateGraph(HWND window, const RECT& rect, HWND notify, LONG caractIndex, UINT firstId)
{
    CWnd* parent = windowOf(window);
    const std::vector<CaractView> one = caractIndex >= 0 ? CaractRange(caractIndex, caractIndex) : std::vector<CaractView>{};
    if (!parent || one.empty()) return 0;
    AddGraph(std::make_unique<CGraphRow>(*this, parent, CRect(rect), notify, one[0].id, firstId));
    return 1;
}

DWORD CModelUi::AddGraph(std::unique_ptr<CGraphRow> row)
{
    m_graphs.push_back(std::move(row));
    return DWORD(m_graphs.size() - 1);
}

DWORD CModelUi::CreateComponent(WORD kind, HWND window, const RECT& rect, HWND notify, UINT firstId)
{
    CWnd* parent = windowOf(window);
    if (!parent) return 0;
    const CRect r(rect);
    std::unique_ptr<CUiPart> part;
    switch (kind) {
    case IHM_COMPO_REFERENCES: part = std::make_unique<CReferencesComponent>(*this, parent, r, notify, firstId); break;
    case IHM_COMPO_QUANTITY: part = std::make_unique<CQuantityComponent>(*this, false, parent, r, firstId); break;
    case IHM_COMPO_QTE_LINE: part = std::make_unique<CQuantityComponent>(*this, true, parent, r, firstId); break;
    case IHM_COMPO_COHERENCE: part = std::make_unique<CLampComponent>(*this, parent, r, firstId); break;
    case IHM_COMPO_CARACTS: part = std::make_unique<CCaractsComponent>(*this, parent, r, notify, firstId); break;
    case IHM_COMPO_RESULT: part = std::make_unique<CResultComponent>(*this, parent, r, firstId); break;
    default: return 0;  // no caller asks for the other kinds
    }
    m_components[kind] = std::move(part);
    return 1;
}

CUiPart* CModelUi::Component(WORD kind) const
{
    const auto found = m_components.find(kind);
    return found == m_components.end() ? nullptr : found->second.get();
}

bool CModelUi::QuantityAndNameValid()
{
    for (WORD kind : {WORD(IHM_COMPO_QUANTITY), WORD(IHM_COMPO_QTE_LINE)})
        if (auto* quantity = dynamic_cast<CQuantityComponent*>(Component(kind)); quantity && !quantity->Validate())
            return false;
    return true;
}

void CModelUi::ShowQuantity(DWORD quantity)
{
    for (WORD kind : {WORD(IHM_COMPO_QUANTITY), WORD(IHM_COMPO_QTE_LINE)})
        if (auto* component = dynamic_cast<CQuantityComponent*>(Component(kind))) component->ShowQuantity(quantity);
}

void CModelUi::SetShowDefault(DWORD area, bool show)
{
    if (auto* a = dynamic_cast<CCaractArea*>(Area(area))) {
        a->SetShowDefault(show);
        a->Refresh();
    }
}

bool CModelUi::LayOutDialog()
{
    CWnd* dialog = windowOf(m_dialog);
    if (!dialog) return false;
    // The lowest and rightmost edges of what was built.
    int bottom = kPartMargin, right = kPartMargin;
    auto extend = [&](const CRect& r) {
        if (r.IsRectEmpty()) return;
        bottom = std::max<int>(bottom, r.bottom);
        right = std::max<int>(right, r.right);
    };
    for (auto& a : m_areas) extend(a->Bounds());
    for (auto& g : m_graphs) extend(g->Bounds());
    for (auto& [kind, c] : m_components) extend(c->Bounds());
    // The dialog's own push buttons: those no part made.
    std::vector<CWnd*> buttons;
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        char kind[32] = {};
        ::GetClassName(child->GetSafeHwnd(), kind, sizeof kind);
        const LONG style = ::GetWindowLong(child->GetSafeHwnd(), GWL_STYLE) & 0x0F;
        if (lstrcmpi(kind, "Button") == 0 && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON) &&
            (child->GetStyle() & WS_VISIBLE))
            buttons.push_back(child);
    }
    int rowWidth = 0, rowHeight = 0;
    for (CWnd* b : buttons) {
        CRect r;
        b->GetWindowRect(r);
        rowWidth += r.Width() + (rowWidth ? kButtonGap : 0);
        rowHeight = std::max<int>(rowHeight, r.Height());
    }
    right = std::max(right, kPartMargin + rowWidth);
    const int clientWidth = right + kPartMargin;
    int x = (clientWidth - rowWidth) / 2;
    const int y = bottom + kPartMargin;
    for (CWnd* b : buttons) {
        CRect r;
        b->GetWindowRect(r);
        b->MoveWindow(x, y, r.Width(), r.Height());
        x += r.Width() + kButtonGap;
    }
    const int clientHeight = (buttons.empty() ? bottom : y + rowHeight) + kPartMargin;
    CRect window, client;
    dialog->GetWindowRect(window);
    dialog->GetClientRect(client);
    dialog->SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + clientWidth,
                         window.Height() - client.Height() + clientHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

} // namespace modgui
