// The document list of a product (see list_doc.h): filling, opening, saving and dragging.
#include "cnavi/list_doc.h"
#include "cnavi/document_launch.h"
#include "cnavi/file_names.h"
#include "cnavi/nav_utils.h"
#include "cnavi/mm_node.h"
#include "cnavi/output_services.h"

#include <navres_ids.h>
#include <navres_viewer_ids.h>

#include <afxdlgs.h>
#include <mfc/splitter.h>

#include <algorithm>

namespace cnavi {
namespace {

constexpr COLORREF kWhiteMask = RGB(255, 255, 255);
constexpr COLORREF kFolderMask = RGB(192, 192, 192);
constexpr UINT kOpenCurrentItem = WM_USER + 18;
constexpr char kLabelMark = '\xA4';

// The list's pictures, in the order they are added, with their transparent colours.
constexpr struct {
    UINT id;
    COLORREF mask;
} kPictures[] = {{kImagePdf, kWhiteMask},       {kImageDrawings, kWhiteMask},  {kImageFolder, kFolderMask},
                 {kImageOpenFolder, kFolderMask}, {kImagePicture, kWhiteMask},   {kImageSpecial60, kWhiteMask},
                 {kImageSpecial61, kWhiteMask},   {kImageSpecial41, kWhiteMask}, {kImageSpecial62, kWhiteMask},
                 {kImageProduct, kWhiteMask}};

CString LoadText(UINT id) { return LoadNavigatorString(id); }

void ToVector(const CStringArray& labels, const CStringArray& files, const CWordArray& types, int first, int end,
              std::vector<DocumentEntry>& entries)
{
    entries.clear();
    entries.reserve(size_t(std::max(0, end - first)));
    for (int i = first; i < end; ++i) entries.push_back(DocumentEntry{labels[i], files[i], types[i]});
}

void FromVector(const std::vector<DocumentEntry>& entries, CStringArray& labels, CStringArray& files,
                CWordArray& types, int first)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        labels.SetAtGrow(first + int(i), entries[i].label);
        files.SetAtGrow(first + int(i), entries[i].file);
        types.SetAtGrow(first + int(i), entries[i].type);
    }
}

void InsertEntry(CStringArray& labels, CStringArray& files, CWordArray& types, int at, const CString& label,
                 const CString& file, WORD type)
{
    labels.InsertAt(at, label);
    files.InsertAt(at, file);
    types.InsertAt(at, type);
}

