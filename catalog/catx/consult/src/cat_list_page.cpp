// The catalogue list page: filling, the remembered selection, the selection's effect on
// the task and the contents page, connecting and disconnecting catalogues.
#include "consult/cat_list_page.h"

#include "consult/cat_consult_dlg.h"
#include "consult/connect_cat_dlg.h"
#include "consult/consult_settings.h"
#include "consult/task_codes.h"
#include "consult_pages.h"

#include "catx/catx_app.h"

using namespace catx::consult;

BEGIN_MESSAGE_MAP(CCatListPage, CDialog)
    ON_LBN_SELCHANGE(CATX_LIST_ID, OnSelChangeList)
    ON_LBN_DBLCLK(CATX_LIST_ID, OnDblClkList)
    ON_BN_CLICKED(600, OnConnect)
    ON_BN_CLICKED(601, OnDisconnect)
END_MESSAGE_MAP()

namespace {
constexpr UINT pageTemplate = 4000;
constexpr UINT idConnect = 600;
constexpr UINT idDisconnect = 601;
constexpr UINT idPlace = 501;
constexpr UINT rootPicture = 400;
constexpr char settingsBase[] = "cat";
// The kinds the connect dialog offers here: maker, additional and standard catalogues.
constexpr DWORD connectKinds = 0x103;
} // namespace

CCatListPage::CCatListPage() = default;

BOOL CCatListPage::Create(CWnd* pParent) { return CDialog::Create(pageTemplate, pParent); }

CCatConsultDlg* CCatListPage::Dialog() const { return ConsultDialogOf(*this); }

void CCatListPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, idConnect, m_btnConnect);
    DDX_Control(pDX, idDisconnect, m_btnDisconnect);
    DDX_Control(pDX, idPlace, m_staticPlace);
}

BOOL CCatListPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    const UINT pictures[] = {rootPicture};
    m_list.CreateOver(this, idPlace, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP, CATX_LIST_OPTIONS,
                      pictures, 1);
    m_list.SetFocus();
    CCatConsultDlg* dialog = Dialog();
    if (dialog && dialog->IsConnectMode()) {
        m_btnConnect.ShowWindow(SW_SHOW);
        m_btnDisconnect.ShowWindow(SW_SHOW);
    }
    TranslatePageCaptions(this, ResourceFileOf(dialog ? dialog->GetTask() : nullptr), FALSE);
    return FALSE;
}

void CCatListPage::OnOK() {}

void CCatListPage::OnCancel() { CancelTabDialog(*this); }

int CCatListPage::Clear()
{
    ClearPage(m_list, nullptr, m_records);
    return 1;
}

int CCatListPage::Fill()
{
    CCatxWait wait;
    Clear();
    CCatConsultDlg* dialog = Dialog();
    CAdminTask* task = dialog ? dialog->GetTask() : nullptr;
    if (task) {
        if (task->LoadCatBloc() != 0 || task->GetCatBloc() == nullptr) return 0;
        CResBlocCat& list = *task->GetCatBloc();
        auto add = [&](DWORD kind, const CString& code, const CString& name, const CString& path, BOOL visible) {
            m_records.Add(new CCatInfo(kind, code, code, code, name, path, "", DWORD(visible)));
            m_list.InsertItem(name, 1, -1, rootPicture, -1);
        };
        CStringArray codes, names;
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, standard = FALSE;
        CatalogueDate date;
        list.GetCatList(codes, names);
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            list.GetCatInfo(codes[i], name, path, visible, date.d1, date.d2, date.d3, addOn, standard);
            add(CATX_KIND_CATALOGUE, codes[i], name, path, visible);
        }
        list.GetAddList(codes, names);
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            list.GetAddInfo(codes[i], name, path, visible, date.d1, date.d2, date.d3);
            add(CATX_KIND_ADDITIONAL, codes[i], name, path, visible);
        }
        list.GetStdList(codes, names);
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            list.GetStdInfo(codes[i], name, path, date.d1, date.d2, date.d3);
            add(CATX_KIND_STANDARD, codes[i], name, path, FALSE);
        }
    }
    SelectLine(dialog ? LineOfKey(m_list, int(dialog->GetSelCat())) : -1);
    LoadSettings();
    OnSelChangeList();
    return 1;
}

