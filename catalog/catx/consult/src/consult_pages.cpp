// The catalogue pages' shared pieces: selection files, information texts, captions and
// the disconnection question.
#include "consult_pages.h"

#include "consult/cat_consult_dlg.h"
#include "consult/consult_ids.h"
#include "consult/consult_settings.h"
#include "consult/consult_text.h"

#include "catx/catx_app.h"
#include "catx_module.h"

namespace catx::consult {

CCatConsultDlg* ConsultDialogOf(const CWnd& page)
{
    CWnd* parent = page.m_hWnd ? page.GetParent() : nullptr;
    return DYNAMIC_DOWNCAST(CCatConsultDlg, parent);
}

void CancelTabDialog(const CWnd& page)
{
    if (CWnd* parent = page.m_hWnd ? page.GetParent() : nullptr) parent->PostMessage(WM_COMMAND, IDCANCEL, 0);
}

void ClearPage(CListHier& list, CWnd* info, CCatInfoList& records)
{
    if (list.m_hWnd) list.ResetContent();
    if (info && info->m_hWnd) info->SetWindowText("");
    records.RemoveAll();
}

int DisconnectSelected(CWnd& page, const CListHier& list, const CCatInfoList& records,
                       const std::function<int(const CCatInfo&)>& kind)
{
    const int key = SelectedKey(list);
    const CCatInfo* record = key >= 0 ? records.At(key) : nullptr;
    if (!record) return -1;
    CCatConsultDlg* dialog = ConsultDialogOf(page);
    CAdminTask* task = dialog ? dialog->GetTask() : nullptr;
    if (!ConfirmDisconnect(&page, ResourceFileOf(task))) return -1;
    CCatxWait wait;
    if (task) task->DeconnectCat(kind(*record), record->GetCode(), record->GetCode2(), record->GetMasterCode());
    if (!dialog) return -1;
    dialog->SaveAll();
    dialog->RefreshCatalogues();
    return key > 0 ? key - 1 : 0;
}

namespace {
constexpr int labelBuffer = 50;
constexpr int pathLabelBuffer = 100;
constexpr int captionBuffer = 50;
constexpr int questionBuffer = 100;

CString line(const CString& label, const CString& value)
{
    CString text;
    text.Format("%s : %s\r\n", LPCSTR(label), LPCSTR(value));
    return text;
}

CString dateLine(const CString& label, const CatalogueDate& date)
{
    CString text;
    text.Format("%s : %2d - %2d - %4d\r\n", LPCSTR(label), int(date.d2), int(date.d3), int(date.d1));
    return text;
}

const CString& yesNo(const InfoLabels& labels, BOOL value) { return value ? labels.yes : labels.no; }
} // namespace

int SelectedKey(const CListHier& list)
{
    if (!list.m_hWnd) return -1;
    const int line = int(::SendMessage(list.m_hWnd, LB_GETCURSEL, 0, 0));
    return line < 0 ? -1 : list.GetItemId(line);
}

void SelectLine(CListHier& list, int line)
{
    if (list.m_hWnd) ::SendMessage(list.m_hWnd, LB_SETCURSEL, WPARAM(line), 0);
}

void SaveSelectedLine(const CListHier& list, const CString& path)
{
    if (!list.m_hWnd || ::SendMessage(list.m_hWnd, LB_GETCOUNT, 0, 0) <= 0) return;
    CWordArray words;
    words.Add(LineWord(int(::SendMessage(list.m_hWnd, LB_GETCURSEL, 0, 0))));
    SaveWordArray(path, words);
}

void RestoreSelectedLine(CListHier& list, const CString& path)
{
    CWordArray words;
    if (!list.m_hWnd || !LoadWordArray(path, words) || words.GetSize() == 0) return;
    const int line = words[0];
    if (line < int(::SendMessage(list.m_hWnd, LB_GETCOUNT, 0, 0))) SelectLine(list, line);
}

CString ResourceFileOf(const CAdminTask* task) { return task ? task->GetResourceFile() : CString(); }

InfoLabels InfoLabels::Load(const CString& file)
{
    InfoLabels labels;
    labels.name = TranslatedString(file, IDS_CONSULT_LIB_NAME, IDS_CONSULT_NAME, labelBuffer);
    labels.path = TranslatedString(file, IDS_CONSULT_LIB_PATH, IDS_CONSULT_PATH, pathLabelBuffer);
    labels.date = TranslatedString(file, IDS_CONSULT_LIB_DATE, IDS_CONSULT_DATE, labelBuffer);
    labels.code = TranslatedString(file, IDS_CONSULT_LIB_CAT_CODE, IDS_CONSULT_CAT_CODE, labelBuffer);
    labels.master = TranslatedString(file, IDS_CONSULT_LIB_GRP_CODE, IDS_CONSULT_MASTER_CODE, labelBuffer);
    labels.standard = TranslatedString(file, IDS_CONSULT_LIB_CAT_STD, IDS_CONSULT_STANDARD, labelBuffer);
    labels.visibility = TranslatedString(file, IDS_CONSULT_LIB_VIS, IDS_CONSULT_VISIBILITY, labelBuffer);
    labels.yes = TranslatedString(file, IDS_CONSULT_LIB_YES, IDS_CONSULT_YES, labelBuffer);
    labels.no = TranslatedString(file, IDS_CONSULT_LIB_NO, IDS_CONSULT_NO, labelBuffer);
    return labels;
}

CString MakerText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                  const CString& code, const CString& master, BOOL standard, BOOL visible)
{
    return line(labels.name, name) + line(labels.path, path) + dateLine(labels.date, date) +
           line(labels.code, code) + line(labels.master, master) + line(labels.standard, yesNo(labels, standard)) +
           line(labels.visibility, yesNo(labels, visible));
}

CString CatalogueText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                      const CString& code, BOOL visible)
{
    return line(labels.name, name) + line(labels.path, path) + dateLine(labels.date, date) +
           line(labels.code, code) + line(labels.visibility, yesNo(labels, visible));
}

CString BaseText(const InfoLabels& labels, const CString& name, const CString& path, const CatalogueDate& date,
                 const CString& code, const CString& master, BOOL visible)
{
    return line(labels.name, name) + line(labels.path, path) + dateLine(labels.date, date) +
           line(labels.code, code) + line(labels.master, master) + line(labels.visibility, yesNo(labels, visible));
}

void TranslatePageCaptions(CWnd* page, const CString& file, BOOL information)
{
    TranslateControl(page, IDCANCEL, file, IDS_CONSULT_BUT_QUIT, captionBuffer);
    TranslateControl(page, 600, file, IDS_CONSULT_BUT_CONNECT_CAT, captionBuffer);
    TranslateControl(page, 601, file, IDS_CONSULT_BUT_DISCON_CAT, captionBuffer);
    if (information) TranslateControl(page, 1400, file, IDS_CONSULT_GRP_INFO, captionBuffer);
}

BOOL ConfirmDisconnect(CWnd* page, const CString& file)
{
    const CString question =
        TranslatedString(file, IDS_CONSULT_LIB_SUPP_CAT, IDS_CONSULT_ASK_DISCONNECT, questionBuffer);
    return page->MessageBox(question, "", MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) == IDOK;
}

} // namespace catx::consult
