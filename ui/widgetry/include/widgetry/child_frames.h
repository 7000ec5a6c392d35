// The kinds of MDI child frame a client registers: each with its command (also its string
// and window-menu entry), the frame of that kind opened last, its view class, a fixed title
// and its menu text.
#pragma once

#include "afxwin.h"

class CBaoMDIChildWnd;

struct ChildFrameEntry {
    UINT nID = 0;
    CBaoMDIChildWnd* pFrame = nullptr;
    CRuntimeClass* pViewClass = nullptr;
    CString strTitle;
    CString strMenuText;
};

// Owns its entries: they are deleted with the list.
class CChildFrameList : public CPtrArray {
public:
    CChildFrameList() = default;
    ~CChildFrameList() override;
    CChildFrameList(const CChildFrameList&) = delete;
    CChildFrameList& operator=(const CChildFrameList&) = delete;

    ChildFrameEntry* GetEntry(INT_PTR nIndex) const { return static_cast<ChildFrameEntry*>(GetAt(nIndex)); }
};
