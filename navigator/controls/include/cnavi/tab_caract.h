// The tabs of a product model's characteristic groups: one page per group, its window
// text the group's name, every tab 145 pixels wide with its caption on at most two lines;
// the strip grows to the captions' height. The pages are the dialog's.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/navigator_tab_dialog.h"

namespace cnavi {

class CTabCaract : public CNavigatorTabDialog {
public:
    static constexpr int kTabWidth = 145;
    // The least tab height when a caption is empty.
    static constexpr int kEmptyCaptionHeight = 20;

    CTabCaract(UINT templateId, CWnd* parent);
    // Deletes every page.
    ~CTabCaract() override;

    // The pages, filled by the caller before the window is made.
    CObArray& GetPages() { return m_arrPages; }
    // The strip's height chosen from the captions.
    int GetChosenTabHeight() const { return m_nTabHeight; }

    // Shows a page made after the window behind a tab of its window text, 145 pixels wide,
    // the strip growing to its caption; the page becomes the dialog's.
    BOOL AppendPage(CWnd* page);
    // The caption in a tab `width` wide (words joined by one blank), raising `height`.
    CString WrapCaption(int width, const CString& caption, int& height);

protected:
    BOOL OnInitDialog() override;
    void addTab(CWnd* page, bool first);

    CObArray m_arrPages;
    int m_nTabHeight = 0;
};

} // namespace cnavi
