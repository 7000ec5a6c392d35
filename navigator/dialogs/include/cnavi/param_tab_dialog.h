// The navigator's parameters dialog: the start, display and search pages behind three
// tabs, and under their frame the dialog's own OK and Cancel. OK has every page write its
// settings; the dialog's position (not its size) is kept in POS_PARAM on every way out.
#pragma once

#include <afxwin.h>

#include "cnavi/navigator_tab_dialog.h"

class CConfigur;

namespace cnavi {

class CParamStartPage;
class CParamDisplayPage;
class CParamSearchPage;

class CParamTabDialog : public CNavigatorTabDialog {
public:
    CParamTabDialog(CConfigur* settings, CWnd* parent);
    ~CParamTabDialog() override;

    CParamStartPage* GetStartPage() const { return m_pStart; }
    CParamDisplayPage* GetDisplayPage() const { return m_pDisplay; }
    CParamSearchPage* GetSearchPage() const { return m_pSearch; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // The strip and the pages take the dialog's area above its buttons: the tab dialog
    // lays them out over that height, and paints them over the client of m_tabArea, a
    // hidden child of that size.
    void FitTabArea();

    CConfigur* m_pSettings;
    CParamStartPage* m_pStart = nullptr;
    CParamDisplayPage* m_pDisplay = nullptr;
    CParamSearchPage* m_pSearch = nullptr;
    CStatic m_tabArea;
};

} // namespace cnavi
