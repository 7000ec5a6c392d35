// The navigator window: construction, creation of its bars and frame, geometry, closing
// and destruction. The start settings are in catalogue_settings.cpp, the commands in
// catalogue_commands.cpp, what the panes and dialogs ask in catalogue_links.cpp.
#include "cnavi/catalogue_dialog.h"

#include "cnavi/about_dialog.h"
#include "cnavi/bom_launch.h"
#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/main_view.h"
#include "cnavi/list_result.h"
#include "cnavi/main_frame.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/menu_cmd_table.h"
#include "cnavi/mm_base.h"
#include "cnavi/start_settings.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/output_windows.h"
#include "cnavi/synchro.h"
#include "navres_mainwnd_ids.h"

namespace cnavi {
namespace {

constexpr UINT kCountPaneId = IDS_NAV_COUNT_PANE;
constexpr UINT kPricePaneId = IDS_NAV_PRICE_PANE;
constexpr int kWelcomeDefaultDelay = 5;
constexpr UINT kWelcomeCheckText = 1023;
// The picture of one size of an icon resource, made for this window (destroyed with it): the
// group's picture nearest that size, read through the icon directory.
HICON LoadIconOfSize(HINSTANCE module, UINT id, int size)
{
    HRSRC group = ::FindResource(module, MAKEINTRESOURCE(id), RT_GROUP_ICON);
    HGLOBAL groupData = group != nullptr ? ::LoadResource(module, group) : nullptr;
    auto* directory = groupData != nullptr ? static_cast<PBYTE>(::LockResource(groupData)) : nullptr;
    if (directory == nullptr || ::SizeofResource(module, group) < 6) return nullptr;
    const int image = ::LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
    HRSRC picture = image != 0 ? ::FindResource(module, MAKEINTRESOURCE(image), RT_ICON) : nullptr;
    HGLOBAL pictureData = picture != nullptr ? ::LoadResource(module, picture) : nullptr;
    auto* bits = pictureData != nullptr ? static_cast<PBYTE>(::LockResource(pictureData)) : nullptr;
    if (bits == nullptr) return nullptr;
    return ::CreateIconFromResourceEx(bits, ::SizeofResource(module, picture), TRUE, 0x00030000, size, size,
                                      LR_DEFAULTCOLOR);
}

// WM_SETICON's two sizes.
constexpr WPARAM kSmallIcon = 0;
constexpr WPARAM kBigIcon = 1;

// "cnavi.ini" in the Windows folder: only then does the window write its last state.
BOOL WindowsFolderHoldsSettings()
{
    char folder[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) return FALSE;
    CString path = folder;
    if (path.Right(1) != "\\" && path.Right(1) != "/") path += "\\";
    path += "cnavi.ini";
    return ::GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

BEGIN_MESSAGE_MAP(CCatalogueDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_WM_PAINT()
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(kCmdExit, OnExit)
    ON_COMMAND(kCmdNewList, OnNewList)
    ON_COMMAND(kCmdOpenList, OnOpenList)
    ON_COMMAND(kCmdSaveList, OnSaveList)
    ON_COMMAND(kCmdSaveListAs, OnSaveListAs)
    ON_COMMAND(kCmdImportText, OnImportText)
    ON_COMMAND(kCmdExportText, OnExportText)
    ON_COMMAND(kCmdExportXml, OnExportXml)
    ON_COMMAND(kCmdPrintList, OnPrintList)
    ON_COMMAND(kCmdPrintSetup, OnPrintSetup)
    ON_COMMAND(kCmdEcadExport, OnEcadExport)
    ON_COMMAND(kCmdLaunchBom, OnLaunchBom)
    ON_COMMAND(kCmdAbout, OnAbout)
    ON_COMMAND(kCmdEditTools, OnEditTools)
    ON_COMMAND(kCmdParameters, OnParameters)
    ON_COMMAND(kCmdReport, OnReport)
    ON_COMMAND(kCmdContextAttributes, OnContextAttributes)
    ON_COMMAND(kCmdSearch, OnSearch)
    ON_COMMAND(kCmdGoUp, OnGoUp)
    ON_COMMAND(kCmdToggleDetail, OnToggleDetail)
    ON_COMMAND(kCmdPictureView, OnPictureView)
    ON_COMMAND(kCmdRefine, OnRefine)
    ON_COMMAND(kCmdEanMode, OnEanMode)
    ON_COMMAND(kCmdAddFavourite, OnAddFavourite)
    ON_COMMAND(kCmdNewFavourite, OnNewFavourite)
    ON_COMMAND(kCmdDeleteFavourite, OnDeleteFavourite)
    ON_COMMAND(kCmdRenameFavourite, OnRenameFavourite)
    ON_COMMAND(kCmdCut, OnCut)
    ON_COMMAND(kCmdRemoveResults, OnRemoveResults)
    ON_COMMAND(kCmdCopy, OnCopy)
    ON_COMMAND(kCmdPaste, OnPaste)
    ON_COMMAND(kCmdModifyResult, OnModifyResult)
    ON_COMMAND(kCmdAlwaysOnTop, OnAlwaysOnTop)
    ON_CBN_SELENDOK(CCatalogueToolBar::kSearchComboId, OnSearchComboEndOk)
    ON_MESSAGE(kMsgSetMode, OnSetMode)
    ON_MESSAGE(kMsgStdTableNotify, OnStdTableNotify)
    // Last: the range also spans commands handled above (detail, exit).
    ON_COMMAND_RANGE(kCmdModeFunction, kCmdModeGuide, OnModeCommand)
    ON_COMMAND_RANGE(kCmdModeFavourite, kCmdModeFavourite, OnModeCommand)
END_MESSAGE_MAP()

CCatalogueDialog::CCatalogueDialog(CConfigur* settings, CWnd* parent)
    : CDialog(kTemplateId, parent), m_pSettings(settings)
{
    InitModalIndirect(NavigatorDialogTemplate(kTemplateId), parent);
    if (HINSTANCE resources = NavigatorResources()) {
        m_icon = LoadIconOfSize(resources, kIconId, ::GetSystemMetrics(SM_CXICON));
        // The caption shows the icon's own small picture: the large one shrunk loses its shapes.
        m_smallIcon = LoadIconOfSize(resources, kIconId, ::GetSystemMetrics(SM_CXSMICON));
    }
    m_session = settings != nullptr ? settings->GetSessionNumber() : 0;
}

CCatalogueDialog::~CCatalogueDialog()
{
    delete m_pAbout;
    delete m_pWelcome;
    delete m_pMenuCommands;
    delete m_pToolsMenu;
    if (m_icon != nullptr) ::DestroyIcon(m_icon);
    if (m_smallIcon != nullptr) ::DestroyIcon(m_smallIcon);
}

void CCatalogueDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CCatalogueDialog::IsModeless() const
{
    return m_pSettings != nullptr && (m_pSettings->GetFlags() & 0x4) != 0;
}

BOOL CCatalogueDialog::IsConfigureCall() const
{
    return m_pSettings != nullptr && m_pSettings->IsConfigureMode() != 0;
}

CMenu* CCatalogueDialog::GetWindowMenu() const
{
    HMENU menu = GetSafeHwnd() != nullptr ? ::GetMenu(GetSafeHwnd()) : nullptr;
    return menu != nullptr ? CMenu::FromHandle(menu) : nullptr;
}

int CCatalogueDialog::OnCreate(LPCREATESTRUCT createStruct)
{
    CWaitCursor wait;
    if (CDialog::OnCreate(createStruct) == -1) return -1;
    // The template's menu comes from the satellite library, which the window layer does
    // not search for it.
    if (::GetMenu(m_hWnd) == nullptr)
        if (HINSTANCE resources = NavigatorResources())
            ::SetMenu(m_hWnd, ::LoadMenu(resources, MAKEINTRESOURCE(IDR_NAV_MAIN_MENU)));
    if (m_pSettings == nullptr) return -1;
    const CString& file = m_pSettings->GetIniFile();

    CString welcome;
    IniGetString(file, welcome, "WELCOME", "FILE", "");
    const int delay = IniGetInt(file, "WELCOME", "DELAY", kWelcomeDefaultDelay);
    const int show = IniGetInt(file, "WELCOME", "SHOW", 0);
    const int check = IniGetInt(file, "WELCOME", "CHECK", 0);
    if (show != 0 && !welcome.IsEmpty() && !IsConfigureCall()) {
        m_pWelcome = new CAboutDialog(welcome, delay, this);
        if (check != 0) m_pWelcome->ShowCheckBox(TRUE, LoadNavigatorString(kWelcomeCheckText));
        m_pWelcome->Create(this);
    }

    RestrictModes();
    if (!m_toolBar.Create(m_pSettings, CRect(0, 0, 0, CCatalogueToolBar::kHeight), this)) return -1;
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kStatusBarId)) return -1;
    const UINT indicators[] = {ID_SEPARATOR, kCountPaneId, kPricePaneId};
    const BOOL withTotals = !IsConfigureCall() && m_pSettings->IsQtyVisible();
    const int panes = withTotals ? (m_pSettings->IsQuotation() ? 3 : 2) : 1;
    if (!m_statusBar.SetIndicators(indicators, panes)) return -1;

    if (m_pSettings->OpenMarketBases() == -1) return -1;
    if (!KeepConfiguredMarket()) return -1;
    m_pSettings->SetOwnerWindow(this);

    m_pFrame = new CMainFrame;
    m_pFrame->m_pConfigur = m_pSettings;
    if (!m_pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this)) {
        // The frame deletes itself once its window is gone; a frame that never had one
        // is ours to delete.
        if (m_pFrame->GetSafeHwnd() == nullptr) delete m_pFrame;
        m_pFrame = nullptr;
        return -1;
    }
    if (CWinApp* app = AfxGetApp()) app->m_pMainWnd = this;
    return 0;
}

BOOL CCatalogueDialog::KeepConfiguredMarket()
{
    const CString code = m_pSettings->GetMarketFilter();
    if (code.IsEmpty()) return TRUE;
    CObArray& bases = *m_pSettings->GetBases();
    CStringArray& codes = m_pSettings->GetBaseCodes();
    for (INT_PTR i = bases.GetSize() - 1; i >= 0; --i) {
        const CString baseCode = i < codes.GetSize() ? codes[i] : CString();
        if (baseCode == code) continue;
        auto* base = static_cast<CMMBase*>(bases[i]);
        base->Close();
        delete base;
        bases.RemoveAt(i);
        if (i < codes.GetSize()) codes.RemoveAt(i);
    }
    if (bases.GetSize() == 0) m_pSettings->LoadBase(code);
    return TRUE;
}

BOOL CCatalogueDialog::OnInitDialog()
{
    if (m_icon != nullptr) {
        SendMessage(WM_SETICON, kBigIcon, LPARAM(m_icon));
        SendMessage(WM_SETICON, kSmallIcon, LPARAM(m_smallIcon != nullptr ? m_smallIcon : m_icon));
    }
    CWaitCursor wait;
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());

