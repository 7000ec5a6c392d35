// The user tools editor (see tools_dialog.h).
#include "cnavi/tools_dialog.h"
#include "cnavi/file_names.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"

#include <afxdlgs.h>
#include <navres_viewer_ids.h>

namespace cnavi {
namespace {

constexpr char kSection[] = "OUTILS";
const CString kSeparatorLine('_', 22);
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr UINT kLabels[] = {IDC_NAV_TOOL_NAME_LABEL, IDC_NAV_TOOL_COMMAND_LABEL, IDC_NAV_TOOL_ARGUMENTS_LABEL,
                            IDC_NAV_TOOL_MACROS_LABEL, IDC_NAV_TOOL_BROWSE, IDC_NAV_TOOL_COMMAND,
                            IDC_NAV_TOOL_NAME, IDC_NAV_TOOL_ARGUMENTS};

CString Key(LPCSTR stem, int number)
{
    CString key;
    key.Format("%s%d", stem, number);
    return key;
}

} // namespace

BEGIN_MESSAGE_MAP(CToolsDialog, CDialog)
    ON_BN_CLICKED(IDC_NAV_TOOL_ADD, OnAdd)
    ON_BN_CLICKED(IDC_NAV_TOOL_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_NAV_TOOL_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_NAV_TOOL_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_NAV_TOOL_SEPARATOR, OnInsertSeparator)
    ON_BN_CLICKED(IDC_NAV_TOOL_BROWSE, OnBrowse)
    ON_LBN_SELCHANGE(IDC_NAV_TOOLS_LIST, OnSelChange)
    ON_EN_CHANGE(IDC_NAV_TOOL_COMMAND, OnCommandChange)
    ON_EN_CHANGE(IDC_NAV_TOOL_NAME, OnNameChange)
    ON_EN_CHANGE(IDC_NAV_TOOL_ARGUMENTS, OnArgsChange)
END_MESSAGE_MAP()

CToolsDialog::CToolsDialog(CWnd* parent) : m_strSeparatorName(LoadNavigatorString(IDS_NAV_TOOL_SEPARATOR))
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_TOOLS), parent);
}

BOOL CToolsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int count = IniDeclaredCount(m_strSettingsFile, kSection, "NBOUTILS", {"NOM", "COMMANDE", "ARG", "PROTEGE"});
    for (int i = 1; i <= count; ++i) {
        CString name, command, arguments;
        IniGetString(m_strSettingsFile, name, kSection, Key("NOM", i), "");
        IniGetString(m_strSettingsFile, command, kSection, Key("COMMANDE", i), "");
        IniGetString(m_strSettingsFile, arguments, kSection, Key("ARG", i), "");
        const WORD protection = WORD(IniGetInt(m_strSettingsFile, kSection, Key("PROTEGE", i), 0));
        m_arrNames.Add(name);
        m_arrCommands.Add(command);
        m_arrArguments.Add(arguments);
        m_arrProtection.Add(protection);
    }
    // The list takes the place and id of the template's marker.
    CRect place(5, 5, 150, 110);
    if (CWnd* marker = GetDlgItem(IDC_NAV_TOOLS_LIST)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    m_list.Create(kListStyle, place, this, IDC_NAV_TOOLS_LIST);
    m_command.SubclassDlgItem(IDC_NAV_TOOL_COMMAND, this);
    m_name.SubclassDlgItem(IDC_NAV_TOOL_NAME, this);
    m_arguments.SubclassDlgItem(IDC_NAV_TOOL_ARGUMENTS, this);
    for (int i = 0; i < m_arrNames.GetSize(); ++i) m_list.AddString(LineText(i));
    const int first = m_list.GetCount() > 0 ? 0 : -1;
    m_list.SetCurSel(first);
    ShowEntry(first);
    UpdateControls(first);
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        child->SetFont(font, FALSE);
    CenterWindow();
    return TRUE;
}

