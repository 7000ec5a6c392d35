// The input of one standard attribute in the standard-table query dialog: a label and a
// combo box of the attribute's known values, an edit field or a three-state check box, as
// the attribute's section of the settings file says (key FORME). The dialog asks each
// input for its value as text and clears them all.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

namespace cnavi {

// What an attribute input asks of the dialog that holds it: the values the standard table
// knows for an attribute, in list order. The standard-table query dialog implements it;
// `CCtrlAttrStd::CreateControls` finds it on its parent window.
class IStdAttrValues {
public:
    virtual ~IStdAttrValues();
    // The number of values of the attribute at `attributeIndex` (0 when it has none).
    virtual int GetStdValueCount(int attributeIndex) = 0;
    // Value `index` (0 .. count - 1) of that attribute as text.
    virtual CString GetStdValueText(int attributeIndex, int index) = 0;
};

class CCtrlAttrStd : public CObject {
public:
    enum Form : int { kFormCombo = 0, kFormEdit = 1, kFormCheck = 2, kFormNone = 3 };

    // Top of row n: n x 28 + 33; the inputs are 130 pixels wide once aligned.
    static constexpr int kRowHeight = 28;
    static constexpr int kFirstRowTop = 33;
    static constexpr int kInputWidth = 130;

    CCtrlAttrStd(LPCSTR iniFile, LPCSTR section, LPCSTR label, LPCSTR unit, int attributeIndex, int kind);
    ~CCtrlAttrStd() override;

    // Creates the label and the input of the form in `parent` at `row`; 1, or 0 when the
    // section names no form (only the label then exists). A combo box takes its values
    // from the parent's `IStdAttrValues`; a parent without it gives an empty list.
    BOOL CreateControls(CWnd* parent, int row);
    // Moves the input right of the widest label measured so far, 130 wide, keeping its
    // top and height.
    void AlignControl();
    // The input's rectangle in the parent's client area; the outputs stay as they were
    // when there is no input.
    void GetCtrlRect(int& left, int& top, int& width, int& height) const;
    // The input's value as text; 1 when there is one.
    BOOL GetValue(CString& value) const;
    void Clear();
    const CString& GetName() const { return m_strSection; }

    int GetIndex() const { return m_nIndex; }
    int GetKind() const { return m_nKind; }
    Form GetForm() const { return m_nForm; }
    CWnd* GetInputControl() const;
    CStatic* GetLabelControl() const { return m_pLabel; }

    // The widest label of the library so far, in pixels; it only grows.
    static int LabelColumnWidth();

protected:
    void CreateLabel();
    void CreateCombo();
    void CreateEdit();
    void CreateCheck();
    int RowTop() const { return m_nRow * kRowHeight + kFirstRowTop; }

    int m_nIndex;
    CString m_strIniFile;
    CString m_strSection;
    CString m_strLabel;
    CString m_strUnit;
    CStringArray m_arrCodes;
    CStringArray m_arrTexts;
    int m_nKind;
    CStatic* m_pLabel = nullptr;
    CComboBox* m_pCombo = nullptr;
    CEdit* m_pEdit = nullptr;
    CButton* m_pCheck = nullptr;
    Form m_nForm;
    CWnd* m_pParent = nullptr;
    int m_nRow = 0;
};

} // namespace cnavi
