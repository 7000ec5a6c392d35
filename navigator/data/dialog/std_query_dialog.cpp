// The standard-table query dialog: creation from the navigator's resources, the toolbar,
// loading the table into the attribute list, the inputs, layout, closing and the position
// kept in the settings (section POSSTD).
#include "navdata/std_query_dialog.h"

#include <catx/catx_exports.h>
#include <catx/catx_records.h>
#include <cnavi/entree_std.h>
#include <cnavi/nav_utils.h>
#include <cnavi/navigator_resources.h>
#include <cnavi/program_start.h>
#include <widgetry/list_hier.h>

#include "navres_query_ids.h"

namespace {

constexpr LPCSTR kPositionSection = "POSSTD";
constexpr WORD kQuantityVisibility = 1371, kInterfaceMode = 1280;
constexpr SIZE kButtonSize = {25, 25}, kImageSize = {18, 18};
constexpr COLORREF kWhite = RGB(255, 255, 255);

CString setting(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR defaultText = "")
{
    CString value;
    cnavi::IniGetString(file, value, section, key, defaultText);
    return value;
}

// The way byte of a WAY setting: 1 input only, 2 output only, anything else both.
BYTE wayOf(int way) { return way == 1 ? kStdWayInput : way == 2 ? kStdWayOutput : kStdWayBoth; }

} // namespace

BEGIN_MESSAGE_MAP(CStdQueryDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_NAV_STD_SEARCH, OnSearch)
    ON_COMMAND(ID_NAV_STD_CLEAR, OnClear)
    ON_COMMAND(ID_NAV_STD_CLOSE, OnCloseCommand)
END_MESSAGE_MAP()

CStdQueryDialog::CStdQueryDialog(LPCSTR settingsFile, LPCSTR tableSection, CMMBase* base, CWnd* parent)
    : m_strIniFile(settingsFile), m_strSection(tableSection), m_pBase(base)
{
    m_strCatalogueCode = setting(m_strIniFile, m_strSection, "CODE", "STD");
    if (LPCDLGTEMPLATE dialog = cnavi::NavigatorDialogTemplate(IDD_NAV_STD_QUERY)) CreateIndirect(dialog, parent);
}

CStdQueryDialog::~CStdQueryDialog()
{
    if (m_hWnd != NULL) DestroyWindow();
    clearList();
    for (int i = 0; i < m_controls.GetSize(); ++i) delete m_controls[i];
    delete m_pList;
    m_task.Close();
}

int CStdQueryDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY, AFX_IDW_TOOLBAR)) return -1;
    // The bar finds its resource through the class library's resource handle: the
    // navigator's library for the time of the load.
    const HINSTANCE previous = AfxGetResourceHandle();
    if (HINSTANCE resources = cnavi::NavigatorResources()) AfxSetResourceHandle(resources);
    const BOOL loaded = m_toolBar.LoadToolBar(IDR_NAV_STD_QUERY);
    AfxSetResourceHandle(previous);
    if (!loaded) return -1;
    m_toolBar.SetSizes(kButtonSize, kImageSize);
    return 0;
}

BOOL CStdQueryDialog::openTask()
{
    return m_task.Open(setting(m_strIniFile, "PARAM", "TASK", "CNAVI"), CTaskCATX::kDatabase, kQuantityVisibility,
                       kInterfaceMode) >= 0;
}

BOOL CStdQueryDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString label = setting(m_strIniFile, m_strSection, "LABEL");
    if (!label.IsEmpty()) SetWindowText(label);
    openTask();
    if (loadTable()) {
        createControls();
        placeWindow();
        OnClear();
    }
    m_task.Close();
    return TRUE;
}