CString CCatListPage::SettingsPath() const
{
    CCatConsultDlg* dialog = Dialog();
    return SettingsFileName(dialog ? dialog->GetSettingsDir() : CString(), settingsBase, "h01");
}

void CCatListPage::SelectLine(int line) { catx::consult::SelectLine(m_list, line); }

int CCatListPage::SaveSettings()
{
    SaveSelectedLine(m_list, SettingsPath());
    return 1;
}

int CCatListPage::LoadSettings()
{
    CCatConsultDlg* dialog = Dialog();
    CAdminTask* task = dialog ? dialog->GetTask() : nullptr;
    if (!task) return 0;
    const CString current = currentCatalogue(*task);
    if (!current.IsEmpty()) {
        for (int i = 0; i < m_records.GetCount(); ++i) {
            if (m_records.At(i)->GetCode() != current) continue;
            SelectLine(LineOfKey(m_list, i));
            return 1;
        }
    }
    RestoreSelectedLine(m_list, SettingsPath());
    if (m_list.GetCurSel() < 0) SelectLine(0);
    return 1;
}

void CCatListPage::OnSelChangeList()
{
    if (m_btnDisconnect.m_hWnd) m_btnDisconnect.EnableWindow(FALSE);
    CCatConsultDlg* dialog = Dialog();
    const int key = SelectedKey(m_list);
    if (key < 0) {
        if (dialog) dialog->ClearContents();
        return;
    }
    m_btnDisconnect.EnableWindow(TRUE);
    if (!dialog) return;
    if (CCatInfo* record = m_records.At(key)) {
        CAdminTask* task = dialog->GetTask();
        if (!task) return;
        setCurrentCatalogue(*task, record->GetCode());
    }
    dialog->SetSelCat(DWORD(key));
    dialog->SaveContents();
    dialog->RefreshContents();
}

void CCatListPage::OnDblClkList()
{
    CCatConsultDlg* dialog = Dialog();
    if (dialog && SelectedKey(m_list) >= 0) dialog->ShowContentsPage();
}

void CCatListPage::OnConnect()
{
    const int key = SelectedKey(m_list);
    CCatConsultDlg* dialog = Dialog();
    CAdminTask* task = dialog ? dialog->GetTask() : nullptr;
    if (!task) return;
    CConnectCatDlg connect(nullptr, nullptr, nullptr, 0x4E, nullptr, this);
    connect.SetCatKinds(connectKinds);
    connect.SetDbaSession(task->GetDbaSession());
    CString folder;
    if (CCatInfo* record = key >= 0 ? m_records.At(key) : nullptr) {
        folder = record->GetPath();
        const int slash = folder.ReverseFind('\\');
        if (slash >= 0) folder = folder.Left(slash);
        connect.SetInitialDir(folder);
    }
    dialog->RunConnectDialog(connect);
    const CCatInfoList& chosen = connect.GetChosen();
    if (chosen.GetCount() == 0) return;
    CCatxWait wait;
    for (int i = 0; i < chosen.GetCount(); ++i) {
        const CCatInfo* record = chosen.At(i);
        const DWORD found = record->GetKind();
        const int kind = found == CATX_KIND_CATALOGUE || found == CATX_KIND_ADDITIONAL ? int(found) : CATX_KIND_STANDARD;
        task->ConnectCat(kind, record->GetPath(), "", nullptr);
    }
    dialog->SaveAll();
    dialog->RefreshCatalogues();
}

void CCatListPage::OnDisconnect()
{
    const int line = DisconnectSelected(*this, m_list, m_records, [](const CCatInfo& record) { return int(record.GetKind()); });
    if (line < 0) return;
    SelectLine(line);
    OnSelChangeList();
}
