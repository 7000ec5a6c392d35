// The drawing viewer: set-up, layout, the shown drawing, its nomenclature and the checks.
#include "cnavi/drawing_viewer.h"
#include "cnavi/consult_catx.h"
#include "cnavi/ctrl_wmf.h"
#include "cnavi/document_sections.h"
#include "cnavi/file_names.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_bars.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/nav_utils.h"
#include "cnavi/nomenclature.h"
#include "cnavi/program_start.h"

#include <navres_viewer_ids.h>
#include <widgetry/grid_view.h>

#include <map>

namespace cnavi {
namespace {

constexpr UINT kToolBarId = 0xE800;
constexpr UINT kGridId = 1009;
constexpr UINT kPictureId = 1223;
constexpr DWORD kPictureStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr int kFittingDocuments = 20;
constexpr int kRowHeight = 21;
constexpr int kMinimumWidth = 600, kMinimumHeight = 350;
constexpr WORD kViewerMainDocumentType = 1;
constexpr char kViewerFolderSeparator = '\\';
const UINT kViewerCellChangeMessage = ::RegisterWindowMessage("CellChange");
const CSize kButtonSize(25, 25), kImageSize(18, 18);

// Commands that need a drawing shown, and the two that need a nomenclature row.
constexpr UINT kViewCommands[] = {ID_NAV_VIEWER_ZOOM_IN, ID_NAV_VIEWER_ZOOM_OUT, ID_NAV_VIEWER_COPY,
                                  ID_NAV_SAVE_DOCUMENT_AS, ID_NAV_VIEWER_PRINT};
constexpr UINT kCheckCommands[] = {ID_NAV_VIEWER_CHECK, ID_NAV_VIEWER_UNCHECK};

void AddListBitmap(CListHier& list, UINT id, COLORREF mask)
{
    HINSTANCE resources = NavigatorResources();
    HBITMAP handle = resources != nullptr ? ::LoadBitmap(resources, MAKEINTRESOURCE(id)) : nullptr;
    if (handle == nullptr) return;
    CBitmap bitmap;
    bitmap.Attach(handle);
    list.AddImage(int(id), &bitmap, mask);
}

} // namespace

BEGIN_MESSAGE_MAP(CDrawingViewer, CDialog)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_NAV_VIEWER_CLOSE, OnCloseCommand)
    ON_COMMAND(ID_NAV_VIEWER_ZOOM_IN, OnZoomIn)
    ON_COMMAND(ID_NAV_VIEWER_ZOOM_OUT, OnZoomOut)
    ON_COMMAND(ID_NAV_VIEWER_CHECK, OnCheck)
    ON_COMMAND(ID_NAV_VIEWER_UNCHECK, OnUncheck)
    ON_COMMAND(ID_NAV_VIEWER_COPY, OnCopy)
    ON_COMMAND(ID_NAV_VIEWER_PRINT, OnPrint)
    ON_COMMAND(ID_NAV_SAVE_DOCUMENT_AS, OnSaveAs)
    ON_LBN_SELCHANGE(IDC_NAV_VIEWER_DRAWINGS, OnSelectionChange)
    ON_REGISTERED_MESSAGE(kViewerCellChangeMessage, OnGridCellChange)
END_MESSAGE_MAP()

CDrawingViewer::CDrawingViewer(CWnd* owner) : m_pPicture(new CCtrlWmf), m_pOwner(owner)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_DRAWING_VIEWER), owner);
}

CDrawingViewer::~CDrawingViewer()
{
    // The control goes with its window, as every view does; one whose window was never made
    // is deleted here (the pointer must not be read once the window has gone).
    if (!m_bPictureShown) delete m_pPicture;
}

void CDrawingViewer::SetDocuments(CStringArray* labels, CStringArray* files, CWordArray* types)
{
    m_pLabels = labels;
    m_pFiles = files;
    m_pTypes = types;
}

CString CDrawingViewer::Setting(LPCSTR section, LPCSTR key, LPCSTR fallback) const
{
    CString value;
    IniGetString(m_strSettingsFile, value, section, key, fallback);
    return value;
}

