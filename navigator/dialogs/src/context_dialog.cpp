// The context dialog: rows of standard-attribute values read from the standard catalogue,
// the context switch, the view type, and what OK writes back.
#include "cnavi/context_dialog.h"

#include <catx/catx_exports.h>
#include <catx/catx_records.h>

#include <navres_search_ids.h>
#include <navres_validation_ids.h>

#include <algorithm>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/window_place.h"

namespace cnavi {

namespace {

constexpr LPCSTR kSection = "CONTEXT";
constexpr LPCSTR kContextPlaceSection = "POSCONTEXT";
constexpr LPCSTR kStandardCatalogue = "STD";
constexpr UINT kRowControlId = 0xFFFF;
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL;
constexpr int kDropHeight = 200;
constexpr int kViewTypeSpace = 100;
constexpr WORD kViewTypeFirst = 1;
constexpr WORD kViewTypeOther = 3;

} // namespace

BEGIN_MESSAGE_MAP(CContextDialog, CDialog)
    ON_BN_CLICKED(IDC_NAV_CONTEXT_ON, OnUseContext)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CContextDialog::CContextDialog(CConfigur* settings, CWnd* parent) : CDialog(IDD_NAV_CONTEXT, parent), m_pSettings(settings)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_CONTEXT), parent);
    m_pSettings->GetIniFile(m_strIniFile);
}

CContextDialog::~CContextDialog()
{
    for (POSITION p = m_mapCodes.GetStartPosition(); p != nullptr;) {
        CString name;
        CObject* codes = nullptr;
        m_mapCodes.GetNextAssoc(p, name, codes);
        delete codes;
    }
    for (INT_PTR i = 0; i < m_arrCombos.GetSize(); ++i) delete m_arrCombos[i];
    for (INT_PTR i = 0; i < m_arrLabels.GetSize(); ++i) delete m_arrLabels[i];
    m_arrCombos.RemoveAll();
    m_arrLabels.RemoveAll();
    m_mapCodes.RemoveAll();
    m_mapRows.RemoveAll();
}

// Contract: the rows of ATTR1 .. ATTRn (empty keys skipped, n at most the number of keys
// the section holds), the switch and the view type from the settings, then the layout:
// the window keeps its width and top and takes the height its rows need.
BOOL CContextDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWaitCursor wait;
    m_wViewType = WORD(IniGetInt(m_strIniFile, kSection, "TYPE", kViewTypeFirst));
    CheckRadioButton(IDC_NAV_VIEW_TYPE_1, IDC_NAV_VIEW_TYPE_3,
                     m_wViewType == kViewTypeFirst ? IDC_NAV_VIEW_TYPE_1 : IDC_NAV_VIEW_TYPE_3);
    PlaceWindow(*this, ReadWindowPlace(m_strIniFile, kContextPlaceSection, true), true);

    CTaskCATX task;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
              WORD(m_pSettings->GetCatxModeInterface()));
    const int count = IniDeclaredCount(m_strIniFile, kSection, "NB_ATTR", {"ATTR"});
    for (int n = 1; n <= count; ++n) {
        CString key, name;
        key.Format("ATTR%d", n);
        IniGetString(m_strIniFile, name, kSection, key, "");
        if (!name.IsEmpty()) AddAttribute(name, n - 1);
    }
    task.Close();

    CheckDlgButton(IDC_NAV_CONTEXT_ON, m_dwUseContext ? BST_CHECKED : BST_UNCHECKED);
    OnUseContext();
    LayOut(IniGetInt(m_strIniFile, kSection, "VIEW_TYPE", 0) != 0);
    const WPARAM font = WPARAM(::GetStockObject(ANSI_VAR_FONT));
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        child->SendMessage(WM_SETFONT, font, TRUE);
    return FALSE;
}

void CContextDialog::AddAttribute(const CString& name, int index)
{
    CString label;
    IniGetString(m_strIniFile, label, name, "LIBELLE", "");
    auto* combo = new CComboBox;
    combo->Create(kComboStyle, CRect(0, 0, 10, kDropHeight), this, kRowControlId);
    m_mapRows.SetAt(name, reinterpret_cast<void*>(m_arrCombos.Add(combo)));
    auto* text = new CStatic;
    text->Create(label, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 20), this, kRowControlId);
    m_arrLabels.Add(text);
    m_arrIndexes.Add(WORD(index));

    short available = 0;
    CATX_StdInqAttrVal(nullptr, kStandardCatalogue, name, 0, &available, nullptr);
    std::vector<CatxStdValueRecord> values(size_t(std::max<short>(available, 0)));
    short filled = 0;
    if (!values.empty()) CATX_StdInqAttrVal(nullptr, kStandardCatalogue, name, short(values.size()), &filled, values.data());
    filled = short(std::clamp<int>(filled, 0, int(values.size())));

    auto* codes = new CStringArray;
    m_mapCodes.SetAt(name, codes);
    combo->AddString(LoadNavigatorString(IDS_NAV_CONTEXT_NO_VALUE));
    for (short i = 0; i < filled; ++i) {
        const CatxStdValueRecord& value = values[size_t(i)];
        const CString code(value.text, int(strnlen(value.text, sizeof value.text)));
        CString display;
        IniGetString(m_strIniFile, display, name, code, "");
        if (display.IsEmpty()) continue;
        combo->AddString(display);
        codes->Add(code);
    }
    CString choiceKey;
    choiceKey.Format("CHOICE%d", index);
    combo->SetCurSel(IniGetInt(m_strIniFile, kSection, choiceKey, 0));
}

