// The editor of the user tools: the [OUTILS] entries of the settings file in a list that the
// user adds to, deletes from, reorders, edits and fills with separators. The settings file
// changes only when the dialog ends with OK.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

namespace cnavi {

class CToolsDialog : public CDialog {
public:
    static constexpr int kMaxEntries = 50;

    explicit CToolsDialog(CWnd* parent);

    void SetSettingsFile(LPCSTR path) { m_strSettingsFile = path != nullptr ? path : ""; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void ShowEntry(int index);
    void UpdateControls(int index);
    void UpdateAddButtons();

    CListBox& GetList() { return m_list; }
    const CStringArray& GetNames() const { return m_arrNames; }
    const CStringArray& GetCommands() const { return m_arrCommands; }
    const CStringArray& GetArguments() const { return m_arrArguments; }

    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnInsertSeparator();
    afx_msg void OnBrowse();
    afx_msg void OnSelChange();
    afx_msg void OnCommandChange();
    afx_msg void OnNameChange();
    afx_msg void OnArgsChange();

protected:
    DECLARE_MESSAGE_MAP()

    bool IsSeparator(int index) const;
    // The line text of an entry: its name, or 22 underscores for a separator.
    CString LineText(int index) const;
    // The selected entry when the edits may change it (selected, no separator).
    int EditableSelection() const;
    void SwapEntries(int first, int second);
    void InsertEntry(int at, const CString& name, const CString& command, const CString& arguments, WORD protection);
    void RemoveEntry(int at);
    void Select(int index);

    CString m_strSettingsFile;
    CListBox m_list;
    CEdit m_command;
    CEdit m_name;
    CEdit m_arguments;
    CStringArray m_arrArguments;
    CStringArray m_arrNames;
    CStringArray m_arrCommands;
    CWordArray m_arrProtection;
    CString m_strSeparatorName;
};

} // namespace cnavi
