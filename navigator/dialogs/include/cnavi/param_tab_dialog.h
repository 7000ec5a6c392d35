// The navigator's parameters dialog: the start, display and search pages behind three
// tabs. OK has every page write its settings; the dialog's position (not its size) is
// kept in POS_PARAM on every way out.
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
    DECLARE_MESSAGE_MAP()

    CConfigur* m_pSettings;
    CParamStartPage* m_pStart = nullptr;
    CParamDisplayPage* m_pDisplay = nullptr;
    CParamSearchPage* m_pSearch = nullptr;
};

} // namespace cnavi