// Contract: the declared attributes with their ways, the table opened under the query, and
// one group of the attribute list: an item per attribute (LIBELLE, or the catalogue's
// designation of its standard attribute) with the column's values in ascending order.
BOOL CStdQueryDialog::loadTable()
{
    const CString path = setting(m_strIniFile, m_strSection, "PATH");
    const int count = cnavi::IniGetInt(m_strIniFile, m_strSection, "NB_ATTR", 0);
    CStringArray names, standards, labels;
    m_ways.RemoveAll();
    for (int i = 1; i <= count; ++i) {
        CString key;
        key.Format("ATTR%d", i);
        const CString name = setting(m_strIniFile, m_strSection, key);
        names.Add(name);
        standards.Add(setting(m_strIniFile, name, "STANDARD"));
        labels.Add(setting(m_strIniFile, name, "LIBELLE"));
        m_ways.Add(wayOf(cnavi::IniGetInt(m_strIniFile, name, "WAY", 0)));
    }
    if (path.IsEmpty() || !m_table.Open(path)) return FALSE;
    m_query.Attach(&m_table);
    m_query.BuildIndex();
    const int group = m_attrList.AddGroup(m_strSection);
    for (int i = 0; i < names.GetSize(); ++i) {
        CatxStdAttributeRecord info = {};
        if (CATX_StdInqAttrInfo(m_strCatalogueCode, standards[i], &info) != 0) info = CatxStdAttributeRecord{};
        const CString designation(info.label, int(strnlen(info.label, sizeof info.label)));
        const CString unit(info.unit, int(strnlen(info.unit, sizeof info.unit)));
        const int item = m_attrList.AddItem(group, names[i], labels[i].IsEmpty() ? designation : labels[i], unit, m_ways[i]);
        const int column = m_table.GetAttrIndex(names[i]);
        CString value;
        for (BOOL first = TRUE; column >= 0 && m_table.GetNextValue(column, value, first); first = FALSE)
            m_attrList.AddValue(group, item, value);
    }
    return TRUE;
}

int CStdQueryDialog::GetStdValueCount(int attributeIndex) { return m_attrList.GetValueCount(0, attributeIndex); }

CString CStdQueryDialog::GetStdValueText(int attributeIndex, int index)
{
    CString text;
    m_attrList.GetValue(0, attributeIndex, index, text);
    return text;
}

// Contract: an input per item of way 16 or 48 at the row of its item, aligned; the list
// title and the (hidden) entry list below the last row.
void CStdQueryDialog::createControls()
{
    for (int item = 0; item < m_attrList.GetItemCount(0); ++item) {
        CString name, label, unit;
        WORD way = 0;
        m_attrList.GetItem(0, item, name, label, unit, way);
        if (way != kStdWayInput && way != kStdWayBoth) continue;
        auto* control = new cnavi::CCtrlAttrStd(m_strIniFile, name, label, unit, item, way);
        control->CreateControls(this, item);
        m_controls.Add(control);
    }
    for (int i = 0; i < m_controls.GetSize(); ++i) GetControl(i)->AlignControl();
    // The list's title goes at n x 25 + 35 for n inputs, and the list 25 below; but the
    // inputs stand at the rows of their items (an output-only attribute leaves its row
    // empty) and the rows are taller than 25, so both go lower when the last input reaches
    // that far.
    const int n = int(m_controls.GetSize());
    int titleTop = n * 25 + 35;
    if (n > 0) {
        int left = 0, top = 0, width = 0, height = 0;
        GetControl(n - 1)->GetCtrlRect(left, top, width, height);
        titleTop = std::max(titleTop, top + height + 5);
    }
    if (CWnd* title = GetDlgItem(IDC_NAV_STD_LIST_TITLE))
        title->SetWindowPos(nullptr, 5, titleTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_pList = new CListHier;
    CRect client;
    GetClientRect(&client);
    const int top = titleTop + 25;
    m_pList->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                    CRect(5, top, std::max<LONG>(6, client.right - 5), std::max<LONG>(top + 1, client.bottom - 5)), this,
                    IDC_NAV_STD_ENTRIES);
    if (HINSTANCE resources = cnavi::NavigatorResources())
        if (HBITMAP image = ::LoadBitmap(resources, MAKEINTRESOURCE(IDB_NAV_STD_ENTRY))) {
            CBitmap bitmap;
            bitmap.Attach(image);
            m_pList->AddImage(IDB_NAV_STD_ENTRY, &bitmap, kWhite);
        }
    m_pList->ShowWindow(SW_HIDE);
}

