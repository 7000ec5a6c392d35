// The import assistant (column separations of a fixed layout) and the import definition
// (columns of the file linked to format fields), both over a preview of the file to
// import drawn by CColumnEdit.
#pragma once

#include <afxwin.h>

#include <string>

#include "xtra/caption_table.h"

namespace xtra {
// Bytes read from a file as an edit control's text: lines end in CR LF, NULs become
// blanks.
BUSPLAN_EXPORT std::string previewText(const std::string& bytes);
// The preview of the assistants: at most 100 lines of the file (or, for a record length,
// records of that length), each cut to `room` - 1 characters, without its line end; the
// longest line's length.
BUSPLAN_EXPORT std::string previewLines(const CString& path, size_t room, WORD recordLength, int& longest);
} // namespace xtra

// A read-only multi-line edit that shows a file in the system's fixed-pitch font, its
// column separations as vertical lines and the selected column highlighted. A click is
// at character (pixel x + horizontal scroll) / character width.
class BUSPLAN_EXPORT CColumnEdit : public CEdit {
public:
    void SetLongestLine(int characters) { m_nLongest = characters; }
    int GetLongestLine() const { return m_nLongest; }
    // Selects the fixed-pitch font, measures its character width, shows the scroll bars.
    void Init();
    void EnableSeparationEditing(BOOL on) { m_bEditSeparations = on; }
    void EnableColumnSelection(BOOL on) { m_bSelectColumns = on; }

    // Position 0 and a position already there are ignored.
    void AddSeparation(WORD position);
    BOOL RemoveSeparation(WORD position);
    int GetSeparationCount() const { return int(m_separations.GetSize()); }
    WORD GetSeparation(int index) const { return m_separations[index]; }
    // 1 plus the separations at or before the selection's start.
    int GetColumnNumber() const;
    void GetSelection(WORD& start, WORD& end) const
    {
        start = m_nSelStart;
        end = m_nSelEnd;
    }
    int GetCharWidth() const { return m_nCharWidth; }
    // The character position of a client x coordinate.
    int PositionAt(int x);
    // Selects the column around a character position.
    void SelectColumnAt(int position);

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);

    CWordArray m_separations;
    WORD m_nSelStart = 0;
    WORD m_nSelEnd = 0;
    int m_nCharWidth = 8;
    int m_nLongest = 0;
    BOOL m_bEditSeparations = FALSE;
    BOOL m_bSelectColumns = FALSE;

    DECLARE_MESSAGE_MAP()
};

class BUSPLAN_EXPORT CAssistDlg : public CDialog {
public:
    CAssistDlg(const CMapStringToString* captions, CWnd* parent);

    CString m_strPath;
    // Records of this length are previewed for the layout without line ends (0: lines).
    WORD m_nRecordLength = 0;
    // Separations shown at the start; after OK, those of the preview.
    CWordArray m_initial;
    CWordArray m_result;
    CColumnEdit& GetPreview() { return m_preview; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CCaptionTable m_captions;
    CColumnEdit m_preview;
};

class BUSPLAN_EXPORT CAssistDefDlg : public CDialog {
public:
    CAssistDefDlg(const CMapStringToString* captions, CWnd* parent);

    CString m_strPath;
    CObArray* m_pFields = nullptr;
    // 0 separator layout, 1 fixed layout.
    WORD m_nLayout = 0;
    char m_cSeparator = ';';
    WORD m_nRecordLength = 0;
    const CWordArray* m_pSeparations = nullptr;
    CWordArray m_widths;
    // One link per field position ("" for none): "%-3u@000@" or "%-3u@%-3u@".
    CStringArray m_links;
    CColumnEdit& GetPreview() { return m_preview; }

    // The separator layout's preview laid out in columns: the widths of the columns and
    // the rebuilt text.
    static std::string layOutColumns(const std::string& text, char separator, CWordArray& widths);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnFieldChange();
    afx_msg void OnLinkChange();
    afx_msg void OnLink();
    afx_msg void OnDeleteLink();
    void showButtons(bool linked);
    CString fieldName(int index) const;

    CCaptionTable m_captions;
    CColumnEdit m_preview;
    CComboBox m_fieldCombo;
    CListBox m_linkList;

    DECLARE_MESSAGE_MAP()
};
