// The standard-table query dialog: one input per input attribute of a standard table that
// the navigator settings declare, a search over the table with the values entered, and the
// list of the entry points found (the "GST_ENTR" values the multi-brand base knows), each
// with its number of rows. The main window creates it as a modeless child, shows it, and
// later asks it for the standard attributes of an entry point picked in the list. It tells
// its parent with message 1037: wParam 0 during each search once the entry points are
// known, 16 when the user closes it (the parent decides what follows).
#pragma once

#include <afxext.h>
#include <afxwin.h>

#include <cnavi/consult_catx.h>
#include <cnavi/ctrl_attr_std.h>
#include <cnavi/std_attr_list.h>
#include <qryset/requete.h>

#include "navdata/std_query.h"

class CListHier;
class CMMBase;

// The message the dialog posts to its parent (WM_USER + 13) and its two wParam values.
constexpr UINT WM_NAV_STD_QUERY = WM_USER + 13;
enum : WPARAM { kStdQuerySearched = 0, kStdQueryClosed = 16 };

class CStdQueryDialog : public CDialog, public cnavi::IStdAttrValues {
public:
    // Reads the section's CODE ("STD" by default) and creates the dialog from template 121
    // of the navigator's resources as a child of `parent`. The base is the main window's,
    // not owned.
    CStdQueryDialog(LPCSTR settingsFile, LPCSTR tableSection, CMMBase* base, CWnd* parent);
    ~CStdQueryDialog() override;

    // The standard-attribute entries of the entry point on line `line` of the list, built
    // from the last search's criteria: a new block (malloc'd, the caller's) and its count.
    WORD GetStdAttributes(int line, StdAttrEntry** entries, LPCSTR catalogueContext);

    // The attribute values the inputs offer (IStdAttrValues).
    int GetStdValueCount(int attributeIndex) override;
    CString GetStdValueText(int attributeIndex, int index) override;

    CListHier* GetEntryList() const { return m_pList; }
    // The table (settings section) the window queries, and the entry points its last search
    // found, in row order.
    const CString& GetTableName() const { return m_strSection; }
    const CStringArray& GetEntryNames() const { return m_entryNames; }
    int GetControlCount() const { return int(m_controls.GetSize()); }
    cnavi::CCtrlAttrStd* GetControl(int i) const { return static_cast<cnavi::CCtrlAttrStd*>(m_controls[i]); }
    const CStdAttrList& GetAttrList() const { return m_attrList; }
    CToolBar& GetToolBar() { return m_toolBar; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSearch();
    afx_msg void OnClear();
    afx_msg void OnCloseCommand();
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL openTask();
    BOOL loadTable();
    void createControls();
    void placeWindow();
    void layOut(int cx, int cy);
    void clearList();
    void setCriteria();
    void fillList();
    void notifyParent(WPARAM code);

    CListHier* m_pList = nullptr;
    CString m_strIniFile;
    CString m_strSection;
    CString m_strCatalogueCode;
    CObArray m_controls;       // cnavi::CCtrlAttrStd, owned
    CByteArray m_ways;         // per declared attribute: 16 input, 32 output, 48 both
    CStdAttrList m_attrList;
    CStringArray m_criteriaNames;
    CStringArray m_criteriaValues;
    int m_nCriteria = 0;
    CResultStd* m_pResult = nullptr;
    CTaskCATX m_task;
    CStringArray m_entryNames;
    CToolBar m_toolBar;
    CCatStd m_table;
    CQueryStd m_query;
    CMMBase* m_pBase = nullptr;
    // The list items' data are positions in this array (a pointer does not fit an item's
    // 32-bit data): the entry points of the last search, owned.
    CObArray m_entries;
};
