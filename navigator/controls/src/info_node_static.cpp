// The node information control: label band, description box and the copy menu.
#include "cnavi/info_node_static.h"

#include "cnavi/grille_image.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"

#include <navres_search_ids.h>

namespace cnavi {

namespace {

constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | SS_WHITEFRAME;
constexpr UINT kFrameId = 0xFFFF;
constexpr int kMenuOffset = 5;  // a menu asked for by the keyboard opens this far in

} // namespace

CString NodeClipboardText(const CString& label, const CString& description)
{
    const CString joined = label + "\r\n\r\n" + description;
    CString text;
    for (int i = 0; i < joined.GetLength(); ++i) {
        if (joined[i] == '#') text += "\r\n";
        else text += joined[i];
    }
    return text;
}

BEGIN_MESSAGE_MAP(CInfoNodeStatic, CStatic)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_NAV_COPY_NODE_INFO, OnCopyNode)
END_MESSAGE_MAP()

CInfoNodeStatic::CInfoNodeStatic() = default;
CInfoNodeStatic::~CInfoNodeStatic() = default;

BOOL CInfoNodeStatic::Create(const RECT& rect, CWnd* parent)
{
    CStatic::Create("", kFrameStyle, rect, parent, kFrameId);
    const LOGFONT font = CGrilleImage::GridFont(FW_BOLD);
    m_labelFont.CreateFontIndirect(&font);
    m_label.Create(rect, kLabelId, this, &m_labelFont);
    m_label.SetItemHeight(kLabelLineHeight);
    m_description.Create(rect, kDescriptionId, this);
    return TRUE;
}

void CInfoNodeStatic::SetNode(const CMMNode* node)
{
    m_pNode = node;
    m_label.SetNode(node, FALSE);
    m_description.SetNode(node, TRUE);
}

void CInfoNodeStatic::Clear()
{
    m_pNode = nullptr;
    m_label.Clear();
    m_description.Clear();
}

void CInfoNodeStatic::OnSize(UINT type, int cx, int cy)
{
    CStatic::OnSize(type, cx, cy);
    if (m_label.GetSafeHwnd() == nullptr) return;
    m_label.MoveWindow(0, 0, cx, kLabelBand);
    m_description.MoveWindow(0, kLabelBand, cx, cy - kLabelBand);
    m_label.Invalidate();
    m_description.Invalidate();
}

void CInfoNodeStatic::OnDestroy()
{
    CStatic::OnDestroy();
    m_labelFont.DeleteObject();
}

void CInfoNodeStatic::OnRButtonDown(UINT flags, CPoint point)
{
    CStatic::OnRButtonDown(flags, point);
    ClientToScreen(&point);
    if (point.x == -1 && point.y == -1) {
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        point = client.TopLeft() + CPoint(kMenuOffset, kMenuOffset);
    }
    HINSTANCE resources = NavigatorResources();
    HMENU handle = resources ? ::LoadMenu(resources, MAKEINTRESOURCE(IDR_NAV_NODE_INFO_MENU)) : nullptr;
    if (handle == nullptr) return;
    CMenu menu;
    menu.Attach(handle);
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CInfoNodeStatic::OnCopyNode()
{
    if (m_pNode == nullptr) return;
    CString label, description;
    m_pNode->GetLabel(label);
    m_pNode->GetDescription(description);
    CopyTextToClipboard(NodeClipboardText(label, description));
}

} // namespace cnavi
