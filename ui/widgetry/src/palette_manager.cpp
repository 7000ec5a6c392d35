// The palette manager: numbered floating palettes and the two tool bars of a frame, their
// menu entries, arrangement and command states.
#include "widgetry/palette_manager.h"

#include "widgetry/library_string.h"

namespace {
constexpr WORD kEnabled = 0x1;
constexpr WORD kChecked = 0x2;
constexpr DWORD kPaletteStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kCascade = 15;

void appendEntry(HMENU menu, int position, UINT nID, LPCTSTR text)
{
    HMENU sub = ::GetSubMenu(menu, position);
    if (sub != NULL) ::AppendMenu(sub, MF_STRING, nID, text);
}

bool shown(CWnd* window) { return window != NULL && window->m_hWnd != NULL && window->IsWindowVisible(); }
} // namespace

CPaletteManager::CPaletteManager() = default;

CPaletteManager::~CPaletteManager()
{
    DetruirePalettes();
    DetruireBarresOutils();
}

int CPaletteManager::slot(int nPalette) const
{
    if (nPalette == -1) nPalette = int(m_palettes.GetSize()) - 1;
    return nPalette >= 0 && nPalette < m_palettes.GetSize() ? nPalette : -1;
}

CPaletteToolBar* CPaletteManager::GetPalette(int nPalette) const
{
    int at = slot(nPalette);
    return at >= 0 ? static_cast<CPaletteToolBar*>(m_palettes[at]) : nullptr;
}

int CPaletteManager::findCommand(UINT nID) const
{
    for (INT_PTR i = 0; i < m_nCommandIDs.GetSize(); ++i)
        if (m_nCommandIDs[i] == nID) return int(i);
    return -1;
}

void CPaletteManager::registerCommand(UINT nID, WORD flags)
{
    m_nCommandIDs.Add(nID);
    m_wCommandFlags.Add(flags);
}

void CPaletteManager::destroyBar(CPaletteToolBar* bar)
{
    if (bar == nullptr) return;
    bar->DestroyWindow();
    delete bar;
}

void CPaletteManager::relayoutMainWindow()
{
    CWnd* main = AfxGetMainWnd();
    if (main != NULL && main->IsKindOf(RUNTIME_CLASS(CFrameWnd))) static_cast<CFrameWnd*>(main)->RecalcLayout(TRUE);
}

BOOL CPaletteManager::CreerPalette(CWnd* pParent, LPCTSTR lpszName, int nCapacity, int nPalette, int nColumns,
                                   BOOL bResizable)
{
    auto* palette = new CPaletteToolBar(FALSE);
    if (!palette->Create(pParent, TRUE, bResizable ? (kPaletteStyle | WS_THICKFRAME) : kPaletteStyle)) {
        delete palette;
        return FALSE;
    }
    if (nPalette == -1) nPalette = int(m_palettes.GetSize());
    if (nPalette < 0) {
        destroyBar(palette);
        return FALSE;
    }
    CString menuText, caption;
    widgetry::SplitMenuText(lpszName, menuText, caption);
    palette->SetCaption(caption);
    palette->SetButtons(NULL, nCapacity);
    palette->SetColumns(nColumns);
    palette->ResetButtons();
    // A palette already in the slot is destroyed first: the manager alone can reach it.
    if (nPalette < m_palettes.GetSize()) destroyBar(static_cast<CPaletteToolBar*>(m_palettes[nPalette]));
    m_strMenuTexts.SetAtGrow(nPalette, menuText);
    m_palettes.SetAtGrow(nPalette, palette);
    for (INT_PTR i = 0; i < m_menus.GetSize(); ++i)
        appendEntry(static_cast<HMENU>(m_menus[i]), m_wMenuPositions[i], m_nFirstMenuID + UINT(nPalette), menuText);
    return TRUE;
}

BOOL CPaletteManager::DetruirePalette(int nPalette)
{
    int at = slot(nPalette);
    if (at < 0 || m_palettes[at] == nullptr) return TRUE;
    destroyBar(static_cast<CPaletteToolBar*>(m_palettes[at]));
    m_palettes[at] = nullptr;
    return TRUE;
}

BOOL CPaletteManager::DetruirePalettes()
{
    for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i) DetruirePalette(int(i));
    return TRUE;
}

// A bar whose window cannot be made is deleted and the previous one kept, as for palettes.
BOOL CPaletteManager::CreerBarreOutils(CWnd* pParent, LPCTSTR, int nCapacity, BOOL bBottom)
{
    auto* bar = new CPaletteToolBar(FALSE);
    if (!bar->Create(pParent, FALSE, bBottom ? 0x8200 : 0x80C80000)) {
        delete bar;
        return FALSE;
    }
    bar->SetButtons(NULL, nCapacity);
    CPaletteToolBar*& kept = bBottom ? m_pBottomToolBar : m_pToolBar;
    destroyBar(kept);
    kept = bar;
    return TRUE;
}

