// The frame's result-list commands: new, open, save, save as, and the text and XML
// import and export through the main view's result grid.
#include "cnavi/main_frame.h"

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_result.h"
#include "cnavi/main_view.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_services.h"
#include "cnavi/program_start.h"
#include "cnavi/request_list.h"
#include "frame_folders.h"
#include "frame_strings.h"
#include "list_file.h"

#include <afxdlgs.h>

namespace cnavi {
namespace {

// A file dialog of the frame: no help button, no read-only box; the filter is the
// string's text followed by `filterTail`. The chosen path, or empty when cancelled.
CString askForFile(CWnd* parent, BOOL open, LPCSTR extension, LPCSTR defaultName, UINT filterString,
                   LPCSTR filterTail, const CString& folder)
{
    const CString filter = LoadNavigatorString(filterString) + filterTail;
    DWORD flags = OFN_HIDEREADONLY;
    if (!open) flags |= OFN_OVERWRITEPROMPT;
    CFileDialog dialog(open, extension, defaultName, flags, filter, parent);
    dialog.m_ofn.Flags &= ~DWORD(OFN_SHOWHELP);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return CString();
    return dialog.GetPathName();
}

void reportFileError(CWnd* parent, UINT textString, LPCSTR path)
{
    const CString text = FormatResourceText(LoadNavigatorString(textString), path);
    ::MessageBox(parent != nullptr ? parent->GetSafeHwnd() : nullptr, text, LoadNavigatorString(kStrListFileCaption),
                 MB_OK | MB_ICONWARNING);
}

bool holdsComposedEntry(const CResult& result)
{
    return result.GetRequest() != nullptr && IsComposedEntry(*result.GetRequest());
}

} // namespace

void CMainFrame::refillResults()
{
    if (CMainView* view = GetMainView())
        if (ResultGrid* grid = view->GetResultGrid()) grid->Remplir();
    if (CHierView* hier = GetHierView()) hier->SetMode(kModeResult);
}

BOOL CMainFrame::askToSaveList()
{
    CListResult* list = m_pConfigur->GetListResult();
    if (list == nullptr || !list->IsModified()) return TRUE;
    int answer = IDYES;
    if (!m_pConfigur->IsConfigureMode())
        answer = ::MessageBox(GetSafeHwnd(), LoadNavigatorString(kStrSaveListQuestion),
                              LoadNavigatorString(kStrNavigatorCaption), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return FALSE;
    // A list the user wanted kept and that could not be saved is not thrown away.
    return answer == IDNO || SaveList() == 1;
}

int CMainFrame::NewList()
{
    if (m_pConfigur == nullptr || m_pConfigur->GetListResult() == nullptr || !askToSaveList()) return 1;
    CListResult* list = m_pConfigur->GetListResult();
    SetRedraw(FALSE);
    list->RemoveAll();
    list->SetModified(FALSE);
    refillResults();
    SetRedraw(TRUE);
    return 1;
}

int CMainFrame::OpenList()
{
    if (m_pConfigur == nullptr || m_pConfigur->GetListResult() == nullptr || !askToSaveList()) return 0;
    const CString& ini = m_pConfigur->GetIniFile();
    const CString path = askForFile(this, TRUE, "cst", nullptr, kStrListFilter, " (*.cst)|*.cst||", ProjectFolder(ini));
    if (path.IsEmpty()) return 0;
    SetRedraw(FALSE);
    const ListFileStatus status = ReadListFile(path, *m_pConfigur);
    if (status == ListFileStatus::cannotOpen) {
        // Nothing was read: the list and the file it is saved to stay as they were.
        SetRedraw(TRUE);
        return 0;
    }
    CListResult* list = m_pConfigur->GetListResult();
    if (status == ListFileStatus::done) {
        m_pConfigur->SetListFile(path);
        CTaskCATX task;
        if (task.Open(m_pConfigur->GetTask(), CTaskCATX::kDatabase, WORD(m_pConfigur->GetQtyVisMode()),
                      WORD(m_pConfigur->GetCatInterfaceMode())) >= 0) {
            for (int i = 0; i < list->GetCount(); ++i) list->GetAt(i)->LoadRefData();
            task.Close();
        }
    } else {
        // The list was emptied; the file it is saved to stays the previous one, so that a
        // later save never writes over the file that could not be read.
        reportFileError(this, kStrListUnreadable, path);
    }
    list->SetModified(FALSE);
    // Refilled in both cases: the grid must never show results the list no longer holds.
    refillResults();
    SetRedraw(TRUE);
    Invalidate();
    return 1;
}

int CMainFrame::SaveList()
{
    if (m_pConfigur == nullptr || m_pConfigur->GetListResult() == nullptr) return 0;
    if (m_pConfigur->IsConfigureMode()) return 1;
    CListResult* list = m_pConfigur->GetListResult();
    CString path = m_pConfigur->GetListFile();
    if (SessionUsesPlainList(*m_pConfigur) && path.IsEmpty()) {
        path = ProjectFolder(m_pConfigur->GetIniFile()) + "TMP.LST";
        m_pConfigur->SetListFile(path);
    }
    bool composed = false;
    for (int i = 0; i < list->GetCount() && !composed; ++i) composed = holdsComposedEntry(*list->GetAt(i));
    if (composed) {
        if (::MessageBox(GetSafeHwnd(), LoadNavigatorString(kStrComposedQuestion),
                         LoadNavigatorString(kStrNavigatorCaption), MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
            return 0;
        for (int i = list->GetCount() - 1; i >= 0; --i)
            if (holdsComposedEntry(*list->GetAt(i))) list->RemoveAt(i);
        if (CHierView* hier = GetHierView()) hier->SetMode(kModeResult);
    }
    if (path.IsEmpty()) return SaveListAs();
    // An empty list is written like any other and counts as saved: the user can always
    // close a window whose list was emptied.
    switch (WriteListFile(path, *m_pConfigur)) {
    case ListFileStatus::done:
        list->SetModified(FALSE);
        return 1;
    case ListFileStatus::writeFailed:
        // The old file stays whole and the list stays modified: nothing was saved.
        reportFileError(this, kStrListWriteFailed, path);
        return 0;
    default:
        return 0;
    }
}

int CMainFrame::SaveListAs()
{
    if (m_pConfigur == nullptr) return 0;
    if (m_pConfigur->IsConfigureMode()) return 1;
    const CString previous = m_pConfigur->GetListFile();
    CString name;
    if (!previous.IsEmpty()) {
        const int slash = std::max(previous.ReverseFind('\\'), previous.ReverseFind('/'));
        name = previous.Mid(slash + 1);
    } else {
        name = LoadNavigatorString(kStrUntitledList);
    }
    const CString path = askForFile(this, FALSE, "cst", name, kStrListFilter, " (*.cst)|*.cst||",
                                    ProjectFolder(m_pConfigur->GetIniFile()));
    if (path.IsEmpty()) return 0;
    // The chosen file is the list's from now on, saved or not: a save that failed there
    // (a full disk, a folder not yet writable) is tried there again at the next Save or at
    // the exit question, instead of asking the user for a name once more.
    m_pConfigur->SetListFile(path);
    return SaveList() == 1 ? 1 : 0;
}

int CMainFrame::ImportText()
{
    if (m_pConfigur == nullptr) return 0;
    const CString path = askForFile(this, TRUE, "txt", nullptr, kStrTextFilter, " (*.txt)| *.txt||",
                                    ImportFolder(m_pConfigur->GetIniFile()));
    CMainView* view = GetMainView();
    if (path.IsEmpty() || view == nullptr || !view->ImportText(path)) return 0;
    if (CHierView* hier = GetHierView()) hier->SetMode(kModeResult);
    return 1;
}

int CMainFrame::exportResults(LPCSTR defaultName, LPCSTR extension, UINT filterString, LPCSTR filterTail,
                              int (CMainView::*write)(LPCSTR))
{
    if (m_pConfigur == nullptr) return 0;
    const CString path = askForFile(this, FALSE, extension, defaultName, filterString, filterTail,
                                    ExportFolder(m_pConfigur->GetIniFile()));
    CMainView* view = GetMainView();
    if (path.IsEmpty() || view == nullptr || !(view->*write)(path)) return 0;
    if (CHierView* hier = GetHierView()) hier->SetMode(kModeResult);
    return 1;
}

int CMainFrame::ExportText()
{
    return exportResults("EXPORT.TXT", "txt", kStrTextFilter, " (*.txt)| *.txt||", &CMainView::ExportText);
}

int CMainFrame::ExportXml()
{
    return exportResults("EXPORT.XML", "xml", kStrXmlFilter, " (*.xml)| *.xml||", &CMainView::ExportXml);
}

} // namespace cnavi