// Contract: the saved place (an X or Y off the screen becomes 0) gives way to the last
// input's rectangle when there is one: the dialog is sized to hold it, at the origin, and
// centred on its parent. Without an input the template's size stays.
void CStdQueryDialog::placeWindow()
{
    int x = cnavi::IniGetInt(m_strIniFile, kPositionSection, "X", -1);
    int y = cnavi::IniGetInt(m_strIniFile, kPositionSection, "Y", -1);
    int cx = cnavi::IniGetInt(m_strIniFile, kPositionSection, "CX", -1);
    int cy = cnavi::IniGetInt(m_strIniFile, kPositionSection, "CY", -1);
    if (x >= ::GetSystemMetrics(SM_CXFULLSCREEN)) x = 0;
    if (y >= ::GetSystemMetrics(SM_CYFULLSCREEN)) y = 0;
    CRect client;
    GetClientRect(&client);
    layOut(client.Width(), client.Height());
    const int n = int(m_controls.GetSize());
    CWnd* lastInput = n > 0 ? GetControl(n - 1)->GetInputControl() : nullptr;
    if (lastInput == nullptr || lastInput->GetSafeHwnd() == NULL) return;
    GetControl(n - 1)->GetCtrlRect(x, y, cx, cy);
    SetWindowPos(nullptr, 0, 0, x + cx + 25, y + cy + 50, SWP_NOZORDER);
    CenterWindow(GetParent());
}

void CStdQueryDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layOut(cx, cy);
}

// The toolbar over control 1041 (its left and top, the whole width, 1041's height); the
// entry list from its top-left corner to 10 short of the width and 5 short of the bottom.
void CStdQueryDialog::layOut(int cx, int cy)
{
    if (CWnd* area = GetDlgItem(IDC_NAV_STD_TOOLBAR_AREA); area != nullptr && m_toolBar.GetSafeHwnd() != NULL) {
        CRect place;
        area->GetWindowRect(&place);
        ScreenToClient(&place);
        // The place holder only marks the place: shown, it would cover the bar.
        area->ShowWindow(SW_HIDE);
        m_toolBar.MoveWindow(place.left, place.top, cx, place.Height());
    }
    if (m_pList != nullptr && m_pList->GetSafeHwnd() != NULL) {
        CRect list;
        m_pList->GetWindowRect(&list);
        ScreenToClient(&list);
        m_pList->MoveWindow(list.left, list.top, std::max(1, cx - 10), std::max(1, cy - list.top - 5));
    }
}

void CStdQueryDialog::notifyParent(WPARAM code)
{
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_NAV_STD_QUERY, code, 0);
}

// Closing only tells the parent; the dialog stays until its parent destroys it.
void CStdQueryDialog::OnOK() { notifyParent(kStdQueryClosed); }
void CStdQueryDialog::OnCancel() {}
void CStdQueryDialog::OnCloseCommand() { notifyParent(kStdQueryClosed); }
void CStdQueryDialog::OnClose() { notifyParent(kStdQueryClosed); }

void CStdQueryDialog::OnDestroy()
{
    CRect window;
    GetWindowRect(&window);
    const int values[] = {window.left, window.top, window.Width(), window.Height()};
    const char* const keys[] = {"X", "Y", "CX", "CY"};
    for (int i = 0; i < 4; ++i) cnavi::IniWriteInt(m_strIniFile, values[i], kPositionSection, keys[i]);
    clearList();
    CDialog::OnDestroy();
}