BOOL CPaletteManager::DetruireBarresOutils()
{
    destroyBar(m_pToolBar);
    destroyBar(m_pBottomToolBar);
    m_pToolBar = m_pBottomToolBar = nullptr;
    return TRUE;
}

BOOL CPaletteManager::CreerBoutonPalette(UINT nIDBitmap, UINT nIDCommand, int nPalette, int)
{
    CPaletteToolBar* palette = GetPalette(nPalette);
    if (palette != nullptr && palette->AddButton(nIDBitmap, nIDCommand) >= 0) registerCommand(nIDCommand, kEnabled);
    return TRUE;
}

BOOL CPaletteManager::ModifierBoutonPalette(UINT nIDBitmap, UINT nIDCommand, int nPalette, int nImage)
{
    CPaletteToolBar* palette = GetPalette(nPalette);
    if (palette == nullptr) return TRUE;
    int image = palette->AddBitmapResource(MAKEINTRESOURCE(nIDBitmap), nImage);
    if (image < 0) return TRUE;
    if (image < palette->GetButtonCount()) palette->SetButtonInfo(image, nIDCommand, TBBS_BUTTON, image);
    registerCommand(nIDCommand, kEnabled);
    return TRUE;
}

int CPaletteManager::AjouterSeparateurPalette(int nPalette)
{
    CPaletteToolBar* palette = GetPalette(nPalette);
    return palette != nullptr ? palette->AddSeparator() : -1;
}

BOOL CPaletteManager::AjouterControlePalette(LPRECT lpRect, int nPalette, UINT nIDCommand, int nWidth)
{
    CPaletteToolBar* palette = GetPalette(nPalette);
    if (palette == nullptr) return FALSE;
    int index = palette->AddSeparator();
    if (index < 0) return FALSE;
    palette->SetButtonInfo(index, nIDCommand, TBBS_SEPARATOR, nWidth);
    palette->LayoutPalette();
    if (lpRect != NULL) palette->GetItemRect(index, lpRect);
    return TRUE;
}

int CPaletteManager::CreerBoutonOutil(UINT nIDBitmap, UINT nIDCommand, int, BOOL bBottom)
{
    CPaletteToolBar* bar = bBottom ? m_pBottomToolBar : m_pToolBar;
    if (bar == nullptr) return -1;
    int index = bar->AddButton(nIDBitmap, nIDCommand);
    if (index >= 0) registerCommand(nIDCommand, kEnabled);
    return index;
}

int CPaletteManager::AjouterSeparateurOutil() { return m_pToolBar != nullptr ? m_pToolBar->AddSeparator() : -1; }

int CPaletteManager::AjouterSeparateurOutilEnBas()
{
    return m_pBottomToolBar != nullptr ? m_pBottomToolBar->AddSeparator() : -1;
}

void CPaletteManager::AfficherPalette(int nPalette, BOOL bShow)
{
    CPaletteToolBar* palette = GetPalette(nPalette);
    if (palette == nullptr || palette->m_hWnd == NULL) return;
    palette->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    relayoutMainWindow();
}

void CPaletteManager::AfficherPalettes(BOOL bShow, BOOL bRemember)
{
    if (!bShow) {
        m_wHiddenPalettes.RemoveAll();
        for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i) {
            CPaletteToolBar* palette = GetPalette(int(i));
            if (!bRemember || shown(palette)) m_wHiddenPalettes.Add(WORD(i));
            if (shown(palette)) palette->ShowWindow(SW_HIDE);
        }
        return;
    }
    if (bRemember) {
        for (INT_PTR i = 0; i < m_wHiddenPalettes.GetSize(); ++i) {
            CPaletteToolBar* palette = GetPalette(m_wHiddenPalettes[i]);
            if (palette != nullptr && palette->m_hWnd != NULL) palette->ShowWindow(SW_SHOWNOACTIVATE);
        }
        return;
    }
    for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i) {
        CPaletteToolBar* palette = GetPalette(int(i));
        if (palette != nullptr && palette->m_hWnd != NULL) palette->ShowWindow(SW_SHOWNOACTIVATE);
    }
}

void CPaletteManager::AfficherBarreOutils(BOOL bShow, BOOL bBottom)
{
    CPaletteToolBar* bar = bBottom ? m_pBottomToolBar : m_pToolBar;
    if (bar == nullptr || bar->m_hWnd == NULL) return;
    bar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    relayoutMainWindow();
}

void CPaletteManager::ActiverPalettes(BOOL bEnable)
{
    for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i) {
        CPaletteToolBar* palette = GetPalette(int(i));
        if (shown(palette)) palette->EnableWindow(bEnable);
    }
}

