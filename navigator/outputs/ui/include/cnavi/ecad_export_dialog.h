// The ECAD export dialog (template 140): writes an ECAD characteristics file (".vgr") of the
// session's results, or of the references that partial part numbers find in one market's
// catalogue. The navigator window opens it modally.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;
class CListResult;

namespace cnavi {

class EcadCatalogue;

class CEcadExportDialog : public CDialog {
public:
    // The market filter (only that market is offered when not empty) and the settings,
    // whose result list is the one exported.
    CEcadExportDialog(LPCSTR marketFilter, CConfigur* settings, CWnd* parent);

    void SetSettingsFile(LPCSTR path) { m_strSettingsFile = path != nullptr ? path : ""; }
    // The catalogue calls (the catalogue library unless another is given).
    void SetCatalogue(EcadCatalogue* catalogue) { m_pCatalogue = catalogue; }

    int GetMode() const { return m_nMode; }
    const CStringArray& GetCatalogueCodes() const { return m_arrCatalogueCodes; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnModeChange();
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    void fillMarkets();
    void enableSearchControls(BOOL enable);
    void tellOutcome(const CString& path, bool failed, long exported);

    CListResult* m_pResults;
    CString m_strSettingsFile;
    CString m_strMarketFilter;
    int m_nMode = 0;
    CStringArray m_arrCatalogueCodes;
    CConfigur* m_pSettings;
    EcadCatalogue* m_pCatalogue = nullptr;
};

} // namespace cnavi
