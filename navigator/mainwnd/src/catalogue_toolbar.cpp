// The navigator window's toolbar: creation, the pruning of the window's menu to the
// interface mode, and the placement of its label, combos and logo.
#include "cnavi/catalogue_toolbar.h"

#include "cnavi/bom_launch.h"
#include "cnavi/configur.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navres_mainwnd_ids.h"

#include <algorithm>

namespace cnavi {
namespace {

constexpr UINT kToolBarId = AFX_IDW_TOOLBAR;  // 59392
constexpr int kButtonCount = 21;
// The ids the toolbar is first given (0: a separator); positions 9 to 15 are redefined next.
constexpr UINT kInitialIds[kButtonCount] = {kCmdNewList, kCmdOpenList, kCmdSaveList, kCmdPrintList, 0,
                                            kCmdCut, kCmdCopy, kCmdPaste, 0, kCmdPictureView, 0,
                                            kCmdSearchButton, 0, kCmdSearch, 0, kCmdToggleDetail, 0, 0, 0, 0, 0};

struct ButtonDefinition {
    int position;
    UINT id;  // 0: a separator of `image` pixels
    UINT style;
    int image;
};

constexpr ButtonDefinition kModeButtons[] = {
    {9, kCmdPictureView, TBBS_CHECKBOX, 7}, {10, 0, TBBS_SEPARATOR, 230}, {11, kCmdSearch, TBBS_BUTTON, 9},
    {12, 0, TBBS_SEPARATOR, 2},             {13, kCmdGoUp, TBBS_BUTTON, 8}, {14, 0, TBBS_SEPARATOR, 5},
    {15, kCmdToggleDetail, TBBS_CHECKBOX, 10},
};

// What a missing bit of the interface mode takes away: menu items and a toolbar position.
struct Removal {
    DWORD bit;
    UINT items[5];
    int position;  // -1: no button
};

constexpr Removal kRemovals[] = {
    {0x1, {kCmdModeFunction}, -1},
    {0x2, {kCmdModeProduct}, -1},
    {0x4, {kCmdModeRange}, -1},
    {0x8, {kCmdModeGuide}, -1},
    {0x80, {kCmdModeSearch}, -1},
    {0x20, {kCmdModePartNumber}, -1},
    {0x100, {kCmdModeFavourite}, -1},
    {0x800, {kCmdNewList}, 0},
    {0x1000, {kCmdOpenList}, 1},
    {0x2000, {kCmdSaveList, kCmdSaveListAs}, 2},
    {0x4000, {kCmdPrintSetup, kCmdPrintList}, 3},
    {0x8000, {kCmdCopy}, 6},
    {0x10000, {kCmdCut}, 5},
    {0x20000, {kCmdPaste}, 7},
    {0x40000, {kCmdExportText, kCmdExportXml}, -1},
    {0x80000, {kCmdImportText}, -1},
    {0x400, {kCmdModifyResult, kCmdModeResult, kCmdRemoveResults, kCmdReport, kCmdRefine}, -1},
};

// The combos' place: from x 300, at most 140 wide and never less than nothing, with every
// button of the bar there; the label and the combos stand in the wide separator at position
// 10, so with buttons taken away they move left with it.
constexpr int kComboLeft = 300;
constexpr int kComboTop = 3;
constexpr int kComboMaxWidth = 140;
constexpr int kComboRightMargin = 430;
constexpr int kComboDropHeight = 300;
constexpr int kLabelLeft = 230;
constexpr int kLabelTop = 5;
constexpr int kLabelWidth = 69;
constexpr int kFieldsPosition = 10;
// The left of that separator with every button there (the bar's edge, four buttons, a
// separator, three buttons, a separator and the picture button).
constexpr int kFieldsLeft = 216;
constexpr int kLogoMaxWidth = 100;
constexpr int kLogoRightMargin = 5;

// The bill-of-materials button's image: XML/BUTBOM past the first 33 images. A value that
// points outside the strip gives no picture (the button stays).
constexpr int kStripImages = 36;
constexpr int kBomImageBase = 33;
int BomImage(int setting)
{
    return setting >= -kBomImageBase && setting < kStripImages - kBomImageBase ? setting + kBomImageBase : -1;
}

void EnableItem(CMenu* menu, UINT id, BOOL enable)
{
    if (menu != nullptr) menu->EnableMenuItem(id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

BOOL IsItemChecked(CMenu* menu, UINT id)
{
    if (menu == nullptr) return FALSE;
    const UINT state = menu->GetMenuState(id, MF_BYCOMMAND);
    return state != UINT(-1) && (state & MF_CHECKED) != 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CCatalogueToolBar, CToolBar)
    ON_WM_SIZE()
    ON_CBN_SELENDOK(CCatalogueToolBar::kRefComboId, OnComboSelEndOk)
    ON_CBN_SELENDOK(CCatalogueToolBar::kSearchComboId, OnComboSelEndOk)
END_MESSAGE_MAP()

CCatalogueToolBar::CCatalogueToolBar() = default;
CCatalogueToolBar::~CCatalogueToolBar() = default;

// The bar takes the top of its parent in the frame's layout: the rectangle places nothing.
BOOL CCatalogueToolBar::Create(CConfigur* settings, const RECT& /*rect*/, CWnd* parent)
{
    m_pSettings = settings;
    m_bBomProgram = settings != nullptr && BomProgramPresent(*settings);
    if (!CToolBar::Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM, kToolBarId)) return FALSE;
    SetSizes(CSize(kButtonSize, kButtonSize), CSize(kImageSize, kImageSize));
    HINSTANCE resources = NavigatorResources();
    HRSRC strip = resources != nullptr ? ::FindResource(resources, MAKEINTRESOURCE(IDB_NAV_MAIN_TOOLBAR), RT_BITMAP)
                                       : nullptr;
    HBITMAP bitmap = strip != nullptr ? AfxLoadSysColorBitmap(resources, strip) : nullptr;
    if (bitmap == nullptr) return FALSE;
    if (!SetBitmap(bitmap)) {
        ::DeleteObject(bitmap);
        return FALSE;
    }
    if (!SetButtons(kInitialIds, kButtonCount)) return FALSE;

    const CRect comboRect(kComboLeft, kComboTop, kComboLeft + kComboMaxWidth, kComboTop + kComboDropHeight);
    m_searchCombo.Create(settings, "SEARCH", comboRect, this, kSearchComboId);
    m_refCombo.Create(settings, "REF", comboRect, this, kRefComboId);
    m_refEanCombo.Create(settings, "REFEAN", comboRect, this, kRefEanComboId);
    m_searchCombo.ShowWindow(SW_SHOW);
    m_refCombo.ShowWindow(SW_HIDE);
    m_refEanCombo.ShowWindow(SW_HIDE);

    m_label.Create(LoadNavigatorString(IDS_NAV_SEARCH_LABEL), WS_CHILD | WS_VISIBLE,
                   CRect(kLabelLeft, kLabelTop, kLabelLeft + kLabelWidth, kHeight), this, kLabelId);
    const CString logo = settings != nullptr ? settings->GetLogoPath() : CString();
    if (!m_logo.Create(logo, CRect(0, 0, kLogoMaxWidth, kHeight), this, kLogoId) && m_logo.GetSafeHwnd() != nullptr)
        m_logo.ShowWindow(SW_HIDE);

    for (const ButtonDefinition& button : kModeButtons)
        SetButtonInfo(button.position, button.id, button.style, button.image);

    m_hMenu = parent != nullptr && parent->GetSafeHwnd() != nullptr ? ::GetMenu(parent->GetSafeHwnd()) : nullptr;
    CMenu* menu = GetWindowMenu();
    if (menu != nullptr) {
        menu->CheckMenuItem(kCmdPictureView, MF_BYCOMMAND | MF_UNCHECKED);
        menu->CheckMenuItem(kCmdRefine, MF_BYCOMMAND | MF_UNCHECKED);
    }
    const DWORD allowed = settings != nullptr ? settings->GetModeInterface() : ~DWORD(0);
    for (const Removal& removal : kRemovals) {
        if ((allowed & removal.bit) != 0) continue;
        for (UINT item : removal.items)
            if (item != 0 && menu != nullptr) menu->DeleteMenu(item, MF_BYCOMMAND);
        // A button taken away takes no room: the bar starts with the buttons there are.
        if (removal.position >= 0) SetButtonInfo(removal.position, 0, TBBS_SEPARATOR | TBBS_HIDDEN, 0);
    }
    return TRUE;
}

void CCatalogueToolBar::OnSize(UINT type, int cx, int cy)
{
    CToolBar::OnSize(type, cx, cy);
    CRect fields;
    GetItemRect(kFieldsPosition, &fields);
    const int shift = fields.left - kFieldsLeft;
    if (m_label.GetSafeHwnd() != nullptr) m_label.MoveWindow(kLabelLeft + shift, kLabelTop, kLabelWidth, cy);
    // A narrow window leaves the combos no width rather than a negative one.
    const int comboWidth = std::max(0, std::min(cx - kComboRightMargin - shift, kComboMaxWidth));
    for (CComboHisto* combo : {&m_searchCombo, &m_refCombo, &m_refEanCombo})
        if (combo->GetSafeHwnd() != nullptr)
            combo->MoveWindow(kComboLeft + shift, kComboTop, comboWidth, kComboDropHeight);
    if (m_logo.GetSafeHwnd() != nullptr) {
        const int logoWidth = std::min(int(m_logo.GetSize().cx), kLogoMaxWidth);
        m_logo.MoveWindow(cx - logoWidth - kLogoRightMargin, 0, cx, cy);
    }
}

BOOL CCatalogueToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr)) return TRUE;
    return CToolBar::OnCommand(wParam, lParam);
}

