// The quantity or product-group choice that the part selection and search dialogs share:
// radio 1100 with the quantity edit and the buttons 500 "&+" and 501 "&-", radio 1101
// with the product-group edit (the edits' ids are each dialog's own), the quantity modes
// 1370 to 1375 and the quantity record's choice written at OK.
#pragma once

#include <windows.h>

#include <afxwin.h>

#include "prdx/vista.h"
#include "widgetry/filtered_edit.h"
#include "xtra/db_record.h"
#include "xtra/xtra.h"

class BUSPLAN_EXPORT CQuantityChoiceDlg : public CDialog {
public:
    enum Control : UINT {
        quantityRadio = 1100,
        groupRadio = 1101,
        plusButton = 500,
        minusButton = 501,
    };

    void SetQuantityMode(WORD mode) { m_nQuantityMode = mode; }
    void SetGroupText(const char* text) { m_strGroupText = text != nullptr ? text : ""; }
    void SetQuantity(LONG quantity) { m_nQuantity = quantity; }

    // What tells the dialogs apart.
    struct Layout {
        UINT quantityEdit;
        UINT groupEdit;
        // What the product-group edit holds after a click on the quantity radio.
        const char* groupTextOnQuantity;
        // Whether a mode hiding or fixing the quantity hides or disables the buttons too.
        bool buttonsFollowQuantity;
    };

protected:
    CQuantityChoiceDlg(UINT resource, CWnd* parent, const Layout& layout);

    // Subclasses the two edits, puts the initial quantity and product-group text into them
    // and applies the quantity mode; with `fixedDisablesRadio`, the radio of a fixed
    // choice (1374, 1375) is disabled too.
    void initQuantityChoice(bool fixedDisablesRadio);
    LONG quantityValue();
    void setQuantityValue(LONG value);
    // The quantity range becomes the part's minimum, maximum and step (each at least 1).
    void rangeFromPart(const CRefRecord& part);
    // The quantity, the mode as the radios turned it, the unit text of `unit` (text record
    // 100 + the part's unit number) and the product-group text.
    void fillQuantityRecord(XtraQuantityRecord& record, VistaDb* db, WORD unit);

    // A control that may be missing from the template is shown or hidden, enabled or not.
    void showControl(UINT id, bool visible);
    void enableControl(UINT id, bool on);

    afx_msg void OnQuantityRadio();
    afx_msg void OnGroupRadio();
    afx_msg void OnPlus();
    afx_msg void OnMinus();
    afx_msg void OnQuantityFocus();
    afx_msg void OnGroupFocus();
    DECLARE_MESSAGE_MAP()

    CFilteredEdit m_quantityEdit;
    CFilteredEdit m_groupEdit;
    WORD m_nQuantityMode = 1370;
    CString m_strGroupText;
    LONG m_nQuantity = 1;

private:
    void enableQuantity(bool on);
    Layout m_layout;
};
