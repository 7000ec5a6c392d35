// The catalogue pages' common frame (see consult/catalogue_page.h).
#include "consult/catalogue_page.h"

#include "consult/cat_consult_dlg.h"
#include "consult/connect_cat_dlg.h"
#include "consult/consult_settings.h"
#include "consult_pages.h"

#include "catx/catx_app.h"

using namespace catx::consult;

BEGIN_MESSAGE_MAP(CCataloguePage, CDialog)
    ON_LBN_SELCHANGE(CATX_LIST_ID, OnSelChangeList)
    ON_LBN_DBLCLK(CATX_LIST_ID, OnDblClkList)
    ON_BN_CLICKED(600, OnConnect)
    ON_BN_CLICKED(601, OnDisconnect)
END_MESSAGE_MAP()

namespace {
constexpr UINT idPlace = 501;
constexpr UINT idInfo = 605;
constexpr UINT idConnect = 600;
constexpr UINT idDisconnect = 601;
// The connect dialog's style flags.
constexpr DWORD connectDialogFlags = 0x4E;
} // namespace

CCataloguePage::CCataloguePage(UINT templateId, bool information)
    : m_nTemplate(templateId), m_bInformation(information)
{
}

BOOL CCataloguePage::Create(CWnd* pParent) { return CDialog::Create(m_nTemplate, pParent); }

CCatConsultDlg* CCataloguePage::Dialog() const { return ConsultDialogOf(*this); }

CAdminTask* CCataloguePage::Task() const
{
    CCatConsultDlg* dialog = Dialog();
    return dialog ? dialog->GetTask() : nullptr;
}

void CCataloguePage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, idPlace, m_staticPlace);
    if (m_bInformation) DDX_Control(pDX, idInfo, m_editInfo);
    DDX_Control(pDX, idConnect, m_btnConnect);
    DDX_Control(pDX, idDisconnect, m_btnDisconnect);
}

BOOL CCataloguePage::InitPage(const UINT* pictures, int count, bool offersConnection)
{
    CDialog::OnInitDialog();
    m_list.CreateOver(this, idPlace, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP, CATX_LIST_OPTIONS,
                      pictures, count);
    m_list.SetFocus();
    CCatConsultDlg* dialog = Dialog();
    if (dialog && dialog->IsConnectMode() && offersConnection) {
        m_btnConnect.ShowWindow(SW_SHOW);
        m_btnDisconnect.ShowWindow(SW_SHOW);
    }
    TranslatePageCaptions(this, ResourceFileOf(Task()), m_bInformation);
    return FALSE;
}

void CCataloguePage::OnOK() {}

void CCataloguePage::OnCancel() { CancelTabDialog(*this); }

int CCataloguePage::Clear()
{
    ClearPage(m_list, m_bInformation ? &m_editInfo : nullptr, m_records);
    return 1;
}

CString CCataloguePage::SettingsFile(const CString& name, LPCSTR extension) const
{
    CCatConsultDlg* dialog = Dialog();
    return SettingsFileName(dialog ? dialog->GetSettingsDir() : CString(), name, extension);
}

int CCataloguePage::RestoreSelection(const CString& current)
{
    for (int key = 0; !current.IsEmpty() && key < m_records.GetCount(); ++key) {
        if (m_records.At(key)->GetCode() != current) continue;
        SelectLine(m_list, LineOfKey(m_list, key));
        return 1;
    }
    RestoreSelectedLine(m_list, SettingsPath());
    if (m_list.GetCurSel() < 0) SelectLine(m_list, 0);
    return 1;
}

int CCataloguePage::SaveSettings()
{
    SaveSelectedLine(m_list, SettingsPath());
    return 1;
}

int CCataloguePage::DisconnectKind(const CCatInfo& record) const { return int(record.GetKind()); }

void CCataloguePage::OnDisconnect()
{
    const int line = DisconnectSelected(*this, m_list, m_records,
                                        [this](const CCatInfo& record) { return DisconnectKind(record); });
    if (line < 0) return;
    SelectLine(m_list, line);
    OnSelChangeList();
}

void CCataloguePage::ConnectChosen(DWORD kinds, const CString& master, const CString& folder,
                                   const std::function<void(CAdminTask&, const CCatInfo&)>& connect)
{
    CCatConsultDlg* dialog = Dialog();
    CAdminTask* task = Task();
    if (!task) return;
    CConnectCatDlg chooser(nullptr, nullptr, nullptr, connectDialogFlags, nullptr, this);
    chooser.SetCatKinds(kinds);
    chooser.SetMasterCode(master);
    chooser.SetDbaSession(task->GetDbaSession());
    chooser.SetInitialDir(folder);
    dialog->RunConnectDialog(chooser);
    const CCatInfoList& chosen = chooser.GetChosen();
    if (chosen.GetCount() == 0) return;
    CCatxWait wait;
    for (int i = 0; i < chosen.GetCount(); ++i) connect(*task, *chosen.At(i));
    dialog->SaveAll();
    dialog->RefreshCatalogues();
}
