// The file format dialog: layout type, separator, record length and, for every format
// field, its location, length and money or time format or filter text, in a grid; the
// format files it loads and saves; in the import version a preview of the file to import
// and the assistants that link its columns to fields.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "xtra/caption_table.h"

class CDataGridWnd;
class CFormatField;

class BUSPLAN_EXPORT CFormatDlg : public CDialog {
public:
    // The import version (template 138) or, with `exportVersion`, the export version (148).
    CFormatDlg(const CMapStringToString* captions, BOOL exportVersion, CWnd* parent);
    ~CFormatDlg() override;

    // The chosen separator character: tab, ';', ',', ' ' or the "other" character; 0
    // when "other" is chosen with an empty edit.
    char GetSeparator();
    // Reads a format file into the controls and the grid (not into the field records).
    BOOL LoadFormatFile(const CString& path);
    // Writes the format file of the controls and the grid, aside then renamed.
    BOOL SaveFormatFile(const CString& path);
    CDataGridWnd* GetGrid() const { return m_pGrid; }
    // The assistants' column separations, sorted (equal positions all kept).
    const CWordArray& GetSeparations() const { return m_separations; }

    // The caller's values: set before DoModal, the type, separator and record length
    // read back after it.
    CObArray* m_pFields = nullptr;
    WORD m_nType = 0;
    CString m_strSeparator;
    WORD m_nRecordLength = 0;
    BOOL m_bExport = FALSE;
    CString m_strImportPath;
    CString m_strFormatFolder;
    CString m_strFormatFile;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnStandardType();
    afx_msg void OnFixedType();
    afx_msg void OnSeparatorChange();
    afx_msg void OnOtherFocus();
    afx_msg void OnLoad();
    afx_msg void OnSave();
    afx_msg void OnAssistant();

    CFormatField* field(int i) const;
    void selectSeparator(char c, bool zeroIsTab);
    void showLength(bool show);
    // The type of a click on a fixed type: the export version refuses it.
    void chooseType(int type);
    BOOL createGrid();
    void fillGrid();
    int indexInList(int row) const;
    const CStringArray* listOf(int i) const;
    void loadPreview();
    std::vector<std::string> gridLines();

    CCaptionTable m_captions;
    CComboBox m_separators;
    CDataGridWnd* m_pGrid = nullptr;
    int m_nChosenType = 0;
    CString m_strOther;
    int m_nLength = 0;
    CWordArray m_separations;
    CStringArray m_moneyNames;
    CStringArray m_timeNames;
    CStringArray m_allMoneyNames;
    CStringArray m_allTimeNames;

    DECLARE_MESSAGE_MAP()
};
