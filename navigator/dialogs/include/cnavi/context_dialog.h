// The context dialog: one drop-down list per context attribute named in the settings file
// (the attribute's standard values that have a display text), a switch that turns the
// context on or off and, optionally, a choice between two view types. On OK the caller reads
// back the view type and the chosen (attribute, value) pairs.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;

namespace cnavi {

class CContextDialog : public CDialog {
public:
    static constexpr int kRowHeight = 30;
    static constexpr int kFirstRowTop = 50;
    static constexpr WORD kNoSelection = 65535;

    CContextDialog(CConfigur* settings, CWnd* parent);
    ~CContextDialog() override;

    void SetUseContext(DWORD use) { m_dwUseContext = use; }
    DWORD GetUseContext() const { return m_dwUseContext; }
    // After IDOK: one (attribute, value code) pair per row whose choice is a value; the view
    // type as 1 or 3.
    void GetChoices(CStringArray& names, CStringArray& codes, WORD& viewType) const;

    INT_PTR GetRowCount() const { return m_arrCombos.GetSize(); }
    CComboBox* GetCombo(INT_PTR row) const { return static_cast<CComboBox*>(m_arrCombos[row]); }
    CStatic* GetLabel(INT_PTR row) const { return static_cast<CStatic*>(m_arrLabels[row]); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Adds the row of the attribute whose keys are ATTRn, CHOICEn-1 (`index` n - 1).
    void AddAttribute(const CString& name, int index);
    void LayoutRows();
    void LayOut(BOOL viewTypeShown);

    afx_msg void OnUseContext();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CConfigur* m_pSettings;
    CObArray m_arrCombos;       // CComboBox, owned
    CObArray m_arrLabels;       // CStatic, owned
    CMapStringToPtr m_mapRows;  // attribute -> row
    CMapStringToOb m_mapCodes;  // attribute -> CStringArray of the items' codes, owned
    CWordArray m_arrChoices;
    WORD m_wViewType = 1;
    DWORD m_dwUseContext = 0;
    CString m_strIniFile;
    CWordArray m_arrIndexes;    // the n - 1 of each row's ATTRn
};

} // namespace cnavi
