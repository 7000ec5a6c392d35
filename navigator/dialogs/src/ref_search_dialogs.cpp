// The reference search dialog (patterns, filter, picks handed to the main view) and the
// reference choice dialog (continuations of a result's code, or nodes of references).
#include "cnavi/ref_search_dialogs.h"

#include <catx/catx_maker.h>

#include <navres_controls_ids.h>
#include <navres_search_ids.h>

#include <algorithm>
#include <vector>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_bars.h"
#include "cnavi/navigator_places.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/reference_entries.h"
#include "cnavi/requete.h"
#include "cnavi/result.h"
#include "cnavi/window_place.h"
#include "search_dialog_parts.h"

namespace cnavi {

namespace {

constexpr LPCSTR kPlaceSection = "POSREFMM";
constexpr DWORD kToolBarStyle = 0x50002800;  // child, visible, top, bottom border
constexpr UINT kToolBarId = 0xE800;
constexpr int kPickImage = 1;
constexpr int kToolBarBand = 33;
constexpr int kMinTrackWidth = 200;
constexpr int kMinTrackHeight = 120;
constexpr DWORD kListStyle = 0x50810100;    // child, visible, border, no integral height
constexpr DWORD kChoiceStyle = 0x50800100;  // the same without the tab stop it never needed
// The state word a pick leaves in the settings.
constexpr WORD kPickedState = 2;

CString taskOf(LPCSTR settingsFile)
{
    CString task;
    IniGetString(settingsFile, task, "PARAM", "TASK", "CNAVI");
    return task;
}

} // namespace

// ---- CRefMMDialog ----

BEGIN_MESSAGE_MAP(CRefMMDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_CLOSE()
    ON_COMMAND(IDOK, OnOk)
    ON_COMMAND(IDCANCEL, OnClose)
    ON_COMMAND(ID_NAV_CLOSE, OnClose)
    ON_COMMAND(ID_NAV_PICK_REFERENCE, OnPick)
    ON_LBN_DBLCLK(IDC_NAV_REFERENCE_LIST, OnPick)
    ON_EN_CHANGE(IDC_NAV_REF_FILTER, OnFilterChange)
END_MESSAGE_MAP()

CRefMMDialog::CRefMMDialog(LPCSTR patterns, CConfigur* settings, CWnd* parent)
    : CDialog(IDD_NAV_REF_SEARCH, parent), m_strPatterns(patterns), m_pSettings(nullptr)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_REF_SEARCH), parent);
    SetSettings(settings);
}

CRefMMDialog::~CRefMMDialog() = default;

void CRefMMDialog::SetSettings(CConfigur* settings)
{
    m_pSettings = settings;
    if (settings != nullptr) settings->GetIniFile(m_strIniFile);
}

void CRefMMDialog::SetFlags(DWORD quotation, DWORD ean, DWORD userRefs, DWORD fourth, DWORD fifth)
{
    const DWORD flags[] = {quotation, ean, userRefs, fourth, fifth};
    std::copy(std::begin(flags), std::end(flags), m_dwFlags);
}

int CRefMMDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    if (!m_toolBar.Create(this, kToolBarStyle, kToolBarId)) return -1;
    if (!LoadNavigatorToolBar(m_toolBar, IDR_NAV_SEARCH_TOOLS)) return -1;
    if (!m_toolBar.SetButtons(nullptr, search_dialogs::kToolBarSlots)) return -1;
    m_toolBar.SetSizes(search_dialogs::kButtonSize, search_dialogs::kImageSize);
    return 0;
}

BOOL CRefMMDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWaitCursor wait;
    m_patterns.Parse(m_strPatterns);
    CRect client;
    GetClientRect(&client);
    m_list.Create(kListStyle, CRect(0, kToolBarBand, client.right, client.bottom), this, IDC_NAV_REFERENCE_LIST);
    m_list.Init(4);
    AddNavigatorListImage(m_list, search_dialogs::kListImage, search_dialogs::kWhite);
    m_list.ShowWindow(SW_SHOW);
    m_toolBar.SetButtonInfo(0, ID_NAV_PICK_REFERENCE, TBBS_BUTTON, kPickImage);
    Search();
    Filter();
    if (m_arrShown.GetSize() > 0) {
        m_list.SetCurLine(0);
        m_list.SetFocus();
    }
    const WPARAM font = WPARAM(::GetStockObject(ANSI_VAR_FONT));
    if (CWnd* edit = GetDlgItem(IDC_NAV_REF_FILTER)) edit->SendMessage(WM_SETFONT, font, TRUE);
    if (CWnd* label = GetDlgItem(IDC_NAV_REF_FILTER_LABEL)) label->SendMessage(WM_SETFONT, font, TRUE);
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    PlaceWindow(*this, ReadWindowPlace(m_strIniFile, kPlaceSection, true), true);
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    return m_arrShown.GetSize() > 0 ? FALSE : TRUE;
}

