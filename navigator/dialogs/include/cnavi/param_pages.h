// The three pages of the parameters dialog: start (start mode, welcome screen, project
// folders), display (size of the grid's pictures) and search (scope of the hierarchy
// search). Each makes its window when constructed, reads its values then, and writes them
// back in Apply (the dialog's OK); Cancel writes nothing.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;

namespace cnavi {

// What the pages share: the settings, the window made at once, Enter and Escape passed on
// to the dialog.
class CParamPage : public CDialog {
public:
    explicit CParamPage(CConfigur* settings) : m_pSettings(settings) {}
    virtual void Apply() = 0;

protected:
    // Makes the window; called by each page's constructor, once its own class is in force.
    void makeWindow(UINT templateId, CWnd* parent);
    void OnOK() override;
    void OnCancel() override;
    CString iniFile() const;

    CConfigur* m_pSettings;
};

class CParamStartPage : public CParamPage {
public:
    CParamStartPage(CConfigur* settings, CWnd* parent);
    void Apply() override;
    // The mode flags of the combo's entries, the last one ("last used") not counted.
    const CDWordArray& GetModes() const { return m_arrModes; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnBrowseProject();
    afx_msg void OnBrowseExport();
    afx_msg void OnBrowseImport();
    DECLARE_MESSAGE_MAP()

    void browse(UINT editId);
    CDWordArray m_arrModes;
};

class CParamDisplayPage : public CParamPage {
public:
    static constexpr int kSmallest = 80;
    static constexpr int kStep = 30;
    static constexpr int kSizes = 5;

    CParamDisplayPage(CConfigur* settings, CWnd* parent);
    void Apply() override;

protected:
    BOOL OnInitDialog() override;
};

class CParamSearchPage : public CParamPage {
public:
    CParamSearchPage(CConfigur* settings, CWnd* parent);
    void Apply() override;

protected:
    BOOL OnInitDialog() override;
};

} // namespace cnavi
