// A read-only list box whose lines are word-wrapped paragraphs, each paragraph in a colour
// of its own. A hidden multi-line edit of the box's width and font does the wrapping: its
// text read back with soft breaks marks every wrap, and each piece between breaks becomes
// one owner-drawn line. No selection is drawn.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CMMNode;

namespace cnavi {

class CListBoxEdit : public CListBox {
public:
    static constexpr UINT kEditId = 1;
    static constexpr int kTextIndent = 5;  // the drawn text starts this far in

    CListBoxEdit();
    ~CListBoxEdit() override;

    using CListBox::Create;
    // The box (child, visible, vertical scroll bar, tab stop, owner-drawn with strings, no
    // integral height) and its hidden edit, both with `font` (the variable-pitch ANSI font
    // when null).
    BOOL Create(const RECT& rect, UINT id, CWnd* parent, CFont* font = nullptr);

    // Empties the box, the paragraphs and their colours.
    void Clear();
    // Appends a paragraph unless the text is empty; the lines are rebuilt by Reflow.
    void AddParagraph(LPCSTR text, COLORREF colour);
    // Rebuilds the lines from the paragraphs.
    void Reflow();
    // Reflow, then repaint.
    void Refresh();
    // Shows the node's news text (in its news colour), then its description (`description`
    // set) or label, each cut into paragraphs at '#'. A null node leaves the box empty.
    void SetNode(const CMMNode* node, BOOL description);
    // The line height that MeasureItem reports (applied at once to a live box).
    void SetItemHeight(int height);

    INT_PTR GetParagraphCount() const { return m_arrTexts.GetSize(); }

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    int CompareItem(LPCOMPAREITEMSTRUCT item) override;

protected:
    // Appends each '#'-separated piece of `text` as a paragraph of `colour`.
    void AddParagraphs(const CString& text, COLORREF colour);
    // Appends the lines of one paragraph as wrapped by the edit.
    void AddWrappedLines(const CString& paragraph, COLORREF colour);

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CEdit m_edit;
    CStringArray m_arrTexts;
    CDWordArray m_arrColors;
    int m_nLineHeight = 13;
    bool m_bReflowing = false;
    bool m_bResizedWhileReflowing = false;
};

// The lines of an edit's text read back with soft breaks: a soft break (CR CR LF) and a
// hard one (CR LF) both end a line and neither drops a character; a last piece after the
// final break is a line when it is not empty.
void SplitWrappedText(const CString& text, CStringArray& lines);

} // namespace cnavi
