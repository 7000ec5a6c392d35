// What the two pages of the "Get model" dialog share.
#include "consult/get_model_dlg.h"

#include "consult/consult_ids.h"
#include "consult/consult_settings.h"
#include "consult/consult_text.h"
#include "consult/model_ids.h"

using namespace catx::consult;

namespace {

enum : UINT { modelIdPlace = 501, modelIdInfo = 605, idInfoGroup = 1400 };
constexpr DWORD listStyle = 0x50A10000;
constexpr int modelCaptionBuffer = 50;

} // namespace

BOOL CModelPage::Create(CGetModelDlg* dialog)
{
    m_pDialog = dialog;
    return CDialog::Create(m_templateId, dialog);
}

CAdminTask* CModelPage::Task() const { return m_pDialog ? m_pDialog->GetTask() : nullptr; }

CString CModelPage::SettingsFile() const
{
    return SettingsFileName(m_pDialog ? m_pDialog->GetSettingsDir() : CString(), m_strBaseName, m_settingsExtension);
}

void CModelPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, modelIdPlace, m_staticPlace);
    DDX_Control(pDX, modelIdInfo, m_editInfo);
}

void CModelPage::InitPage(const UINT* pictures, int count, UINT listOptions)
{
    m_list.CreateOver(this, modelIdPlace, listStyle, listOptions, pictures, count);
    if (CAdminTask* task = Task()) {
        const CString& resources = task->GetResourceFile();
        TranslateControl(this, IDCANCEL, resources, IDS_CONSULT_BUT_QUIT, modelCaptionBuffer);
        TranslateControl(this, IDOK, resources, IDS_MODEL_BUT_OPEN, modelCaptionBuffer);
        TranslateControl(this, idInfoGroup, resources, IDS_CONSULT_GRP_INFO, modelCaptionBuffer);
    }
}

void CModelPage::ClearPage()
{
    m_list.ResetContent();
    if (m_editInfo.m_hWnd) m_editInfo.SetWindowText("");
}

void CModelPage::OnCancel()
{
    if (m_pDialog) m_pDialog->PostMessage(WM_COMMAND, IDCANCEL, 0);
}
