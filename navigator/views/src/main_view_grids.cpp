// The main view's result grid and part-number grid, which the navigator's outputs provide.
#include "cnavi/main_view.h"

#include "cnavi/config/gest_result.h"
#include "navdata/std_query_dialog.h"
#include "cnavi/mm_node.h"

namespace cnavi {

class ResultGrid {};
class ReferenceGrid {};

CMainView::CMainView() = default;

CMainView::~CMainView()
{
    delete m_pResultNode;
    delete m_pStdTable;
}

void CMainView::CreateOutputGrids() {}
CWnd* CMainView::ResultGridWnd() const { return nullptr; }
CWnd* CMainView::ReferenceGridWnd() const { return nullptr; }
void CMainView::RefillResultsIfStale() {}
void CMainView::RedrawResults() {}
void CMainView::RefillResults() {}
int CMainView::ResultGridCurrentRow() const { return 0; }
void CMainView::SetResultGridCurrentCell(UINT, UINT) {}
void CMainView::ShowReferenceOfSelectedRow() {}
void CMainView::ActivateReferenceRow(int) {}
int CMainView::RunRangeGuide(const CString&, const CString&) { return 0; }
int CMainView::RunDrawingDialog(CMMNode&, const CStringArray&, const CStringArray&, const CWordArray&) { return 0; }
int CMainView::ImportText(LPCSTR) { return 0; }
int CMainView::ExportText(LPCSTR) { return 0; }
int CMainView::ExportXml(LPCSTR) { return 0; }
int CMainView::ExportBom(LPCSTR, LPCSTR, LPCSTR) { return 0; }

} // namespace cnavi