void CRefMMDialog::Search()
{
    m_arrEntries.RemoveAll();
    CTaskCATX task;
    task.Open(taskOf(m_strIniFile), CTaskCATX::kDatabase, search_dialogs::kQuantityVisibility,
              search_dialogs::kInterfaceMode);
    std::vector<CatxRefSearchRecord> records(kMaxAnswers);
    for (INT_PTR p = 0; p < m_patterns.GetCount(); ++p) {
        const int count = FindCatalogueReferences(m_strCatalogueCode, m_patterns.GetAt(p), records);
        for (int j = 0; j < count; ++j)
            m_arrEntries.Add(RecordReference(records[size_t(j)]) + kEntrySeparator +
                             RecordDesignation(records[size_t(j)]));
    }
    task.Close();
}

void CRefMMDialog::Filter()
{
    m_arrShown.RemoveAll();
    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    for (INT_PTR i = 0; i < m_arrEntries.GetSize() && i <= 0xFFFF; ++i) {
        CString upper = m_arrEntries[i];
        upper.MakeUpper();
        if (!m_strFilter.IsEmpty() && upper.Find(m_strFilter) < 0) continue;
        m_arrShown.Add(WORD(i));
        m_list.InsertItem(m_arrEntries[i], 0, -1, int(search_dialogs::kListImage), int(search_dialogs::kListImage));
    }
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

void CRefMMDialog::OnFilterChange()
{
    CWnd* edit = GetDlgItem(IDC_NAV_REF_FILTER);
    if (edit == nullptr) return;
    edit->GetWindowText(m_strFilter);
    m_strFilter.MakeUpper();
    Filter();
    edit->SetFocus();
}

void CRefMMDialog::OnOk() {}

// A pick makes a result of the reference through the main view (the dialog's catalogue,
// one piece, through the validation, appended) and leaves the dialog open for more.
void CRefMMDialog::OnPick()
{
    const int line = m_list.CListBox::GetCurSel();
    if (line < 0 || line >= m_arrShown.GetSize()) return;
    const CString reference = ReferenceOfEntry(m_arrEntries[m_arrShown[line]]);
    CWaitCursor wait;
    if (m_pSettings == nullptr) return;
    m_pSettings->SetEndCode(kPickedState);
    if (INavigatorPlaces* navigator = SessionNavigatorPlaces(*m_pSettings))
        navigator->AddReference(m_strCatalogueCode, reference, 1, TRUE, -1);
}

void CRefMMDialog::OnClose()
{
    WriteWindowPlace(m_strIniFile, kPlaceSection, *this, true);
    EndDialog(IDCANCEL);
}

void CRefMMDialog::LayOut(int cx, int cy)
{
    if (CWnd* edit = GetDlgItem(IDC_NAV_REF_FILTER); edit != nullptr && m_toolBar.GetSafeHwnd() != nullptr) {
        CRect place;
        edit->GetWindowRect(&place);
        ScreenToClient(&place);
        const int left = place.right + 10;
        m_toolBar.MoveWindow(left, 0, std::max(0, cx - left), kToolBarHeight);
    }
    if (m_list.GetSafeHwnd() != nullptr) m_list.MoveWindow(0, kListTop, cx, std::max(0, cy - kListTop));
}

void CRefMMDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CRefMMDialog::OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = CPoint(kMinTrackWidth, kMinTrackHeight); }

// ---- CRefChoiceDialog ----

BEGIN_MESSAGE_MAP(CRefChoiceDialog, CDialog)
    ON_LBN_DBLCLK(IDC_NAV_REF_CHOICES, OnListDblClk)
END_MESSAGE_MAP()

CRefChoiceDialog::CRefChoiceDialog(CConfigur* settings, CResult* result, CStringArray* references, CWnd* parent)
    : CDialog(IDD_NAV_REF_CHOICE, parent), m_pResult(result), m_pReferences(references), m_pSettings(settings)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_REF_CHOICE), parent);
}