void CCatalogueToolBar::OnComboSelEndOk()
{
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, kCmdSearch, 0);
}

void CCatalogueToolBar::SetPictureButton(BOOL on)
{
    if (on)
        SetButtonInfo(9, kCmdPictureView, TBBS_CHECKBOX, 7);
    else
        SetButtonInfo(9, 0, TBBS_SEPARATOR, kButtonSize);
    EnableItem(GetWindowMenu(), kCmdPictureView, on);
}

void CCatalogueToolBar::SetNavigationButtons(BOOL on)
{
    if (on) {
        SetButtonInfo(13, kCmdGoUp, TBBS_BUTTON, 8);
        SetButtonInfo(15, kCmdToggleDetail, TBBS_CHECKBOX, 10);
        SetButtonInfo(16, 0, TBBS_SEPARATOR, 10);
        SetButtonInfo(17, kCmdAddFavourite, TBBS_BUTTON, 16);
    } else {
        for (int position : {13, 15, 16, 17}) SetButtonInfo(position, 0, TBBS_SEPARATOR, 0);
    }
}

void CCatalogueToolBar::SetFavouriteButtons(BOOL on)
{
    if (on) {
        SetButtonInfo(13, kCmdGoUp, TBBS_BUTTON, 8);
        SetButtonInfo(14, 0, TBBS_SEPARATOR, 10);
        SetButtonInfo(15, kCmdNewFavourite, TBBS_BUTTON, 13);
        SetButtonInfo(16, kCmdDeleteFavourite, TBBS_BUTTON, 14);
        SetButtonInfo(17, kCmdRenameFavourite, TBBS_BUTTON, 15);
    } else {
        for (int position : {13, 15, 16, 17}) SetButtonInfo(position, 0, TBBS_SEPARATOR, 0);
    }
}