void CContextDialog::LayOut(BOOL viewTypeShown)
{
    CRect window;
    GetWindowRect(&window);
    const int width = window.Width();
    const int height = int(m_arrCombos.GetSize()) * kRowHeight + 120 + (viewTypeShown ? kViewTypeSpace : 0);
    auto place = [this](UINT id, int left, int top, int right, int bottom) {
        if (CWnd* item = GetDlgItem(id)) item->MoveWindow(left, top, right - left, bottom - top);
    };
    auto placeVertically = [this](UINT id, int top, int bottom) {
        CWnd* item = GetDlgItem(id);
        if (item == nullptr) return;
        CRect r;
        item->GetWindowRect(&r);
        ScreenToClient(&r);
        item->MoveWindow(r.left, top, r.Width(), bottom - top);
    };
    for (UINT id : {IDC_NAV_VIEW_TYPE_FRAME, IDC_NAV_VIEW_TYPE_1, IDC_NAV_VIEW_TYPE_3})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(viewTypeShown ? SW_SHOW : SW_HIDE);
    if (viewTypeShown) {
        place(IDC_NAV_VIEW_TYPE_FRAME, 10, height - 150, width - 20, height - 70);
        placeVertically(IDC_NAV_VIEW_TYPE_1, height - 130, height - 110);
        placeVertically(IDC_NAV_VIEW_TYPE_3, height - 100, height - 80);
        place(IDC_NAV_CONTEXT_FRAME, 10, 30, width - 20, height - 160);
    } else {
        place(IDC_NAV_CONTEXT_FRAME, 10, 30, width - 20, height - 70);
    }
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayoutRows();
    CRect client;
    GetClientRect(&client);
    for (auto [id, fromRight] : {std::pair<UINT, int>{IDOK, 240}, std::pair<UINT, int>{IDCANCEL, 120}}) {
        CWnd* button = GetDlgItem(id);
        if (button == nullptr) continue;
        CRect r;
        button->GetWindowRect(&r);
        button->MoveWindow(client.right - fromRight, client.bottom - 5 - r.Height(), r.Width(), r.Height());
    }
}

void CContextDialog::LayoutRows()
{
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    int y = kFirstRowTop;
    for (INT_PTR row = 0; row < m_arrCombos.GetSize(); ++row, y += kRowHeight) {
        GetLabel(row)->MoveWindow(20, y + 2, width / 2, 20);
        GetCombo(row)->MoveWindow(width / 2 + 20, y, width - width / 2 - 40, kDropHeight);
    }
}

void CContextDialog::OnUseContext()
{
    m_dwUseContext = IsDlgButtonChecked(IDC_NAV_CONTEXT_ON) == BST_CHECKED ? 1 : 0;
    const BOOL enable = m_dwUseContext != 0;
    for (UINT id : {IDC_NAV_CONTEXT_FRAME, IDC_NAV_VIEW_TYPE_FRAME, IDC_NAV_VIEW_TYPE_1, IDC_NAV_VIEW_TYPE_3})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable);
    for (INT_PTR row = 0; row < m_arrCombos.GetSize(); ++row) {
        GetCombo(row)->EnableWindow(enable);
        GetLabel(row)->EnableWindow(enable);
    }
}

// Each row's choice goes back under the key it was read from (CHOICEn-1 of ATTRn), so a
// skipped empty ATTR key does not move the remembered choices to other rows.
void CContextDialog::OnOK()
{
    m_arrChoices.RemoveAll();
    for (INT_PTR row = 0; row < m_arrCombos.GetSize(); ++row) {
        const int selected = GetCombo(row)->GetCurSel();
        const WORD choice = selected == CB_ERR ? kNoSelection : WORD(selected);
        m_arrChoices.Add(choice);
        CString key;
        key.Format("CHOICE%d", int(m_arrIndexes[row]));
        IniWriteInt(m_strIniFile, choice, kSection, key);
    }
    m_wViewType = IsDlgButtonChecked(IDC_NAV_VIEW_TYPE_1) == BST_CHECKED ? kViewTypeFirst : kViewTypeOther;
    IniWriteInt(m_strIniFile, m_wViewType, kSection, "TYPE");
    EndDialog(IDOK);
}

void CContextDialog::OnDestroy()
{
    WriteWindowPlace(m_strIniFile, kContextPlaceSection, *this, true);
    CDialog::OnDestroy();
}

void CContextDialog::GetChoices(CStringArray& names, CStringArray& codes, WORD& viewType) const
{
    names.RemoveAll();
    codes.RemoveAll();
    viewType = m_wViewType;
    for (POSITION p = m_mapRows.GetStartPosition(); p != nullptr;) {
        CString name;
        void* row = nullptr;
        m_mapRows.GetNextAssoc(p, name, row);
        const INT_PTR index = reinterpret_cast<INT_PTR>(row);
        if (index >= m_arrChoices.GetSize()) continue;
        const WORD choice = m_arrChoices[index];
        if (choice == 0) continue;
        CObject* found = nullptr;
        if (!m_mapCodes.Lookup(name, found)) continue;
        const auto* values = static_cast<const CStringArray*>(found);
        if (INT_PTR(choice) - 1 >= values->GetSize()) continue;
        names.Add(name);
        codes.Add(values->GetAt(choice - 1));
    }
}

} // namespace cnavi
