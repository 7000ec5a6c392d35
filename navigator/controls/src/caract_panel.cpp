// The characteristics panel of the hierarchy view.
#include "cnavi/caract_panel.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"

namespace cnavi {

namespace {

const DWORD kPanelStyle = 0x4000000B;  // WS_CHILD, BS_OWNERDRAW

} // namespace

BEGIN_MESSAGE_MAP(CCaractPanel, CButton)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CCaractPanel::Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id)
{
    m_pSettings = settings;
    if (!CButton::Create("", kPanelStyle, rect, parent, id)) return FALSE;
    m_grid.Create(settings, rect, kGridId, this, 0, 1);
    m_picture.Create(rect, this, kPictureId);
    if (settings != nullptr) m_picture.SetBitmapFolder(settings->GetPathBmp());
    CRect client;
    GetClientRect(&client);
    layout(client.Width(), client.Height());
    return TRUE;
}

void CCaractPanel::ShowCaract(CMMNode* node, int index)
{
    CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
    const int count = results != nullptr ? results->GetCount() : 0;
    if (index < 0 || index > count + 1) return;
    CResult* result = index < count ? results->GetAt(index) : nullptr;
    m_grid.SetCaract(result);
    if (node == nullptr) {
        m_picture.SetPicture("", "", nullptr, FALSE, nullptr);
    } else if (result != nullptr) {
        CString file;
        node->GetPictureFile(file);
        if (!file.IsEmpty() && file.Find(':') < 0) file = m_pSettings->GetPathBmp() + file;
        CString brand = result->GetModelCode();
        if (brand.GetLength() > 2) brand = brand.Left(2);
        const CStringArray& codes = m_pSettings->GetBrandCodes();
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            if (codes[i] != brand) continue;
            CString icon, second;
            const bool news = (node->GetFlags() & CMMNode::kNews) != 0;
            if (news) node->GetNewsBitmaps(icon, second);
            // A node without picture shows the brand's.
            m_picture.SetPicture(file.IsEmpty() ? nullptr : LPCSTR(file), brand, nullptr, FALSE,
                                 news ? LPCSTR(icon) : nullptr);
            break;
        }
    }
    if (GetSafeHwnd() != nullptr) Invalidate();
}

void CCaractPanel::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CGdiObject* brush = dc->SelectStockObject(WHITE_BRUSH);
    CGdiObject* pen = dc->SelectStockObject(WHITE_PEN);
    const CRect& rect = drawItem->rcItem;
    dc->Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc->SelectObject(pen);
    dc->SelectObject(brush);
}

void CCaractPanel::OnSize(UINT type, int cx, int cy)
{
    CButton::OnSize(type, cx, cy);
    layout(cx, cy);
}

void CCaractPanel::layout(int cx, int cy)
{
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.MoveWindow(0, 0, cx, cy - kPictureHeight);
    if (m_picture.GetSafeHwnd() != nullptr) m_picture.MoveWindow(0, cy - kPictureHeight, cx, kPictureHeight);
}

} // namespace cnavi