void CCatalogueToolBar::SetResultButtons(BOOL on)
{
    const CString file = m_pSettings != nullptr ? m_pSettings->GetIniFile() : CString();
    const int bomImage = IniGetInt(file, "XML", "BUTBOM", 1);
    EnableItem(GetWindowMenu(), kCmdRefine, on);
    if (on) {
        SetButtonInfo(13, kCmdRefine, TBBS_CHECKBOX, 11);
        SetButtonInfo(15, kCmdRemoveResults, TBBS_BUTTON, 12);
        if (bomImage != 0) SetButtonInfo(18, kCmdLaunchBom, TBBS_BUTTON, BomImage(bomImage));
    } else {
        SetButtonInfo(13, 0, TBBS_SEPARATOR, 0);
        SetButtonInfo(15, 0, TBBS_SEPARATOR, 0);
        if (bomImage != 0) SetButtonInfo(18, 0, TBBS_SEPARATOR, 0);
    }
}

void CCatalogueToolBar::CheckPictureButton(BOOL checked) { SetToolButtonState(this, kCmdPictureView, checked, TRUE); }
void CCatalogueToolBar::CheckDetailButton(BOOL checked) { SetToolButtonState(this, kCmdToggleDetail, checked, TRUE); }
void CCatalogueToolBar::CheckRefineButton(BOOL checked) { SetToolButtonState(this, kCmdRefine, checked, TRUE); }

