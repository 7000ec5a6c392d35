// The drawing viewer's save as and print, and its entry for the navigator's windows.
#include "cnavi/drawing_viewer.h"
#include "cnavi/ctrl_wmf.h"
#include "cnavi/file_names.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_services.h"
#include "cnavi/program_start.h"

#include <afxdlgs.h>
#include <navres_ids.h>
#include <navres_viewer_ids.h>

namespace cnavi {
namespace {

// The drawing's file as the folders hold it: lower case, "n&" removed, the first "-" as "_".
CString StoredName(const CString& file)
{
    return WithFirstReplaced(WithoutText(LowerCopy(file), "n&"), '-', '_');
}

bool HoldsBytes(const CString& path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) && status.m_size > 0;
}

void Tell(CWnd* owner, UINT text, UINT icon)
{
    ::MessageBox(owner->GetSafeHwnd(), LoadNavigatorString(text), LoadNavigatorString(IDS_NAV_CAPTION), MB_OK | icon);
}

} // namespace

void CDrawingViewer::SaveDrawingAs()
{
    const int document = SelectedDocument();
    if (document < 0) return;
    const CString name = StoredName((*m_pFiles)[document]);
    const CString metafileName = WithExtension(name, ".wmf");
    const bool safe = NameStaysInFolder(name);
    const bool hasDxf = safe && HoldsBytes(Setting("PATH", "DXF", "") + name);
    const bool hasWmf = safe && HoldsBytes(Setting("PATH", "WMF", "") + metafileName);
    const UINT filter = hasDxf && hasWmf ? IDS_NAV_SAVE_BOTH_FILTER
                        : hasDxf         ? IDS_NAV_SAVE_DXF_FILTER
                        : hasWmf         ? IDS_NAV_SAVE_WMF_FILTER
                                         : 0;
    const CString filterText = filter != 0 ? LoadNavigatorString(filter) : CString();
    const CString folder = Setting("PATH", "AFFAIRE", "");
    CFileDialog dialog(FALSE, nullptr, FileNameOf(metafileName), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filterText.IsEmpty() ? nullptr : LPCSTR(filterText), this);
    if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    const CString chosen = dialog.GetPathName();

    CString source = name;
    CString sourceFolder;
    if (source.Find("pdf") >= 0) {
        sourceFolder = Setting("PATH", "PDF", "");
    } else {
        const bool metafile = LowerCopy(chosen).Find(".wmf") >= 0;
        if (!(metafile ? hasWmf : hasDxf)) {
            Tell(this, IDS_NAV_SAVE_FORM_MISSING, MB_ICONINFORMATION);
            SetFocus();
            return;
        }
        sourceFolder = Setting("PATH", metafile ? "WMF" : "DXF", "");
    }
    source = WithExtension(source, ExtensionOf(chosen));
    StartWaitCursor wait;
    if (!NameStaysInFolder(source) || !CopyFileTo(sourceFolder + source, chosen)) {
        wait.End();
        Tell(this, IDS_NAV_COPY_FAILED, MB_ICONEXCLAMATION);
    }
    SetFocus();
}

void CDrawingViewer::Print()
{
    CString title;
    const int line = m_drawings.GetCurSel();
    if (line >= 0) {
        char text[256] = {};
        m_drawings.GetText(line, text, sizeof text);
        title = text;
    }
    if (title.IsEmpty()) {
        const int document = SelectedDocument();
        if (document >= 0 && document < m_pLabels->GetSize()) title = (*m_pLabels)[document];
    }
    for (int at = title.Find('\\'); at >= 0; at = title.Find('\\')) title.SetAt(at, ' ');
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.SetPrintTitle(title);
    m_pPicture->OnFilePrint();
}

namespace {

// The entry the navigator's windows open the viewer through.
INT_PTR RunViewer(const DrawingViewerCall& call)
{
    if (call.labels == nullptr || call.files == nullptr || call.types == nullptr) return IDCANCEL;
    CDrawingViewer viewer(call.owner);
    CWnd* frame = call.owner != nullptr ? call.owner->GetParentFrame() : nullptr;
    viewer.SetOwnerWindow(frame != nullptr ? frame : call.owner);
    viewer.SetSettingsFile(call.settingsFile);
    viewer.SetDocuments(call.labels, call.files, call.types);
    viewer.SetTitle(call.nodeLabel);
    viewer.SetNode(call.node);
    // The flag the main view hands over (1 unless the node's type is 2) changes nothing here.
    viewer.SetModelText(call.baseCode);
    viewer.SetHost(call.host);
    return viewer.DoModal();
}

struct ViewerFilesRegistration {
    ViewerFilesRegistration() { RegisteredOutputServices().runDrawingViewer = &RunViewer; }
    ~ViewerFilesRegistration() { RegisteredOutputServices().runDrawingViewer = nullptr; }
} viewerFilesRegistration;

} // namespace
} // namespace cnavi
