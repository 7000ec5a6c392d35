// CChoixFdpDlg: the title-block choice. Lists the symbols of a library (name and label,
// one line each, in the library's order) and answers the position of the chosen line,
// -1 when none was chosen or the dialog was cancelled.
#pragma once

#include <afxwin.h>

class CChoixFdpDlg : public CDialog {
public:
    CChoixFdpDlg(WORD library, const char* caption, CWnd* parent = nullptr);

    SHORT GetChosen() const { return m_nChosen; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    WORD m_wLibrary;
    SHORT m_nChosen;
    CListBox m_list;
    CString m_strCaption;
    int m_nTabStop;
    CStatic m_label;
    CStatic m_note;
};

// The record identifier a choice gives: kind 3 (symbol) in the low word, the chosen
// position + 1 in the high word, so that no choice gives occurrence 0.
DWORD ChosenTitleBlock(SHORT chosen);