void ShowCopyFailure(CWnd* owner)
{
    ::MessageBox(owner != nullptr ? owner->GetSafeHwnd() : nullptr, LoadText(IDS_NAV_COPY_FAILED),
                 LoadText(IDS_NAV_CAPTION), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

BEGIN_MESSAGE_MAP(CDragOutline, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CDragOutline::Create(CWnd* host)
{
    if (!CWnd::Create("STATIC", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(0, 0, 0, 0), host, 100)) return FALSE;
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CDragOutline::OnPaint()
{
    CPaintDC dc(this);
    CRect frame;
    GetClientRect(&frame);
    CBrush white(RGB(255, 255, 255));
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&white);
    CPen* oldPen = dc.SelectObject(&black);
    dc.Rectangle(&frame);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

BEGIN_MESSAGE_MAP(CListDoc, CListHier)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_COMMAND(ID_NAV_OPEN_DOCUMENT_LINE, OnOpenCommand)
    ON_COMMAND(ID_NAV_SAVE_DOCUMENT_AS, OnSaveAsCommand)
END_MESSAGE_MAP()

CListDoc::CListDoc() = default;

CListDoc::~CListDoc()
{
    if (m_pDragFrame != nullptr) {
        m_pDragFrame->DestroyWindow();
        delete m_pDragFrame;
    }
}

int CListDoc::Init(LPCSTR settingsFile)
{
    CListHier::Init(0);
    if (HINSTANCE resources = NavigatorResources()) {
        for (const auto& picture : kPictures) {
            HBITMAP handle = ::LoadBitmap(resources, MAKEINTRESOURCE(picture.id));
            if (handle == nullptr) continue;
            CBitmap bitmap;
            bitmap.Attach(handle);
            AddImage(int(picture.id), &bitmap, picture.mask);
        }
    }
    m_strSettingsFile = settingsFile != nullptr ? settingsFile : "";
    m_bHidePdfLabels = IniGetInt(m_strSettingsFile, "PARAM", "HIDE_PDF_LABEL", 0);
    return m_bHidePdfLabels;
}

void CListDoc::SetNode(CMMNode* node, LPCSTR reference)
{
    m_arrNodes.RemoveAll();
    if (node != nullptr) m_arrNodes.Add(node);
    m_strReference = reference != nullptr ? reference : "";
    m_bHasModel = node != nullptr && node->HasModel() && node->GetNumber() != 0 ? 1 : 0;
}

void CListDoc::SetNodes(const CPtrArray& nodes, LPCSTR reference)
{
    m_arrNodes.Copy(nodes);
    m_strReference = reference != nullptr ? reference : "";
}

bool CListDoc::CollectDocuments()
{
    // Entries of earlier nodes wait in the collected set, newest first, until a node that
    // opens a section takes them in front of its heading.
    CStringArray collectedLabels, collectedFiles;
    CWordArray collectedTypes;
    bool nodeZeroOpened = false;
    for (int k = 0; k < m_arrNodes.GetSize(); ++k) {
        const CMMNode* node = static_cast<const CMMNode*>(m_arrNodes[k]);
        if (node == nullptr) continue;
        if (node->HasDocuments(nullptr, nullptr))
            node->GetDocuments(m_arrLabels, m_arrFiles, m_arrTypes, m_strReference, m_strSettingsFile);
        if (node->GetType() == kSectionType) {
            CString title;
            node->GetHeadingText(title);
            const int at = k > 0 ? 0 : std::max(0, int(m_arrLabels.GetSize()) - 1);
            InsertEntry(m_arrLabels, m_arrFiles, m_arrTypes, at, title, CString(), kSectionType);
            if (k == 0) nodeZeroOpened = true;
            for (int i = 0; i < collectedLabels.GetSize(); ++i)
                InsertEntry(m_arrLabels, m_arrFiles, m_arrTypes, 0, collectedLabels[i], collectedFiles[i],
                            collectedTypes[i]);
            collectedLabels.RemoveAll();
            collectedFiles.RemoveAll();
            collectedTypes.RemoveAll();
        }
        for (int i = 0; i < m_arrLabels.GetSize(); ++i)
            InsertEntry(collectedLabels, collectedFiles, collectedTypes, 0, m_arrLabels[i], m_arrFiles[i],
                        m_arrTypes[i]);
    }
    return nodeZeroOpened;
}

void CListDoc::Refresh()
{
    if (m_arrNodes.GetSize() == 0) return;
    m_arrLabels.RemoveAll();
    m_arrFiles.RemoveAll();
    m_arrTypes.RemoveAll();
    const bool nodeZeroOpened = CollectDocuments();
    ShowDocuments(m_arrLabels, m_arrFiles, m_arrTypes, nodeZeroOpened);
}

void CListDoc::ShowDocuments(const CStringArray& labels, const CStringArray& files, const CWordArray& types,
                             bool nodeZeroOpenedSection)
{
    SetRedraw(FALSE);
    ResetContent();
    const int count = int(std::min({labels.GetSize(), files.GetSize(), types.GetSize()}));
    std::vector<DocumentEntry> entries;
    ToVector(labels, files, types, 0, count, entries);

    const bool shown = BuildDocumentSections(*this, entries, nodeZeroOpenedSection, SectionLayout());

    m_arrLabels.RemoveAll();
    m_arrFiles.RemoveAll();
    m_arrTypes.RemoveAll();
    FromVector(entries, m_arrLabels, m_arrFiles, m_arrTypes, 0);

    m_bDocumentsShown = 0;
    if (m_bHasModel) AddLine(LoadText(IDS_NAV_DOC_PRODUCT), kLineExpanded, -1, kImageProduct, -1, kProductLine);
    if (shown) {
        SetCurLine(0);
        m_bDocumentsShown = 1;
    } else {
        // A line without a document: opening it does nothing.
        AddLine(LoadText(IDS_NAV_DOC_NONE), kLineExpanded, -1, kImageOpenFolder, -1, kInertLine);
    }
    SetRedraw(TRUE);
}

SectionOptions CListDoc::SectionLayout() const
{
    SectionOptions options;
    options.hidePdfLabels = m_bHidePdfLabels;
    CRect client;
    GetClientRect(&client);
    // The lines the list shows; a line height of 0 counts as 1.
    options.visibleLines = client.Height() / std::max(1, GetLineHeight()) - 1;
    options.typeName = &LoadText;
    return options;
}

void CListDoc::BuildSection(int parent, CStringArray& labels, CStringArray& files, CWordArray& types, int first)
{
    std::vector<DocumentEntry> entries;
    const int count = int(std::min({labels.GetSize(), files.GetSize(), types.GetSize()}));
    ToVector(labels, files, types, 0, count, entries);
    BuildDocumentSection(*this, parent, entries, std::min(std::max(first, 0), count), count, SectionLayout());
    FromVector(entries, labels, files, types, 0);
}

void CListDoc::ShowPlaceholder()
{
    // The documents go with their lines: none of them can be opened or saved any more.
    m_arrLabels.RemoveAll();
    m_arrFiles.RemoveAll();
    m_arrTypes.RemoveAll();
    m_bDocumentsShown = 0;
    ResetContent();
    AddLine(LoadText(IDS_NAV_DOC_PLACEHOLDER), kLineExpanded, -1, kImageOpenFolder, -1, kInertLine);
    Invalidate();
}

CString CListDoc::GetFirstPicture() const
{
    for (int i = 0; i < m_arrFiles.GetSize(); ++i)
        if (m_arrFiles[i].Find(".BMP") >= 0) return m_arrFiles[i];
    return CString();
}

int CListDoc::AddLine(LPCSTR text, UINT flags, int parent, int image, int openImage, DWORD data)
{
    const int line = InsertItem(text, flags, parent, image, openImage);
    if (line >= 0) SetItemDataById(line, data);
    return line;
}

void CListDoc::SetLineData(int line, DWORD data) { SetItemDataById(line, data); }

LONG CListDoc::SelectedData() const
{
    const int line = GetCurSel();
    return line >= 0 ? GetItemData(line) : -1;
}

void CListDoc::OpenDocument()
{
    const LONG data = SelectedData();
    if (IsEntryIndex(data)) LaunchFile(m_arrFiles[data]);
    else if (data == LONG(kDrawingsLine)) OpenDrawings();
    else if (data == LONG(kProductLine)) OpenProductOfView();
}

void CListDoc::OpenDrawings()
{
    if (m_arrNodes.GetSize() == 0) return;
    CMMNode* node = static_cast<CMMNode*>(m_arrNodes[0]);
    CString label;
    if (node != nullptr) node->GetLabel(label);
    // The list builds no results: without a host the viewer's checks stay off.
    DrawingViewerCall call{};
    call.owner = this;
    call.baseCode = "";
    call.settingsFile = m_strSettingsFile;
    call.labels = &m_arrLabels;
    call.files = &m_arrFiles;
    call.types = &m_arrTypes;
    call.flag = TRUE;
    call.nodeLabel = label;
    call.node = node;
    call.host = nullptr;
    RunDrawingViewer(call);
}

void CListDoc::OpenProductOfView()
{
    CFrameWnd* frame = GetParentFrame();
    if (frame == nullptr) return;
    CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(pane)) pane = splitter->GetPane(0, 0);
    if (pane != nullptr) pane->SendMessage(kOpenCurrentItem);
}

void CListDoc::LaunchFile(LPCSTR fileName)
{
    StartWaitCursor wait;
    CString name = fileName != nullptr ? fileName : "";
    if (const int mark = name.Find(kLabelMark); mark >= 0) name = name.Left(mark);
    const CString upper = UpperCopy(name);
    if (upper.Find(".PDF") >= 0 && upper.Find(".BMP") < 0) {
        wait.End();
        OpenPdfDocument(name, m_strSettingsFile);
        return;
    }
    CString folder, program, description;
    std::vector<ProgramArgument> arguments;
    UINT answer = 0;
    const bool safe = NameStaysInFolder(name);
    if (upper.Find(".BMP") >= 0) {
        name = WithFirstReplaced(name, '-', '_');
        IniGetString(m_strSettingsFile, program, "READERS", "BMP", "PBRUSH.EXE");
        IniGetString(m_strSettingsFile, folder, "PATH", "BMP", "");
        arguments = {{folder + name, true}};
        description = DescribeProgramStart(program, arguments);
        if (safe) answer = StartProgram(program, arguments);
    } else if (upper.Find(".EXE") >= 0) {
        IniGetString(m_strSettingsFile, folder, "PATH", "OTHERS", "");
        program = folder + name;
        description = program;
        if (safe && FindProgramWindow(program) != nullptr) return;
        if (safe) answer = StartProgram(program, {});
    } else {
        IniGetString(m_strSettingsFile, folder, "PATH", "OTHERS", "");
        description = folder + name;
        if (safe) answer = StartDocumentFile(m_strSettingsFile, folder + name, description);
    }
    if (answer < 32) {
        wait.End();
        ReportFailedStart(description);
    }
}

int CListDoc::SavableEntry(LONG data) const
{
    if (IsEntryIndex(data)) return int(data);
    if (data != LONG(kDrawingsLine)) return -1;
    for (int i = 0; i < m_arrFiles.GetSize(); ++i)
        if (m_arrFiles[i].Find(".DXF") >= 0 && m_arrTypes[i] != 1) return i;
    return -1;
}

void CListDoc::SaveDocumentAs()
{
    const int entry = SavableEntry(SelectedData());
    if (entry < 0) return;
    const CString file = m_arrFiles[entry];
    const CString proposed = FileNameOf(file);
    const UINT filter = file.Find(".PDF") >= 0   ? IDS_NAV_SAVE_PDF_FILTER
                        : file.Find(".BMP") >= 0 ? IDS_NAV_SAVE_BMP_FILTER
                                                 : IDS_NAV_SAVE_ANY_FILTER;
    CString resultPath;
    IniGetString(m_strSettingsFile, resultPath, "PARAM", "RESULT", "");
    CString folder = FolderOf(resultPath);
    const CString filterText = LoadText(filter);
    CFileDialog dialog(FALSE, nullptr, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filterText, this);
    if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    const CString chosen = dialog.GetPathName();

    CString source = WithFirstReplaced(file, '-', '_');
    const CString chosenUpper = UpperCopy(chosen);
    LPCSTR key = source.Find(".PDF") >= 0 ? "PDF"
                 : source.Find(".BMP") >= 0 ? "BMP"
                 : chosenUpper.Find(".WMF") >= 0 ? "WMF"
                                                 : "DXF";
    source = WithExtension(source, ExtensionOf(chosen));
    if (!NameStaysInFolder(source)) {
        ShowCopyFailure(this);
        return;
    }
    IniGetString(m_strSettingsFile, folder, "PATH", key, "");
    StartWaitCursor wait;
    if (!CopyFileTo(folder + source, chosen)) {
        wait.End();
        ShowCopyFailure(this);
    }
}

void CListDoc::OnLButtonDblClk(UINT flags, CPoint point)
{
    CListHier::OnLButtonDblClk(flags, point);
    OpenDocument();
}

void CListDoc::OnRButtonDown(UINT flags, CPoint point)
{
    CListHier::OnRButtonDown(flags, point);
    const int line = LineFromPoint(point.x, point.y);
    if (line >= 0) SetCurLine(line);
    HINSTANCE resources = NavigatorResources();
    HMENU menu = resources != nullptr ? ::LoadMenu(resources, MAKEINTRESOURCE(IDR_NAV_DOCUMENT_MENU)) : nullptr;
    if (menu == nullptr) return;
    HMENU popup = ::GetSubMenu(menu, 0);
    if (popup != nullptr) {
        if (SavableEntry(SelectedData()) < 0) ::EnableMenuItem(popup, ID_NAV_SAVE_DOCUMENT_AS, MF_BYCOMMAND | MF_GRAYED);
        CPoint at = point;
        ClientToScreen(&at);
        ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void CListDoc::OnLButtonDown(UINT flags, CPoint point)
{
    CListHier::OnLButtonDown(flags, point);
    m_ptDragStart = point;
    SetCapture();
    m_bDocDragging = 1;
}

void CListDoc::OnMouseMove(UINT flags, CPoint point)
{
    CListHier::OnMouseMove(flags, point);
    if (!m_bDocDragging || m_pDragHost == nullptr || m_pDragHost->GetSafeHwnd() == nullptr) return;
    if (m_pDragFrame == nullptr) {
        m_pDragFrame = new CDragOutline;
        if (!m_pDragFrame->Create(m_pDragHost)) {
            delete m_pDragFrame;
            m_pDragFrame = nullptr;
            return;
        }
    }
    CRect window;
    GetWindowRect(&window);
    CPoint corner(window.left + point.x - m_ptDragStart.x, window.top + point.y - m_ptDragStart.y);
    m_pDragHost->ScreenToClient(&corner);
    ::SetWindowPos(m_pDragFrame->m_hWnd, HWND_TOP, corner.x, corner.y, window.Width(), window.Height(), SWP_SHOWWINDOW);
    m_pDragFrame->Invalidate();
    m_pDragFrame->UpdateWindow();
}

void CListDoc::OnLButtonUp(UINT flags, CPoint point)
{
    CListHier::OnLButtonUp(flags, point);
    if (GetCapture() == this) ReleaseCapture();
    const bool wasDragging = m_bDocDragging != 0;
    m_bDocDragging = 0;
    if (m_pDragFrame != nullptr) {
        m_pDragFrame->DestroyWindow();
        delete m_pDragFrame;
        m_pDragFrame = nullptr;
    }
    if (!wasDragging || m_pDragHost == nullptr) return;
    CPoint at = point;
    ClientToScreen(&at);
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(at)) m_pDragHost->SendMessage(WM_COMMAND, ID_NAV_SAVE_DOCUMENT_AS);
}

void CListDoc::OnOpenCommand() { OpenDocument(); }

void CListDoc::OnSaveAsCommand() { SaveDocumentAs(); }

} // namespace cnavi