BOOL CPaletteManager::AutoriserEntree(UINT nID, BOOL bEnable)
{
    int at = findCommand(nID);
    if (at < 0)
        registerCommand(nID, bEnable ? kEnabled : 0);
    else
        m_wCommandFlags[at] = bEnable ? WORD(m_wCommandFlags[at] | kEnabled) : WORD(m_wCommandFlags[at] & ~kEnabled);
    return TRUE;
}

BOOL CPaletteManager::CheckEntree(UINT nID, BOOL bCheck)
{
    int at = findCommand(nID);
    if (at < 0)
        registerCommand(nID, WORD(kEnabled | (bCheck ? kChecked : 0)));
    else
        m_wCommandFlags[at] = bCheck ? WORD(m_wCommandFlags[at] | kChecked) : WORD(m_wCommandFlags[at] & ~kChecked);
    return TRUE;
}

BOOL CPaletteManager::SetBoutonCourant(UINT nID)
{
    m_nCurrentCommand = nID;
    return TRUE;
}

void CPaletteManager::PositionnerMenuPalettes(HMENU hMenu, int nPosition, UINT nFirstID)
{
    m_menus.Add(hMenu);
    m_wMenuPositions.Add(WORD(nPosition));
    m_nFirstMenuID = nFirstID;
    for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i)
        if (m_palettes[i] != nullptr && !m_strMenuTexts[i].IsEmpty())
            appendEntry(hMenu, nPosition, m_nFirstMenuID + UINT(i), m_strMenuTexts[i]);
}

void CPaletteManager::PositionnerPalettes(CWnd* pFrame, int nMode, BOOL bVisibleOnly)
{
    if (pFrame == NULL || pFrame->m_hWnd == NULL || nMode < 1 || nMode > 8) return;
    CRect area;
    pFrame->GetClientRect(&area);
    for (CWnd* child = pFrame->GetWindow(GW_CHILD); child != NULL; child = child->GetWindow(GW_HWNDNEXT)) {
        CWnd* permanent = CWnd::FromHandlePermanent(child->m_hWnd);
        if (permanent == NULL || !permanent->IsKindOf(RUNTIME_CLASS(COldStatusBar))) continue;
        if (permanent->IsWindowVisible()) {
            CRect bar;
            permanent->GetWindowRect(&bar);
            area.bottom -= bar.Height();
        }
        break;
    }
    if (shown(m_pToolBar)) {
        CRect bar;
        m_pToolBar->GetWindowRect(&bar);
        area.top += bar.Height();
    }
    if (shown(m_pBottomToolBar)) {
        CRect bar;
        m_pBottomToolBar->GetWindowRect(&bar);
        area.bottom -= bar.Height();
    }
    pFrame->ClientToScreen(&area);
    bool right = nMode == 1 || nMode == 2 || nMode == 5 || nMode == 6;
    bool bottom = nMode == 2 || nMode == 4 || nMode == 6 || nMode == 8;
    CPoint anchor(right ? area.right : area.left, bottom ? area.bottom : area.top);
    for (INT_PTR i = 0; i < m_palettes.GetSize(); ++i) {
        CPaletteToolBar* palette = GetPalette(int(i));
        if (palette == nullptr || palette->m_hWnd == NULL || (bVisibleOnly && !palette->IsWindowVisible())) continue;
        CRect window;
        palette->GetWindowRect(&window);
        CPoint place(right ? anchor.x - window.Width() : anchor.x, bottom ? anchor.y - window.Height() : anchor.y);
        palette->MoveWindow(place.x, place.y, window.Width(), window.Height(), TRUE);
        if (nMode <= 4) {
            anchor.x += right ? -kCascade : kCascade;
            anchor.y += bottom ? -kCascade : kCascade;
        } else {
            anchor.x += right ? -window.Width() : window.Width();
        }
    }
}

BOOL CPaletteManager::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI)
{
    int at = findCommand(nID);
    if (at >= 0) {
        if (nCode != -1 || pCmdUI == NULL) return FALSE;
        pCmdUI->Enable((m_wCommandFlags[at] & kEnabled) != 0);
        pCmdUI->SetCheck(nID == m_nCurrentCommand || (m_wCommandFlags[at] & kChecked) != 0);
        return TRUE;
    }
    UINT offset = nID - m_nFirstMenuID;
    CPaletteToolBar* palette =
        nID >= m_nFirstMenuID && offset < UINT(m_palettes.GetSize()) ? GetPalette(int(offset)) : nullptr;
    if (m_menus.GetSize() > 0) {
        if (palette != nullptr) {
            if (nCode != -1) {
                AfficherPalette(int(offset), !shown(palette));
                return TRUE;
            }
            if (pCmdUI == NULL) return FALSE;
            pCmdUI->Enable(TRUE);
            pCmdUI->SetCheck(shown(palette));
            return TRUE;
        }
    }
    if (nCode == -1 && pCmdUI != NULL) {
        pCmdUI->Enable(TRUE);
        return TRUE;
    }
    return FALSE;
}
