// The RTF report dialog (template 144): the session's results as a rich-text report the user
// reads, prints and saves as an RTF file. The navigator window and the validation dialog's
// assistant page run it modally; `Create` opens it modeless. Both compose the report the
// same way when the dialog initialises.
#pragma once

#include <afxwin.h>

#include "cnavi/report_editor.h"

class CConfigur;
class CListResult;
class CResultData;

namespace cnavi {

class ReportSources;

class CRapportDialog : public CDialog {
public:
    // The settings, the parent, the results (the settings' current list when null) and the
    // group data used for every group instead of the settings' group map (when given).
    CRapportDialog(CConfigur* settings, CWnd* parent, CListResult* results, CResultData* groupData);

    // Opens the dialog modeless; the object must outlive its window.
    BOOL Create(LPCSTR text, CWnd* parent);

    // The assistant's report shows only the characteristics that determine each product.
    void SetAssistant(BOOL assistant) { m_bAssistant = assistant; }
    // Where the report reads nodes and characteristics (the settings' bases and the
    // catalogue unless another is given; the object stays the caller's).
    void SetSources(ReportSources* sources) { m_pSources = sources; }

    CReportEditor& GetEditor() { return m_wndTer; }
    // Composes the report at the end of the editor; FALSE without results.
    BOOL Compose();

protected:
    BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnPrint();
    afx_msg void OnSaveRtf();
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    void placeOverParent();

    CString m_strText;
    CReportEditor m_wndTer;
    CReportEditor m_wndWork;
    CConfigur* m_pSettings;
    CListResult* m_pResults;
    CResultData* m_pGroupData;
    BOOL m_bAssistant = FALSE;
    ReportSources* m_pSources = nullptr;
    BOOL m_bModeless = FALSE;
};

} // namespace cnavi
