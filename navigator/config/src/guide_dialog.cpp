// The guided model selection: the dialog and its guide model (see guide_dialog.h).
#include "cnavi/config/guide_dialog.h"

#include <algorithm>

#include "assistant_toolbar.h"
#include "catalogue_paths.h"
#include "dialog_places.h"
#include "cnavi/config/guide_texts.h"
#include "cnavi/result.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"
#include "discovery_mode.h"

namespace cnavi {

namespace {

// The model UIs' notifications of a user's choice.
const UINT caractChangedMessage = ::RegisterWindowMessage("IHM_CHANGE_CARACT");
const UINT graphDoubleClickMessage = ::RegisterWindowMessage("IHM_CARACT_GRAPHDBLCLK");

} // namespace

IMPLEMENT_DYNAMIC(CGuideDialog, CDialog)

BEGIN_MESSAGE_MAP(CGuideDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_ASSISTANT_NEXT, OnOK)
    ON_COMMAND(ID_ASSISTANT_BACK, OnCancel)
    ON_COMMAND(ID_ASSISTANT_RESET, OnResetChoices)
    ON_REGISTERED_MESSAGE(caractChangedMessage, OnCaractChanged)
    ON_REGISTERED_MESSAGE(graphDoubleClickMessage, OnGraphDoubleClick)
END_MESSAGE_MAP()

CGuideDialog::CGuideDialog(CConfigur* settings, CWnd* parent) : CDialog(IDD_CNAVI_GUIDE, parent), m_settings(settings)
{
}

CGuideDialog::~CGuideDialog()
{
    if (m_guideRequest != nullptr) QREQ_FreeRequete(&m_guideRequest);
    dropResults();
}

void CGuideDialog::dropResults()
{
    for (CResult** result : {&m_headResult, &m_bodyResult, &m_completeResult}) {
        delete *result;
        *result = nullptr;
    }
}

CResult* CGuideDialog::TakeHeadResult() { return std::exchange(m_headResult, nullptr); }
CResult* CGuideDialog::TakeBodyResult() { return std::exchange(m_bodyResult, nullptr); }
CResult* CGuideDialog::TakeCompleteResult() { return std::exchange(m_completeResult, nullptr); }

void CGuideDialog::SetPresetChoices(const CWordArray& ids, const CWordArray& values)
{
    m_presetIds.Copy(ids);
    m_presetValues.Copy(values);
    m_hasPresets = true;
}

void CGuideDialog::SetPath(LPCSTR folder)
{
    m_folder = folder != nullptr ? folder : "";
    const CString list = ReadGuideFile(m_guideFile).productList;
    if (list.IsEmpty()) return;
    CString path = m_folder;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\') path += '\\';
    m_completeProducts.Load(path + list);
}

void CGuideDialog::cataloguePaths(CString& path, CString& resource) const { CataloguePaths(m_task, path, resource); }

int CGuideDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    return CreateAssistantToolbar(m_toolbar, this) ? 0 : -1;
}

void CGuideDialog::OnDestroy()
{
    if (m_toolbar.GetSafeHwnd() != nullptr) m_toolbar.DestroyWindow();
    QGDC_EndModel(m_session, 1);
    CDialog::OnDestroy();
}

BOOL CGuideDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_toolbar.GetSafeHwnd() != nullptr) {
        m_toolbar.MoveWindow(405, 442, 150, 35);
        RemoveHelpButton(m_toolbar);
    }
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id)) button->SetFont(font);
    const int opened = initGuideModel(m_firstStart != 0);
    m_firstStart = 0;
    if (!opened || !createControls()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    CheckCombinations();
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
    MoveWindow(0, 0, 555, 505);
    CenterWindow();
    return TRUE;
}

int CGuideDialog::initGuideModel(bool readModel)
{
    if (readModel) {
        const GuideFile guide = ReadGuideFile(m_guideFile);
        // A model code longer than a request holds would name another model: as missing.
        if (!guide.hasGuide) return 0;
        if (m_guideRequest == nullptr) QREQ_InitRequete(&m_guideRequest);
        if (!QREQ_SetModelInfo(m_guideRequest, "", guide.guide.code, guide.guide.number, kDiscoveryMode)) return 0;
        if (m_hasPresets)
            for (INT_PTR i = 0; i < m_presetIds.GetSize() && i < m_presetValues.GetSize(); ++i)
                QREQ_AddChoice(m_guideRequest, m_presetIds[i], m_presetValues[i]);
    }
    return int(QGDC_InitModelHwnd(m_session, m_guideRequest, 1, m_hWnd));
}

