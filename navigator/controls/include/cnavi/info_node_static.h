// The information control of a hierarchy node: the node's label in bold in a 30-pixel band
// at the top and its description below, both as wrapping text lists, with a context menu
// that copies both to the clipboard.
#pragma once

#include "cnavi/list_box_edit.h"

namespace cnavi {

class CInfoNodeStatic : public CStatic {
public:
    static constexpr UINT kLabelId = 131;
    static constexpr UINT kDescriptionId = 1036;
    static constexpr int kLabelBand = 30;
    static constexpr int kLabelLineHeight = 15;

    CInfoNodeStatic();
    ~CInfoNodeStatic() override;

    using CStatic::Create;
    // The frame (child, visible, white frame, id 0xFFFF), the bold label font and both
    // boxes; 1.
    BOOL Create(const RECT& rect, CWnd* parent);
    // Shows the node (kept, not owned); null clears.
    void SetNode(const CMMNode* node);
    void Clear();

    CListBoxEdit& GetLabelBox() { return m_label; }
    CListBoxEdit& GetDescriptionBox() { return m_description; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnCopyNode();
    DECLARE_MESSAGE_MAP()

    CListBoxEdit m_label;
    CListBoxEdit m_description;
    CFont m_labelFont;
    const CMMNode* m_pNode = nullptr;
};

// The text the copy command puts on the clipboard: label, an empty line, then the
// description, each '#' a line break.
CString NodeClipboardText(const CString& label, const CString& description);

} // namespace cnavi
