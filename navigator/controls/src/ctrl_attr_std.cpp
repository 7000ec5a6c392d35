// The input of one standard attribute: label and input control, their layout row by row,
// and the value read back as text.
#include "cnavi/ctrl_attr_std.h"

#include "cnavi/nav_utils.h"

namespace cnavi {

namespace {

// Widest label measured so far, shared by every dialog of the library, so that a later
// dialog aligns its inputs at least as far right as an earlier one.
int labelColumnWidth = 0;

// The controls' id: they are reached through their objects, never by id.
const UINT kNoControlId = static_cast<UINT>(-1);
const int kLabelLeft = 5;
const int kLabelHeight = 20;
const int kInputGap = 10;
const int kComboDropHeight = 130;
const int kFieldHeight = 20;

CFont* variablePitchFont() { return CFont::FromHandle(static_cast<HFONT>(::GetStockObject(ANSI_VAR_FONT))); }

CCtrlAttrStd::Form formFromKeyword(const CString& keyword)
{
    if (keyword == "COMBO") return CCtrlAttrStd::kFormCombo;
    if (keyword == "EDIT") return CCtrlAttrStd::kFormEdit;
    if (keyword == "CHECK") return CCtrlAttrStd::kFormCheck;
    return CCtrlAttrStd::kFormNone;
}

const char* const kYes = "Y";
const char* const kNo = "N";

} // namespace

IStdAttrValues::~IStdAttrValues() = default;

CCtrlAttrStd::CCtrlAttrStd(LPCSTR iniFile, LPCSTR section, LPCSTR label, LPCSTR unit, int attributeIndex, int kind)
    : m_nIndex(attributeIndex), m_strIniFile(iniFile), m_strSection(section), m_strLabel(label), m_strUnit(unit),
      m_nKind(kind)
{
    m_arrCodes.RemoveAll();
    CString keyword;
    IniGetString(m_strIniFile, keyword, m_strSection, "FORME", "");
    m_nForm = formFromKeyword(keyword);
}

CCtrlAttrStd::~CCtrlAttrStd()
{
    delete m_pLabel;
    delete m_pCombo;
    delete m_pEdit;
    delete m_pCheck;
}

int CCtrlAttrStd::LabelColumnWidth() { return labelColumnWidth; }

BOOL CCtrlAttrStd::CreateControls(CWnd* parent, int row)
{
    m_pParent = parent;
    m_nRow = row;
    CreateLabel();
    switch (m_nForm) {
    case kFormCombo: CreateCombo(); return TRUE;
    case kFormEdit: CreateEdit(); return TRUE;
    case kFormCheck: CreateCheck(); return TRUE;
    case kFormNone: break;
    }
    return FALSE;
}

void CCtrlAttrStd::CreateLabel()
{
    CString text = m_strLabel;
    if (!m_strUnit.IsEmpty()) text += " ( " + m_strUnit + " )";

    int width = 0;
    {
        CClientDC dc(m_pParent);  // the parent's default font, as the label column is measured
        width = dc.GetTextExtent(text).cx;
    }
    if (width > labelColumnWidth) labelColumnWidth = width;

    const int top = RowTop();
    m_pLabel = new CStatic;
    m_pLabel->Create(text, WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(kLabelLeft, top, width + kLabelLeft, top + kLabelHeight),
                     m_pParent, kNoControlId);
    m_pLabel->SetFont(variablePitchFont());
}

void CCtrlAttrStd::CreateCombo()
{
    const int top = RowTop();
    m_pCombo = new CComboBox;
    m_pCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                     CRect(0, top, kInputWidth, top + kComboDropHeight), m_pParent, kNoControlId);
    m_pCombo->SetFont(variablePitchFont());

    auto* values = dynamic_cast<IStdAttrValues*>(m_pParent);
    const int count = values ? values->GetStdValueCount(m_nIndex) : 0;
    for (int i = 0; i < count; ++i) {
        const CString code = values->GetStdValueText(m_nIndex, i);
        CString text;
        IniGetString(m_strIniFile, text, m_strSection, code, code);
        m_arrCodes.Add(code);
        m_arrTexts.Add(text);
        m_pCombo->AddString(text);
    }
}

void CCtrlAttrStd::CreateEdit()
{
    const int top = RowTop();
    m_pEdit = new CEdit;
    m_pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, top, 0, top + kFieldHeight), m_pParent,
                    kNoControlId);
    m_pEdit->SetFont(variablePitchFont());
}

void CCtrlAttrStd::CreateCheck()
{
    const int top = RowTop();
    m_pCheck = new CButton;
    m_pCheck->Create("", WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, CRect(0, top, 0, top + kFieldHeight), m_pParent,
                     kNoControlId);
    m_pCheck->SetFont(variablePitchFont());
}

CWnd* CCtrlAttrStd::GetInputControl() const
{
    if (m_pCombo) return m_pCombo;
    if (m_pEdit) return m_pEdit;
    return m_pCheck;
}

void CCtrlAttrStd::AlignControl()
{
    CWnd* input = GetInputControl();
    if (!input || !input->GetSafeHwnd()) return;
    CRect rect;
    input->GetWindowRect(&rect);
    m_pParent->ScreenToClient(&rect);
    input->MoveWindow(labelColumnWidth + kInputGap, rect.top, kInputWidth, rect.Height());
}

void CCtrlAttrStd::GetCtrlRect(int& left, int& top, int& width, int& height) const
{
    CWnd* input = GetInputControl();
    if (!input || !input->GetSafeHwnd()) return;
    CRect rect;
    input->GetWindowRect(&rect);
    m_pParent->ScreenToClient(&rect);
    left = rect.left;
    top = rect.top;
    width = rect.Width();
    height = rect.Height();
}

BOOL CCtrlAttrStd::GetValue(CString& value) const
{
    switch (m_nForm) {
    case kFormCombo: {
        if (!m_pCombo) return FALSE;
        CString shown;
        m_pCombo->GetWindowText(shown);
        if (shown.IsEmpty()) return FALSE;
        // The first equal text wins; a typed text that is no value's text gives none.
        for (INT_PTR i = 0; i < m_arrTexts.GetSize(); ++i) {
            if (m_arrTexts[i] == shown) {
                value = m_arrCodes[i];
                return TRUE;
            }
        }
        return FALSE;
    }
    case kFormEdit:
        if (!m_pEdit) return FALSE;
        m_pEdit->GetWindowText(value);
        return !value.IsEmpty();
    case kFormCheck:
        if (!m_pCheck) return FALSE;
        switch (m_pCheck->GetCheck()) {
        case BST_CHECKED: value = kYes; return TRUE;
        case BST_UNCHECKED: value = kNo; return TRUE;
        default: return FALSE;
        }
    case kFormNone: break;
    }
    return FALSE;
}

void CCtrlAttrStd::Clear()
{
    if (m_pCombo) {
        m_pCombo->SetCurSel(-1);
        m_pCombo->SetWindowText("");
    }
    if (m_pEdit) m_pEdit->SetWindowText("");
    if (m_pCheck) m_pCheck->SetCheck(BST_INDETERMINATE);
}

} // namespace cnavi
