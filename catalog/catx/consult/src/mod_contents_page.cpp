// The contents page of the "Get model" dialog: the visible maker catalogues and their
// visible chapters; a selection loads the hierarchy of the catalogue or chapter into the
// task and fills the products page; its line is remembered in "<last catalogue>.m02".
#include "consult/get_model_dlg.h"

#include "consult/consult_ids.h"
#include "consult/consult_settings.h"
#include "consult/consult_text.h"
#include "consult/model_ids.h"
#include "consult/task_codes.h"

#include "catx/catx_app.h"

using namespace catx::consult;

BEGIN_MESSAGE_MAP(CModContentsPage, CDialog)
    ON_LBN_SELCHANGE(CATX_LIST_ID, OnSelChangeList)
    ON_LBN_DBLCLK(CATX_LIST_ID, OnDblClkList)
END_MESSAGE_MAP()

namespace {

enum : DWORD { kindCatalogue = 1, kindChapter = 2 };
constexpr int messageBuffer = 100;

} // namespace

BOOL CModContentsPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    const UINT pictures[] = {400, 401, 403, 135};
    InitPage(pictures, 4, CATX_LIST_OPTIONS);
    m_list.SetFocus();
    return FALSE;
}

BOOL CModContentsPage::Fill(DWORD)
{
    CAdminTask* task = Task();
    if (!task) return FALSE;
    CCatxWait wait;
    Clear();
    CResBlocCat* list = task->GetCatBloc();
    if (list == nullptr) {
        if (task->LoadCatBloc() != 0) return FALSE;
        list = task->GetCatBloc();
        if (list == nullptr) return FALSE;
    }
    CStringArray codes, names;
    list->GetCatList(codes, names);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        const CString& code = codes[i];
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, standard = FALSE;
        WORD d1 = 0, d2 = 0, d3 = 0;
        list->GetCatInfo(code, name, path, visible, d1, d2, d3, addOn, standard);
        // Every catalogue of the list names the settings file, shown or not.
        m_strBaseName = code;
        if (!visible) continue;
        m_infos.Add(new CCatInfo(kindCatalogue, code, code, code, name, path, "", DWORD(visible)));
        const int catalogueKey = m_list.InsertItem(name, LHI_FIRSTCHILD | LHI_EXPANDED, -1, 400, -1);
        CStringArray chapters, chapterNames;
        list->GetChapList(code, chapters, chapterNames);
        for (INT_PTR c = 0; c < chapters.GetSize(); ++c) {
            CString chapterName, chapterPath;
            BOOL chapterVisible = FALSE, flag = FALSE;
            list->GetChapInfo(code, chapters[c], chapterName, chapterPath, chapterVisible, d1, d2, d3, flag);
            if (!chapterVisible) continue;
            m_infos.Add(
                new CCatInfo(kindChapter, chapters[c], code, code, chapterName, chapterPath, "", DWORD(chapterVisible)));
            m_list.InsertItem(chapterName, LHI_LASTCHILD | LHI_LEAF, catalogueKey, 401, 403);
        }
    }
    m_list.SetCurSel(0);
    LoadSettings();
    OnSelChangeList();
    return TRUE;
}

BOOL CModContentsPage::Clear()
{
    ClearPage();
    m_infos.RemoveAll();
    return TRUE;
}

BOOL CModContentsPage::SaveSettings()
{
    if (!m_list.m_hWnd || m_list.CListBox::GetCount() == 0) return TRUE;
    CWordArray words;
    words.Add(LineWord(m_list.GetCurSel()));
    SaveWordArray(SettingsFile(), words);
    return TRUE;
}

BOOL CModContentsPage::LoadSettings()
{
    CAdminTask* task = Task();
    if (!task) return FALSE;
    // The task's current code wins over the file: the line of the record that has it.
    const CString current = currentChapter(*task);
    if (!current.IsEmpty()) {
        for (int key = 0; key < m_infos.GetCount(); ++key) {
            if (m_infos.At(key)->GetCode() != current) continue;
            const int line = LineOfKey(m_list, key);
            if (line >= 0) {
                m_list.SetCurSel(line);
                return TRUE;
            }
        }
    }
    CWordArray words;
    if (LoadWordArray(SettingsFile(), words) && words.GetSize() > 0 && words[0] < m_list.CListBox::GetCount())
        m_list.SetCurSel(words[0]);
    if (m_list.GetCurSel() < 0) m_list.SetCurSel(0);
    return TRUE;
}

void CModContentsPage::OnSelChangeList()
{
    const int key = m_list.GetItemId(m_list.GetCurSel());
    const int level = key >= 0 ? m_list.GetItemInfo(LHQ_LEVEL, key) : -1;
    CCatInfo* record = m_infos.At(key);
    CAdminTask* task = Task();
    if (key < 0 || record == nullptr || task == nullptr) {
        if (m_pDialog) m_pDialog->ClearProducts();
        return;
    }
    m_editInfo.SetWindowText(record->GetExtra());
    setCurrentChapter(*task, record->GetCode());
    m_pDialog->SetSelContentCode(record->GetCode());
    const short status = level == 1 ? task->LoadHierBloc(record->GetMasterCode(), record->GetCode())
                                    : task->LoadHierBloc(record->GetMasterCode(), "");
    m_pDialog->SaveProducts();
    if (status == 0) {
        m_pDialog->FillProducts(key);
        return;
    }
    ShowLoadError(*task);
    m_pDialog->ClearProducts();
}

void CModContentsPage::ShowLoadError(CAdminTask& task)
{
    const CString& resources = task.GetResourceFile();
    const CString text = task.GetDbmsState() == CATX_DBMS_WRITE
                             ? TranslatedString(resources, IDS_MODEL_ERR_CAT_WRITE, IDS_MODEL_NO_WRITE, messageBuffer)
                             : TranslatedString(resources, IDS_MODEL_ERR_CAT_READ, IDS_MODEL_OPEN_ERROR, messageBuffer);
    CCatxApp* app = catxApp();
    ::MessageBox(m_hWnd, text, app ? app->m_pszAppName : "", MB_OK);
}

void CModContentsPage::OnDblClkList()
{
    const int line = m_list.GetCurSel();
    if (line < 0) return;
    const int key = m_list.GetItemId(line);
    if (key >= 0 && m_list.GetItemInfo(LHQ_LEVEL, key) == 0 && m_list.GetItemInfo(LHQ_EXPANDED, key) == 0)
        m_list.Expand(key, FALSE);
    if (m_pDialog) m_pDialog->ShowProductsIfAny();
}

void CModContentsPage::OnOK() { OnDblClkList(); }