BOOL CDrawingViewer::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, kToolBarId) ||
        !LoadNavigatorToolBar(m_toolBar, IDR_NAV_VIEWER_TOOLS)) {
        TRACE0("Failed to create toolbarDxf\n");
        EndDialog(-1);
        return -1;
    }
    m_toolBar.SetSizes(kButtonSize, kImageSize);
    EnableViewCommands(FALSE);
    for (UINT command : kCheckCommands) SetToolButtonState(&m_toolBar, command, FALSE, FALSE);

    const int count = m_pFiles != nullptr ? int(m_pFiles->GetSize()) : 0;
    int drawings = 0;
    for (int i = 0; i < count; ++i) drawings += LowerCopy((*m_pFiles)[i]).Find("dxf") >= 0 ? 1 : 0;
    m_bSingleDrawing = drawings == 1 ? 1 : 0;
    SetWindowText(m_strTitle);

    m_drawings.SubclassDlgItem(IDC_NAV_VIEWER_DRAWINGS, this);
    m_drawings.Init(0);
    AddListBitmap(m_drawings, 131, RGB(255, 255, 255));
    AddListBitmap(m_drawings, IDB_NAV_DOC_DRAWINGS, RGB(255, 255, 255));
    AddListBitmap(m_drawings, IDB_NAV_DOC_FOLDER, RGB(192, 192, 192));
    AddListBitmap(m_drawings, IDB_NAV_DOC_OPEN_FOLDER, RGB(192, 192, 192));
    AddListBitmap(m_drawings, IDB_NAV_DOC_PICTURE, RGB(192, 192, 192));
    FillDrawingsList();

    if (m_bSingleDrawing) {
        m_panel.Create(CRect(0, 0, 0, 0), this);
        m_drawings.ShowWindow(SW_HIDE);
        m_panel.GetList().SetNode(m_pNode, TRUE);
    }
    if (m_bNomenclature) m_grid.Create(kGridId, this);
    m_bPictureShown = m_pPicture->CreateEx(0, CCtrlWmf::windowClassName, "", kPictureStyle, CRect(0, 0, 0, 0), this,
                                           kPictureId);

    m_bInitialised = TRUE;
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    ShowSelectedDrawing();
    return TRUE;
}

void CDrawingViewer::FillDrawingsList()
{
    const int count = m_pFiles != nullptr ? int(m_pFiles->GetSize()) : 0;
    const bool fits = count < kFittingDocuments;
    const UINT folderFlags = fits ? kLineLastExpanded : kLineLast;
    std::map<CString, int> folders;
    int firstDrawing = -1;
    for (int i = 0; i < count && i < m_pLabels->GetSize() && i < m_pTypes->GetSize(); ++i) {
        const CString label = (*m_pLabels)[i];
        if (label.IsEmpty()) continue;
        const CString file = LowerCopy((*m_pFiles)[i]);
        if (file.Find("n&") >= 0) m_bNomenclature = 1;
        if (file.Find("dxf") < 0 || (*m_pTypes)[i] == kViewerMainDocumentType) continue;
        int parent = -1, start = 0;
        CString path;
        for (int cut = label.Find(kViewerFolderSeparator); cut >= 0; cut = label.Find(kViewerFolderSeparator, start)) {
            const CString part = label.Mid(start, cut - start);
            start = cut + 1;
            path += part + kViewerFolderSeparator;
            auto known = folders.find(path);
            if (known == folders.end()) {
                const int line = m_drawings.InsertItem(part, folderFlags, parent, IDB_NAV_DOC_FOLDER,
                                                       IDB_NAV_DOC_OPEN_FOLDER);
                if (line >= 0) m_drawings.SetItemDataById(line, kInertLine);
                known = folders.emplace(path, line).first;
            }
            if (known->second >= 0) parent = known->second;
        }
        const int line = m_drawings.InsertItem(label.Mid(start), kLineLastExpanded, parent, IDB_NAV_DOC_DRAWINGS, -1);
        if (line >= 0) m_drawings.SetItemDataById(line, DWORD(i));
        if (firstDrawing < 0) firstDrawing = line;
    }
    if (!fits) return;
    if (m_drawings.CListBox::GetCount() == 1) m_drawings.SetCurSel(0);
    else if (firstDrawing >= 0) {
        const LONG found = m_drawings.FindItem(firstDrawing, 0, 0);
        if (found >= 0 && (DWORD(found) >> 16) != 0xFFFF) m_drawings.SetCurSel(int(DWORD(found) >> 16));
    }
}

