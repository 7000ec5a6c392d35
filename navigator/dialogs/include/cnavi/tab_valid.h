// The validation dialog: one tab page per chosen result (CPageResult), preceded for the
// motor-starter assistants by a page of the assistant's data (CAssistPage). On OK the
// results move to the output list; only then do they count as the session's results.
//
// Modes: 2 validation (default) and 1 information behave alike; 3 modifies an existing
// result in place and sends nothing to the output list. A dialog run without an output
// list leaves the caller's list whole.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/navigator_tab_dialog.h"

class CConfigur;
class CListResult;
class CProdEnv;
class CResult;
class CResultData;

namespace cnavi {

class CAssistPage;
class CPageResult;
class ResultBuilder;

class CTabValid : public CNavigatorTabDialog {
public:
    static constexpr WORD kModeInformation = 1;
    static constexpr WORD kModeValidation = 2;
    static constexpr WORD kModeModification = 3;
    static constexpr int kPageHeight = 100;
    static constexpr int kMinTrackWidth = 450;
    static constexpr int kMinTrackHeight = 400;

    // One result, in a list the dialog makes and owns.
    CTabValid(CConfigur* settings, CResult* result, CWnd* parent, BOOL showPrices);
    // The caller's results (the list stays the caller's), with optional captions (one per
    // result) and, for the motor-starter assistants, their data and picture text.
    CTabValid(CConfigur* settings, CListResult* results, CWnd* parent, BOOL showPrices, CStringArray* captions,
              CResultData* assistantData, LPCSTR assistantText);
    ~CTabValid() override;

    void SetOutputList(CListResult* list) { m_pOutput = list; }
    void SetCaption(LPCSTR title) { m_strTitle = title != nullptr ? title : ""; }
    void SetMode(WORD mode) { m_wMode = mode; }
    void SetResultManager(ResultBuilder* manager) { m_pResultManager = manager; }
    void SetAssistantMode(BOOL flag) { m_bAssistant = flag; }
    void SetProductTable(CProdEnv* table) { m_pProductTable = table; }
    void SetQtyVisible(BOOL visible) { m_bQtyVisible = visible; }

    // The assistant page's refresh, then every result page's prices.
    void RefreshPages();
    void RefreshAssistantPage();

    // What the pages read of their dialog.
    BOOL ShowsPrices() const { return m_bShowPrices; }
    BOOL ShowsDelays() const { return m_bShowDelays; }
    WORD GetMode() const { return m_wMode; }
    ResultBuilder* GetResultManager() const { return m_pResultManager; }
    BOOL IsQtyVisible() const { return m_bQtyVisible; }
    BOOL IsAssistantMode() const { return m_bAssistant; }
    CProdEnv* GetProductTable() const { return m_pProductTable; }
    BOOL OwnsList() const { return m_bOwnsList; }
    CConfigur* GetSettings() const { return m_pSettings; }
    CWnd* GetOwnerWindow() const { return m_pParent; }
    CListResult* GetResults() const { return m_pResults; }
    int GetResultPageCount() const;
    CPageResult* GetResultPage(int i) const;
    CAssistPage* GetAssistPage() const;
    // The tab width and height chosen at initialisation.
    int GetTabWidth() const { return m_nTabWidth; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The caption of result page i: the caller's, the first product model's name or the
    // first part model's designation.
    CString resultCaption(int i) const;

    CListResult* m_pOutput = nullptr;
    BOOL m_bOwnsList = FALSE;
    BOOL m_bShowPrices;
    BOOL m_bShowDelays = FALSE;
    BOOL m_bHasAssistPage = FALSE;
    ResultBuilder* m_pResultManager = nullptr;
    WORD m_wMode = kModeValidation;
    CConfigur* m_pSettings;
    BOOL m_bAssistant = FALSE;
    CWnd* m_pParent;
    CStringArray* m_pCaptions = nullptr;
    CString m_strTitle;
    int m_nPageHeight = kPageHeight;
    BOOL m_bQtyVisible = FALSE;
    CObArray m_arrPages;
    CListResult* m_pResults;
    CProdEnv* m_pProductTable = nullptr;
    CString m_strIniFile;
    int m_nTabWidth = 0;

private:
    void readSettings();
    void makeResultPages();
};

} // namespace cnavi
