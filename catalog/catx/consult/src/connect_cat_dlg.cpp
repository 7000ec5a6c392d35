// The "Connect a catalog" dialog: the open dialog's child that lists the catalogues of a
// kind found in the shown folder (or below it), and the chosen list that "Connect" fills.
#include "consult/connect_cat_dlg.h"

#include "connect_cat_ids.h"
#include "consult/consult_ids.h"
#include "consult/consult_text.h"

#include "catx/catx_app.h"
#include "catx_module.h"

#include <blobex/blobex.h>

#include <algorithm>

#include <dlgs.h>

BEGIN_MESSAGE_MAP(CConnectCatDlg, CFileDialog)
    ON_LBN_DBLCLK(1000, OnDblClkCatalogue)
    ON_CBN_SELCHANGE(1500, OnSelChangeKind)
    ON_BN_CLICKED(608, OnSearch)
    ON_WM_PAINT()
END_MESSAGE_MAP()

using namespace catx::consult;

namespace {

enum : UINT {
    dlgIdConnect = 1,
    idCatalogues = 1000,
    idFolder = 1088,
    idFolderList = 1121,
    idDirectoriesLabel = 1400,
    idCatalogueGroup = 1401,
    idKinds = 1500,
    idSearch = 608,
    idChildTemplate = 137,
    idOlderTemplate = 1536,
};

constexpr int translationBuffer = 80;
// The file dialog's title, as the older style's template gives it.
constexpr char dialogTitle[] = "Connect a catalog";
// Longer folder names are not examined, nor anything below them.
constexpr int longestFolder = 247;
// A folder name longer than this is shown as its first 3 characters, "..." and its last 24.
constexpr int shownFolder = 30;

// The lines the bits of a kinds set add to the kind combo, in the order they are tested.
struct KindLine {
    DWORD bit;
    DWORD kind;
    UINT label;
    UINT key;
};
constexpr KindLine kindLines[] = {
    {0x1, 1, IDS_CONNECT_MASTER, IDS_CONNECT_LIB_CAT_GRP},
    {0x40, 2, IDS_CONNECT_DIVISION, IDS_CONNECT_LIB_CAT_CHAP},
    {0x4, 5, IDS_CONNECT_ARTICLE, IDS_CONNECT_LIB_CAT_ART},
    {0x8, 6, IDS_CONNECT_SYMBOL, IDS_CONNECT_LIB_CAT_SYMB},
    {0x2, 3, IDS_CONNECT_USER, IDS_CONNECT_LIB_CAT_ADD},
    {0x100, 4, IDS_CONSULT_STANDARD, IDS_CONSULT_LIB_CAT_STD},
    {0x80, 6, IDS_CONNECT_SYMBOL, IDS_CONNECT_LIB_CAT_SYMB},
    {0x80, 5, IDS_CONNECT_ARTICLE, IDS_CONNECT_LIB_CAT_ART},
};

CString resourceFileOfTask()
{
    CAdminTask* task = catxApp() != nullptr ? catxApp()->GetTask(0) : nullptr;
    return task != nullptr ? task->GetResourceFile() : CString();
}

// The process's current folder; empty when it cannot be read into 260 characters.
CString currentFolder()
{
    char folder[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectory(MAX_PATH, folder);
    return length > 0 && length < MAX_PATH ? CString(folder) : CString();
}

CString shortened(const CString& folder)
{
    if (folder.GetLength() <= shownFolder) return folder;
    return folder.Left(3) + "..." + folder.Right(24);
}

// A sub-folder's path, with the separator the folder already uses.
CString childPath(const CString& folder, const char* name)
{
    const char separator = folder.Find('/') >= 0 ? '/' : '\\';
    CString path = folder;
    if (path.IsEmpty() || path[path.GetLength() - 1] != separator) path += separator;
    return path + name;
}

bool sameCatalogue(const CCatInfo& a, DWORD kind, const CString& code, const CString& name)
{
    return a.GetKind() == kind && a.GetCode() == code && a.GetName() == name;
}

// Moves a control of the file dialog to a place given in dialog units.
void place(HWND frame, HWND control, int x, int y)
{
    if (control == NULL) return;
    RECT r{x, y, x, y};
    MapDialogRect(frame, &r);
    SetWindowPos(control, HWND_TOP, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

CConnectCatDlg::CConnectCatDlg(LPCSTR defaultExt, LPCSTR, LPCSTR filter, DWORD flags, LPCSTR, CWnd* pParent)
    : CFileDialog(TRUE, defaultExt, "*.zzzzz", flags | OFN_ENABLETEMPLATE, filter, pParent)
{
    SetTemplate(idOlderTemplate, idChildTemplate);
    m_ofn.hInstance = catx::moduleInstance();
    m_ofn.lpstrTitle = dialogTitle;
}

CConnectCatDlg::~CConnectCatDlg()
{
    while (!m_kindItems.IsEmpty()) delete static_cast<CCatTypeItem*>(m_kindItems.RemoveHead());
}

void CConnectCatDlg::SetInitialDir(LPCSTR path)
{
    m_ofn.lpstrInitialDir = path;
}

void CConnectCatDlg::DoDataExchange(CDataExchange* pDX)
{
    CFileDialog::DoDataExchange(pDX);
    DDX_Control(pDX, idKinds, m_kindCombo);
    DDX_Control(pDX, idCatalogues, m_catalogueList);
}

BOOL CConnectCatDlg::OnInitDialog()
{
    for (int id : {stc3, edt1, cmb1, chx1}) HideControl(id);
    if (CWnd* name = GetDlgItem(edt1)) name->SetWindowText("Junkz");
    m_strResourceFile = resourceFileOfTask();
    m_bFirstPaint = TRUE;
    CFileDialog::OnInitDialog();
    FillKinds();
    m_kindCombo.SetCurSel(0);
    OnSelChangeKind();
    return FALSE;
}

// The file dialog is complete only now: its own layout and texts are done, so the
// catalogue part takes the place of its file list here.
void CConnectCatDlg::OnInitDone()
{
    LayOutFileDialog();
    Translate();
    m_catalogueList.SetFocus();
    if (CWnd* frame = GetParent()) frame->CenterWindow();
}

void CConnectCatDlg::FillKinds()
{
    while (!m_kindItems.IsEmpty()) delete static_cast<CCatTypeItem*>(m_kindItems.RemoveHead());
    m_kindCombo.ResetContent();
    for (const KindLine& line : kindLines) {
        if ((m_dwKinds & line.bit) == 0) continue;
        const CString label = TranslatedString(m_strResourceFile, line.key, line.label, translationBuffer);
        m_kindCombo.AddString(label);
        m_kindItems.AddTail(new CCatTypeItem{line.kind, label});
    }
}

void CConnectCatDlg::LayOutFileDialog()
{
    CWnd* frame = GetParent();
    if (frame == nullptr) return;
    const HWND f = frame->m_hWnd;
    for (int id : {IDOK, lst1}) ::ShowWindow(::GetDlgItem(f, id), SW_HIDE);
    // The look-in row stays at the top; this dialog comes under it, and the Cancel button
    // and the file-type label join the catalogue part.
    constexpr int top = 22;
    place(f, ::GetDlgItem(f, stc4), 7, 8);
    place(f, ::GetDlgItem(f, cmb2), 48, 6);
    place(f, ::FindWindowEx(f, NULL, "ToolbarWindow32", NULL), 222, 5);
    place(f, m_hWnd, 0, top);
    place(f, ::GetDlgItem(f, stc2), 7, top + 17);
    place(f, ::GetDlgItem(f, IDCANCEL), 218, top + 32);

    frame->ModifyStyle(WS_THICKFRAME, 0);
    frame->ModifyStyleEx(WS_EX_CONTEXTHELP, WS_EX_CONTROLPARENT);
    RECT child;
    ::GetWindowRect(m_hWnd, &child);
    RECT origin{0, top, 0, top};
    MapDialogRect(f, &origin);
    RECT client;
    frame->GetClientRect(&client);
    RECT outer{0, 0, std::max<LONG>(client.right, child.right - child.left), origin.top + child.bottom - child.top};
    AdjustWindowRectEx(&outer, DWORD(frame->GetStyle()), FALSE, DWORD(frame->GetExStyle()));
    frame->SetWindowPos(NULL, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CConnectCatDlg::Translate()
{
    CWnd* frame = GetParent();
    const struct {
        CWnd* window;
        UINT control, key;
    } labels[] = {
        {frame, 0, IDS_CONNECT_TITLE_CONNECT_CAT},
        {this, idDirectoriesLabel, IDS_CONNECT_LIB_DIR},
        {frame, stc4, IDS_CONNECT_LIB_DRIVES},
        {frame, stc2, IDS_CONNECT_LIB_LISTFILE},
        {this, idCatalogueGroup, IDS_CONSULT_GRP_CATALOG},
        {this, idSearch, IDS_CONSULT_BUT_SEARCH},
        {this, dlgIdConnect, IDS_CONSULT_BUT_CONNECT_CAT},
        {frame, IDCANCEL, IDS_CONSULT_BUT_QUIT},
    };
    for (const auto& label : labels)
        if (label.window != nullptr)
            TranslateControl(label.window, label.control, m_strResourceFile, label.key, translationBuffer);
}

void CConnectCatDlg::OnSelChangeKind()
{
    m_catalogueList.ResetContent();
    m_found.RemoveAll();
    const int line = m_kindCombo.GetCurSel();
    if (line != CB_ERR) {
        POSITION pos = m_kindItems.FindIndex(line);
        if (pos != NULL) m_dwKinds = static_cast<CCatTypeItem*>(m_kindItems.GetAt(pos))->kind;
    }
    Refresh(FALSE);
}

void CConnectCatDlg::OnSearch() { Refresh(TRUE); }

void CConnectCatDlg::OnFolderChange()
{
    SetDlgItemText(idFolder, shortened(currentFolder()));
    CFileDialog::OnFolderChange();
    Refresh(FALSE);
    m_catalogueList.UpdateWindow();
}

void CConnectCatDlg::OnLBSelChangedNotify(UINT nIDBox, UINT, UINT)
{
    if (nIDBox == idFolderList) Refresh(FALSE);
}

BOOL CConnectCatDlg::Refresh(BOOL search)
{
    if (!::IsWindow(m_catalogueList.m_hWnd)) return FALSE;
    m_found.RemoveAll();
    const CString folder = currentFolder();
    m_catalogueList.ResetContent();
    m_catalogueList.SetRedraw(FALSE);
    m_catalogueList.SetHorizontalExtent(0);
    WORD widest = 0;
    {
        CCatxWait wait;
        if (m_dwKinds >= 1 && m_dwKinds <= 8 && !folder.IsEmpty()) Scan(folder, search, widest);
    }
    m_catalogueList.SetRedraw(TRUE);
    m_catalogueList.Invalidate();
    m_catalogueList.SetHorizontalExtent(widest);
    if (m_catalogueList.GetCount() > 0) m_catalogueList.SetCurSel(0);
    return TRUE;
}

// A catalogue that names no master is its own master.
BOOL CConnectCatDlg::Listed(DWORD kind, const CString& code, const CString& master) const
{
    const CString own = master.IsEmpty() ? code : master;
    switch (kind) {
    case 1: return own == code;
    case 2: return own == m_strMasterCode && code != own;
    case 5:
    case 6: return master == m_strMasterCode;
    case 3:
    case 4: return TRUE;
    }
    return FALSE;
}

// Depth first; the length limit bounds the depth, and links to folders are not followed
// (a link to a folder above would bring the same folders round again).
void CConnectCatDlg::Scan(const CString& folder, BOOL search, WORD& widest)
{
    if (folder.GetLength() > longestFolder) return;
    char code[64] = {}, name[64] = {}, master[64] = {};
    WORD year = 0, month = 0, day = 0, ownerKind = 0;
    DWORD ownerKnown = 0;
    const short status = BLBX_ControlDbDir(BLBXSESSION(m_dwSession), WORD(m_dwKinds), folder, code, name, &year,
                                           &month, &day, master, &ownerKnown, &ownerKind);
    if (status == 0 && Listed(m_dwKinds, code, master)) {
        CString line;
        line.Format(catx::loadString(IDS_CONNECT_LINE), name, LPCSTR(folder),
                    LPCSTR(TranslatedString(m_strResourceFile, IDS_CONNECT_LIB_CODE, IDS_CONNECT_CODE, translationBuffer)),
                    code,
                    LPCSTR(TranslatedString(m_strResourceFile, IDS_CONNECT_LIB_DATE2, IDS_CONNECT_DATE, translationBuffer)),
                    int(month), int(day), int(year));
        m_catalogueList.InsertString(-1, line);
        m_found.Add(new CCatInfo(m_dwKinds, code, name, folder, 1));
        CClientDC dc(&m_catalogueList);
        CFont* font = m_catalogueList.GetFont();
        CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
        const LONG width = dc.GetTextExtent(line).cx;
        if (old != nullptr) dc.SelectObject(old);
        if (width > LONG(widest)) widest = WORD(std::min<LONG>(width, 0xFFFF));
    }
    if (!search) return;
    WIN32_FIND_DATA entry;
    HANDLE find = FindFirstFile(childPath(folder, "*.*"), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const bool folderEntry = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const bool link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (!folderEntry || link || lstrcmp(entry.cFileName, ".") == 0 || lstrcmp(entry.cFileName, "..") == 0) continue;
        Scan(childPath(folder, entry.cFileName), TRUE, widest);
    } while (FindNextFile(find, &entry));
    FindClose(find);
}

void CConnectCatDlg::OnOK()
{
    UpdateData(TRUE);
    int selected = m_catalogueList.GetCurSel();
    const CCatInfo* picked = selected != LB_ERR ? m_found.At(selected) : nullptr;
    if (picked == nullptr) return;
    const DWORD kind = picked->GetKind();
    const CString code = picked->GetCode(), name = picked->GetName(), folder = picked->GetPath();
    for (int i = m_found.GetCount() - 1; i >= 0; --i) {
        if (!sameCatalogue(*m_found.At(i), kind, code, name)) continue;
        delete m_found.Detach(i);
        m_catalogueList.DeleteString(UINT(i));
        if (i < selected) --selected;
    }
    // A catalogue chosen before stays chosen once: the pages connect every record.
    bool chosen = false;
    for (int i = 0; i < m_chosen.GetCount() && !chosen; ++i) chosen = sameCatalogue(*m_chosen.At(i), kind, code, name);
    if (!chosen) m_chosen.Add(new CCatInfo(kind, code, name, folder, 1));
    const int count = m_catalogueList.GetCount();
    if (count > 0) m_catalogueList.SetCurSel(std::min(selected, count - 1));
}

void CConnectCatDlg::OnDblClkCatalogue() { OnOK(); }

void CConnectCatDlg::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bFirstPaint) return;
    m_bFirstPaint = FALSE;
    if (CWnd* folders = GetDlgItem(idFolderList)) folders->SendMessage(LB_SETCURSEL, 0, 0);
}
