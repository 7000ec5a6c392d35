// The main view's result grid and part-number grid, which the navigator's outputs provide
// through their table of services, and the output dialogs an activation opens.
#include "cnavi/main_view.h"

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_pm3_hier.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_node.h"
#include "cnavi/output_services.h"
#include "cnavi/output_windows.h"
#include "cnavi/pane_links.h"
#include "navdata/std_query_dialog.h"

namespace cnavi {

CMainView::CMainView() = default;

CMainView::~CMainView()
{
    delete m_pResultNode;
    delete m_pStdTable;
}

void CMainView::CreateOutputGrids()
{
    m_resultGrid.reset(CreateResultGrid());
    m_resultGrid->Create(m_pSettings, this, kResultGridId, BOOL(m_pSettings->IsRefUtl()), BOOL(m_pSettings->IsVisuDelai()),
                         this);
    m_resultGrid->SetGestResult(m_pBuilder.get());
    if (m_pSettings->IsRefUtl()) m_resultGrid->SetRefUtl(&m_pSettings->GetUserRefList());
    m_referenceGrid.reset(CreateReferenceGrid());
    m_referenceGrid->Create(m_pSettings, BOOL(m_pSettings->IsVisuPriceSearch()), BOOL(m_pSettings->IsVisuDelaySearch()),
                            this, kReferenceGridId);
    // The part-number list shows its search counts in the window's status bar through us.
    m_referenceGrid->SetHost(this);
}

CWnd* CMainView::ResultGridWnd() const
{
    return m_resultGrid != nullptr ? m_resultGrid->GetWnd() : nullptr;
}

CWnd* CMainView::ReferenceGridWnd() const
{
    return m_referenceGrid != nullptr ? m_referenceGrid->GetWnd() : nullptr;
}

void CMainView::RefillResultsIfStale()
{
    if (m_resultGrid != nullptr && !m_resultGrid->IsUpToDate(m_resultGrid->IsExpanded())) m_resultGrid->Remplir();
}

void CMainView::RedrawResults()
{
    if (CWnd* grid = ResultGridWnd()) grid->Invalidate();
}

void CMainView::RefillResults()
{
    if (m_resultGrid != nullptr) m_resultGrid->Remplir();
}

int CMainView::ResultGridCurrentRow() const
{
    return m_resultGrid != nullptr ? m_resultGrid->GetCurrentRow() : -1;
}

void CMainView::SetResultGridCurrentCell(UINT row, UINT col)
{
    if (auto* grid = dynamic_cast<CGridWnd*>(ResultGridWnd())) grid->SetCurrentCell(row, col, FALSE);
}

void CMainView::ShowReferenceOfSelectedRow()
{
    CHierView* hier = HierView();
    if (m_referenceGrid == nullptr || hier == nullptr || hier->GetPartNumberList() == nullptr) return;
    hier->GetPartNumberList()->ShowReference(m_referenceGrid->GetRowCode(m_referenceGrid->GetCurrentRow()));
}

void CMainView::ActivateReferenceRow(int index)
{
    if (m_referenceGrid == nullptr || m_pSettings == nullptr || index < 0) return;
    const int row = index + 1;
    const int kind = m_referenceGrid->GetRowKind(row);
    if (kind == ReferenceRowCodeEntry) {
        CHierView* hier = HierView();
        if (hier != nullptr && hier->GetPartNumberList() != nullptr) hier->OpenCodeChild(index);
    } else if (kind == ReferenceRowPartNumber) {
        const CStringArray& brands = m_pSettings->GetBrandCodes();
        const int brand = m_referenceGrid->GetRowBrandIndex(row);
        // A row whose brand the settings do not list adds nothing.
        if (brand < 0 || brand >= brands.GetSize()) return;
        if (AddReference(brands[brand], m_referenceGrid->GetRowCode(row), 1, FALSE, -1)) EndOrSendChoice();
        else m_pSettings->SetEndCode(2);
    }
}

int CMainView::RunRangeGuide(const CString& task, const CString& script)
{
    return RunRangeAssistant(this, task, script, m_pSettings->GetListResult(), *m_pSettings);
}

int CMainView::RunDrawingDialog(CMMNode& node, CStringArray& labels, CStringArray& files, CWordArray& types)
{
    CHierView* hier = HierView();
    const int baseIndex = hier != nullptr ? hier->GetCurrentBaseIndex() : -1;
    const CStringArray& codes = m_pSettings->GetBaseCodes();
    const CString baseCode = baseIndex >= 0 && baseIndex < codes.GetSize() ? codes[baseIndex] : CString();
    CString label;
    node.GetLabel(label);
    CListResult* results = m_pSettings->GetListResult();
    const int before = results != nullptr ? results->GetCount() : 0;
    DrawingViewerCall call{this, baseCode, m_strIniFile, &labels, &files, &types, BOOL(node.GetType() != 2), label, &node,
                           this};
    const int answer = RunDrawingViewer(call) == IDOK ? 1 : 0;
    if (results != nullptr && results->GetCount() > before && hier != nullptr) hier->SetMode(1024);
    return answer;
}

int CMainView::ImportText(LPCSTR path)
{
    return m_resultGrid != nullptr ? m_resultGrid->ImportText(path) : 0;
}

int CMainView::ExportText(LPCSTR path)
{
    return m_resultGrid != nullptr ? m_resultGrid->ExportText(path) : 0;
}

int CMainView::ExportXml(LPCSTR path)
{
    return m_resultGrid != nullptr ? m_resultGrid->ExportXml(path) : 0;
}

int CMainView::ExportBom(LPCSTR folder, LPCSTR firstName, LPCSTR secondName)
{
    const CString base = folder != nullptr ? folder : "";
    const CString xml = base + "bom.xml";
    if (!ExportXml(xml)) return 0;
    return m_resultGrid->TransformXml(xml, base + (secondName != nullptr ? secondName : ""),
                                      base + (firstName != nullptr ? firstName : ""));
}

// ---- What the result grid asks of its view: the window above answers the status ----

namespace {

ResultGridHost* windowHost(const CWnd* view)
{
    for (CWnd* window = view->GetParent(); window != nullptr; window = window->GetParent())
        if (auto* host = dynamic_cast<ResultGridHost*>(window)) return host;
    return nullptr;
}

} // namespace

void CMainView::UpdateStatusTotals(LPCSTR text)
{
    if (ResultGridHost* host = windowHost(this)) host->UpdateStatusTotals(text);
}

void CMainView::ResetResultCommands()
{
    if (ResultGridHost* host = windowHost(this)) host->ResetResultCommands();
}

void CMainView::RecordResult(int index)
{
    if (ResultGridHost* host = windowHost(this)) host->RecordResult(index);
}

void CMainView::SetStatusText(LPCSTR text)
{
    if (ResultGridHost* host = windowHost(this)) host->SetStatusText(text);
}

CString CMainView::GetTotalText() const
{
    ResultGridHost* host = windowHost(this);
    return host != nullptr ? host->GetTotalText() : CString();
}

} // namespace cnavi