void CDrawingViewer::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CDrawingViewer::LayOut(int width, int height)
{
    if (!m_bInitialised || (WORD(width) == m_nLastWidth && WORD(height) == m_nLastHeight)) return;
    m_nLastWidth = WORD(width);
    m_nLastHeight = WORD(height);
    const int W = std::max(width, kMinimumWidth), H = std::max(height, kMinimumHeight);
    CRect place(0, 0, 0, 0);
    if (CWnd* marker = GetDlgItem(IDC_NAV_VIEWER_TOOLBAR_PLACE)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    const int h = place.Height();
    m_toolBar.MoveWindow(1, place.top, width, h);
    CWnd* list = m_bSingleDrawing ? static_cast<CWnd*>(&m_panel) : static_cast<CWnd*>(&m_drawings);
    const int split = 2 * W / 5;
    if (m_grid.GetSafeHwnd() != nullptr) {
        list->MoveWindow(CRect(10, h + 5, split - 10, 3 * H / 5));
        m_grid.MoveWindow(CRect(10, 3 * H / 5 + 10, split - 10, H - 40));
    } else {
        list->MoveWindow(CRect(10, h + 5, split - 10, H - h - 10));
    }
    if (m_pPicture->GetSafeHwnd() != nullptr) m_pPicture->MoveWindow(split, h + 5, 3 * W / 5 - 15, H - h - 45);
}

int CDrawingViewer::SelectedDocument() const
{
    const int line = m_drawings.GetCurSel();
    if (line < 0) return -1;
    const LONG data = m_drawings.GetItemData(line);
    return data >= 0 && m_pFiles != nullptr && data < m_pFiles->GetSize() ? int(data) : -1;
}

void CDrawingViewer::EnableViewCommands(BOOL enable)
{
    for (UINT command : kViewCommands) SetToolButtonState(&m_toolBar, command, FALSE, enable);
}

void CDrawingViewer::ShowSelectedDrawing()
{
    StartWaitCursor wait;
    const int line = m_drawings.GetCurSel();
    if (line < 0) return;
    const int document = SelectedDocument();
    if (document < 0) {
        m_pPicture->LoadFile("");
        m_pPicture->Invalidate();
        if (m_grid.GetSafeHwnd() != nullptr) m_grid.SetRowCount(1);
        EnableViewCommands(FALSE);
        for (UINT command : kCheckCommands) SetToolButtonState(&m_toolBar, command, FALSE, FALSE);
        m_nSelection = line;
        return;
    }
    const CString file = (*m_pFiles)[document];
    const CString name = WithoutText(WithFirstReplaced(LowerCopy(file), '-', '_'), "n&");
    if (m_grid.GetSafeHwnd() != nullptr) {
        ShowNomenclature(file);
        // Without an owner that takes references the checks stay off.
        for (UINT command : kCheckCommands) SetToolButtonState(&m_toolBar, command, FALSE, m_pHost != nullptr);
    }
    // The metafile of the same name: a name without a three-letter extension has none, and
    // a name that leaves its folder is never read.
    CString path;
    const int length = name.GetLength();
    if (length >= 4 && name[length - 4] == '.' && NameStaysInFolder(name))
        path = Setting("PATH", "WMF", "") + name.Left(length - 3) + "wmf";
    m_pPicture->LoadFile(path);
    m_pPicture->Invalidate();
    EnableViewCommands(TRUE);
    m_nSelection = line;
}

void CDrawingViewer::ShowNomenclature(LPCSTR fileName)
{
    m_references.RemoveAll();
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.SetRowCount(1);
    const CString file = fileName != nullptr ? fileName : "";
    if (file.IsEmpty()) return;
    m_strKey = NomenclatureKey(file);
    CString text;
    if (m_pNode != nullptr && !m_strKey.IsEmpty()) {
        CTaskCATX task;
        task.Open(Setting("PARAM", "TASK", "CNAVI"), CTaskCATX::kDatabase, 1371, 1280);
        m_pNode->GetTextByKey(m_strKey, text);
        task.Close();
    }
    const std::vector<NomenclatureRow> rows = ParseNomenclature(text);
    if (m_grid.GetSafeHwnd() == nullptr) {
        for (const NomenclatureRow& row : rows) m_references.Add(row.reference);
        return;
    }
    m_grid.SetRowCount(UINT(rows.size() + 1));
    for (size_t i = 0; i < rows.size(); ++i) {
        const UINT row = UINT(i + 1);
        const NomenclatureRow& entry = rows[i];
        m_references.Add(entry.reference);
        m_grid.SetCellText(row, CNomenclatureGrid::kNameColumn, entry.name, FALSE);
        m_grid.SetCellText(row, CNomenclatureGrid::kConnectorColumn, entry.connector, FALSE);
        const int bracket = entry.reference.Find('(');
        m_grid.SetCellText(row, CNomenclatureGrid::kReferenceColumn,
                           bracket >= 0 ? entry.reference.Left(bracket) : entry.reference, FALSE);
        const BOOL checked = FindChecked(CheckedEntry(row)) >= 0;
        m_grid.SetCellText(row, CNomenclatureGrid::kCheckColumn, checked ? "s" : "", FALSE);
        m_grid.SetRowHeight(row, kRowHeight);
    }
    m_grid.Invalidate();
}

CString CDrawingViewer::RowName(UINT row)
{
    for (UINT at = row; at >= 1; --at) {
        const CString name = m_grid.GetText(at, CNomenclatureGrid::kNameColumn);
        if (!name.IsEmpty()) return name;
    }
    return CString();
}

CString CDrawingViewer::CheckedEntry(UINT row)
{
    const CString reference = row >= 1 && int(row) <= m_references.GetSize() ? m_references[row - 1] : CString();
    return m_strKey + ":" + RowName(row) + ":" + reference;
}

int CDrawingViewer::FindChecked(const CString& entry) const
{
    for (int i = 0; i < m_checked.GetSize(); ++i)
        if (m_checked[i] == entry) return i;
    return -1;
}

UINT CDrawingViewer::CurrentRow()
{
    const DWORD cell = m_grid.GetSafeHwnd() != nullptr ? m_grid.GetCurrentCell() : DWORD(-1);
    if (cell == DWORD(-1)) return 0;
    const UINT row = GridRow(cell);
    return row >= 1 && int(row) <= m_references.GetSize() ? row : 0;
}

void CDrawingViewer::CheckReference()
{
    const UINT row = CurrentRow();
    if (row == 0 || m_grid.GetText(row, CNomenclatureGrid::kReferenceColumn).IsEmpty()) return;
    if (m_grid.GetText(row, CNomenclatureGrid::kCheckColumn) == "s") return;
    m_grid.SetCellText(row, CNomenclatureGrid::kCheckColumn, "s", TRUE);
    m_checked.Add(CheckedEntry(row));
}

void CDrawingViewer::UncheckReference()
{
    const UINT row = CurrentRow();
    if (row == 0 || m_grid.GetText(row, CNomenclatureGrid::kReferenceColumn).IsEmpty()) return;
    if (m_grid.GetText(row, CNomenclatureGrid::kCheckColumn) != "s") return;
    m_grid.SetCellText(row, CNomenclatureGrid::kCheckColumn, "", TRUE);
    if (const int at = FindChecked(CheckedEntry(row)); at >= 0) m_checked.RemoveAt(at);
}

LRESULT CDrawingViewer::OnGridCellChange(WPARAM, LPARAM)
{
    if (m_pHost == nullptr) return 0;
    const UINT row = CurrentRow();
    if (row == 0) return 0;
    if (m_grid.GetText(row, CNomenclatureGrid::kCheckColumn) != "s") CheckReference();
    else UncheckReference();
    return 0;
}

void CDrawingViewer::CloseAndApply()
{
    for (int i = 0; i < m_checked.GetSize(); ++i) {
        const CString& entry = m_checked[i];
        const int first = entry.Find(':');
        const int second = first >= 0 ? entry.Find(':', first + 1) : -1;
        if (second >= 0 && m_pHost != nullptr) m_pHost->AddComposedEntry(m_strModelText, entry.Mid(second + 1));
    }
    m_checked.RemoveAll();
    EndDialog(IDOK);
}

void CDrawingViewer::OnClose() { CloseAndApply(); }
void CDrawingViewer::OnCloseCommand() { CloseAndApply(); }
void CDrawingViewer::OnZoomIn() { m_pPicture->ZoomIn(); }
void CDrawingViewer::OnZoomOut() { m_pPicture->ZoomOut(); }
void CDrawingViewer::OnCheck() { CheckReference(); }
void CDrawingViewer::OnUncheck() { UncheckReference(); }
void CDrawingViewer::OnCopy() { m_pPicture->CopyToClipboard(); }
void CDrawingViewer::OnPrint() { Print(); }
void CDrawingViewer::OnSaveAs() { SaveDrawingAs(); }
void CDrawingViewer::OnSelectionChange() { ShowSelectedDrawing(); }

} // namespace cnavi