    const CString& file = m_pSettings->GetIniFile();
    CString title;
    IniGetString(file, title, "PARAM", "NAME", kDefaultName);
    if (m_pSettings->GetBaseCount() == 1 && !title.IsEmpty() && m_pSettings->GetBaseCodes().GetSize() > 0) {
        CString market;
        IniGetString(file, market, "BASES", m_pSettings->GetBaseCodes()[0], "");
        title += " - " + market;
    }
    SetWindowText(title);
    PlaceWindow();
    ApplySettings();

    if (m_pFrame != nullptr) {
        if (!m_pSettings->GetModelText().IsEmpty()) {
            m_pFrame->EnterReducedLayout();
            if (CMainView* view = GetMainView()) view->ShowSymbolNodes();
        } else {
            m_pFrame->LoadPanes();
        }
    }
    // Every window below the toolbar takes the variable-pitch font.
    SendMessageToDescendants(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), 0, TRUE, FALSE);
    if (m_pWelcome != nullptr && m_pWelcome->GetSafeHwnd() != nullptr) m_pWelcome->StartTimer();
    return FALSE;
}

void CCatalogueDialog::PlaceWindow()
{
    const WindowPlace place =
        ReadWindowPlace(m_pSettings->GetIniFile(), CSize(::GetSystemMetrics(SM_CXFULLSCREEN),
                                                          ::GetSystemMetrics(SM_CYFULLSCREEN)));
    if (place.centred)
        CenterWindow();
    else
        MoveWindow(place.rect.left, place.rect.top, place.rect.Width(), place.rect.Height());
}

void CCatalogueDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
    // A smaller window's border takes rows that were client area, still holding the panes'
    // pixels (a white corner of the tree at the bottom-left): the frame is drawn anew.
    if (type != SIZE_MINIMIZED && m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

void CCatalogueDialog::LayOut(int cx, int cy)
{
    if (m_hWnd == nullptr) return;
    if (m_statusBar.GetSafeHwnd() != nullptr)
        m_statusBar.MoveWindow(0, cy - kStatusBarHeight, cx, kStatusBarHeight);
    const BOOL modelText = m_pSettings != nullptr && !m_pSettings->GetModelText().IsEmpty();
    if (!modelText && m_toolBar.GetSafeHwnd() != nullptr)
        m_toolBar.MoveWindow(0, 0, cx, CCatalogueToolBar::kHeight);
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) {
        if (modelText)
            m_pFrame->MoveWindow(0, 0, cx, cy - kStatusBarHeight);
        else
            m_pFrame->MoveWindow(0, CCatalogueToolBar::kHeight, cx,
                                 cy - CCatalogueToolBar::kHeight - kStatusBarHeight);
    }
}

void CCatalogueDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, WPARAM(dc.GetSafeHdc()), 0);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    if (m_icon != nullptr) dc.DrawIcon(x, y, m_icon);
}

