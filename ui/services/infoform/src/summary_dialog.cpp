// The summary dialog and the holder's modal run of it.
#include "summary_dialog.h"

#include <ctime>

#include "clockfmt/clockfmt.h"
#include "infoform_ids.h"

namespace {

// The most a text keeps when the dialog ends.
const int longestText = 256;

// A local time as a short date, a space and the time without seconds.
CString dateText(DWORD seconds)
{
    const time_t time = time_t(seconds);
    struct tm local;
    const struct tm* brokenDown = localtime_r(&time, &local);
    char date[CLOCKFMT_RESULT_SIZE], clock[CLOCKFMT_RESULT_SIZE];
    TimeFormatDate(date, brokenDown, CLOCKFMT_SHORT_DATE);
    TimeFormatTime(clock, brokenDown, CLOCKFMT_NO_SECONDS);
    return CString(date) + " " + clock;
}

// The drive and folder of a path without the separator that ends them.
CString folderText(const char* drive, const char* dir)
{
    CString folder = CString(drive) + dir;
    const int length = folder.GetLength();
    if (length > 0 && (folder[length - 1] == '\\' || folder[length - 1] == '/')) folder = folder.Left(length - 1);
    return folder;
}

} // namespace

CDlgResume::CDlgResume(const CResumeFichier& resume, BOOL bLectureSeule)
    : CDialog(IDD_RESUME), m_resume(resume), m_bLectureSeule(bLectureSeule)
{
}

BOOL CDlgResume::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();

    char drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME];
    _splitpath(m_resume.m_strFichier, drive, dir, name, nullptr);

    const struct {
        UINT id;
        const CString& text;
        int limit;
    } edits[] = {
        {IDC_AUTEUR, m_resume.m_strAuteur, 32},
        {IDC_TITRE, m_resume.m_strTitre, 32},
        {IDC_VERSION, m_resume.m_strVersion, 16},
        {IDC_COMMENTAIRE, m_resume.m_strCommentaire, 256},
    };
    for (const auto& edit : edits) {
        SendDlgItemMessage(edit.id, EM_LIMITTEXT, WPARAM(edit.limit), 0);
        SetDlgItemText(edit.id, edit.text);
        if (m_bLectureSeule) GetDlgItem(edit.id)->EnableWindow(FALSE);
    }
    SetDlgItemText(IDC_NOM_FICHIER, name);
    SetDlgItemText(IDC_REPERTOIRE, folderText(drive, dir));
    SetDlgItemText(IDC_DATE_CREATION, dateText(m_resume.m_tCreation));
    // A document never modified (time 0) shows no modification date.
    SetDlgItemText(IDC_DATE_MODIFICATION, m_resume.m_tModification != 0 ? dateText(m_resume.m_tModification) : CString());
    if (m_bLectureSeule) GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);

    GetDlgItem(IDC_TITRE)->SetFocus();
    SendDlgItemMessage(IDC_TITRE, EM_SETSEL, 0, -1);
    return FALSE;
}

void CDlgResume::OnOK()
{
    const struct {
        UINT id;
        CString& text;
    } edits[] = {
        {IDC_AUTEUR, m_resume.m_strAuteur},
        {IDC_TITRE, m_resume.m_strTitre},
        {IDC_VERSION, m_resume.m_strVersion},
        {IDC_COMMENTAIRE, m_resume.m_strCommentaire},
    };
    for (const auto& edit : edits) {
        GetDlgItemText(edit.id, edit.text);
        if (edit.text.GetLength() > longestText) edit.text = edit.text.Left(longestText);
    }
    CDialog::OnOK();
}

int CResumeFichier::DoModal(BOOL bLectureSeule)
{
    CDlgResume dialog(*this, bLectureSeule);
    if (dialog.DoModal() != IDOK) return 0;
    *this = dialog.m_resume;
    return 1;
}