int CGuideDialog::createControls()
{
    const IhmValue window = IhmValue(m_hWnd);
    if (GetDlgItem(IDC_GUIDE_FIRST_AREA) != nullptr) {
        const CRect r(9, 3, 193, 107);
        QGDC_CreateCaractInRect(m_session, m_hWnd, &r, window, 0, 0, 1004, 1);
        QGDC_ShowDefaultCarInRect(m_session, 0, 0);
        QGDC_EnableCaractInRect(m_session, 0, 1);
    }
    if (GetDlgItem(IDC_GUIDE_SECOND_AREA) != nullptr) {
        const CRect r(197, 3, 540, 107);
        QGDC_CreateCaractInRect(m_session, m_hWnd, &r, window, 1, 1, 1004, 2);
        QGDC_ShowDefaultCarInRect(m_session, 1, 0);
        QGDC_EnableCaractInRect(m_session, 1, 1);
    }
    if (GetDlgItem(IDC_GUIDE_CARACT_AREA) != nullptr) {
        const CRect r(9, 111, 540, 309);
        QGDC_CreateCaractInRect(m_session, m_hWnd, &r, window, 2, 2, 1007, 6);
        QGDC_ShowDefaultCarGraph(m_session, 0, 0);
    }
    if (GetDlgItem(IDC_GUIDE_GRAPH_AREA) != nullptr) {
        const CRect r(9, 309, 540, 442);
        QGDC_CreateCaractGraph(m_session, window, IhmValue(&r), window, 3);
        QGDC_ShowDefaultCarGraph(m_session, 1, 0);
    }
    return 1;
}

int CGuideDialog::CheckCombinations()
{
    WORD count = 0;
    IhmCombiRecord* list = nullptr;
    int same = 0;
    if (QGDC_GetAllCombi(m_session, IhmValue(&count), IhmValue(&list)) && list != nullptr && count > 0) {
        // The second value is not compared; a combination too short to compare differs.
        auto valueAt = [](const IhmCombiRecord& c, int i) { return c.codes != nullptr && i < c.count ? int(c.codes[i]) : -1; };
        same = 1;
        for (WORD i = 0; i < count && same; ++i)
            for (int position : {0, 2, 3})
                if (valueAt(list[i], position) < 0 || valueAt(list[i], position) != valueAt(list[0], position)) same = 0;
    }
    if (m_toolbar.GetSafeHwnd() != nullptr)
        m_toolbar.SendMessage(TB_ENABLEBUTTON, ID_ASSISTANT_NEXT, MAKELONG(same != 0, 0));
    return same;
}

LRESULT CGuideDialog::OnCaractChanged(WPARAM, LPARAM)
{
    CheckCombinations();
    return 0;
}

LRESULT CGuideDialog::OnGraphDoubleClick(WPARAM, LPARAM)
{
    if (CheckCombinations() == 1) OnOK();
    return 0;
}

void CGuideDialog::OnOK()
{
    DWORD more = 0;
    WORD depth = 0;
    if (QGDC_OnNextModel(m_session, &more, &depth) && more == 0) QGDC_GetResultat(m_session, m_guideRequest, 1);
    int code = 0;
    if (buildComplete(code) && code == 1047) {
        EndDialog(IDOK);
        return;
    }
    // The user answers the guide model again.
    QGDC_EndModel(m_session, 1);
    if (!initGuideModel(false) || !createControls()) EndDialog(IDCANCEL);
}

void CGuideDialog::OnCancel()
{
    DWORD flag = 0;
    QGDC_OnPrevModel(m_session, &flag);
    EndDialog(IDCANCEL);
}

void CGuideDialog::OnResetChoices()
{
    WaitCursor wait;
    QGDC_OnResetChoice(m_session);
}

} // namespace cnavi