void CCatalogueDialog::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = kMinWidth;
    info->ptMinTrackSize.y = kMinHeight;
}

void CCatalogueDialog::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CDialog::OnActivate(state, other, minimized);
    if (state == WA_INACTIVE) return;
    CCnaviApp* app = cnaviApp();
    if (app == nullptr) return;
    if (NavigatorWindow* window = app->GetSessionWindow(m_session)) app->MakeMainWindow(window);
}

void CCatalogueDialog::OnClose() { OnExit(); }

void CCatalogueDialog::OnExit()
{
    const CString& file = m_pSettings->GetIniFile();
    CListResult* results = m_pSettings->GetListResult();
    if (results != nullptr && results->IsModified() && !IsModeless()) {
        int answer = IDYES;
        if (!IsConfigureCall() && (m_pSettings->GetFlags() & 0x1) == 0)
            answer = MessageBox(LoadNavigatorString(IDS_NAV_SAVE_LIST_QUESTION), LoadNavigatorString(1018),
                                MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return;
        // A save that fails keeps the window open, the list unsaved.
        if (answer == IDYES && (m_pFrame == nullptr || !m_pFrame->SaveList())) return;
    }
    IniWriteInt(file, IsZoomed() ? 1 : 0, "PARAM", "MAXIMIZE");
    if (!IsZoomed() && !IsIconic()) {
        CRect rect;
        GetWindowRect(&rect);
        IniWriteInt(file, rect.left, "POSCST", "X");
        IniWriteInt(file, rect.top, "POSCST", "Y");
        IniWriteInt(file, rect.Width(), "POSCST", "CX");
        IniWriteInt(file, rect.Height(), "POSCST", "CY");
    }
    if (!m_pSettings->GetListFile().IsEmpty() && (m_pSettings->GetFlags() & 0x1) != 0)
        IniWriteString(file, m_pSettings->GetListFile(), "PARAM", "RESULT");
    if (IsModeless()) {
        CMenu* menu = GetWindowMenu();
        const BOOL onTop = menu != nullptr && (menu->GetMenuState(kCmdAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) != 0;
        IniWriteInt(file, onTop ? 1 : 0, "PARAM", "ONTOP");
        BroadcastClose();
        DestroyWindow();
    } else {
        EndDialog(m_pSettings->GetEndCode());
    }
}

void CCatalogueDialog::BroadcastClose() { AnnounceClose(*m_pSettings); }

void CCatalogueDialog::OnDestroy()
{
    if (m_fontHandle != nullptr) {
        ::DeleteObject(m_fontHandle);
        m_fontHandle = nullptr;
    }
    if (m_pSettings != nullptr && WindowsFolderHoldsSettings()) {
        const CString& file = m_pSettings->GetIniFile();
        IniWriteInt(file, m_pictureView ? 0 : 1, "PARAM", "LISTE");
        for (LPCSTR reader : {"MOV", "PDF"}) {
            CString program;
            IniGetString(file, program, "READERS", reader, "");
            if (program.IsEmpty()) continue;
            if (CWnd* window = FindProgramWindow(program)) window->SendMessage(WM_CLOSE);
        }
        IniWriteString(file, GetKeywordFromMode(m_mode), "PARAM", "LAST");
        if (m_pWelcome != nullptr && IniGetInt(file, "WELCOME", "SHOW", 0) != 0)
            IniWriteInt(file, m_pWelcome->GetCheckState() ? 0 : 1, "WELCOME", "SHOW");
    }
    if (m_pSettings != nullptr && m_pSettings->GetOwnerWindow() == this) m_pSettings->SetOwnerWindow(nullptr);
    CDialog::OnDestroy();
    m_pFrame = nullptr;  // it deletes itself with its window
}

void CCatalogueDialog::OnOK() { SendMessage(WM_COMMAND, kCmdSearch); }

void CCatalogueDialog::OnCancel()
{
    if (CWnd* hier = GetHierView()) hier->SendMessage(WM_COMMAND, kCmdGoUp);
}

void CCatalogueDialog::OnLaunchBom()
{
    if (m_pFrame != nullptr) LaunchBom(*m_pFrame, ::GetKeyState(VK_SHIFT) < 0);
}

} // namespace cnavi