void CCatalogueToolBar::EnableResultCommands(BOOL enable)
{
    for (UINT id : {kCmdCut, kCmdCopy, kCmdPaste, kCmdRemoveResults}) {
        SetToolButtonState(this, id, FALSE, enable);
        EnableItem(GetWindowMenu(), id, enable);
    }
    EnableItem(GetWindowMenu(), kCmdModifyResult, enable);
    // Without its program the bill-of-materials button stays grey.
    SetToolButtonState(this, kCmdLaunchBom, FALSE, enable && m_bBomProgram);
}

void CCatalogueToolBar::ResetResultCommands()
{
    for (UINT id : {kCmdCut, kCmdCopy, kCmdRemoveResults}) {
        SetToolButtonState(this, id, FALSE, FALSE);
        EnableItem(GetWindowMenu(), id, FALSE);
    }
    EnableItem(GetWindowMenu(), kCmdModifyResult, FALSE);
    SetToolButtonState(this, kCmdPaste, FALSE, TRUE);
    EnableItem(GetWindowMenu(), kCmdPaste, TRUE);
    EnableItem(GetWindowMenu(), kCmdExportXml, FALSE);
    EnableItem(GetWindowMenu(), kCmdExportText, FALSE);
}

void CCatalogueToolBar::EnableFavouriteCommand(UINT id, BOOL enable)
{
    SetToolButtonState(this, id, FALSE, enable);
    EnableItem(GetWindowMenu(), id, enable);
}

void CCatalogueToolBar::EnableEanCommand(BOOL enable) { EnableItem(GetWindowMenu(), kCmdEanMode, enable); }

BOOL CCatalogueToolBar::IsEanShown() const
{
    return IsItemChecked(GetWindowMenu(), kCmdEanMode) && m_pSettings != nullptr && m_pSettings->IsVisuEan();
}

void CCatalogueToolBar::SetLabelText(UINT stringId)
{
    if (m_label.GetSafeHwnd() != nullptr) m_label.SetWindowText(LoadNavigatorString(stringId));
}

void CCatalogueToolBar::ShowSearchCombos(BOOL partNumberMode)
{
    SetRedraw(FALSE);
    if (partNumberMode) {
        m_searchCombo.ShowWindow(SW_HIDE);
        const BOOL ean = IsEanShown();
        m_refEanCombo.ShowWindow(ean ? SW_SHOW : SW_HIDE);
        m_refCombo.ShowWindow(ean ? SW_HIDE : SW_SHOW);
        SetLabelText(ean ? IDS_NAV_EAN_LABEL : IDS_NAV_PART_NUMBER_LABEL);
    } else {
        m_refCombo.ShowWindow(SW_HIDE);
        m_refEanCombo.ShowWindow(SW_HIDE);
        m_searchCombo.ShowWindow(SW_SHOW);
        SetLabelText(IDS_NAV_SEARCH_LABEL);
    }
    SetRedraw(TRUE);
    Invalidate();
}

void CCatalogueToolBar::SetEanMode(BOOL on)
{
    m_refCombo.ShowWindow(on ? SW_HIDE : SW_SHOW);
    m_refEanCombo.ShowWindow(on ? SW_SHOW : SW_HIDE);
    SetLabelText(on ? IDS_NAV_EAN_LABEL : IDS_NAV_PART_NUMBER_LABEL);
    if (m_hMenu != nullptr) GetWindowMenu()->CheckMenuItem(kCmdEanMode, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    Invalidate();
}

namespace {

// The selected entry's text, else the edit field's.
CString ComboText(const CComboBox& combo)
{
    CString text;
    if (combo.GetSafeHwnd() == nullptr) return text;
    const int selected = combo.GetCurSel();
    if (selected != CB_ERR)
        combo.GetLBText(selected, text);
    else
        combo.GetWindowText(text);
    return text;
}

} // namespace

const CComboHisto& CCatalogueToolBar::PartNumberCombo() const { return IsEanShown() ? m_refEanCombo : m_refCombo; }
CComboHisto& CCatalogueToolBar::PartNumberCombo() { return IsEanShown() ? m_refEanCombo : m_refCombo; }

CString CCatalogueToolBar::GetSearchText() const { return ComboText(m_searchCombo); }
CString CCatalogueToolBar::GetPartNumberText() const { return ComboText(PartNumberCombo()); }

void CCatalogueToolBar::AddPartNumberHistory()
{
    if (PartNumberCombo().GetSafeHwnd() != nullptr) PartNumberCombo().AddToHistory();
}

void CCatalogueToolBar::AddSearchHistory()
{
    if (m_searchCombo.GetSafeHwnd() != nullptr) m_searchCombo.AddToHistory();
}

} // namespace cnavi
