// The quantity or product-group choice of the part selection and search dialogs.
#include "xtra/quantity_choice_dialog.h"

#include <algorithm>
#include <cstdlib>


namespace {
constexpr LONG quantityMost = 99999999;
constexpr int quantityLength = 5;
constexpr int groupLength = 7;  // the quantity record's text holds 7 characters and its NUL
constexpr WORD quantityFirstUnitId = 100;
} // namespace

BEGIN_MESSAGE_MAP(CQuantityChoiceDlg, CDialog)
    ON_BN_CLICKED(CQuantityChoiceDlg::quantityRadio, OnQuantityRadio)
    ON_BN_CLICKED(CQuantityChoiceDlg::groupRadio, OnGroupRadio)
    ON_BN_CLICKED(CQuantityChoiceDlg::plusButton, OnPlus)
    ON_BN_CLICKED(CQuantityChoiceDlg::minusButton, OnMinus)
END_MESSAGE_MAP()

CQuantityChoiceDlg::CQuantityChoiceDlg(UINT resource, CWnd* parent, const Layout& layout)
    : CDialog(resource, parent), m_layout(layout)
{
}

void CQuantityChoiceDlg::initQuantityChoice(bool fixedDisablesRadio)
{
    m_quantityEdit.SubclassDlgItem(m_layout.quantityEdit, this, FILTER_DIGITS);
    m_quantityEdit.LimitText(quantityLength);
    m_quantityEdit.SetRange(1, quantityMost, 1);
    m_groupEdit.SubclassDlgItem(m_layout.groupEdit, this, FILTER_DIGITS | FILTER_LETTERS);
    m_groupEdit.LimitText(groupLength);
    setQuantityValue(m_nQuantity > 0 ? m_nQuantity : 1);
    m_groupEdit.SetWindowText(m_strGroupText.Left(groupLength));

    const WORD mode = m_nQuantityMode;
    const bool group = mode == 1372 || mode == 1373 || mode == 1375;
    CheckDlgButton(quantityRadio, group ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(groupRadio, group ? BST_CHECKED : BST_UNCHECKED);
    const bool hideGroup = mode == 1371 || mode == 1374;
    const bool hideQuantity = mode == 1373 || mode == 1375;
    for (UINT id : {UINT(groupRadio), m_layout.groupEdit}) showControl(id, !hideGroup);
    for (UINT id : {UINT(quantityRadio), m_layout.quantityEdit}) showControl(id, !hideQuantity);
    if (m_layout.buttonsFollowQuantity)
        for (UINT id : {UINT(plusButton), UINT(minusButton)}) showControl(id, !hideQuantity);
    if (mode == 1374) {
        enableControl(m_layout.quantityEdit, false);
        if (m_layout.buttonsFollowQuantity)
            for (UINT id : {UINT(plusButton), UINT(minusButton)}) enableControl(id, false);
        if (fixedDisablesRadio) enableControl(quantityRadio, false);
    }
    if (mode == 1375) {
        enableControl(m_layout.groupEdit, false);
        if (fixedDisablesRadio) enableControl(groupRadio, false);
    }
}

LONG CQuantityChoiceDlg::quantityValue()
{
    CString text;
    m_quantityEdit.GetWindowText(text);
    return LONG(std::strtoul(text, nullptr, 10));
}

void CQuantityChoiceDlg::setQuantityValue(LONG value)
{
    CString text;
    text.Format("%ld", long(value));
    m_quantityEdit.SetWindowText(text);
}

void CQuantityChoiceDlg::rangeFromPart(const CRefRecord& part)
{
    m_quantityEdit.SetRange(std::max<LONG>(part.GetMinimum(), 1), std::max<LONG>(part.GetMaximum(), 1),
                            std::max<LONG>(part.GetIncrement(), 1));
}

void CQuantityChoiceDlg::fillQuantityRecord(XtraQuantityRecord& record, VistaDb* db, WORD unit)
{
    record.quantity = int32_t(quantityValue());
    WORD mode = m_nQuantityMode;
    if (mode == 1370 && IsDlgButtonChecked(groupRadio)) mode = 1372;
    else if (mode == 1372 && IsDlgButtonChecked(quantityRadio)) mode = 1370;
    record.mode = mode;
    CTextRecord unitText(db);
    xtra::setFieldText(reinterpret_cast<BYTE*>(record.unit), sizeof record.unit,
                       unitText.GetTextById(WORD(quantityFirstUnitId + unit)));
    CString groupText;
    m_groupEdit.GetWindowText(groupText);
    xtra::setFieldText(reinterpret_cast<BYTE*>(record.groupText), sizeof record.groupText, groupText);
}

void CQuantityChoiceDlg::showControl(UINT id, bool visible)
{
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CQuantityChoiceDlg::enableControl(UINT id, bool on)
{
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}

void CQuantityChoiceDlg::enableQuantity(bool on)
{
    for (UINT id : {m_layout.quantityEdit, UINT(plusButton), UINT(minusButton)}) enableControl(id, on);
}

void CQuantityChoiceDlg::OnQuantityRadio()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
    m_quantityEdit.SetFocus();
    m_quantityEdit.SetSel(0, -1);
    enableQuantity(true);
    enableControl(m_layout.groupEdit, false);
    m_groupEdit.SetWindowText(m_layout.groupTextOnQuantity);
    setQuantityValue(1);
}

void CQuantityChoiceDlg::OnGroupRadio()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
    enableControl(m_layout.groupEdit, true);
    m_groupEdit.SetFocus();
    m_groupEdit.SetSel(0, -1);
    enableQuantity(false);
    m_groupEdit.SetWindowText("");
    setQuantityValue(1);
}

void CQuantityChoiceDlg::OnQuantityFocus()
{
    CheckDlgButton(quantityRadio, BST_CHECKED);
    CheckDlgButton(groupRadio, BST_UNCHECKED);
}

void CQuantityChoiceDlg::OnGroupFocus()
{
    CheckDlgButton(groupRadio, BST_CHECKED);
    CheckDlgButton(quantityRadio, BST_UNCHECKED);
}

void CQuantityChoiceDlg::OnPlus()
{
    const LONG next = quantityValue() + 1;
    if (next < quantityMost) setQuantityValue(next);
}

void CQuantityChoiceDlg::OnMinus()
{
    const LONG next = quantityValue() - 1;
    if (next >= 1) setQuantityValue(next);
}