CRefChoiceDialog::~CRefChoiceDialog()
{
    for (INT_PTR i = 0; i < m_arrNodes.GetSize(); ++i) delete m_arrNodes[i];
}

BOOL CRefChoiceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect place(5, 5, 200, 150);
    if (CWnd* marker = GetDlgItem(IDC_NAV_REF_CHOICES)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
        marker->DestroyWindow();
    }
    m_list.Create(kChoiceStyle, place, this, IDC_NAV_REF_CHOICES);
    m_list.Init(0);
    AddNavigatorListImage(m_list, search_dialogs::kListImage, search_dialogs::kWhite);
    m_bNodeMode = m_pReferences != nullptr && m_pReferences->GetSize() > 0;
    if (m_bNodeMode) FillNodes();
    else FillReferences();
    return TRUE;
}

void CRefChoiceDialog::FillReferences()
{
    if (m_pResult == nullptr || m_pResult->GetRequest() == nullptr) return;
    const CatxRefEntry* first = m_pResult->GetRequest()->GetPartModel(0);
    if (first == nullptr) return;
    const CString pattern = CString(first->code, int(strnlen(first->code, sizeof first->code))) + "*";
    CTaskCATX task;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
              WORD(m_pSettings->GetCatxModeInterface()));
    const CStringArray& codes = m_pSettings->GetBrandCodes();
    std::vector<CatxRefSearchRecord> records(kMaxAnswers);
    int count = 0;
    m_nCodeIndex = int(codes.GetSize());
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        count = FindCatalogueReferences(codes[i], pattern, records);
        if (count > 0) {
            m_nCodeIndex = int(i);
            break;
        }
    }
    task.Close();
    for (int j = 0; j < count; ++j) {
        const CString reference = RecordReference(records[size_t(j)]);
        m_arrReferences.Add(reference);
        const int id = m_list.InsertItem(reference + kEntrySeparator + RecordDesignation(records[size_t(j)]), 0, -1,
                                         int(search_dialogs::kListImage), int(search_dialogs::kListImage));
        m_list.SetItemDataById(id, DWORD(j));
    }
}

// Contract: the first base, in the settings' order, that knows the first reference is the
// one searched; its nodes of the other references follow, those not found left out. With
// fewer than two references the list stays empty.
void CRefChoiceDialog::FillNodes()
{
    if (m_pReferences->GetSize() < 2) return;
    CObArray* bases = m_pSettings->GetBases();
    CMMBase* base = nullptr;
    for (INT_PTR b = 0; b < bases->GetSize() && base == nullptr; ++b) {
        auto* candidate = static_cast<CMMBase*>(bases->GetAt(b));
        auto* node = new CMMNode(candidate->GetHandle(), LPCSTR(m_pReferences->GetAt(0)));
        if (node->IsValid()) {
            base = candidate;
            m_arrNodes.Add(node);
        } else {
            delete node;
        }
    }
    if (base == nullptr) return;
    for (INT_PTR r = 1; r < m_pReferences->GetSize(); ++r) {
        auto* node = new CMMNode(base->GetHandle(), LPCSTR(m_pReferences->GetAt(r)));
        if (node->IsValid()) m_arrNodes.Add(node);
        else delete node;
    }
    for (INT_PTR i = 0; i < m_arrNodes.GetSize(); ++i) {
        CString label;
        static_cast<CMMNode*>(m_arrNodes[i])->GetLabel(label);
        const int id =
            m_list.InsertItem(label, 0, -1, int(search_dialogs::kListImage), int(search_dialogs::kListImage));
        m_list.SetItemDataById(id, DWORD(i));
    }
}

void CRefChoiceDialog::OnOK()
{
    const int line = m_list.CListBox::GetCurSel();
    if (line < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    const LONG index = m_list.GetItemData(line);
    if (m_bNodeMode) {
        if (index < 0 || index >= m_arrNodes.GetSize()) return EndDialog(IDCANCEL);
        m_pChosenNode = static_cast<CMMNode*>(m_arrNodes[index]);
    } else {
        if (index < 0 || index >= m_arrReferences.GetSize()) return EndDialog(IDCANCEL);
        m_strChosen = m_arrReferences[index];
    }
    EndDialog(IDOK);
}

void CRefChoiceDialog::OnListDblClk() { OnOK(); }

} // namespace cnavi