bool CToolsDialog::IsSeparator(int index) const
{
    return index >= 0 && index < m_arrNames.GetSize() && m_arrNames[index] == m_strSeparatorName;
}

CString CToolsDialog::LineText(int index) const { return IsSeparator(index) ? kSeparatorLine : m_arrNames[index]; }

int CToolsDialog::EditableSelection() const
{
    const int index = m_list.GetSafeHwnd() != nullptr ? m_list.GetCurSel() : -1;
    return index >= 0 && index < m_arrNames.GetSize() && !IsSeparator(index) ? index : -1;
}

void CToolsDialog::ShowEntry(int index)
{
    const bool shown = index >= 0 && index < m_list.GetCount();
    // The edits' change handlers store what they show: the selection must already be this
    // entry's, so each edit is given its own entry's text.
    m_arguments.SetWindowText(shown ? LPCSTR(m_arrArguments[index]) : "");
    m_command.SetWindowText(shown ? LPCSTR(m_arrCommands[index]) : "");
    m_name.SetWindowText(shown && !IsSeparator(index) ? LPCSTR(m_arrNames[index]) : "");
}

void CToolsDialog::UpdateControls(int index)
{
    if (m_list.GetCount() >= kMaxEntries) {
        GetDlgItem(IDC_NAV_TOOL_ADD)->EnableWindow(FALSE);
        GetDlgItem(IDC_NAV_TOOL_SEPARATOR)->EnableWindow(FALSE);
    }
    const bool selected = index >= 0 && index < m_list.GetCount();
    const bool free = selected && m_arrProtection[index] != 1;
    const bool editable = free && !IsSeparator(index);
    for (UINT id : kLabels) GetDlgItem(id)->EnableWindow(editable);
    GetDlgItem(IDC_NAV_TOOL_DELETE)->EnableWindow(free);
    const bool several = m_list.GetCount() > 1;
    GetDlgItem(IDC_NAV_TOOL_DOWN)->EnableWindow(selected && several && index < m_list.GetCount() - 1);
    GetDlgItem(IDC_NAV_TOOL_UP)->EnableWindow(selected && several && index > 0);
}

void CToolsDialog::UpdateAddButtons()
{
    const BOOL room = m_list.GetCount() < kMaxEntries;
    GetDlgItem(IDC_NAV_TOOL_ADD)->EnableWindow(room);
    GetDlgItem(IDC_NAV_TOOL_SEPARATOR)->EnableWindow(room);
}

void CToolsDialog::Select(int index)
{
    m_list.SetCurSel(index);
    ShowEntry(index);
    UpdateControls(index);
}

void CToolsDialog::InsertEntry(int at, const CString& name, const CString& command, const CString& arguments,
                               WORD protection)
{
    m_arrNames.InsertAt(at, name);
    m_arrCommands.InsertAt(at, command);
    m_arrArguments.InsertAt(at, arguments);
    m_arrProtection.InsertAt(at, protection);
    m_list.InsertString(at, LineText(at));
}

void CToolsDialog::RemoveEntry(int at)
{
    m_arrNames.RemoveAt(at);
    m_arrCommands.RemoveAt(at);
    m_arrArguments.RemoveAt(at);
    m_arrProtection.RemoveAt(at);
    m_list.DeleteString(UINT(at));
}

