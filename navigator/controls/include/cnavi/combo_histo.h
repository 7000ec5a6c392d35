// A drop-down combo box that remembers the last ten texts searched for, in a section of the
// navigator settings file of its own (keys <section>_0 .. <section>_9, the most recent
// first): read when it is created, written back when its window goes.
#pragma once

#include <afxwin.h>

class CConfigur;

namespace cnavi {

class CComboHisto : public CComboBox {
public:
    static constexpr int kHistorySize = 10;

    CComboHisto();
    ~CComboHisto() override;

    using CComboBox::Create;
    // Creates the box (child, drop-down, not visible: the caller shows it) over the
    // settings' file and reads its history; 1.
    BOOL Create(CConfigur* settings, LPCSTR section, const RECT& rect, CWnd* parent, UINT id);
    void LoadHistory();
    // Records the selected entry's text, else the edit field's, at the top unless an entry
    // equal to it (case included) is there already.
    void AddToHistory();

    const CString& GetSection() const { return m_strSection; }

protected:
    // The index of the entry equal to `text`, or -1.
    int FindExactEntry(const CString& text) const;
    CString KeyOf(int index) const;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CString m_strIniFile;
    CConfigur* m_pSettings = nullptr;
    CString m_strSection;
};

} // namespace cnavi
