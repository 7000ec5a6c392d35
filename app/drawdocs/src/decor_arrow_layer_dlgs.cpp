// The arrow dialog (kind and size) and the two layer dialogs (active and visible layers
// with the two layer options; the layer the selection moves to). A layer set is a 32-bit
// mask, layer n being the bit n - 1.
#include "drawdocs/decor_dialogs.h"

#include <bpres_drawdocs_decor_ids.h>

#include <cstdlib>
#include <iterator>

namespace {

constexpr int kLayers = 32;
constexpr UINT kMaxArrowSize = 400;

struct ArrowChoice {
    UINT picture;
    const char* bitmap;
};

// By kind: none, open head at the end, at the start, at both; filled at the end, start, both.
constexpr ArrowChoice kArrows[] = {
    {1076, "BMPFLECHENULLE"},   {1075, "BMPFLECHED"},       {1077, "BMPFLECHEG"},         {1078, "BMPFLECHEDBL"},
    {1079, "BMPFLECHEDPLEINE"}, {1080, "BMPFLECHEGPLEINE"}, {1081, "BMPFLECHEDBLPLEINE"},
};

void FillWithLayers(CComboBox* combo, CListBox* list) {
    for (int n = 1; n <= kLayers; ++n) {
        char text[4];
        wsprintf(text, "%d", n);
        if (combo != nullptr)
            combo->AddString(text);
        if (list != nullptr)
            list->AddString(text);
    }
}

// The number of the combo box's current text; 0 without one.
int CurrentLayer(CComboBox& combo) {
    const int selected = combo.GetCurSel();
    if (selected < 0)
        return 0;
    CString text;
    combo.GetLBText(selected, text);
    return std::atoi(text);
}

DWORD MaskOfLayer(int n) { return n < 2 ? 1u : DWORD(1) << ((n - 1) & 31); }

} // namespace

int LayerOfMask(DWORD mask) {
    for (int n = 1; n <= kLayers; ++n)
        if (mask == DWORD(1) << (n - 1))
            return n;
    return 0;
}

// ---- arrows ----

CDecorArrowDlg::CDecorArrowDlg(CWnd* parent) : CDialog("DECOR_DLGATTRIBUTSFLECHE", parent), m_nArrowSize(0), m_nArrowKind(-1) {}

void CDecorArrowDlg::SetValues(int kind, int size) {
    m_nArrowKind = kind;
    m_nArrowSize = UINT(size);
}

void CDecorArrowDlg::GetValues(int* kind, int* size) const {
    if (kind != nullptr)
        *kind = m_nArrowKind;
    if (size != nullptr)
        *size = int(m_nArrowSize);
}

BOOL CDecorArrowDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    for (size_t i = 0; i < std::size(kArrows); ++i) {
        m_pictures[i].LoadBitmaps(kArrows[i].bitmap);
        m_pictures[i].SubclassDlgItem(kArrows[i].picture, this);
        m_pictures[i].SizeToContent();
    }
    UpdateData(FALSE);
    return TRUE;
}

void CDecorArrowDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DECOR_ARROW_SIZE, m_nArrowSize);
    DDV_MinMaxUInt(pDX, m_nArrowSize, 0, kMaxArrowSize);
    DDX_Radio(pDX, IDC_DECOR_ARROW_RADIO, m_nArrowKind);
}

// A picture sets the kind and shows the fields again: a size typed since is replaced.
BOOL CDecorArrowDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        for (size_t i = 0; i < std::size(kArrows); ++i) {
            if (kArrows[i].picture == LOWORD(wParam)) {
                m_nArrowKind = int(i);
                UpdateData(FALSE);
                return TRUE;
            }
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- layers ----

CDecorLayerDlg::CDecorLayerDlg(CWnd* parent)
    : CDialog("DECOR_DLGCALQUE", parent), m_dwActive(1), m_dwVisible(DWORD(-1)), m_dwOption1(0), m_dwOption2(0) {}

BOOL CDecorLayerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_comboActive.SubclassDlgItem(IDC_DECOR_ACTIVE_LAYER, this);
    m_listVisible.SubclassDlgItem(IDC_DECOR_VISIBLE_LAYERS, this);
    const UINT buttons[4] = {IDC_DECOR_OPTION2_ON, IDC_DECOR_OPTION2_OFF, IDC_DECOR_OPTION1_ON, IDC_DECOR_OPTION1_OFF};
    for (int i = 0; i < 4; ++i)
        m_buttons[i].SubclassDlgItem(buttons[i], this);
    FillWithLayers(&m_comboActive, &m_listVisible);
    m_comboActive.SetCurSel(LayerOfMask(m_dwActive) - 1);
    for (int i = 0; i < kLayers; ++i)
        if (m_dwVisible & (DWORD(1) << i))
            m_listVisible.SetSel(i, TRUE);
    CheckRadioButton(IDC_DECOR_OPTION1_ON, IDC_DECOR_OPTION1_OFF,
                     m_dwOption1 ? IDC_DECOR_OPTION1_ON : IDC_DECOR_OPTION1_OFF);
    CheckRadioButton(IDC_DECOR_OPTION2_ON, IDC_DECOR_OPTION2_OFF,
                     m_dwOption2 ? IDC_DECOR_OPTION2_ON : IDC_DECOR_OPTION2_OFF);
    return TRUE;
}

// The active layer is always among the visible ones.
BOOL CDecorLayerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const int active = m_comboActive.GetSafeHwnd() != nullptr ? m_comboActive.GetCurSel() : -1;
    if (id == IDC_DECOR_ACTIVE_LAYER && HIWORD(wParam) == CBN_SELCHANGE && active >= 0) {
        m_listVisible.SetSel(active, TRUE);
        return TRUE;
    }
    if (id == IDC_DECOR_VISIBLE_LAYERS && HIWORD(wParam) == LBN_SELCHANGE && active >= 0) {
        if (m_listVisible.GetSel(active) <= 0)
            m_listVisible.SetSel(active, TRUE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDecorLayerDlg::OnOK() {
    m_dwActive = MaskOfLayer(CurrentLayer(m_comboActive));
    m_dwVisible = 0;
    for (int i = 0; i < kLayers; ++i)
        if (m_listVisible.GetSel(i) > 0)
            m_dwVisible |= DWORD(1) << i;
    m_dwOption1 = IsDlgButtonChecked(IDC_DECOR_OPTION1_ON) == BST_CHECKED ? 1 : 0;
    m_dwOption2 = IsDlgButtonChecked(IDC_DECOR_OPTION2_ON) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

// ---- destination layer ----

CDecorLayerDestDlg::CDecorLayerDestDlg(CWnd* parent) : CDialog("DECOR_DLGCHGCALOBJ", parent), m_dwLayer(1) {}

BOOL CDecorLayerDestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_comboLayer.SubclassDlgItem(IDC_DECOR_DEST_LAYER, this);
    m_buttonOk.SubclassDlgItem(IDOK, this);
    FillWithLayers(&m_comboLayer, nullptr);
    const int layer = LayerOfMask(m_dwLayer);
    m_comboLayer.SetCurSel(layer - 1);
    m_buttonOk.EnableWindow(layer != 0);
    return TRUE;
}

BOOL CDecorLayerDestDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DECOR_DEST_LAYER && HIWORD(wParam) == CBN_SELCHANGE) {
        m_buttonOk.EnableWindow(TRUE);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// OK is only enabled with a chosen layer.
void CDecorLayerDestDlg::OnOK() {
    const int layer = CurrentLayer(m_comboLayer);
    if (layer < 1)
        return;
    m_dwLayer = MaskOfLayer(layer);
    EndDialog(IDOK);
}