void CToolsDialog::OnAdd()
{
    const CString filter = LoadNavigatorString(IDS_NAV_TOOL_PROGRAMS) + " (*.EXE)| *.EXE|" +
                           LoadNavigatorString(IDS_NAV_TOOL_ALL_FILES) + " (*.*)| *.*||";
    CFileDialog dialog(TRUE, "exe", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    const CString name = FileNameOf(path);
    const CString extension = ExtensionOf(name);
    const int at = int(m_arrNames.GetSize());
    InsertEntry(at, name.Left(name.GetLength() - extension.GetLength()), path, CString(), 0);
    Select(at);
    UpdateAddButtons();
}

void CToolsDialog::OnDelete()
{
    const int index = m_list.GetCurSel();
    if (index < 0 || index >= m_arrNames.GetSize() || m_arrProtection[index] == 1) return;
    RemoveEntry(index);
    const int next = index > 0 ? index - 1 : (m_list.GetCount() > 0 ? 0 : -1);
    Select(next);
    UpdateAddButtons();
}

void CToolsDialog::SwapEntries(int first, int second)
{
    const CString name = m_arrNames[first], command = m_arrCommands[first], arguments = m_arrArguments[first];
    const WORD protection = m_arrProtection[first];
    m_arrNames[first] = m_arrNames[second];
    m_arrCommands[first] = m_arrCommands[second];
    m_arrArguments[first] = m_arrArguments[second];
    m_arrProtection[first] = m_arrProtection[second];
    m_arrNames[second] = name;
    m_arrCommands[second] = command;
    m_arrArguments[second] = arguments;
    m_arrProtection[second] = protection;
    for (int line : {first, second}) {
        m_list.DeleteString(UINT(line));
        m_list.InsertString(line, LineText(line));
    }
}

void CToolsDialog::OnMoveUp()
{
    const int index = m_list.GetCurSel();
    if (index <= 0) return;
    SwapEntries(index - 1, index);
    Select(index - 1);
}

void CToolsDialog::OnMoveDown()
{
    const int index = m_list.GetCurSel();
    if (index < 0 || index + 1 >= m_list.GetCount()) return;
    SwapEntries(index, index + 1);
    Select(index + 1);
}

void CToolsDialog::OnInsertSeparator()
{
    if (m_list.GetCount() >= kMaxEntries) return;
    const int index = std::max(m_list.GetCurSel(), 0);
    InsertEntry(index, m_strSeparatorName, CString(), CString(), 0);
    m_list.SetCurSel(index);
    UpdateControls(index);
    UpdateAddButtons();
}

void CToolsDialog::OnBrowse()
{
    const CString filter = LoadNavigatorString(IDS_NAV_TOOL_PROGRAMS) + " (*.EXE)| *.EXE||";
    CFileDialog dialog(TRUE, "cst", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    const CString name = FileNameOf(path);
    m_command.SetWindowText(path);
    m_name.SetWindowText(name.Left(name.GetLength() - ExtensionOf(name).GetLength()));
}

void CToolsDialog::OnSelChange()
{
    const int index = m_list.GetCurSel();
    ShowEntry(index);
    UpdateControls(index);
}

void CToolsDialog::OnCommandChange()
{
    const int index = EditableSelection();
    if (index < 0) return;
    m_command.GetWindowText(m_arrCommands[index]);
}

void CToolsDialog::OnArgsChange()
{
    const int index = EditableSelection();
    if (index < 0) return;
    m_arguments.GetWindowText(m_arrArguments[index]);
}

void CToolsDialog::OnNameChange()
{
    const int index = EditableSelection();
    if (index < 0) return;
    m_name.GetWindowText(m_arrNames[index]);
    m_list.DeleteString(UINT(index));
    m_list.InsertString(index, LineText(index));
    m_list.SetCurSel(index);
}

void CToolsDialog::OnOK()
{
    IniWriteString(m_strSettingsFile, nullptr, kSection, nullptr);
    const int count = m_list.GetCount();
    IniWriteInt(m_strSettingsFile, count, kSection, "NBOUTILS");
    for (int i = 0; i < count && i < m_arrNames.GetSize(); ++i) {
        IniWriteString(m_strSettingsFile, m_arrNames[i], kSection, Key("NOM", i + 1));
        IniWriteString(m_strSettingsFile, m_arrCommands[i], kSection, Key("COMMANDE", i + 1));
        IniWriteString(m_strSettingsFile, m_arrArguments[i], kSection, Key("ARG", i + 1));
        IniWriteInt(m_strSettingsFile, m_arrProtection[i], kSection, Key("PROTEGE", i + 1));
    }
    EndDialog(IDOK);
}

} // namespace cnavi
