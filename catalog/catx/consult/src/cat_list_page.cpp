// The catalogue list page: filling, the remembered selection, the selection's effect on
// the task and the contents page, connecting and disconnecting catalogues.
#include "consult/cat_list_page.h"

#include "consult/cat_consult_dlg.h"
#include "consult/task_codes.h"
#include "consult_pages.h"

#include "catx/catx_app.h"

using namespace catx::consult;

namespace {
constexpr UINT listPageTemplate = 4000;
constexpr UINT rootPicture = shelfPicture;
constexpr char settingsBase[] = "cat";
// The kinds the connect dialog offers here: maker, additional and standard catalogues.
constexpr DWORD listConnectKinds = 0x103;
} // namespace

CCatListPage::CCatListPage() : CCataloguePage(listPageTemplate, false) {}

BOOL CCatListPage::OnInitDialog()
{
    const UINT pictures[] = {rootPicture};
    return InitPage(pictures, 1, true);
}

int CCatListPage::Fill()
{
    CCatxWait wait;
    Clear();
    CCatConsultDlg* dialog = Dialog();
    CAdminTask* task = Task();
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
    SelectLine(m_list, dialog ? LineOfKey(m_list, int(CCatConsultDlg::GetSelCat())) : -1);
    LoadSettings();
    OnSelChangeList();
    return 1;
}

CString CCatListPage::SettingsPath() const { return SettingsFile(settingsBase, "h01"); }

int CCatListPage::LoadSettings()
{
    CAdminTask* task = Task();
    if (!task) return 0;
    return RestoreSelection(currentCatalogue(*task));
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
    CString folder;
    if (CCatInfo* record = key >= 0 ? m_records.At(key) : nullptr) {
        folder = record->GetPath();
        const int slash = folder.ReverseFind('\\');
        if (slash >= 0) folder = folder.Left(slash);
    }
    ConnectChosen(listConnectKinds, CString(), folder, [](CAdminTask& task, const CCatInfo& catalogue) {
        const DWORD found = catalogue.GetKind();
        const int kind = found == CATX_KIND_CATALOGUE || found == CATX_KIND_ADDITIONAL ? int(found) : CATX_KIND_STANDARD;
        task.ConnectCat(kind, catalogue.GetPath(), "", nullptr);
    });
}
